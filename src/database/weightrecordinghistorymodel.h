#pragma once

#include "database/imodelsessionswitchable.h"
#include "database/iweightrecordinghistorymodel.h"
#include "database/sqltablemodel.h"

#include <QHash>
#include <QPair>
#include <QSharedPointer>
#include <QVector>

class SqlSlicedWork;

// The session data table of the weighing screen: the weight records of one
// session, newest first, with the columns of the "DataTableFieldLayout"
// layout mixing weight, animal, session and treatment fields. Follows the
// changes of the weight, session and animal tables and of the layout; an
// edited cell goes to the table its field belongs to. The application's
// instance follows the current session; copies serve further views.
class WeightRecordingHistoryModel : public SqlTableModel,
                                    public IWeightRecordingHistoryModel,
                                    public IModelSessionSwitchable
{
    Q_OBJECT

public:
    // The application's instance; null until Initialise().
    static QSharedPointer<WeightRecordingHistoryModel> m_instance;

    // When the instance first reads its session's records.
    enum class FirstRead { AtOnce, Later };

    // Makes the instance for the current session; called once at start-up,
    // after the table models and the current session exist. With
    // FirstRead::Later it reads nothing until readCurrentSession(), clone()
    // or a change of the current session.
    static void Initialise(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettingsModel,
                           ISecurityManager* securityManager, FirstRead firstRead = FirstRead::AtOnce);
    // The instance reads the current session's records when it has read no
    // session yet; nothing otherwise.
    static void readCurrentSession();
    // A new model of the instance's session that starts with the instance's
    // loaded rows and state (read first if the instance has not read yet).
    static QSharedPointer<WeightRecordingHistoryModel> clone();
    // A model of no session, with the instance's managers.
    static QSharedPointer<WeightRecordingHistoryModel> createEmptyModel();

    // A session of -1 shows nothing until setSessionIdOfThisModel().
    WeightRecordingHistoryModel(qint64 sessionId, IFieldManager* fieldManager,
                                IRegionalSettingsModel* regionalSettingsModel, ISecurityManager* securityManager);
    ~WeightRecordingHistoryModel() override;

    // IModelSessionSwitchable, IWeightRecordingHistoryModel
    qint64 sessionIdOfThisModel() const override { return m_sessionIdOfThisModel; }
    void setSessionIdOfThisModel(qint64 sessionId) override;
    QVariant data(int row, int column) const override;
    bool hasValues(const QString& fieldName) const override;
    qint64 animalIdOfThisRow(int row) const override;
    qint64 weightIdOfThisRow(int row) const override;
    QStringList headerColumn() const override;
    // The number of records of the session.
    qint64 rowCount() const override;
    QString sessionName() const override;
    QDate sessionDate() const override;
    QList<FieldPtr> fields() const override { return m_fields; }
    bool ensureLoaded(int rows) override;
    int numLoaded() const { return m_rowCount; }
    // While away the model follows no change of the database: it only notes that one came, and the page that
    // shows it reads the session again when it is shown (a hidden page then adds nothing to a long deletion or
    // move).
    void setAway(bool away)
    {
        m_away = away;
        if (away)
            m_changedWhileAway = false;
    }
    bool changedWhileAway() const { return m_changedWhileAway; }

    // Writes one animal field for every animal with a record in the session,
    // and recomputes the days on forage of each of its records. Only an
    // animal field that the user may edit; an ID field only when it allows
    // duplicates. The result is that of the update statement.
    bool massAnimalFieldUpdateForThisSession(const QString& fieldName, const QVariant& value);
    // Recomputes the days on forage of every record of the session.
    void updateCalculatedFields();

    // SqlTableModel / Qt
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent) override;
    bool removeRows(int row, int count, const QModelIndex& parent) override;
    using SqlTableModel::insertRows;
    using SqlTableModel::removeRows;
    // The loaded rows (no default argument: rowCount() is the session's count).
    int rowCount(const QModelIndex& parent) const override { return SqlTableModel::rowCount(parent); }
    void sort(int column, Qt::SortOrder order) override;
    bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const override;
    void setFieldOrderKey(const QString& key) override;
    void setColumnNamesAndSql() override;
    int search(const QString& text) override;

signals:
    // Twice per record during a mass update.
    void massUpdateProgress();
    // Once per record during a recalculation.
    void updateCalculatedFieldsProgress();

public slots:
    void eh_rowInserted(qint64 weightId);
    void eh_weightTableRowUpdated(qint64 weightId, QList<QString> columns);
    void eh_sessionTableRowUpdated(qint64 sessionId, QList<QString> columns);
    void eh_animalTableRowUpdated(qint64 animalId, QList<QString> columns);
    void eh_dataTableFieldLayoutChanged();
    void eh_currentSessionIdChanged();
    void eh_weightRecordAboutToDelete(qint64 weightId);
    void eh_dofValueChanged();

protected:
    bool isWritableField(const FieldPtr& field) const override;
    // A weight column names the unit the session was weighed in.
    QString headerUnits(const FieldPtr& field) const override;

private:
    bool noteChangeWhileAway()
    {
        if (m_away)
            m_changedWhileAway = true;
        return m_away;
    }
    bool m_away = false;
    bool m_changedWhileAway = false;

    // What a job over every record of the session reads before it starts.
    struct SessionRecords
    {
        // (weight id, animal id or -1) of every record, newest first.
        QVector<QPair<qint64, qint64>> records;
        // Animal id to its newest record of the session.
        QHash<qint64, qint64> latest;
        bool ok = true;
    };
    // Reads the session's records window by window of record ids, in the
    // job's slices, so that the loop turns during the read as well.
    SessionRecords readSessionRecords(SqlSlicedWork& slices);
    // Commits a slice whose time is up and lets the event loop turn.
    void turnLoopBetweenSlices(SqlSlicedWork& slices);
    // Whether a shown field has the column as its name or database column.
    bool isColumnShown(const QString& column) const;
    // dataChanged for the column over the loaded rows.
    void announceColumnChanged(const QString& column);
    bool setAnimalIdField(qint64 weightId, const FieldPtr& field, const QVariant& value);
    // Gives, changes or (with a dose of 0) withdraws the record's treatment
    // of the field's drug.
    bool setTreatmentField(qint64 weightId, const FieldPtr& field, const QVariant& value);
    QVariant sessionResolution() const;

    qint64 m_sessionIdOfThisModel = -1;
    qint64 m_currentAnimalId = -1;
    qint64 m_currentWeightId = -1;
    // The session's "sessionresolution", read once until the session changes.
    mutable QVariant m_resolution;
    mutable bool m_resolutionRead = false;
    // The session's weight unit label, read once for the session and the
    // unit in force it was read under (an empty session takes a new unit).
    mutable qint64 m_unitsSession = -1;
    mutable QString m_unitsInForce;
    mutable QString m_sessionUnits;
};
