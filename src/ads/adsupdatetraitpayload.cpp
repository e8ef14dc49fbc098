#include "ads/adsupdatetraitpayload.h"

#include "ads/field_onlyforexport.h"
#include "ads/traitexporter.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

namespace {
// Indentation of the bodies: one space per level.
constexpr int kTraitPayloadIndent = 1;

QString traitPayloadElementForType(FieldType type)
{
    switch (type) {
    case FieldType::Numeric: return ADSDocument::kNumeric;
    case FieldType::List: return ADSDocument::kLOV;
    default: return ADSDocument::kText;
    }
}
} // namespace

ADSUpdateTraitPayload::ADSUpdateTraitPayload() = default;

void ADSUpdateTraitPayload::setFieldName(const QString& fieldName)
{
    m_fieldName = fieldName;
}

void ADSUpdateTraitPayload::setLOVValues(const QStringList& values)
{
    m_lovValues = values;
}

void ADSUpdateTraitPayload::setAttribute(const QString& name, const QString& value)
{
    m_attributes.insert(name, value);
}

QString ADSUpdateTraitPayload::asXML()
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement traits = document.createElement(kTraits);
    body.appendChild(traits);
    QDomElement lov = document.createElement(kLOV);
    for (auto it = m_attributes.cbegin(); it != m_attributes.cend(); ++it)
        setSafeAttribute(lov, it.key(), it.value());
    appendTextElement(document, lov, kName, m_fieldName);
    for (const QString& value : qAsConst(m_lovValues))
        appendTextElement(document, lov, kValue, value);
    traits.appendChild(lov);
    document.appendChild(body);
    return finishDocument(document);
}

QDomDocument ADSUpdateTraitPayload::traitTemplate(QDomElement* traits)
{
    QuorvelApp& app = QuorvelApp::instance();
    TraitExporter exporter(app.regionalSettingsModel(), app.fieldManager());
    QDomDocument document;
    if (!document.setContent(exporter.asXML(QList<FieldPtr>())))
        QLOG(Log::Error | Log::Scp) << "ADSUpdateTraitPayload::traitTemplate - the exporter's document did not read";
    // The declaration is written again as every document writes it (QDom
    // would write the parsed one with single quotes).
    if (document.firstChild().isProcessingInstruction())
        document.removeChild(document.firstChild());
    *traits = document.firstChildElement(kBody).firstChildElement(kTraits);
    traits->setAttribute(kCount, QStringLiteral("1"));
    return document;
}

QString ADSUpdateTraitPayload::updateIDStatusPayload(QDomElement trait, bool isID)
{
    QDomElement traits;
    QDomDocument document = traitTemplate(&traits);
    QDomElement copy = document.importNode(trait, true).toElement();
    copy.setAttribute(TraitExporter::kIsID, isID ? QStringLiteral("1") : QStringLiteral("0"));
    traits.appendChild(copy);
    return addXMLDecl(document.toString(kTraitPayloadIndent));
}

QString ADSUpdateTraitPayload::_generatePayloadForNewTrait(const QString& internalId, const QString& name,
                                                           const QString& element, const QString& use)
{
    QDomElement traits;
    QDomDocument document = traitTemplate(&traits);
    QDomElement trait = document.createElement(element);
    setSafeAttribute(trait, TraitExporter::kUse, use);
    appendTextElement(document, trait, kInternalIdentifier, internalId);
    appendTextElement(document, trait, kName, name);
    traits.appendChild(trait);
    return addXMLDecl(document.toString(kTraitPayloadIndent));
}

QString ADSUpdateTraitPayload::exportedCopy(const FieldPtr& field, const std::function<void(Field&)>& change)
{
    QuorvelApp& app = QuorvelApp::instance();
    auto copy = QSharedPointer<Field_OnlyForExport>::create(app.fieldAttributeTable());
    copy->copyFrom(*field);
    change(*copy);
    TraitExporter exporter(app.regionalSettingsModel(), app.fieldManager());
    return exporter.asXML(QList<FieldPtr>{copy});
}

QString ADSUpdateTraitPayload::updateLabelPayload(const QString& fieldName, const QString& label, const QString& use)
{
    const FieldPtr field = QuorvelApp::instance().fieldManager()->getField(fieldName, false);
    if (!field)
        return _generatePayloadForNewTrait(fieldName, label, kText, use);
    return exportedCopy(field, [&label](Field& copy) { copy.setLabel(label); });
}

QString ADSUpdateTraitPayload::updateTypePayload(const QString& fieldName, const FieldType& type, const QString& use)
{
    const FieldPtr field = QuorvelApp::instance().fieldManager()->getField(fieldName, false);
    if (!field)
        return _generatePayloadForNewTrait(fieldName, fieldName, traitPayloadElementForType(type), use);
    return exportedCopy(field, [type](Field& copy) { copy.setType(type); });
}

QString ADSUpdateTraitPayload::postPayload(const QString& fieldName, const QString& use)
{
    QuorvelApp& app = QuorvelApp::instance();
    const FieldPtr field = app.fieldManager()->getField(fieldName, false);
    if (!field)
        return _generatePayloadForNewTrait(fieldName, fieldName, kText, use);
    TraitExporter exporter(app.regionalSettingsModel(), app.fieldManager());
    return exporter.asXML(QList<FieldPtr>{field});
}
