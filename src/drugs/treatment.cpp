/*
 * Supplies the default treatment that stands for "none" and the value equality that look-ups and
 * the pending list rely on.
 */
#include "drugs/treatment.h"

Treatment Treatment::null()
{
    // Built on the first call and returned by value, so a caller may change its copy.
    static const Treatment nullTreatment;
    return nullTreatment;
}

bool Treatment::operator==(const Treatment& other) const
{
    return m_animalId == other.m_animalId && m_weightId == other.m_weightId && m_sessionId == other.m_sessionId
        && m_treatmentId == other.m_treatmentId && m_drug == other.m_drug && m_batch == other.m_batch
        && m_dosage == other.m_dosage && m_expiryDate == other.m_expiryDate
        && m_domesticWithholdingDate == other.m_domesticWithholdingDate
        && m_exportWithholdingDate == other.m_exportWithholdingDate && m_operatorName == other.m_operatorName;
}
