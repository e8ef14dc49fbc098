#pragma once

#include "database/sqltablemodel.h"
#include "fieldlayout/fieldlist.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

// Every weight record of one animal across its sessions, newest first, with
// the columns of the global "AnimalHistory" layout pruned to those that hold
// data for the animal; the drugs applied with each record; the days between
// the sessions of consecutive rows; weights at the resolution of their
// session. The headers name the unit in force; a weight (or a rate of
// weight) of a session weighed in another unit says its own unit beside it.
class AnimalFullHistoryModel : public SqlTableModel
{
    Q_OBJECT

public:
    static inline const QString kDiffInDaysColumnName = QStringLiteral("diffdays");
    static QString kDiffInDaysHeaderName();
    // Role of the column-width hint that the table views ask for.
    static constexpr int kColumnWidthRole = Qt::UserRole + 1;

    AnimalFullHistoryModel(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettingsModel,
                           ISecurityManager* securityManager, QObject* parent = nullptr);
    ~AnimalFullHistoryModel() override;

    // A negative id shows no animal.
    void setAnimalID(qint64 animalId);
    qint64 animalID() const { return m_animalId; }
    // Prunes the layout to the animal's data, stores it and takes its columns.
    void setColumnNamesAndSql() override;
    // Fleece or velvet weights leave the layout while no record has any.
    static void hideFleeceWeightFromLayout(FieldList& layout);
    static void hideVelvetWeightFromLayout(FieldList& layout);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // True for a loaded row, with its record's session.
    bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const override;

protected:
    bool isWritableField(const FieldPtr& field) const override;
    void keyRemovedAt(int row) override;

private slots:
    void eh_weightTableRowUpdated(qint64 weightId);
    void eh_weightTableRowInserted(qint64 weightId);

private:
    // What the cells of one shown session need of it.
    struct ShownSession
    {
        QString unitsLabel;
        double resolution = 0;
        bool hasResolution = false;
    };
    // Read on the first cell of the session that asks, kept until the
    // selection changes or a session row changes.
    const ShownSession& shownSession(qint64 sessionId) const;

    void collectSessionIds(const QList<QList<qint64>>& rows);
    QString columnName(int column) const;
    // The shown value, with the session's unit beside it when the column
    // holds weights and the session was weighed in another unit.
    QVariant withSessionUnits(const QModelIndex& index, qint64 sessionId, const QVariant& value) const;

    QVector<qint64> m_sessionIds;
    QMap<qint64, QString> m_treatments;
    mutable QHash<qint64, ShownSession> m_shownSessions;
    qint64 m_animalId = -1;
};

namespace animalfullhistorymodelimpl {
// Weight id to the names of the drugs applied with it, joined by ", ".
QMap<qint64, QString> selectTreatmentsForAnimal(qint64 animalId);
} // namespace animalfullhistorymodelimpl
