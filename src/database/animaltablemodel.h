#pragma once

#include <QString>

// The animals of "AnimalTable", one row per animal ever identified.
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class AnimalTableModel
{
public:
    static inline const QString kAnimalIdColumnName = QStringLiteral("animalid");
    static inline const QString kVIDColumnName = QStringLiteral("vid");
    static inline const QString kEIDColumnName = QStringLiteral("eid");
    static inline const QString kDOBColumnName = QStringLiteral("dob");
    static inline const QString kBreedColumnName = QStringLiteral("breed");
    static inline const QString kEarliestDomesticSlaughterDateColumnName = QStringLiteral("earliestdomesticslaughterdate");
    static inline const QString kEarliestExportSlaughterDateColumnName = QStringLiteral("earliestexportslaughterdate");
    static inline const QString kDamEIDColumnName = QStringLiteral("dameid");
    static inline const QString kDamVIDColumnName = QStringLiteral("damvid");
    static inline const QString kDOFStartDateColumnName = QStringLiteral("dofstartdate");
};
