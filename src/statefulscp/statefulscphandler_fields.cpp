// SLF (life-data field definitions), SFF (custom session-data field
// definitions) and SSDF (date format) of the stateful command set.

#include "statefulscp/statefulscphandler.h"

#include "ads/adsupdatetraitpayload.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "singleton/singleton.h"

namespace {

// The type of a trait is given by its tag, not by an attribute: ads:text, ads:numeric, ads:lov or
// ads:dateTrait. The name and limits are child elements of it.
const QString kFieldDefTagTraits = QStringLiteral("ads:traits");
const QString kFieldDefTagName = QStringLiteral("ads:name");
const QString kFieldDefTagInternalId = QStringLiteral("ads:internalIdentifier");
const QString kFieldDefTagText = QStringLiteral("ads:text");
const QString kFieldDefTagNumeric = QStringLiteral("ads:numeric");
const QString kFieldDefTagLov = QStringLiteral("ads:lov");
const QString kFieldDefTagDateTrait = QStringLiteral("ads:dateTrait");
const QString kFieldDefTagMaxValue = QStringLiteral("ads:maxValue");
const QString kFieldDefTagMaxLength = QStringLiteral("ads:maxLength");
const QString kFieldDefTagDateFormat = QStringLiteral("ads:dateFormat");
const QString kFieldDefTagTraitsResponse = QStringLiteral("ads:traitsResponse");
const QString kFieldDefTagResponse = QStringLiteral("ads:response");
const QString kFieldDefTagSuccess = QStringLiteral("ads:success");
const QString kFieldDefUseLife = QStringLiteral("lifeData");
const QString kFieldDefUseSession = QStringLiteral("sessionData");
// The SLFF reading sends this when a numeric, text or date trait has no element for its limit or
// format.
const QString kFieldDefNoValue = QStringLiteral("250");

// Life-data fields F0 to F7; custom session-data fields C0 to C2.
constexpr int kSlfLastField = 7;
constexpr int kSffLastField = 2;
// An SLFL reading shows this many characters of the caption.
constexpr int kSlfLabelLength = 7;
// Type codes of the line: 1 text, 2 numeric, 3 list, 4 date, 5 historic.
constexpr int kFieldDefLastWriteType = 5;

// As each call stands left of "&& ok", a failed registration does not keep the later commands from
// being registered.
const bool kStatefulFieldCommandsRegistered = [] {
    bool ok = ScpModel::addScpCommand(QStringLiteral("SFFF"), &StatefulSCPHandler::SFFFHandler);
    ok = ScpModel::addScpCommand(QStringLiteral("SFFL"), &StatefulSCPHandler::SFFLHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SFFS"), &StatefulSCPHandler::SFFSHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SFFT"), &StatefulSCPHandler::SFFTHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SLFF"), &StatefulSCPHandler::SLFFHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SLFI"), &StatefulSCPHandler::SLFIHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SLFL"), &StatefulSCPHandler::SLFLHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SLFS"), &StatefulSCPHandler::SLFSHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SLFT"), &StatefulSCPHandler::SLFTHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("SSDF"), &StatefulSCPHandler::SSDFHandler) && ok;
    return ok;
}();

// Gives null when the application object does not exist, which _SFFXHandler answers with
// SCP_NOT_POSSIBLE. The wrappers call it anew for each command and keep no pointer.
IRegionalSettingsModel* fieldDefRegionalSettings()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
}

// The field type of a line type code, for writing.
FieldType fieldDefTypeOfCode(int code)
{
    // Code 1 has no case of its own and takes the default, as would a code out of range. The
    // callers therefore check for 1 to 5 before they ask.
    switch (code) {
    case 2:
        return FieldType::Numeric;
    case 3:
        return FieldType::List;
    case 4:
        return FieldType::Date;
    case 5:
        return FieldType::Historic;
    default:
        return FieldType::General;
    }
}

// The line type code of a trait's tag; 0 for another tag.
int fieldDefCodeOfTag(const QString& tag)
{
    // Gives 1 to 4 only. Code 5 can be written but has no tag here, so SLFT does not read it back.
    if (tag == kFieldDefTagText)
        return 1;
    if (tag == kFieldDefTagNumeric)
        return 2;
    if (tag == kFieldDefTagLov)
        return 3;
    if (tag == kFieldDefTagDateTrait)
        return 4;
    return 0;
}

// A trait without the attribute counts as live. Any value other than exactly "false" counts as
// deleted.
bool fieldDefIsLive(const QDomElement& trait)
{
    return trait.attribute(QStringLiteral("deleted"), QStringLiteral("false")) == QLatin1String("false");
}

// Whether a trait post was confirmed: the first response of the first
// answered trait says "true".
bool fieldDefConfirmed(const QDomElement& traitsResponse)
{
    // A missing element anywhere in the chain gives a null element and in the end an empty text,
    // so an empty or unexpected answer counts as not confirmed.
    return traitsResponse.firstChildElement()
               .firstChildElement(kFieldDefTagResponse)
               .firstChildElement(kFieldDefTagSuccess)
               .text()
        == QLatin1String("true");
}

// Date format codes of the line.
const QStringList& fieldDefDateFormats()
{
    // The code on the line is the index plus 1, so the order is part of the protocol: new formats
    // may only go at the end.
    static const QStringList formats{QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM/dd/yyyy"),
                                     QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd-MM-yyyy")};
    return formats;
}

} // namespace

// The five SLF commands share one member function and differ only in the variant they pass.
// Parsing, loading and posting are the same for them, so a change there touches all five.
ScpModel::ScpErrorCode StatefulSCPHandler::SLFFHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SLFXHandler(SLFF, parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SLFIHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SLFXHandler(SLFI, parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SLFLHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SLFXHandler(SLFL, parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SLFSHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SLFXHandler(SLFS, parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SLFTHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SLFXHandler(SLFT, parameters, reply); });
}

// The settings are passed in as an argument, so _SFFXHandler does not depend on the application
// singleton itself.
ScpModel::ScpErrorCode StatefulSCPHandler::SFFFHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._SFFXHandler(SFFF, parameters, reply, fieldDefRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SFFLHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._SFFXHandler(SFFL, parameters, reply, fieldDefRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SFFSHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._SFFXHandler(SFFS, parameters, reply, fieldDefRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SFFTHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._SFFXHandler(SFFT, parameters, reply, fieldDefRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::SSDFHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._SSDFHandler(parameters, reply); });
}

// One part reads a property of a life-data field, two parts write it: "3" with SLFL replies the
// label of F3, "3,Breed" changes it. Readings come from definitions kept between commands; a
// confirmed write drops them so that the next command loads them anew.
ScpModel::ScpErrorCode StatefulSCPHandler::_SLFXHandler(SLFVariant variant, const QString& parameters, QString& reply)
{
    reply = QLatin1String("");
    if (parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_MISSING;
    // Empty parts are kept, so "3," is a write with an empty value and not a reading of F3. A
    // label with a comma makes a third part and is refused.
    const QStringList parts = parameters.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() > 2)
        return ScpModel::SCP_BAD_PARAMETER;
    bool number = false;
    const int field = parts.at(0).toInt(&number);
    if (!number)
        return ScpModel::SCP_BAD_PARAMETER;
    if (field < 0 || field > kSlfLastField)
        return ScpModel::SCP_OUT_OF_RANGE;

    // The null document marks that nothing is loaded. Document and trait list belong together:
    // they are filled here and dropped together after a write.
    if (m_lifeFieldDocument.isNull()) {
        m_lifeFieldTraits.clear();
        // Life-data fields can be used without a session; the request then leaves out the session
        // id.
        const QString path = m_currentSessionId == kNoSession
            ? QStringLiteral("/traits")
            : QStringLiteral("/traits?sessionId=%1").arg(m_currentSessionId);
        bool failed = false;
        const QDomDocument document = getDocument(path, "StatefulSCPHandler::_SLFXHandler", &failed);
        // After a failed load the document stays null, so the next SLF command tries again. This
        // one goes on without traits, and a reading then ends in SCP_OUT_OF_RANGE.
        if (!failed && !document.isNull()) {
            m_lifeFieldDocument = document;
            for (QDomElement trait = adsPath(document, {kFieldDefTagTraits}).firstChildElement(); !trait.isNull();
                 trait = trait.nextSiblingElement()) {
                // Deleted and session-data traits are left out here, so the search below need not
                // look at use or the deleted mark again.
                if (trait.attribute(QStringLiteral("use")) == kFieldDefUseLife && fieldDefIsLive(trait))
                    m_lifeFieldTraits.append(trait);
            }
        }
    }
    const QString internal = _mapSCPFieldIdToInternalFieldName(QStringLiteral("F%1").arg(field));
    QDomElement trait;
    // The first trait with the internal name wins. If none has it, trait stays null, which a
    // reading refuses but some of the writes allow.
    for (const QDomElement& candidate : qAsConst(m_lifeFieldTraits)) {
        if (candidate.firstChildElement(kFieldDefTagInternalId).text() == internal) {
            trait = candidate;
            break;
        }
    }

    if (parts.size() == 1) {
        if (trait.isNull())
            return ScpModel::SCP_OUT_OF_RANGE;
        QString value;
        switch (variant) {
        case SLFF: {
            const QString tag = trait.tagName();
            if (tag == kFieldDefTagNumeric) {
                const QDomElement maxValue = trait.firstChildElement(kFieldDefTagMaxValue);
                // The width is the number of characters in the maximum, not the maximum itself:
                // "9999" gives 4, and "999.5" gives 5 because the point counts.
                value = maxValue.isNull() ? kFieldDefNoValue : QString::number(maxValue.text().size());
            } else if (tag == kFieldDefTagText) {
                const QDomElement maxLength = trait.firstChildElement(kFieldDefTagMaxLength);
                // A text trait states its length directly, so the number is sent as it stands.
                value = maxLength.isNull() ? kFieldDefNoValue : maxLength.text();
            } else if (tag == kFieldDefTagLov) {
                value = QLatin1String("");
            } else if (tag == kFieldDefTagDateTrait) {
                const QDomElement format = trait.firstChildElement(kFieldDefTagDateFormat);
                // The format goes out in lower case: "dd/MM/yyyy" becomes "dd/mm/yyyy".
                value = format.isNull() ? kFieldDefNoValue : format.text().toLower();
            } else {
                return ScpModel::SCP_INCOMPLETE;
            }
            break;
        }
        case SLFI:
            // A trait without the attribute is told apart from one that says no: the first is
            // SCP_INCOMPLETE, the second "0".
            if (!trait.hasAttribute(QStringLiteral("isID")))
                return ScpModel::SCP_INCOMPLETE;
            value = trait.attribute(QStringLiteral("isID")) == QLatin1String("true") ? QStringLiteral("1")
                                                                                     : QStringLiteral("0");
            break;
        case SLFL: {
            const QDomElement name = trait.firstChildElement(kFieldDefTagName);
            if (name.isNull())
                return ScpModel::SCP_INCOMPLETE;
            // left() returns the whole text when it is shorter: "Breed" stays as it is, while
            // "Electronic" becomes "Electro".
            value = name.text().left(kSlfLabelLength);
            break;
        }
        case SLFT: {
            const int code = fieldDefCodeOfTag(trait.tagName());
            // The tag is none of the four known types, so there is no code to send.
            if (code == 0)
                return ScpModel::SCP_INCOMPLETE;
            value = QString::number(code);
            break;
        }
        case SLFS:
            if (!trait.hasAttribute(QStringLiteral("enabled")))
                return ScpModel::SCP_INCOMPLETE;
            value = trait.attribute(QStringLiteral("enabled")) == QLatin1String("true") ? QStringLiteral("1")
                                                                                        : QStringLiteral("0");
            break;
        }
        reply = value;
        return ScpModel::SCP_OK;
    }

    const QString value = parts.at(1);
    ADSUpdateTraitPayload payload;
    QString body;
    QString target = QStringLiteral("/merge/traits");
    switch (variant) {
    // Format and length are not changed through this command; it is acknowledged without a
    // request.
    case SLFF:
        reply = QString();
        return ScpModel::SCP_OK;
    case SLFI:
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            return ScpModel::SCP_BAD_PARAMETER;
        // The payload is built from the existing trait, so the field must be defined. The label
        // and type payloads need only the internal name.
        if (trait.isNull())
            return ScpModel::SCP_INCOMPLETE;
        body = payload.updateIDStatusPayload(trait, value == QLatin1String("1"));
        break;
    case SLFL:
        body = payload.updateLabelPayload(internal, value, kFieldDefUseLife);
        break;
    case SLFT: {
        const int code = value.toInt(&number);
        if (!number)
            return ScpModel::SCP_BAD_PARAMETER;
        // "2" makes the field numeric. The check matters because fieldDefTypeOfCode would turn a
        // code such as 9 into a general field without an error.
        if (code < 1 || code > kFieldDefLastWriteType)
            return ScpModel::SCP_OUT_OF_RANGE;
        body = payload.updateTypePayload(internal, fieldDefTypeOfCode(code), kFieldDefUseLife);
        break;
    }
    case SLFS:
        // Only "1" for a field that has no trait leads to a request. "0" and a "1" for a field
        // already defined are acknowledged at once, so repeating the command does not post a
        // second definition.
        if (value == QLatin1String("0")) {
            reply = QString();
            return ScpModel::SCP_OK;
        }
        if (value != QLatin1String("1"))
            return ScpModel::SCP_BAD_PARAMETER;
        if (!trait.isNull()) {
            reply = QString();
            return ScpModel::SCP_OK;
        }
        body = payload.postPayload(internal, kFieldDefUseLife);
        // A new definition goes to /traits, while changes to an existing one go to /merge/traits,
        // the default set above.
        target = QStringLiteral("/traits");
        break;
    }
    // An empty payload is not sent, so the web API is not asked and the loaded definitions stay.
    if (body.isEmpty())
        return ScpModel::SCP_NOT_POSSIBLE;
    bool failed = false;
    const QDomDocument answer = requestDocument(RequestMethod::Post, target, body.toUtf8(),
                                                "StatefulSCPHandler::_SLFXHandler", &failed);
    QLOG(Log::Debug | Log::Scp) << "StatefulSCPHandler::_SLFXHandler - posted" << body << "answer"
                                << answer.toString();
    // A request that went through is not enough: the answer must also confirm the change. A null
    // answer fails this test too. The loaded definitions are kept in that case, as nothing is
    // known to have changed.
    if (failed || !fieldDefConfirmed(adsPath(answer, {kFieldDefTagTraitsResponse}))) {
        // A life field is made only by its status ("1"); its label and type
        // go to the existing definition, which the traits refuse to change
        // for a field they do not hold.
        if (trait.isNull() && (variant == SLFL || variant == SLFT))
            QLOG(Log::Warning | Log::Scp) << "StatefulSCPHandler::_SLFXHandler - life field"
                                          << qUtf8Printable(QStringLiteral("F%1 (%2)").arg(field).arg(internal))
                                          << "is not defined yet (its status 1 makes it): change refused";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    // The next SLF command reads the changed definitions again.
    m_lifeFieldDocument = QDomDocument();
    m_lifeFieldTraits.clear();
    reply = QString();
    return ScpModel::SCP_OK;
}

// Works like the SLF commands with one part for a reading and two for a write, but for C0 to C2.
// Readings come from the field catalogue; a write first asks the web API which traits exist.
ScpModel::ScpErrorCode StatefulSCPHandler::_SFFXHandler(SFFVariant variant, const QString& parameters, QString& reply,
                                                        IRegionalSettingsModel* regionalSettings)
{
    reply = QLatin1String("");
    if (!regionalSettings) {
        QLOG(Log::Error | Log::Scp) << "StatefulSCPHandler::_SFFXHandler - no regional settings";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    // Unlike the SLF commands these need a session and a loaded catalogue. The test stands before
    // the parameter checks, so without a session even a malformed command gets SCP_INCOMPLETE.
    if (m_fieldCatalogue.isEmpty() || m_currentSessionId == kNoSession)
        return ScpModel::SCP_INCOMPLETE;
    if (parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_MISSING;
    const QStringList parts = parameters.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() > 2)
        return ScpModel::SCP_BAD_PARAMETER;
    bool number = false;
    const int field = parts.at(0).toInt(&number);
    if (!number)
        return ScpModel::SCP_BAD_PARAMETER;
    // Only the upper bound is tested here; the lower one follows before a write.
    if (field > kSffLastField)
        return ScpModel::SCP_OUT_OF_RANGE;
    const QString id = QStringLiteral("C%1").arg(field);

    if (parts.size() == 1) {
        const auto entry = m_fieldCatalogue.constFind(id);
        // A field missing from the catalogue is no error for a reading. It gets a default
        // definition, so the PC can show the field before it exists.
        if (entry == m_fieldCatalogue.constEnd()) {
            // The definition a field has before it is made.
            switch (variant) {
            case SFFF:
                reply = QStringLiteral("4");
                break;
            case SFFL:
                // The default label counts from 1 while the field number counts from 0: C0 is
                // "Code1" and C2 is "Code3".
                reply = QStringLiteral("Code%1").arg(field + 1);
                break;
            case SFFS:
                reply = QStringLiteral("0");
                break;
            case SFFT:
                reply = QStringLiteral("1");
                break;
            }
            return ScpModel::SCP_OK;
        }
        switch (variant) {
        case SFFF:
            // The form depends on the type: a numeric field of length 5 gives "#####.#", a date
            // gives the format from the regional settings, and other types give the plain length.
            if (entry->type == FHState::FieldState::Numeric)
                reply = QString(entry->length, QLatin1Char('#')) + QStringLiteral(".#");
            else if (entry->type == FHState::FieldState::Date)
                reply = regionalSettings->customDateFormat();
            else
                reply = QString::number(entry->length);
            break;
        case SFFL:
            reply = entry->name;
            break;
        case SFFS:
            reply = entry->enabled ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case SFFT:
            // The code is the enumerator's value plus 1, so the order of the FieldState types
            // shows on the line. Reordering them would change what the PC reads, while the writing
            // side, fieldDefTypeOfCode, would stay the same.
            reply = QString::number(int(entry->type) + 1);
            break;
        }
        return ScpModel::SCP_OK;
    }

    const QString value = parts.at(1);
    // A negative number names no field of the three.
    if (field < 0)
        return ScpModel::SCP_OUT_OF_RANGE;
    const QString internal = _mapSCPFieldIdToInternalFieldName(id);
    bool failed = false;
    // The web API is asked anew instead of trusting the catalogue, because the result decides
    // between making a trait and changing one. This comes before the variants are told apart, so a
    // failed read refuses every write, SFFF included.
    const QDomDocument present
        = getDocument(QStringLiteral("/traits?location=WeightTable"), "StatefulSCPHandler::_SFFXHandler", &failed);
    if (failed || present.isNull())
        return ScpModel::SCP_NOT_POSSIBLE;
    bool exists = false;
    for (QDomElement trait = adsPath(present, {kFieldDefTagTraits}).firstChildElement(); !trait.isNull();
         trait = trait.nextSiblingElement()) {
        // A deleted trait with the same internal name does not count as existing, so the field is
        // then posted as a new one.
        if (fieldDefIsLive(trait) && trait.firstChildElement(kFieldDefTagInternalId).text() == internal) {
            exists = true;
            break;
        }
    }
    ADSUpdateTraitPayload payload;
    QString body;
    switch (variant) {
    case SFFF:
        reply = QString();
        return ScpModel::SCP_OK;
    case SFFL:
        body = payload.updateLabelPayload(internal, value, kFieldDefUseSession);
        break;
    case SFFS:
        // Nothing is posted for "0" or for a field that is already there.
        if (value == QLatin1String("0") || exists) {
            reply = QString();
            return ScpModel::SCP_OK;
        }
        body = payload.postPayload(internal, kFieldDefUseSession);
        break;
    case SFFT: {
        const int code = value.toInt(&number);
        if (!number)
            return ScpModel::SCP_BAD_PARAMETER;
        // Must stand before fieldDefTypeOfCode, which gives the general type for a code it does
        // not know.
        if (code < 1 || code > kFieldDefLastWriteType)
            return ScpModel::SCP_OUT_OF_RANGE;
        body = payload.updateTypePayload(internal, fieldDefTypeOfCode(code), kFieldDefUseSession);
        break;
    }
    }
    if (body.isEmpty())
        return ScpModel::SCP_NOT_POSSIBLE;
    // Label and type can be set before the field was made: the post then goes to /traits. For
    // life-data fields the same two commands go to /merge/traits in either case.
    const QString target = exists ? QStringLiteral("/merge/traits") : QStringLiteral("/traits");
    // failed is still false at this point, because a failed read of the traits has already
    // returned.
    const QDomDocument answer = requestDocument(RequestMethod::Post, target, body.toUtf8(),
                                                "StatefulSCPHandler::_SFFXHandler", &failed);
    QLOG(Log::Debug | Log::Scp) << "StatefulSCPHandler::_SFFXHandler - posted" << body << "answer"
                                << answer.toString();
    const QDomElement response = adsPath(answer, {kFieldDefTagTraitsResponse});
    if (failed || !fieldDefConfirmed(response))
        return ScpModel::SCP_NOT_POSSIBLE;
    bool ok = false;
    // Takes the same trait whose confirmation was just tested. It must stay after that test, so
    // that a refused change is not converted to a field state.
    _traitNodeToFieldState(response.firstChildElement(), &ok);
    reply = QString();
    return ScpModel::SCP_OK;
}

// Read only: any parameter is refused before the web API is asked. The stored format is turned
// into its position in the list of known formats.
ScpModel::ScpErrorCode StatefulSCPHandler::_SSDFHandler(const QString& parameters, QString& reply)
{
    reply = QLatin1String("");
    if (!parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_NOT_ALLOWED;
    const QDomDocument document
        = getDocument(QStringLiteral("/settings?model=RegionalSettings"), "StatefulSCPHandler::_SSDFHandler");
    // firstChildElement on a null node gives null again, so a failed request or a missing level
    // ends in the one test below as SCP_INCOMPLETE.
    const QDomElement format = document.firstChildElement(QStringLiteral("Settings"))
                                   .firstChildElement(QStringLiteral("RegionalSettings"))
                                   .firstChildElement(QStringLiteral("DateFormat"));
    if (format.isNull())
        return ScpModel::SCP_INCOMPLETE;
    // The text must match exactly, upper and lower case included: "yyyy-MM-dd" has index 2 and
    // gives "3". A format outside the list still returns SCP_OK, but no code is put in the reply.
    const int code = fieldDefDateFormats().indexOf(format.text());
    if (code >= 0)
        reply = QString::number(code + 1);
    return ScpModel::SCP_OK;
}
