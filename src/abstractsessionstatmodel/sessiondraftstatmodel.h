#pragma once

#include "abstractsessionstatmodel/abstractsessionstatmodel.h"

#include <QMap>

// The number of a session's weight records per stored draft direction, with
// the directions the session's drafting can still produce listed at 0; read
// from the database once, then kept up to date from the record events.
class SessionDraftStatModel : public AbstractSessionStatModel
{
    Q_OBJECT

public:
    SessionDraftStatModel(qint64 sessionId, const QString& instanceName, QObject* parent);
    ~SessionDraftStatModel() override;

    QList<QString> statItemNameList() const override;
    QVariant statItemValue(const QString& statItemName) const override;
    QString statItemLabelNameAndIconType(const QString& statItemName, bool* hasIcon,
                                         IconFactory::IconType* iconType) const override;
    int statItemFieldType(const QString& statItemName, bool* ok) const override;
    int statItemMaxNumOfDisplayChars(const QString& statItemName, bool* ok) const override;

private slots:
    void eh_weightTableRowAboutToUpdate(qint64 weightId, QList<QString> changedColumnNameList);
    void eh_weightTableRowUpdated(qint64 weightId, QList<QString> changedColumnNameList);
    void eh_weightTableRowInserted(qint64 weightId);
    void eh_weightTableRowAboutToDelete(qint64 weightId);
    void eh_weightTableRowDeleted(qint64 weightId);
    void eh_draftingCriteriaChanged();

private:
    QList<QString> possibleDirectionList() const;
    QList<QString> _sortOrder(QList<QString> list) const;
    void checkIfDraftNumberCountNeedToUpdate(qint64 weightId, bool takeNew, bool takeOld);
    void checkIfDraftNumberCountNeedToDecrementLater(qint64 weightId, qint64* sessionIdRead);
    qint64 countInDatabase(const QString& direction) const;
    bool isSessionBeingDeleted() const;

    QMap<QString, qint64> m_counts;
    QString m_oldDirection;
    qint64 m_pendingDeleteId = -1;
};
