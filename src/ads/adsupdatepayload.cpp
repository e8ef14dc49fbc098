/*
 * Builds the XML bodies that update sessions and animals or delete animals. Callers first store
 * keys and values, or ids, and asXML then builds a fresh document from what is stored. The base
 * class writes the stored values and leaves the container, record and custom data elements to
 * overridable methods, which is how each kind of payload gets its own element names. A session
 * payload can also carry an animal payload inside its record.
 */
#include "ads/adsupdatepayload.h"

#include "logging/debuglogger.h"

namespace {
// Indentation of the bodies: one space per level.
constexpr int kPayloadIndent = 1;

bool payloadIsElementKey(const QString& key)
{
    // The prefix test is case-sensitive: "ADS:x" is a custom name.
    return key.startsWith(ADSDocument::kTagPrefix);
}

// The custom data element holding the name and the value.
QDomElement payloadCustomEntry(QDomDocument document, QDomElement entry, const QString& name, const QString& value)
{
    // The entry is filled but not attached; the caller decides where it goes. The name is written
    // as text, so it may hold characters that an element name could not.
    ADSDocument::appendTextElement(document, entry, ADSDocument::kName, name);
    ADSDocument::appendTextElement(document, entry, ADSDocument::kValue, value);
    return entry;
}
} // namespace

ADSUpdatePayload::ADSUpdatePayload() = default;

void ADSUpdatePayload::updateValue(const QString& key, const QString& value)
{
    // The key is not checked here. Whether it becomes an element or custom data is decided when
    // the body is written.
    m_values.insert(key, value);
}

void ADSUpdatePayload::appendValueEntries(QDomDocument document, QDomElement record)
{
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        // There are three outcomes: ads:dob becomes an element of that name, Colour becomes custom
        // data without a log entry, and ads:my field becomes custom data with a warning.
        if (payloadIsElementKey(it.key()) && isTagName(it.key())) {
            appendTextElement(document, record, it.key(), it.value());
            continue;
        }
        // A key that cannot be an element name would make the body unreadable.
        if (payloadIsElementKey(it.key()))
            QLOG(Log::Warning | Log::Scp) << "ADSUpdatePayload::appendValueEntries - not an element name, sent as"
                                          << "custom data:" << it.key();
        // Each custom value gets a custom data element of its own, and the override in use decides
        // what that element is called.
        record.appendChild(payloadCustomEntry(document, createCustomDataNode(document), it.key(), it.value()));
    }
}

QString ADSUpdatePayload::asXML()
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement container = createContainerNode(document);
    QDomElement record = createUpdateNode(document);
    appendValueEntries(document, record);
    container.appendChild(record);
    body.appendChild(container);
    document.appendChild(body);
    // This text has no XML declaration, unlike the output of finishDocument.
    return document.toString(kPayloadIndent);
}

// --- Animal ------------------------------------------------------------------

ADSAnimalUpdatePayload::ADSAnimalUpdatePayload(QObject*) {}

void ADSAnimalUpdatePayload::setAnimalIdFieldAndValue(const QString& field, const QString& value)
{
    m_idFieldName = field;
    m_idValue = value;
}

// Returns the animals element unattached and without header or body, so that it can serve both as
// the content of an animal document and as a part of a session record.
QDomElement ADSAnimalUpdatePayload::populatedAnimalsElement(QDomDocument document)
{
    QDomElement container = createContainerNode(document);
    QDomElement record = createUpdateNode(document);
    // Without an id field name the record carries no ads:animalId at all, only its values.
    if (!m_idFieldName.isEmpty()) {
        QDomElement animalId = document.createElement(kAnimalId);
        // The id follows the same naming rule as the values: ads:eid is written directly inside
        // ads:animalId, while a field called Colour goes into an ads:customId holding its name and
        // value. The id element is attached before the values, so it comes first in the record.
        if (payloadIsElementKey(m_idFieldName) && isTagName(m_idFieldName))
            appendTextElement(document, animalId, m_idFieldName, m_idValue);
        else
            animalId.appendChild(payloadCustomEntry(document, document.createElement(kCustomId), m_idFieldName, m_idValue));
        record.appendChild(animalId);
    }
    appendValueEntries(document, record);
    container.appendChild(record);
    return container;
}

QString ADSAnimalUpdatePayload::asXML()
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    // The base version would leave out the animal's id, so this one takes the container from
    // populatedAnimalsElement.
    body.appendChild(populatedAnimalsElement(document));
    document.appendChild(body);
    return document.toString(kPayloadIndent);
}

QDomElement ADSAnimalUpdatePayload::createContainerNode(QDomDocument document)
{
    return document.createElement(kAnimals);
}

QDomElement ADSAnimalUpdatePayload::createUpdateNode(QDomDocument document)
{
    return document.createElement(kAnimal);
}

QDomElement ADSAnimalUpdatePayload::createCustomDataNode(QDomDocument document)
{
    return document.createElement(kCustomLifeTimeData);
}

// --- Session -----------------------------------------------------------------

ADSSessionUpdatePayload::ADSAnimalSessionDataPayload::ADSAnimalSessionDataPayload(QObject* parent)
    : ADSAnimalUpdatePayload(parent)
{
}

QDomElement ADSSessionUpdatePayload::ADSAnimalSessionDataPayload::createCustomDataNode(QDomDocument document)
{
    // This is the only difference from the plain animal payload: values without an element name of
    // their own are recorded as data of the session, not as lifetime data of the animal.
    return document.createElement(kCustomSessionData);
}

ADSSessionUpdatePayload::ADSSessionUpdatePayload()
    : m_animalSessionData(nullptr)
{
}

QString ADSSessionUpdatePayload::asXML()
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement container = createContainerNode(document);
    QDomElement record = createUpdateNode(document);
    appendValueEntries(document, record);
    // The animals are nested inside the session element, after the session's own values. When the
    // flag is off, anything stored in m_animalSessionData stays out of the body.
    if (m_includeAnimalSessionData)
        record.appendChild(m_animalSessionData.populatedAnimalsElement(document));
    container.appendChild(record);
    body.appendChild(container);
    document.appendChild(body);
    return document.toString(kPayloadIndent);
}

QDomElement ADSSessionUpdatePayload::createContainerNode(QDomDocument document)
{
    return document.createElement(kSessions);
}

QDomElement ADSSessionUpdatePayload::createUpdateNode(QDomDocument document)
{
    QDomElement session = document.createElement(kSession);
    // The attribute is set on creation, so each session record written here carries it, even one
    // without values.
    session.setAttribute(kSessionType, kStandard);
    return session;
}

QDomElement ADSSessionUpdatePayload::createCustomDataNode(QDomDocument document)
{
    return document.createElement(kCustomSessionData);
}

// --- Delete ------------------------------------------------------------------

void ADSDeleteAnimalsPayload::reset()
{
    m_internalIds.clear();
}

void ADSDeleteAnimalsPayload::addAnimalInternalIdToDelete(qint64 id)
{
    // Ids collect until reset() is called, as asXML does not clear them. An object used for a
    // second request without a reset would name the earlier animals again.
    m_internalIds.append(id);
}

QString ADSDeleteAnimalsPayload::asXML()
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement animals = document.createElement(kAnimals);
    // The count comes from the same list as the loop below, so the two agree: ids 7 and 12 give a
    // count of 2 and two animal elements. An empty list gives a count of 0 and an element without
    // children.
    animals.setAttribute(kCount, QString::number(m_internalIds.size()));
    for (const qint64 id : qAsConst(m_internalIds)) {
        QDomElement animal = document.createElement(kAnimal);
        appendTextElement(document, animal, kInternalIdentifier, QString::number(id));
        animals.appendChild(animal);
    }
    body.appendChild(animals);
    document.appendChild(body);
    // Unlike the update payloads, this body starts with the XML declaration.
    return finishDocument(document);
}
