/*
 * Keeps one treatment drug's values and moves them to and from an XML element, escaping text in
 * save() and unescaping it in load(). Both use the same attribute names, so a change to one needs
 * the same change in the other. Giving a drug an id of 0 or more also fetches its data fields
 * through QuorvelApp, which must exist by then. Neither the deleted mark nor those fields are
 * written to the element.
 */
#include "drugs/drug.h"

#include "drugs/treatmenttablemodel.h"
#include "field/field.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

namespace {

QString drugAttributeText(const QDomElement& element, const QString& attribute)
{
    QString text = element.attribute(attribute);
    return FavouriteClient::unescape(text);
}

QString drugEscapedText(QString text)
{
    return FavouriteClient::escape(text);
}

bool drugTextToBool(const QString& text)
{
    // Everything except empty text, "0" and "false" in any letter case is true, so "no" counts as
    // true.
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

QString drugNumberText(double value)
{
    // Sixteen significant digits write 0.1 as "0.1"; seventeen would give 0.10000000000000001.
    return QString::number(value, 'g', 16);
}

} // namespace

Drug::~Drug() = default;

Drug Drug::null()
{
    static const Drug nullDrug;
    return nullDrug;
}

QStringList Drug::treatmentTypes()
{
    // Translated at the first call and then kept. A translation has to keep all four semicolons:
    // the leading one makes the empty first entry.
    static const QStringList types =
        QCoreApplication::translate("Settings_Treatments", ";Vitamin;Supplement;Vaccine;Drench").split(QLatin1Char(';'));
    return types;
}

QMap<QString, double> Drug::dosageIncrementOptions()
{
    // The map sorts by key text, which matches numeric order for these four; with more entries,
    // "10" would come before "2".
    static const QMap<QString, double> options{{QStringLiteral("0.1"), 0.1},
                                               {QStringLiteral("0.2"), 0.2},
                                               {QStringLiteral("0.5"), 0.5},
                                               {QStringLiteral("1"), 1.0}};
    return options;
}

bool Drug::operator==(const Drug& other) const
{
    // The description and the attached fields are not compared, so drugs that differ only there
    // are equal.
    return m_name == other.m_name && m_type == other.m_type && m_dosage == other.m_dosage && m_units == other.m_units
        && m_proRata == other.m_proRata && m_whpDays == other.m_whpDays && m_esiDays == other.m_esiDays
        && m_deleted == other.m_deleted && m_dosageIncrement == other.m_dosageIncrement
        && m_drugId == other.m_drugId;
}

void Drug::setUnitsAndProRata(const QString& text)
{
    if (!text.contains(QLatin1Char('/'))) {
        m_units = text;
        m_proRata = false;
        return;
    }
    // "mL/kg" gives units "mL" and pro rata; the text after the slash is dropped, as the base unit
    // comes from the regional settings.
    m_units = text.split(QLatin1Char('/')).first();
    m_proRata = true;
}

void Drug::setDosageIncrement(double increment)
{
    m_dosageIncrement = increment == 0.0 ? 1.0 : increment;
}

void Drug::setDrugId(long long id)
{
    // The id must be stored before the look-ups, because getField() builds each field name from
    // it. With a negative id the look-ups return empty pointers, which detaches the previous
    // drug's fields.
    m_drugId = id;
    m_batchField = getField(TreatmentTableModel::kDrugBatchColumnName);
    m_dosageField = getField(TreatmentTableModel::kDrugDosageColumnName);
    m_expiryField = getField(TreatmentTableModel::kDrugExpiryColumnName);
    m_whpField = getField(TreatmentTableModel::kDomesticSlaughterWithholdingDateColumnName);
    m_esiField = getField(TreatmentTableModel::kExportSlaughterWithholdingDateColumnName);
}

QSharedPointer<Field> Drug::getField(const QString& suffix) const
{
    // Per-drug field names need an id of 0 or more.
    if (m_drugId < 0)
        return {};
    return QuorvelApp::instance().fieldManager()->getField(fieldutils::generateCustomDrugFieldName(m_drugId, suffix),
                                                           true);
}

QString Drug::defaultSummary() const
{
    QStringList parts;
    if (!m_type.isEmpty())
        parts << m_type;
    // A dosage of 0 or less leaves the dose out, so the summary is the type alone, or empty
    // without a type.
    if (m_dosage > 0) {
        const QString base = m_proRata ? QuorvelApp::instance().regionalSettingsModel()->weightUnitsStr()
                                       : QCoreApplication::translate("Settings_Treatments", "head");
        // Type "Vaccine", dosage 2.5, units "mL" and no pro rata give "Vaccine, 2.5 mL per head"
        // in English. One arg() call takes all four texts, so a "%1" within the units is not
        // replaced in turn.
        parts << QStringLiteral("%1 %2 %3 %4")
                     .arg(QString::number(m_dosage, 'g', 6), m_units,
                          QCoreApplication::translate("Settings_Treatments", "per"), base);
    }
    return parts.join(QStringLiteral(", "));
}

bool Drug::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    if (m_dosageIncrement == 0.0)
        m_dosageIncrement = 1.0;
    QDomElement element = document.createElement(rootNode());
    element.setAttribute(QStringLiteral("name"), drugEscapedText(m_name));
    element.setAttribute(QStringLiteral("type"), drugEscapedText(m_type));
    element.setAttribute(QStringLiteral("dosage"), drugNumberText(m_dosage));
    element.setAttribute(QStringLiteral("units"), drugEscapedText(m_units));
    element.setAttribute(QStringLiteral("isProRata"), m_proRata ? QStringLiteral("1") : QStringLiteral("0"));
    // The -1 that marks no withholding period is written like any other number, and load() reads
    // it back unchanged.
    element.setAttribute(QStringLiteral("domesticSlaughterWHP"), QString::number(m_whpDays));
    element.setAttribute(QStringLiteral("exportSlaughterWHP"), QString::number(m_esiDays));
    element.setAttribute(QStringLiteral("description"), drugEscapedText(m_description));
    element.setAttribute(QStringLiteral("dosageIncrement"), drugNumberText(m_dosageIncrement));
    if (!isFavourite)
        element.setAttribute(QStringLiteral("drugId"), QString::number(m_drugId));
    parent.appendChild(element);
    return true;
}

bool Drug::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    Q_UNUSED(container)
    const QDomElement element = node.toElement();
    // Returns before any member is changed, so a node that is no element leaves the drug as it
    // was.
    if (element.isNull())
        return false;
    m_name = drugAttributeText(element, QStringLiteral("name"));
    m_type = drugAttributeText(element, QStringLiteral("type"));
    m_dosage = drugAttributeText(element, QStringLiteral("dosage")).toDouble();
    m_units = drugAttributeText(element, QStringLiteral("units"));
    m_proRata = drugTextToBool(drugAttributeText(element, QStringLiteral("isProRata")));
    m_whpDays = drugAttributeText(element, QStringLiteral("domesticSlaughterWHP")).toInt();
    m_esiDays = drugAttributeText(element, QStringLiteral("exportSlaughterWHP")).toInt();
    m_description = drugAttributeText(element, QStringLiteral("description"));
    m_dosageIncrement = drugAttributeText(element, QStringLiteral("dosageIncrement")).toDouble();
    // An increment that is missing or not a number parses to 0 and becomes 1.0, the same rule as
    // in setDosageIncrement().
    if (m_dosageIncrement == 0.0)
        m_dosageIncrement = 1.0;
    // A favourite leaves the present id and fields untouched. Otherwise a negative id is stored
    // directly, without the field look-ups of setDrugId().
    if (!isFavourite) {
        const long long id = drugAttributeText(element, QStringLiteral("drugId")).toLongLong();
        if (id >= 0)
            setDrugId(id);
        else
            m_drugId = id;
    }
    return true;
}
