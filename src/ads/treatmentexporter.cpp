#include "ads/treatmentexporter.h"

#include "drugs/idrugmanager.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"

namespace {
// Dosages are written with at most this many significant digits.
constexpr int kTreatmentDosageDigits = 6;
} // namespace

TreatmentExporter::TreatmentExporter(IDrugManager* drugManager, IRegionalSettingsModel* regionalSettingsModel)
    : m_drugManager(drugManager)
    , m_regionalSettingsModel(regionalSettingsModel)
{
    QV_ASSERT(m_drugManager);
    QV_ASSERT(m_regionalSettingsModel);
}

TreatmentExporter::~TreatmentExporter() = default;

void TreatmentExporter::setTreatmentNames(const QStringList& names)
{
    m_treatmentNames = names;
}

void TreatmentExporter::setTreatmentNames(const QList<qint64>& drugIds)
{
    m_treatmentNames.clear();
    for (const qint64 id : drugIds)
        m_treatmentNames.append(m_drugManager->getDrug(static_cast<long long>(id)).name());
}

QString TreatmentExporter::asXML()
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    body.appendChild(writeOutADSTreatments(document));
    document.appendChild(body);
    return finishDocument(document);
}

QDomElement TreatmentExporter::writeOutADSTreatments(QDomDocument document)
{
    QDomElement treatments = document.createElement(kTreatments);
    const QList<Drug> drugs = _allDrugs();
    int count = 0;
    if (m_countOnly) {
        count = drugs.size();
    } else {
        for (const Drug& drug : drugs) {
            const QDomElement element = writeOutADSTreatment(document, drug);
            if (element.isNull())
                continue;
            treatments.appendChild(element);
            ++count;
        }
    }
    treatments.setAttribute(kCount, QString::number(count));
    return treatments;
}

QDomElement TreatmentExporter::writeOutADSTreatment(QDomDocument document, Drug drug)
{
    if (!m_treatmentNames.isEmpty() && !m_treatmentNames.contains(drug.name()))
        return QDomElement();
    QDomElement treatment = document.createElement(kTreatment);
    treatment.setAttribute(kReference, QString::number(drug.drugId()));
    appendTextElement(document, treatment, kDrugType, drug.type());
    appendTextElement(document, treatment, kProduct, drug.name());
    appendTextElement(document, treatment, kDosage, QString::number(drug.dosage(), 'g', kTreatmentDosageDigits));
    QString units = drug.units();
    if (drug.isProRata())
        units += QLatin1Char('/') + _weightUnitString();
    appendTextElement(document, treatment, kUnits, units);
    appendTextElement(document, treatment, kDomesticSlaughterWithHoldingDays,
                      QString::number(qMax(0, drug.domesticSlaughterWithholdingDays())));
    appendTextElement(document, treatment, kExportSlaughterWithHoldingDays,
                      QString::number(qMax(0, drug.exportSlaughterWithholdingDays())));
    return treatment;
}

QList<Drug> TreatmentExporter::_allDrugs() const
{
    return m_drugManager->allDrugs(false);
}

QString TreatmentExporter::_weightUnitString() const
{
    return m_regionalSettingsModel->weightUnitsStr();
}
