/*
 * Builds the event and error replies as DOM trees and turns them into text with an XML declaration
 * in front. Both documents start from the same body and header helpers. The event document sets up
 * its tree on construction, grows it with each added event and can be written at any point, while
 * the error document keeps just its two strings and builds a fresh tree whenever its text is asked
 * for. The creation time in the header therefore dates from construction in the first and from the
 * asXML() call in the second.
 */
#include "webapi/quorveldoc.h"
#include "platform/systemclock.h"

#include <QDomText>
#include <QVariant>

namespace {
const QString kQuorvelDocXsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
constexpr int kQuorvelDocIndent = 1;
// With 'g' formatting, 15 significant digits hide binary rounding noise: a double holding 0.1 +
// 0.2 is written as 0.3, where 17 digits would give 0.30000000000000004.
constexpr int kQuorvelDocWeightDigits = 15;

QDomElement quorvelDocTextElement(QDomDocument& document, const QString& tag, const QString& text)
{
    QDomElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    return element;
}
} // namespace

QDomElement QuorvelDoc::_createHeaderElement(QDomDocument& document)
{
    QDomElement header = document.createElement(kHeader);
    header.appendChild(quorvelDocTextElement(document, kCreatedBy, kCreator));
    header.appendChild(quorvelDocTextElement(document, kDateTimeCreated, _currentDateTime().toString(Qt::ISODate)));
    return header;
}

QDomElement QuorvelDoc::_createBodyElement(QDomDocument& document)
{
    QDomElement body = document.createElement(kBody);
    // Elements are made with createElement(), which treats the prefix as part of the name, so the
    // namespace declarations have to be added as ordinary attributes.
    body.setAttribute(QStringLiteral("xmlns:quorvel"), kNamespace);
    body.setAttribute(QStringLiteral("xmlns:xsi"), kQuorvelDocXsiNamespace);
    return body;
}

QString QuorvelDoc::addXMLDecl(const QString& text)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + text;
}

QDateTime QuorvelDoc::_currentDateTime()
{
    return SystemClock::now().toUTC();
}

QuorvelEventDocument::QuorvelEventDocument(bool countOnly)
    : m_countOnly(countOnly)
{
    QDomElement body = _createBodyElement(m_document);
    m_document.appendChild(body);
    body.appendChild(_createHeaderElement(m_document));
    // QDomElement is a handle to a shared node, so events appended through m_events later show up
    // in m_document.
    m_events = m_document.createElement(kEvents);
    body.appendChild(m_events);
}

void QuorvelEventDocument::addEvent(const HttpWeighScaleEvents::WeighScaleEvent& event)
{
    // Counted before the early return, so three events in count-only mode give a count of 3 and no
    // event elements.
    ++m_eventCount;
    if (m_countOnly)
        return;
    QDomElement element = m_document.createElement(kEvent);
    element.setAttribute(kID, QString::number(event.id));
    element.setAttribute(kWhen, event.when.toString(Qt::TextDate));
    element.setAttribute(kType, event.typeAsString());
    using Event = HttpWeighScaleEvents::WeighScaleEvent;
    switch (event.type) {
    case Event::AnimalID:
    case Event::WeightRecorded: {
        // QMap iterates in ascending key order.
        const AVMap values = event.data.value<AVMap>();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            QDomElement data = m_document.createElement(kData);
            data.appendChild(quorvelDocTextElement(m_document, kKey, it.key()));
            data.appendChild(quorvelDocTextElement(m_document, kValue, it.value().toString()));
            element.appendChild(data);
        }
        break;
    }
    case Event::WeightStable:
        element.appendChild(
            m_document.createTextNode(QString::number(event.data.toDouble(), 'g', kQuorvelDocWeightDigits)));
        break;
    case Event::DraftDirection:
        element.appendChild(m_document.createTextNode(event.data.toString()));
        break;
    }
    m_events.appendChild(element);
}

QString QuorvelEventDocument::asXML()
{
    // Written here because the total is known only now; a later call replaces the attribute with
    // the new total.
    m_events.setAttribute(kCount, QString::number(m_eventCount));
    return addXMLDecl(m_document.toString(kQuorvelDocIndent));
}

QuorvelErrorDoc::QuorvelErrorDoc(const QString& code, const QString& message)
    : m_code(code)
    , m_message(message)
{
}

QString QuorvelErrorDoc::asXML()
{
    QDomDocument document;
    QDomElement body = _createBodyElement(document);
    document.appendChild(body);
    body.appendChild(_createHeaderElement(document));
    QDomElement response = document.createElement(kResponse);
    response.appendChild(quorvelDocTextElement(document, kSuccess, QStringLiteral("false")));
    // An empty code or message leaves its element out altogether instead of writing an empty one.
    if (!m_code.isEmpty())
        response.appendChild(quorvelDocTextElement(document, kReturnCode, m_code));
    if (!m_message.isEmpty())
        response.appendChild(quorvelDocTextElement(document, kReturnMessage, m_message));
    body.appendChild(response);
    return addXMLDecl(document.toString(kQuorvelDocIndent));
}
