#pragma once

#include <QString>

// Interface of the catalogue of data fields ("FieldAttributeTable") and holder
// of its constants. Only the parts the database core needs so far are here;
// the catalogue's operations join when its table model is built.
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

    virtual ~IFieldAttributeTable() = default;
};
