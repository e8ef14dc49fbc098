#pragma once

#include "database/idatabasetable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class DatabaseTableEventPublisher;
class IFeaturesModel;

// The catalogue of data fields ("FieldAttributeTable"): one row per field,
// keyed by the field's name, saying how it is labelled, typed, located,
// limited and treated during data entry. Also the holder of the catalogue's
// constants: column names, stored type words, boolean texts and limits.
//
// Row ids of the catalogue's change events and of getRowid() are positions in
// the name-ordered list of fields; fieldNameLookup() turns them into names.
class IFieldAttributeTable
{
public:
    // Kinds of input limits; each selects a pair of input and display lengths.
    enum LimitsType {
        GeneralLimits = 0,
        LovLimits = 1,
        NumericLimits = 2,
        DateLimits = 3,
        TimeLimits = 4,
        IdLimits = 5,
        IdPrefixLimits = 6,
        EidLimits = 7,
        NotesLimits = 8,
        NameLimits = 9,
        FieldNameLimits = 10,
        DescLimits = 11,
        GroupCntLimits = 12,
        IndexLimits = 13,
    };

    // First the maximum input length, then the maximum display length.
    using Limits = QPair<int, int>;

    static inline const QString kFieldNameColumnName = QStringLiteral("fieldname");
    static inline const QString kLabelNameColumnName = QStringLiteral("labelname");
    static inline const QString kFieldTypeColumnName = QStringLiteral("fieldtype");
    static inline const QString kLocationColumnName = QStringLiteral("location");
    static inline const QString kListOfValuesColumnName = QStringLiteral("listofvalues");
    static inline const QString kIsIDColumnName = QStringLiteral("isID");
    static inline const QString kMaxInputLengthColumnName = QStringLiteral("maxinputlen");
    static inline const QString kIsRepeatColumnName = QStringLiteral("isRepeat");
    static inline const QString kIsAutoIncColumnName = QStringLiteral("isAutoInc");
    static inline const QString kIsAutoCalculationColumnName = QStringLiteral("isAutoCalculation");
    static inline const QString kDescriptionColumnName = QStringLiteral("description");
    static inline const QString kIsDeletedFlagColumnName = QStringLiteral("isDeletedFlag");
    static inline const QString kDuplicatesAllowedColumnName = QStringLiteral("duplicatesallowed");
    static inline const QString kMaxNumOfDisplayCharsColumnName = QStringLiteral("maxNumOfDisplayChars");
    static inline const QString kIsMandatoryColumnName = QStringLiteral("isMandatory");
    static inline const QString kIsNewFieldFlagColumnName = QStringLiteral("isNewFieldFlag");
    static inline const QString kActualMaxDataWidthColumnName = QStringLiteral("actualMaxDataWidth");

    static inline const QString kTrueStr = QStringLiteral("true");
    static inline const QString kFalseStr = QStringLiteral("false");

    static inline const QString kGeneralFieldType = QStringLiteral("generaltype");
    static inline const QString kNumericFieldType = QStringLiteral("numerictype");
    static inline const QString kNumericPositiveFieldType = QStringLiteral("numericpositivetype");
    static inline const QString kListOfValueType = QStringLiteral("listofvaluetype");
    static inline const QString kDateFieldType = QStringLiteral("datetype");
    static inline const QString kTimeFieldType = QStringLiteral("timetype");
    static inline const QString kHistoricFieldType = QStringLiteral("historictype");
    static inline const QString kRelationalFieldType = QStringLiteral("relationaltype");

    // Fields that hold names, and the electronic ID fields.
    static inline const QStringList kNameFieldList = {QStringLiteral("sessionname")};
    static inline const QStringList kEIDFieldList = {QStringLiteral("eid")};

    static inline const Limits kGeneralLimits {50, 16};
    static inline const Limits kLovLimits {16, 16};
    static inline const Limits kNumericLimits {8, 8};
    static inline const Limits kDateLimits {10, 10};
    static inline const Limits kTimeLimits {8, 8};
    static inline const Limits kIdLimits {50, 16};
    static inline const Limits kIdPrefixLimits {16, 16};
    static inline const Limits kEidLimits {16, 16};
    static inline const Limits kNotesLimits {128, 20};
    static inline const Limits kNameLimits {32, 20};
    static inline const Limits kFieldNameLimits {16, 16};
    static inline const Limits kDescLimits {128, 32};
    static inline const Limits kGroupCntLimits {2, 2};
    static inline const Limits kIndexLimits {0, 0};
    // The session count's default attributes; no limits type selects it.
    static inline const Limits kSessionLimits {5, 8};

    virtual ~IFieldAttributeTable() = default;

    // For every field, the text of one attribute (empty where the row lacks it).
    virtual QStringList getEntireAttributeColumn(const QString& column) = 0;
    // The same for the fields whose conditionColumn equals conditionValue.
    virtual QStringList getEntireAttributeColumn(QString column, QString conditionColumn, QVariant conditionValue) = 0;
    // Empty when the field or the attribute is unknown.
    virtual QString getAttribute(const QString& fieldName, const QString& column) = 0;
    virtual AVMap getAttributes(const QString& fieldName) = 0;
    // Writes the field's whole row with one attribute changed; false when the
    // row could not be written.
    virtual bool setAttribute(const QString& fieldName, const QString& column, const QVariant& value) = 0;
    virtual bool setAttributes(const QString& fieldName, AVMap attributes) = 0;
    virtual QString fieldNameLookup(qint64 rowId) = 0;
    virtual QStringList getRepeatFields() = 0;
    virtual bool isRepeatField(const QString& fieldName) = 0;
    virtual bool isAutoCalField(const QString& fieldName) = 0;
    virtual QStringList getAutoIncFields() = 0;
    virtual bool isAutoIncField(const QString& fieldName) = 0;
    virtual bool isMandatoryField(const QString& fieldName) = 0;
    virtual QStringList getDuplicatesAllowedFields() = 0;
    virtual bool isDuplicatesAllowedField(const QString& fieldName) = 0;
    virtual bool clearAllAutoRepeatFields() = 0;
    virtual bool clearAllAutoIncFields() = 0;
    // Adds (or replaces) the row of a new field: not new, not deleted.
    virtual bool addField(const AVMap& attributes) = 0;
    virtual bool isNameType(const QString& fieldName) = 0;
    virtual bool isEIDType(const QString& fieldName) = 0;
    virtual LimitsType limitsType(const QString& name) = 0;
    virtual bool isLimitsTypeName(const QString& name) = 0;
    virtual int maxInputLength(LimitsType type) = 0;
    virtual int maxDisplayLength(LimitsType type) = 0;
    virtual Limits getLimits(LimitsType type) = 0;
    virtual void setLimits(const QString& fieldName, LimitsType type) = 0;
    virtual void updateDateFieldDisplayLength(int length) = 0;
    virtual QStringList getAllNewFields() = 0;
    virtual void clearAllIsNewFieldFlags() = 0;
    virtual QList<AVMap> getAllFields() = 0;
    // Every field at the location, deleted ones included.
    virtual QStringList getAllFields(const QString& location) = 0;
    virtual QStringList getAllOpenFields(const QString& location, bool customOnly) = 0;
    virtual QStringList getAllClosedFields(const QString& location) = 0;
    virtual bool isDeletedField(const QString& fieldName) = 0;
    // Field names hidden on the device; nothing is hidden without a capability model.
    virtual QStringList blackListedFieldsForDeviceModel(IFeaturesModel* features) = 0;
    virtual bool isFieldBlackListedForDeviceModel(QString fieldName, IFeaturesModel* features) = 0;
    // The field's position; -1 when it is not cached. Does not fill the cache.
    virtual int getRowid(const QString& fieldName) = 0;
    virtual bool disableOneTrait(const QString& fieldName) = 0;
    virtual DatabaseTableEventPublisher* publisher() const = 0;
    // Forgets the cache and reads the table again.
    virtual void clearCache() = 0;
    // Grows with every change of the catalogue held (an attribute written, a row added, the table read again),
    // whatever asked for it: what was built from the catalogue's rows is out of date once it has grown.
    virtual quint64 revision() const = 0;
    // Grows only when a field already held changes its widest data width, or the table is read again: what
    // was built from the widths alone stays up to date while fields are added or their other attributes change.
    virtual quint64 widthRevision() const = 0;
};
