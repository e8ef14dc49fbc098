// SOCU (option lists), SPRP (primary field) and RP (weighing events) of the
// stateful command set.

#include "statefulscp/statefulscphandler.h"

#include "ads/adsupdatetraitpayload.h"
#include "drafting/direction.h"
#include "logging/debuglogger.h"

namespace {

// These names carry their prefix because the DOM lookups here match the tag name as written. The
// use attribute is read from a list and set on the payload through the same constant, so the two
// spellings cannot drift apart.
const QString kSocuTagName = QStringLiteral("ads:name");
const QString kSocuTagValue = QStringLiteral("ads:value");
const QString kSocuAttrUse = QStringLiteral("use");
// Value positions of a list run from 1 to this; 0 stands for none.
constexpr int kSocuMaxValuePosition = 29;
// SPRP numbers the life-data fields F0 to F7 as 1 to 8; 0 is none.
constexpr int kSprpFieldCount = 8;

const QString kRpTagBody = QStringLiteral("quorvel:body");
const QString kRpTagEvents = QStringLiteral("quorvel:events");
const QString kRpTagKey = QStringLiteral("quorvel:key");
const QString kRpTagValue = QStringLiteral("quorvel:value");
const QString kRpWeightKey = QStringLiteral("weight");

// Runs while the statics are initialised, so no other code has to register these commands. Each
// addScpCommand stands left of "&& ok" so that it runs even after an earlier one failed; the other
// way round, one failure would skip the rest.
const bool kStatefulEventCommandsRegistered = [] {
    bool ok = ScpModel::addScpCommand(QStringLiteral("SOCU"), &StatefulSCPHandler::SOCUHandler);
    ok = ScpModel::addScpCommand(QStringLiteral("RP"), &StatefulSCPHandler::RPHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SPRP"), &StatefulSCPHandler::SPRPHandler) && ok;
    return ok;
}();

// Counts direct children only. A null element has none and gives 0.
int socuValueCount(const QDomElement& lov)
{
    int count = 0;
    for (QDomElement value = lov.firstChildElement(kSocuTagValue); !value.isNull();
         value = value.nextSiblingElement(kSocuTagValue))
        ++count;
    return count;
}

} // namespace

// The static function has the form that the command table takes. runCommand supplies the handler
// object, and the member function does the work, because lists, primary field and event number
// must last from one command to the next.
ScpModel::ScpErrorCode StatefulSCPHandler::SOCUHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SOCUHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SPRPHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SPRPHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::RPHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._RPHandler(parameters, reply); });
}

// The number of comma-separated parts picks the action: no text reloads the lists and replies how
// many there are, one part replies name and value count, two reply a value, three write one. If
// list 0 is Colour with Red and Blue, "0" gives "Colour,2", "0,2" gives "Blue" and "0,2,Green"
// posts Red and Green.
ScpModel::ScpErrorCode StatefulSCPHandler::_SOCUHandler(const QString& parameters, QString& reply)
{
    reply = QLatin1String("");
    // A command without parameters reloads even when lists are held; the others load only when
    // there is no document. The second null test catches a load that brought none.
    if (parameters.isEmpty() || m_socuState.document.isNull())
        _resetSOCU();
    if (m_socuState.document.isNull())
        return ScpModel::SCP_INCOMPLETE;
    const int fieldCount = m_socuState.lovTraits.size();
    if (parameters.isEmpty()) {
        reply = QString::number(fieldCount);
        return ScpModel::SCP_OK;
    }
    // Empty parts are kept so that "0,2," is a write of an empty text and not a reading of
    // position 2. A text with its own comma makes a fourth part and is refused.
    QStringList parts = parameters.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() > 3)
        return ScpModel::SCP_BAD_PARAMETER;
    bool number = false;
    const int index = parts.at(0).toInt(&number);
    if (!number)
        return ScpModel::SCP_BAD_PARAMETER;
    if (parts.size() == 1) {
        if (index >= fieldCount)
            return ScpModel::SCP_OUT_OF_RANGE;
        // A negative index gives a null element, which has no name, so the result is
        // SCP_INCOMPLETE. With two or three parts the same index is SCP_OUT_OF_RANGE.
        const QDomElement lov = index >= 0 ? m_socuState.lovTraits.at(index) : QDomElement();
        const QDomElement name = lov.firstChildElement(kSocuTagName);
        if (name.isNull())
            return ScpModel::SCP_INCOMPLETE;
        reply = name.text() + QLatin1Char(',') + QString::number(socuValueCount(lov));
        return ScpModel::SCP_OK;
    }
    if (index < 0 || index >= fieldCount)
        return ScpModel::SCP_OUT_OF_RANGE;
    const int position = parts.at(1).toInt(&number);
    if (!number)
        return ScpModel::SCP_BAD_PARAMETER;
    if (position < 0 || position > kSocuMaxValuePosition)
        return ScpModel::SCP_OUT_OF_RANGE;
    const QDomElement lov = m_socuState.lovTraits.at(index);
    QStringList values;
    for (QDomElement value = lov.firstChildElement(kSocuTagValue); !value.isNull();
         value = value.nextSiblingElement(kSocuTagValue))
        values.append(value.text());
    if (parts.size() == 2) {
        // Positions start at 1 and the string list at 0. Position 0 and positions past the last
        // value are no error: the reply stays as set on entry.
        if (position >= 1 && position <= values.size())
            reply = values.at(position - 1);
        return ScpModel::SCP_OK;
    }

    // A write: position 0 stores an empty text as the first value.
    QString text = parts.at(2);
    int slot = position - 1;
    if (position == 0) {
        slot = 0;
        text.clear();
    }
    const QDomElement name = lov.firstChildElement(kSocuTagName);
    if (name.isNull())
        return ScpModel::SCP_INCOMPLETE;
    // A position past the end appends, so the list gets no gaps: with two values, "0,9,Green"
    // makes Green the third value, not the ninth.
    if (slot < values.size())
        values[slot] = text;
    else
        values.append(text);
    ADSUpdateTraitPayload payload;
    payload.setFieldName(name.text());
    const QString use = lov.attribute(kSocuAttrUse);
    if (!use.isEmpty())
        payload.setAttribute(kSocuAttrUse, use);
    // The post carries the whole list, with the unchanged values too, not just the one that was
    // written.
    payload.setLOVValues(values);
    bool failed = false;
    const QDomDocument answer = requestDocument(RequestMethod::Post, QStringLiteral("/merge/traits"),
                                                payload.asXML().toUtf8(), "StatefulSCPHandler::_SOCUHandler", &failed);
    // The next SOCU reads what the web API holds.
    m_socuState = SOCUState();
    reply = QString();
    // The PC must not believe a list changed that was not stored.
    if (failed || answer.isNull())
        return ScpModel::SCP_NOT_POSSIBLE;
    return ScpModel::SCP_OK;
}

// Parameters set the primary field; without them it is read. It is held by its internal name,
// since _RPHandler compares it with the keys of AnimalID events. "3" is stored through F2, and a
// reading turns F2 back into 3.
ScpModel::ScpErrorCode StatefulSCPHandler::_SPRPHandler(const QString& parameters, QString& reply)
{
    if (!parameters.isEmpty()) {
        // Not a number counts as 0: no primary field.
        const int field = parameters.toInt();
        // toInt also gives 0 for a number too large for an int, so such a number clears the field
        // instead of being out of range.
        if (field == 0) {
            m_primaryField.clear();
            return ScpModel::SCP_OK;
        }
        if (field < 1 || field > kSprpFieldCount)
            return ScpModel::SCP_OUT_OF_RANGE;
        m_primaryField = _mapSCPFieldIdToInternalFieldName(QStringLiteral("F%1").arg(field - 1));
        return ScpModel::SCP_OK;
    }
    reply = QStringLiteral("0");
    if (m_primaryField.isEmpty())
        return ScpModel::SCP_OK;
    QString id = _mapInternalFieldNameToSCPFieldId(m_primaryField);
    id.remove(QLatin1Char('F'));
    bool number = false;
    const int position = id.toInt(&number);
    // An id with another letter, such as C1, is still no number once F is removed, so the reply
    // stays "0".
    if (number && position >= 0 && position < kSprpFieldCount)
        reply = QString::number(position + 1);
    return ScpModel::SCP_OK;
}

// Replies the events since the last reading as one comma-separated line, with a two-letter prefix
// for the kind. An animal 123 weighed at 250.5 gives "ID123,WR250.5".
ScpModel::ScpErrorCode StatefulSCPHandler::_RPHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    const QDomDocument document = getDocument(QStringLiteral("/events?fromEvent=%1").arg(m_nextEventNumber),
                                              "StatefulSCPHandler::_RPHandler");
    // The error returns come before the loop, so the event number stands and the next RP asks for
    // the same events again.
    if (document.isNull())
        return ScpModel::SCP_NOT_POSSIBLE;
    const QDomElement body = document.documentElement();
    if (body.tagName() != kRpTagBody)
        return ScpModel::SCP_NOT_POSSIBLE;
    const QDomElement events = body.firstChildElement(kRpTagEvents);
    if (events.isNull())
        return ScpModel::SCP_NOT_POSSIBLE;

    const QString primaryId = _mapInternalFieldNameToSCPFieldId(m_primaryField);
    // Looked up once, as the primary field does not change within the loop. The test against
    // constEnd must come first, because the end iterator may not be dereferenced.
    const auto primaryEntry = m_fieldCatalogue.constFind(primaryId);
    const bool primaryIsList
        = primaryEntry != m_fieldCatalogue.constEnd() && primaryEntry->type == FHState::FieldState::Lov;
    QStringList entries;
    for (QDomElement event = events.firstChildElement(); !event.isNull(); event = event.nextSiblingElement()) {
        const QString type = event.attribute(QStringLiteral("type"));
        // Advances for events that give no entry too, so they are not fetched again: after id 41
        // the next request starts at 42. It must stand before the "continue" below, or a skipped
        // event at the end would come back.
        m_nextEventNumber = event.attribute(QStringLiteral("id")).toLongLong() + 1;
        if (type == QLatin1String("AnimalID")) {
            // An animal read while no primary field is set is dropped. Setting the field later
            // does not bring it back, because the event number has moved on.
            if (m_primaryField.isEmpty())
                continue;
            for (QDomElement pair = event.firstChildElement(); !pair.isNull(); pair = pair.nextSiblingElement()) {
                if (pair.firstChildElement(kRpTagKey).text() != m_primaryField)
                    continue;
                QString text = pair.firstChildElement(kRpTagValue).text();
                // A list field sends the index of the value instead of its text. primaryIsList is
                // true only when the entry was found, so primaryEntry can be used here.
                if (primaryIsList)
                    text = _mapLovValueToIndex(primaryEntry->name, text);
                entries.append(QStringLiteral("ID") + text);
            }
        } else if (type == QLatin1String("WeightRecorded")) {
            for (QDomElement pair = event.firstChildElement(); !pair.isNull(); pair = pair.nextSiblingElement()) {
                if (pair.firstChildElement(kRpTagKey).text() == kRpWeightKey)
                    entries.append(QStringLiteral("WR") + pair.firstChildElement(kRpTagValue).text());
            }
        } else if (type == QLatin1String("DraftDirection")) {
            bool ok = false;
            // A direction without a drafter code is logged and left out; the other events are
            // still sent.
            const QString code = Direction::mapStringToAutoDrafterString(event.text(), &ok);
            if (ok)
                entries.append(QStringLiteral("DR") + code);
            else
                QLOG(Log::System | Log::Scp) << "StatefulSCPHandler::_RPHandler - Incorrect draft result:"
                                             << event.text();
        } else if (type == QLatin1String("WeightStable")) {
            entries.append(QStringLiteral("WS") + event.text());
        }
    }
    reply = entries.join(QLatin1Char(','));
    return ScpModel::SCP_OK;
}
