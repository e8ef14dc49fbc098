#pragma once

#include "database/ifieldattributetable.h"

#include <QMap>
#include <QObject>
#include <QVector>

class IdIndexForAnimalFieldManager;

// The field catalogue over "FieldAttributeTable": every row is kept in a
// memory cache filled once, every change is written through to the table and
// the cache, and announced on the catalogue's own change publisher.
class FieldAttributeTableModel : public QObject, public IFieldAttributeTable
{
    Q_OBJECT

public:
    // The catalogue lives until the process ends: the parent is not used.
    explicit FieldAttributeTableModel(QObject* parent);
    ~FieldAttributeTableModel() override;

    QStringList getEntireAttributeColumn(const QString& column) override;
    QStringList getEntireAttributeColumn(QString column, QString conditionColumn, QVariant conditionValue) override;
    QString getAttribute(const QString& fieldName, const QString& column) override;
    AVMap getAttributes(const QString& fieldName) override;
    bool setAttribute(const QString& fieldName, const QString& column, const QVariant& value) override;
    bool setAttributes(const QString& fieldName, AVMap attributes) override;
    QString fieldNameLookup(qint64 rowId) override;
    QStringList getRepeatFields() override;
    bool isRepeatField(const QString& fieldName) override;
    bool isAutoCalField(const QString& fieldName) override;
    QStringList getAutoIncFields() override;
    bool isAutoIncField(const QString& fieldName) override;
    bool isMandatoryField(const QString& fieldName) override;
    QStringList getDuplicatesAllowedFields() override;
    bool isDuplicatesAllowedField(const QString& fieldName) override;
    bool clearAllAutoRepeatFields() override;
    bool clearAllAutoIncFields() override;
    bool addField(const AVMap& attributes) override;
    bool isNameType(const QString& fieldName) override;
    bool isEIDType(const QString& fieldName) override;
    LimitsType limitsType(const QString& name) override;
    bool isLimitsTypeName(const QString& name) override;
    int maxInputLength(LimitsType type) override;
    int maxDisplayLength(LimitsType type) override;
    Limits getLimits(LimitsType type) override;
    void setLimits(const QString& fieldName, LimitsType type) override;
    void updateDateFieldDisplayLength(int length) override;
    QStringList getAllNewFields() override;
    void clearAllIsNewFieldFlags() override;
    QList<AVMap> getAllFields() override;
    QStringList getAllFields(const QString& location) override;
    QStringList getAllOpenFields(const QString& location, bool customOnly) override;
    QStringList getAllClosedFields(const QString& location) override;
    bool isDeletedField(const QString& fieldName) override;
    QStringList blackListedFieldsForDeviceModel(IFeaturesModel* features) override;
    bool isFieldBlackListedForDeviceModel(QString fieldName, IFeaturesModel* features) override;
    int getRowid(const QString& fieldName) override;
    bool disableOneTrait(const QString& fieldName) override;
    DatabaseTableEventPublisher* publisher() const override;
    void clearCache() override;
    quint64 revision() const override { return m_revision; }
    quint64 widthRevision() const override { return m_widthRevision; }

    // The fourteen limits type names ("generalType" ...) and their types.
    static const QMap<QString, LimitsType>& limitsTypes();
    // How often the whole cache was walked to find fields' positions: once
    // per reading of the table, never per write.
    quint64 positionWalks() const { return m_positionWalks; }

private:
    void _primeCache();
    bool _setAttributes(const QString& fieldName, AVMap attributes);
    bool _setAttributes(AVMap attributes);
    // Names whose attribute reads "true", in name order.
    QStringList namesWithTrueAttribute(const QString& column);
    bool attributeIsTrue(const QString& fieldName, const QString& column);
    // Rewrites the whole row of every cached field that passes the test with
    // one attribute changed.
    template <typename Test>
    void rewriteEach(Test test, const QString& column, const QVariant& value);

    QMap<QString, AVMap> m_cache;
    // The cache's names in its order: a field's position (its row id for
    // the change publisher) is found by a binary search, a position's field
    // by an index, without walking the map at every write.
    QVector<QString> m_order;
    quint64 m_positionWalks = 0;
    bool m_reRead = false;
    // One catalogue exists, so the cache being filled is this object's state.
    bool m_primed = false;
    quint64 m_revision = 0;
    quint64 m_widthRevision = 0;
    DatabaseTableEventPublisher* m_publisher;
    IdIndexForAnimalFieldManager* m_idIndex;
};
