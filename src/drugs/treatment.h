#pragma once

#include "drugs/drug.h"

#include <QDate>
#include <QString>

// One dose of one drug given with one weight record: a TreatmentTable row,
// or a dose started on the weighing screen and not yet stored (treatment id
// -1). The dose is kept as text, as typed or calculated.
class Treatment
{
public:
    Treatment() = default;

    // A default treatment, what look-ups give when they find nothing.
    static Treatment null();

    // The auto-calculate flag takes no part.
    bool operator==(const Treatment& other) const;
    bool operator!=(const Treatment& other) const { return !(*this == other); }

    const qint64& animalID() const { return m_animalId; }
    const qint64& weighRecordID() const { return m_weightId; }
    const qint64& sessionID() const { return m_sessionId; }
    const qint64& treatmentID() const { return m_treatmentId; }
    const Drug& drug() const { return m_drug; }
    const QString& batch() const { return m_batch; }
    const QString& dosage() const { return m_dosage; }
    const QDate& expiryDate() const { return m_expiryDate; }
    const QDate& domesticSlaughterWithholdingDate() const { return m_domesticWithholdingDate; }
    const QDate& exportSlaughterWithholdingDate() const { return m_exportWithholdingDate; }
    const QString& operatorName() const { return m_operatorName; }
    const bool& autoCalculate() const { return m_autoCalculate; }

    void setAnimalID(qint64 id) { m_animalId = id; }
    void setWeightID(qint64 id) { m_weightId = id; }
    void setSessionID(qint64 id) { m_sessionId = id; }
    void setDrug(const Drug& drug) { m_drug = drug; }
    void setBatch(const QString& batch) { m_batch = batch; }
    void setDosage(const QString& dosage) { m_dosage = dosage; }
    void setExpiry(const QDate& date) { m_expiryDate = date; }
    void setOperatorName(const QString& name) { m_operatorName = name; }
    void setAutoCalculate(bool autoCalculate) { m_autoCalculate = autoCalculate; }

private:
    // The manager sets the row id and the withholding dates itself.
    friend class TreatmentManager;

    qint64 m_animalId = -1;
    qint64 m_weightId = -1;
    qint64 m_sessionId = -1;
    qint64 m_treatmentId = -1;
    Drug m_drug = Drug::null();
    QString m_batch;
    QString m_dosage;
    QDate m_expiryDate;
    QDate m_domesticWithholdingDate;
    QDate m_exportWithholdingDate;
    QString m_operatorName;
    bool m_autoCalculate = false;
};
