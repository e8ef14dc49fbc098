#pragma once

#include <QString>

// The drug treatments of "TreatmentTable", one row per drug applied to a weight record.
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class TreatmentTableModel
{
public:
    static inline const QString kTreatmentIdColumnName = QStringLiteral("treatmentid");
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kAnimalIdColumnName = QStringLiteral("animalid");
    static inline const QString kWeightIdColumnName = QStringLiteral("weightid");
    static inline const QString kDrugIdColumnName = QStringLiteral("drugid");
    static inline const QString kDrugBatchColumnName = QStringLiteral("drugbatch");
    static inline const QString kDrugDosageColumnName = QStringLiteral("drugdosage");
    static inline const QString kDrugExpiryColumnName = QStringLiteral("drugexpiry");
    static inline const QString kDomesticSlaughterWithholdingDateColumnName = QStringLiteral("domesticslaughterwithholdingdate");
    static inline const QString kExportSlaughterWithholdingDateColumnName = QStringLiteral("exportslaughterwithholdingdate");
};
