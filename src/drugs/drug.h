#pragma once

#include "settings/favouriteclient.h"

#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Field;

// One drug of the catalogue, the form of a "DrugAttributeTable" row and of a
// "Drug" element of user favourites. Copied freely; ordered by drug id.
// setDrugId() attaches the drug's five per-drug data fields.
class Drug : public FavouriteClient
{
public:
    Drug() = default;
    Drug(const Drug&) = default;
    Drug& operator=(const Drug&) = default;
    ~Drug() override;

    // A default drug (id -1), what look-ups give when they find nothing.
    static Drug null();
    // Empty (no type), then the four treatment types, translated.
    static QStringList treatmentTypes();
    // Display text to increment: 0.1, 0.2, 0.5 and 1.
    static QMap<QString, double> dosageIncrementOptions();

    bool operator==(const Drug& other) const;
    bool operator!=(const Drug& other) const { return !(*this == other); }
    bool operator<(const Drug& other) const { return m_drugId < other.m_drugId; }

    const QString& name() const { return m_name; }
    void setDrugName(const QString& name) { m_name = name; }
    const QString& type() const { return m_type; }
    void setDrugType(const QString& type) { m_type = type; }
    double dosage() const { return m_dosage; }
    void setDosage(double dosage) { m_dosage = dosage; }
    const QString& units() const { return m_units; }
    void setUnits(const QString& units) { m_units = units; }
    bool isProRata() const { return m_proRata; }
    void setProRata(bool proRata) { m_proRata = proRata; }
    // Units and pro rata from "unit/base unit"; a text without "/" is per head.
    void setUnitsAndProRata(const QString& text);
    int domesticSlaughterWithholdingDays() const { return m_whpDays; }
    void setDomesticSlaughterWithholdingDays(int days) { m_whpDays = days; }
    bool hasDomesticSlaughterWithholdingDays() const { return m_whpDays != -1; }
    void setNoDomesticSlaughterWithholdingDays() { m_whpDays = -1; }
    int exportSlaughterWithholdingDays() const { return m_esiDays; }
    void setExportSlaughterWithholdingDays(int days) { m_esiDays = days; }
    bool hasExportSlaughterWithholdingDays() const { return m_esiDays != -1; }
    void setNoExportSlaughterWithholdingDays() { m_esiDays = -1; }
    bool isDeleted() const { return m_deleted; }
    void setIsDeleted(bool deleted) { m_deleted = deleted; }
    const QString& description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    double dosageIncrement() const { return m_dosageIncrement; }
    // 0 stores 1.0.
    void setDosageIncrement(double increment);
    long long drugId() const { return m_drugId; }
    // Stores the id and attaches the five per-drug fields (ids of 0 or more).
    void setDrugId(long long id);

    QSharedPointer<Field> dosageField() const { return m_dosageField; }
    QSharedPointer<Field> batchField() const { return m_batchField; }
    QSharedPointer<Field> expiryField() const { return m_expiryField; }
    QSharedPointer<Field> whpField() const { return m_whpField; }
    QSharedPointer<Field> esiField() const { return m_esiField; }
    // This drug's field for one treatment column, made when missing; empty
    // for a drug without an id.
    QSharedPointer<Field> getField(const QString& suffix) const;

    // Type and dose rate in one line, for a drug without a description.
    QString defaultSummary() const;

    QString rootNode() const override { return QStringLiteral("Drug"); }
    // Favourites carry no drug id: it belongs to this unit's database.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

private:
    QString m_name;
    QString m_type;
    double m_dosage = 0.0;
    QString m_units;
    bool m_proRata = true;
    int m_whpDays = 0;
    int m_esiDays = 0;
    bool m_deleted = false;
    QString m_description;
    double m_dosageIncrement = 1.0;
    long long m_drugId = -1;
    QSharedPointer<Field> m_dosageField;
    QSharedPointer<Field> m_batchField;
    QSharedPointer<Field> m_expiryField;
    QSharedPointer<Field> m_whpField;
    QSharedPointer<Field> m_esiField;
};

Q_DECLARE_METATYPE(Drug)
