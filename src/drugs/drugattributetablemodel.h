#pragma once

#include <QString>

// The drug catalogue of "DrugAttributeTable".
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class DrugAttributeTableModel
{
public:
    static inline const QString kDrugIdColumnName = QStringLiteral("drugid");
    static inline const QString kNameColumnName = QStringLiteral("name");
    static inline const QString kTypeColumnName = QStringLiteral("type");
    static inline const QString kDosageColumnName = QStringLiteral("dosage");
    static inline const QString kUnitsColumnName = QStringLiteral("units");
    static inline const QString kIsProrataColumnName = QStringLiteral("isprorata");
    static inline const QString kDomesticSlaughterWithholdingDaysColumnName = QStringLiteral("domesticslaughterwithholdingdays");
    static inline const QString kExportSlaughterWithholdingDaysColumnName = QStringLiteral("exportslaughterwithholdingdays");
    static inline const QString kDescriptionColumnName = QStringLiteral("description");
    static inline const QString kIsDeletedColumnName = QStringLiteral("isdeleted");
    static inline const QString kDosageIncrementColumnName = QStringLiteral("dosageincrement");
};
