/*
 * Turns one data field into a detached QDom element whose tag and child elements depend on the
 * field's type. build() picks the tag first and returns a null element before creating anything if
 * the type has none; then it writes the attributes, the children common to all kinds and last the
 * limits of the kind. It keeps no state: mappings, date format and session layout come in as
 * arguments, and the caller inserts the element where it belongs.
 */
#include "ads/traitelement.h"

#include "ads/dataexporter.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"

namespace {
QString traitElementBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

bool AdsTraitElement::isRecordLocation(FieldLocation location)
{
    return location == FieldLocation::AnimalTable || location == FieldLocation::SessionTable
        || location == FieldLocation::WeightTable || location == FieldLocation::TreatmentTable;
}

// QDomElement is a handle to a shared node, so an attribute set on this by-value copy shows up in
// the caller's element.
void AdsTraitElement::setTraitUse(QDomElement element, FieldLocation location)
{
    if (location == FieldLocation::AnimalTable)
        element.setAttribute(kUse, kLifeData);
    else if (location == FieldLocation::SessionTable || location == FieldLocation::WeightTable
             || location == FieldLocation::TreatmentTable)
        element.setAttribute(kUse, kSessionData);
}

QDomElement AdsTraitElement::build(QDomDocument& document, const FieldPtr& field, const DataExporter& mappings,
                                   IRegionalSettingsModel* regional, FieldList sessionLayout, bool writeDeleted)
{
    if (!field)
        return QDomElement();
    QString tag;
    switch (field->type()) {
    case FieldType::General:
    case FieldType::Relational:
        tag = ADSDocument::kText;
        break;
    case FieldType::Numeric:
    case FieldType::NumericPositive:
        tag = ADSDocument::kNumeric;
        break;
    case FieldType::List:
        tag = ADSDocument::kLOV;
        break;
    case FieldType::Date:
    case FieldType::Time:
        tag = ADSDocument::kDateTrait;
        break;
    default:
        return QDomElement();
    }

    QDomElement trait = document.createElement(tag);
    setTraitUse(trait, field->location());
    bool enabled = true;
    // With a layout given, a field missing from it counts as disabled, just like one whose entry
    // is hidden.
    if (!sessionLayout.isEmpty()) {
        const QSharedPointer<LayoutField> entry = sessionLayout.field(field, false);
        enabled = entry && entry->visible();
    }
    trait.setAttribute(kEnabled, traitElementBool(enabled));
    if (writeDeleted && field->deleted())
        trait.setAttribute(kDeleted, traitElementBool(true));
    // isID is written as true or false, whereas duplicatesAllowed appears only on an ID field that
    // permits duplicates and is otherwise left out.
    trait.setAttribute(kIsID, traitElementBool(field->isIDType()));
    if (field->isIDType() && field->duplicatesAllowed())
        trait.setAttribute(kDuplicatesAllowed, traitElementBool(true));
    const QString longLabel = field->longLabel();
    // A mapping stored under the internal name wins; the long label is looked up only when the
    // name has none.
    if (mappings.isMapped(field->name()))
        ADSDocument::setSafeAttribute(trait, kMappedTo, mappings.fieldMappedTo(field->name()));
    else if (mappings.isMapped(longLabel))
        ADSDocument::setSafeAttribute(trait, kMappedTo, mappings.fieldMappedTo(longLabel));

    ADSDocument::appendTextElement(document, trait, ADSDocument::kInternalIdentifier, field->name());
    ADSDocument::appendTextElement(document, trait, ADSDocument::kName, longLabel);
    const int maxLength = field->maxInputLength();
    switch (field->type()) {
    case FieldType::General:
    case FieldType::Relational:
        ADSDocument::appendTextElement(document, trait, ADSDocument::kMaxLength, QString::number(maxLength));
        break;
    case FieldType::Numeric:
    case FieldType::NumericPositive:
        // Bounds as texts of nines: as many digits as may be entered.
        ADSDocument::appendTextElement(document, trait, ADSDocument::kMinValue,
                                       QLatin1Char('-') + QString(qMax(0, maxLength - 1), QLatin1Char('9')));
        // With a maxLength of 5 the bounds are "-9999" and "99999": the minus sign uses up one
        // character, so the lower bound has one nine fewer. qMax keeps the count from going
        // negative.
        ADSDocument::appendTextElement(document, trait, ADSDocument::kMaxValue,
                                       QString(qMax(0, maxLength), QLatin1Char('9')));
        ADSDocument::appendTextElement(document, trait, ADSDocument::kPrecision, QStringLiteral("unsupported"));
        ADSDocument::appendTextElement(document, trait, ADSDocument::kUnits, field->units());
        break;
    case FieldType::List:
        for (const QString& value : field->listOfValues())
            ADSDocument::appendTextElement(document, trait, ADSDocument::kValue, value);
        break;
    // Only Date and Time get here, because the first switch has already returned for the types it
    // does not list.
    default:
        ADSDocument::appendTextElement(document, trait, ADSDocument::kAllowGreaterThanToday, traitElementBool(true));
        ADSDocument::appendTextElement(document, trait, ADSDocument::kAllowLessThanToday, traitElementBool(true));
        ADSDocument::appendTextElement(document, trait, ADSDocument::kAllowToday, traitElementBool(true));
        ADSDocument::appendTextElement(document, trait, ADSDocument::kDateFormat,
                                       regional ? regional->customDateFormat() : QString());
        break;
    }
    return trait;
}
