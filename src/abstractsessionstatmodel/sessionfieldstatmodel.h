#pragma once

#include "abstractsessionstatmodel/abstractsessionstatmodel.h"

#include <QMap>

// Count, total, average, minimum and maximum of one numeric weight-record or
// animal column over a session's weight records (values above 0 only), or,
// with a filter, the number of records whose value equals the filter;
// recomputed with one query whenever a record change can affect them. A
// session without a counted value has a count of 0 and no other figure.
class SessionFieldStatModel : public AbstractSessionStatModel
{
    Q_OBJECT

public:
    static QString kCountStr();
    static QString kTotalStr();
    static QString kAvgStr();
    static QString kMinStr();
    static QString kMaxStr();
    static QList<QString> possibleItemNameList();

    SessionFieldStatModel(qint64 sessionId, const QString& instanceName, const QString& fieldName,
                          const QString& filter, QObject* parent);
    ~SessionFieldStatModel() override;

    void calculateStatistics();

    QList<QString> statItemNameList() const override;
    QVariant statItemValue(const QString& statItemName) const override;
    QString statItemLabelNameAndIconType(const QString& statItemName, bool* hasIcon,
                                         IconFactory::IconType* iconType) const override;
    int statItemFieldType(const QString& statItemName, bool* ok) const override;
    int statItemMaxNumOfDisplayChars(const QString& statItemName, bool* ok) const override;

private slots:
    void eh_weightTableRowInserted(qint64 weightId);
    void eh_weightTableRowAboutToBeDeleted(qint64 weightId);
    void eh_weightTableRowDeleted(qint64 weightId);
    void eh_weightTableRowUpdated(qint64 weightId, QList<QString> changedColumnNameList);
    void eh_animalTableRowUpdated(qint64 animalId, QList<QString> changedColumnNameList);

private:
    void createItems();
    bool isRecordOfThisSession(qint64 weightId) const;
    bool isSessionBeingDeleted() const;

    QString m_fieldName;
    QString m_filter;
    bool m_isWeightField = false;
    qint64 m_pendingDeleteId = -1;
    QMap<QString, QVariant> m_values;
};
