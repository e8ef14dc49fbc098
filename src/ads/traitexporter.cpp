/*
 * Selects data fields by filter, puts them into display order and serialises them as XML text. The
 * setters have to run before asXML(), which reads the filters at the time of the call:
 * _exportTraitsOnly() asks the field manager for the matches, and asXML(fields) wraps their trait
 * elements in body and header. The session layout fetched by setSessionId() serves twice, for the
 * order of the fields and, through fieldToDom(), for whether a trait is marked enabled.
 */
#include "ads/traitexporter.h"

#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"

#include <QMap>

namespace {
// Internal virtual fields ("@previousweight") are never traits.
const QChar kTraitVirtualFieldMark = QLatin1Char('@');

// Moves the fields of the map that the layout shows, in its order, to result.
void traitTakeShownFields(const FieldList& layout, QMap<QString, FieldPtr>& fields, QList<FieldPtr>& result)
{
    for (const QSharedPointer<LayoutField>& entry : layout) {
        if (!entry || !entry->visible())
            continue;
        const FieldPtr field = entry->field();
        // An entry that holds no field object is still matched, through its own name.
        const QString name = field ? field->name() : entry->name();
        const auto it = fields.find(name);
        if (it == fields.end())
            continue;
        result.append(it.value());
        // Taking the field out of the map keeps a second layout from listing it again and leaves
        // behind just the fields no layout has shown.
        fields.erase(it);
    }
}
} // namespace

TraitExporter::TraitExporter(IRegionalSettingsModel* regionalSettings, IFieldManager* fieldManager)
    : m_regionalSettings(regionalSettings)
    , m_fieldManager(fieldManager)
    , m_layouts(fieldManager ? fieldManager->layouts() : nullptr)
{
    _setupDefaultMappings(true, true);
}

TraitExporter::~TraitExporter() = default;

void TraitExporter::setCountOnly(bool countOnly)
{
    m_countOnly = countOnly;
}

void TraitExporter::setTraitType(FieldType type)
{
    m_traitType = type;
}

void TraitExporter::setLocation(FieldLocation location)
{
    m_location = location;
}

void TraitExporter::setTraitName(const QString& name)
{
    m_traitName = name;
}

void TraitExporter::setSessionId(long long sessionId)
{
    m_sessionId = sessionId;
    if (sessionId == -1 || !m_layouts)
        m_sessionLayout = FieldList();
    else
        m_sessionLayout = m_layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, sessionId);
}

bool TraitExporter::_fieldMatchesFilter(FieldPtr field)
{
    // Tested before the label, so a virtual field is refused even when it is asked for by its
    // label.
    if (!field || field->name().startsWith(kTraitVirtualFieldMark))
        return false;
    if (!m_traitName.isEmpty())
        return field->longLabel() == m_traitName;
    if (m_location == FieldLocation::Unknown) {
        if (!AdsTraitElement::isRecordLocation(field->location()))
            return false;
    } else if (field->location() != m_location) {
        return false;
    }
    const FieldType type = field->type();
    if (type == FieldType::Unknown)
        return false;
    // Numeric and Date stand for a whole kind, so asking for Date also yields Time fields. The
    // reverse does not hold: NumericPositive or Time falls to the default and matches only itself.
    switch (m_traitType) {
    case FieldType::Unknown:
        return true;
    case FieldType::Numeric:
        return type == FieldType::Numeric || type == FieldType::NumericPositive;
    case FieldType::Date:
        return type == FieldType::Date || type == FieldType::Time;
    default:
        return type == m_traitType;
    }
}

QList<FieldPtr> TraitExporter::_exportTraitsOnly()
{
    if (!m_fieldManager)
        return {};
    const QList<FieldPtr> selected =
        m_fieldManager->getFieldsIncludingDeleted([this](const FieldPtr& field) { return _fieldMatchesFilter(field); });
    if (!m_layouts)
        return selected;
    QMap<QString, FieldPtr> byName;
    for (const FieldPtr& field : selected)
        byName.insert(field->name(), field);
    QList<FieldPtr> result;
    // The session layout goes first. If A, B, C and D are selected, the session layout shows C and
    // the history layout shows C and A, the result is C, A, B, D: what remains follows in name
    // order, since QMap iterates by key.
    traitTakeShownFields(m_sessionLayout, byName, result);
    traitTakeShownFields(m_layouts->fieldLayout(FieldLayoutSetupModel::kAllAnimalHistory, m_sessionId), byName,
                         result);
    for (const FieldPtr& field : qAsConst(byName))
        result.append(field);
    return result;
}

QString TraitExporter::asXML()
{
    return asXML(_exportTraitsOnly());
}

QString TraitExporter::asXML(const QList<FieldPtr>& fields)
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement traits = document.createElement(kTraits);
    body.appendChild(traits);
    traits.setAttribute(kCount, QString::number(fields.size()));
    // In count-only mode the traits element keeps its count attribute and gets no children.
    if (!m_countOnly) {
        for (const FieldPtr& field : fields) {
            const QDomElement trait = fieldToDom(document, field);
            if (!trait.isNull())
                traits.appendChild(trait);
        }
    }
    document.appendChild(body);
    return finishDocument(document);
}

QDomElement TraitExporter::fieldToDom(QDomDocument& document, FieldPtr field)
{
    return AdsTraitElement::build(document, field, *this, m_regionalSettings, m_sessionLayout, true);
}

void TraitExporter::_setTraitUse(QDomElement element, FieldLocation location)
{
    AdsTraitElement::setTraitUse(element, location);
}
