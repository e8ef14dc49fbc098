/*
 * Takes HTTP requests for one resource path through a fixed series of checks and answers those
 * that fail with an ADS error document. handleRequest() matches the path, picks a handler by
 * method, checks access, turns writes away while the database is busy, and only then runs the
 * handler. The handlers here answer "not implemented" except for OPTIONS. The rest are tools for
 * handlers: parameter readers and replies for writes that failed or stopped halfway. The last SQL
 * refusal is shared state, cleared before the handler runs and read by storeRefusalStatus(), so it
 * must be read within the same request.
 */
#include "webapi/adshandler.h"

#include "ads/animalmodifier.h"

#include "ads/adsdocument.h"
#include "database/databaselending.h"
#include "database/documentwritemark.h"
#include "database/sqlrefusal.h"
#include "database/storagespace.h"
#include "logging/debuglogger.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "security/role.h"
#include "statemachine/isessionstatemachine.h"
#include "webapi/httpaccesscontrol.h"

#include <QDomDocument>

#include <cmath>

namespace {
constexpr int kAdsHandlerStatusUnauthorized = 401;
constexpr int kAdsHandlerStatusForbidden = 403;
constexpr int kAdsHandlerStatusConflict = 409;
constexpr int kAdsHandlerStatusNotImplemented = 501;
constexpr int kAdsHandlerStatusServerError = 500;
constexpr int kAdsHandlerStatusOk = 200;
constexpr qint64 kAdsHandlerMsPerSecond = 1000;
// A load above this (in the unit's weight unit) stands on the platform: an
// animal is being weighed before its record is opened.
constexpr double kAdsHandlerAnimalOnPlatform = 1.0;

// The generic error reply as an ADS document.
class ADSHandlerErrorDocument : public ADSDocument
{
public:
    ADSHandlerErrorDocument(const QString& code, const QString& message, const QString& responseTag = QString())
        : m_code(code)
        , m_message(message)
        , m_responseTag(responseTag.isEmpty() ? kResponse : responseTag)
    {
    }

    // Builds the body with its header, then the response element. The success flag is written as
    // false in every case, while an empty code or message leaves its element out instead of
    // writing it empty.
    QString asXML() override
    {
        QDomDocument document = newDocument();
        QDomElement body = _createBodyElement(document);
        body.appendChild(_createHeaderElement(document));
        QDomElement response = document.createElement(m_responseTag);
        appendTextElement(document, response, kSuccess, QStringLiteral("false"));
        if (!m_code.isEmpty())
            appendTextElement(document, response, kReturnCode, m_code);
        if (!m_message.isEmpty())
            appendTextElement(document, response, kReturnMessage, m_message);
        body.appendChild(response);
        document.appendChild(body);
        return finishDocument(document);
    }

private:
    QString m_code;
    QString m_message;
    QString m_responseTag;
};

// The decoded value, or an empty text when absent.
QString adsHandlerParam(Pillow::HttpConnection* connection, const QString& name)
{
    return connection->requestParamValue(name);
}
} // namespace

ADSHandler::ADSHandler(QObject* parent)
    : Pillow::HttpHandler(parent)
{
}

ADSHandler::~ADSHandler() = default;

// Stems are compared whole, not by prefix, so a "/merge" form needs an entry of its own beside the
// plain one.
bool ADSHandler::writesRecords() const
{
    // The resources whose writes change records, animals or their
    // treatments, which a document written in slices changes too.
    static const QStringList stems{QStringLiteral("/sessions"), QStringLiteral("/merge/sessions"),
                                   QStringLiteral("/animals"), QStringLiteral("/merge/animals"),
                                   QStringLiteral("/treatments"), QStringLiteral("/merge/treatments")};
    return stems.contains(requestPathStem());
}

bool ADSHandler::writesDatabase() const
{
    // The resources whose writes keep to the program's memory or to files
    // of their own; any other, a later one too, counts as writing it.
    static const QStringList stems{QStringLiteral("/heartbeat"), QStringLiteral("/events"),
                                   QStringLiteral("/telemetry"), QStringLiteral("/favourites"),
                                   QStringLiteral("/restart")};
    return !stems.contains(requestPathStem());
}

QString ADSHandler::requestPath(Pillow::HttpConnection* connection)
{
    return QString::fromUtf8(connection->requestPath());
}

// True means a reply has been written, a refusal included; false means the request is not for this
// handler and nothing was sent, so another handler may still take it.
bool ADSHandler::handleRequest(Pillow::HttpConnection* connection)
{
    const QString path = requestPath(connection);
    if (!handles(path))
        return false;
    const QByteArray method = connection->requestMethod();
    const QString methodText = QString::fromUtf8(method);
    QLOG(Log::System | Log::Scp) << QStringLiteral("[%1,%2]").arg(methodText, path);
    bool (ADSHandler::*handler)(Pillow::HttpConnection*) = nullptr;
    // Method names are compared with their case. One that is not listed, such as HEAD, leaves the
    // pointer null and the request unanswered by this handler.
    if (method == "GET")
        handler = &ADSHandler::handleGetRequest;
    else if (method == "PUT")
        handler = &ADSHandler::handlePutRequest;
    else if (method == "POST")
        handler = &ADSHandler::handlePostRequest;
    else if (method == "DELETE")
        handler = &ADSHandler::handleDeleteRequest;
    else if (method == "OPTIONS")
        handler = &ADSHandler::handleOptionsRequest;
    if (!handler) {
        QLOG(Log::System | Log::Scp) << QStringLiteral("[%1,%2] done").arg(methodText, path);
        return false;
    }
    // Access is checked before the busy tests, so a request without the needed rights gets its
    // refusal and not the state of the database. admit() has replied already, hence true.
    if (!admit(connection, method, path))
        return true;
    // Reads go on while the database is lent, and so do writes to the stems that writesDatabase()
    // excludes: a POST to "/events" passes here, a POST to "/animals" is told to try again.
    if (method != "GET" && method != "OPTIONS" && writesDatabase() && DatabaseLending::isLent()) {
        // The database refuses the write itself; told before any of the
        // document is read, with the time to try again.
        QLOG(Log::Info | Log::Scp) << "ADSHandler::handleRequest -" << methodText << path << "refused:"
                                   << DatabaseLending::reason();
        replyBusy(connection, QStringLiteral("Not written: ") + DatabaseLending::reason());
        return true;
    }
    if (method != "GET" && method != "OPTIONS" && writesRecords() && AnimalModifier::isSlicedWriteRunning()) {
        // A request taken between the slices of a large document: two
        // documents are never written into each other.
        QLOG(Log::Info | Log::Scp) << "ADSHandler::handleRequest -" << methodText << path
                                   << "waits for the document being written";
        replyBusy(connection, QStringLiteral("Another document is being written: try again when it is done"));
        return true;
    }
    // A refusal read while answering is this request's own.
    SqlRefusal::clear();
    return (this->*handler)(connection);
}

// Picks the status for a failed write from the last SQL refusal. A lent database gives
// kStatusUnavailable, full storage kStatusInsufficientStorage and another database failure 500.
// For anything else the caller's documentStatus comes back and the message is left as it was. The
// reason is appended to the message, which may be null if just the status is wanted.
int ADSHandler::storeRefusalStatus(QString* message, int documentStatus)
{
    const QSqlError refusal = SqlRefusal::last();
    // A write begun before the database was lent (a document's later
    // slices) is refused for now.
    if (DatabaseLending::isRefusal(refusal)) {
        if (message)
            *message += QStringLiteral(": ") + StorageSpace::refusalReason(refusal);
        return kStatusUnavailable;
    }
    const bool full = StorageSpace::isStorageFull(refusal);
    if (!full && !SqlRefusal::isDatabaseFailure(refusal))
        return documentStatus;
    if (message)
        *message += QStringLiteral(": ") + StorageSpace::refusalReason(refusal);
    return full ? kStatusInsufficientStorage : kAdsHandlerStatusServerError;
}

bool ADSHandler::replyWrittenInPart(Pillow::HttpConnection* connection, AnimalModifier& modifier,
                                    const QString& responseTag, const QString& units, const QString& cause,
                                    bool changedOnUnit, const char* caller)
{
    return replyWrittenInPart(connection, modifier, modifier.recordsWritten(), modifier.recordsToWrite(),
                              responseTag, units, cause, changedOnUnit, caller);
}

// Replies only if something was stored. With nothing written it returns false and sends nothing,
// so the caller must give its own failure reply; after true it must not reply again. With 3 of 10
// animals written, the message begins "The document was written in part: 3 of 10 animals were
// written before", followed by the cause.
bool ADSHandler::replyWrittenInPart(Pillow::HttpConnection* connection, ADSDocument& document, int written,
                                    int toWrite, const QString& responseTag, const QString& units,
                                    const QString& cause, bool changedOnUnit, const char* caller)
{
    if (written <= 0)
        return false;
    // The numbers are filled in first and the two texts together last, so a percent mark inside
    // units or cause is not taken for a placeholder.
    QString message = QStringLiteral("The document was written in part: %1 of %2 %3 were written before %4")
                          .arg(written)
                          .arg(toWrite)
                          .arg(units, cause);
    int status = kAdsHandlerStatusServerError;
    QString code = kCodeWrittenInPart;
    // A record changed on the unit is a conflict, and the SQL refusal is not asked. Otherwise the
    // refusal may replace the 500 and lengthen the message, while the code stays
    // kCodeWrittenInPart.
    if (changedOnUnit) {
        status = kAdsHandlerStatusConflict;
        code = kCodeChangedOnUnit;
    } else {
        status = storeRefusalStatus(&message, status);
    }
    QLOG(Log::Warning | Log::Scp) << caller << "-" << status << message;
    connection->writeResponseString(status, {kCorsHeader, kXmlContentHeader},
                                    document.writeOutFailureResponse(responseTag, code, message));
    return true;
}

// Meant to be asked before a document is written. If the mark for this content's digest tells of a
// write that was cut, the reply is a conflict and the result true: the caller must stop. False
// means no reply was sent and the write may go on. An empty digest is worked out from the
// request's content.
bool ADSHandler::replyCutWrite(Pillow::HttpConnection* connection, ADSDocument& document, const QString& responseTag,
                               const char* caller, const QByteArray& digest)
{
    QString told;
    if (!DocumentWriteMark::cutWrite(digest.isEmpty() ? DocumentWriteMark::digestOf(connection->requestContent())
                                                      : digest,
                                     &told))
        return false;
    const QString message =
        QStringLiteral("The document was written in part: %1; it is not written again: read what is stored").arg(told);
    QLOG(Log::Warning | Log::Scp) << caller << "-" << message;
    connection->writeResponseString(kAdsHandlerStatusConflict, {kCorsHeader, kXmlContentHeader},
                                    document.writeOutFailureResponse(responseTag, kCodeWrittenInPart, message));
    return true;
}

// On a refusal the reply is written here, so after false the caller has nothing left to send.
bool ADSHandler::admit(Pillow::HttpConnection* connection, const QByteArray& method, const QString& path)
{
    const HttpAccessRule rule = accessRule(method, path);
    // Open rules are let through before the access control is looked up, so they work without one;
    // with any other rule a missing access control refuses the request.
    if (rule.kind == HttpAccessRule::Open)
        return true;
    HttpAccessControl* access = HttpAccessControl::instance();
    if (!access) {
        QLOG(Log::Error | Log::Scp) << "ADSHandler::admit - no access control: request refused";
        replyError(connection, kAdsHandlerStatusServerError, QString(), kMessageNoAccessControl);
        return false;
    }
    switch (access->check(rule, connection)) {
    case HttpAccessControl::Verdict::Allowed:
        return true;
    case HttpAccessControl::Verdict::Unauthenticated: {
        Pillow::HttpHeaderLines headers{kCorsHeader, kXmlContentHeader, kAuthenticateHeader};
        const qint64 waitMs = access->retryAfterMs(connection->remoteAddress());
        if (waitMs > 0) {
            // Rounded up to whole seconds, since rounding down would call the client back too
            // early: 1500 ms give (1500 + 999) / 1000 = 2, and exactly 2000 ms still give 2.
            const qint64 seconds = (waitMs + kAdsHandlerMsPerSecond - 1) / kAdsHandlerMsPerSecond;
            headers.append("Retry-After: " + QByteArray::number(seconds));
        }
        replyError(connection, kAdsHandlerStatusUnauthorized, kCodeNotAuthenticated, kMessageNotAuthenticated,
                   headers);
        return false;
    }
    case HttpAccessControl::Verdict::Forbidden:
        replyError(connection, kAdsHandlerStatusForbidden, kCodeNotPermitted, kMessageNotPermitted);
        return false;
    }
    return false;
}

// The last return leaves a method open to callers without a user. Of the methods handleRequest()
// knows, just OPTIONS gets that far; one added there needs its own rule here.
HttpAccessRule ADSHandler::accessRule(const QByteArray& method, const QString& path) const
{
    Q_UNUSED(path)
    if (method == "GET")
        return HttpAccessRule::anyUser();
    if (method == "POST")
        return HttpAccessRule::needing(Role::AddData);
    if (method == "PUT")
        return HttpAccessRule::needing(Role::EditData);
    if (method == "DELETE")
        return HttpAccessRule::needing(Role::DeleteData);
    return HttpAccessRule::open();
}

// The stem is matched as a prefix: "/animals" also takes "/animals/12", but not "/merge/animals",
// which starts differently.
bool ADSHandler::handles(const QString& path)
{
    return path.startsWith(requestPathStem(), Qt::CaseSensitive);
}

bool ADSHandler::handleGetRequest(Pillow::HttpConnection* connection)
{
    return replyNotImplemented(connection, QStringLiteral("GET"));
}

bool ADSHandler::handlePutRequest(Pillow::HttpConnection* connection)
{
    return replyNotImplemented(connection, QStringLiteral("PUT"));
}

bool ADSHandler::handlePostRequest(Pillow::HttpConnection* connection)
{
    return replyNotImplemented(connection, QStringLiteral("POST"));
}

bool ADSHandler::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    return replyNotImplemented(connection, QStringLiteral("DELETE"));
}

// Answers a browser's cross-origin preflight with headers and no body. Browsers send the preflight
// without credentials, so it can't be asked to authenticate.
bool ADSHandler::handleOptionsRequest(Pillow::HttpConnection* connection)
{
    connection->writeResponse(kAdsHandlerStatusOk, {kCorsHeader, kCorsMethodsHeader, kCorsHeadersHeader},
                              QByteArray());
    return true;
}

bool ADSHandler::replyNotImplemented(Pillow::HttpConnection* connection, const QString& method)
{
    replyError(connection, kAdsHandlerStatusNotImplemented, kCodeNotImplemented,
               QStringLiteral("%1 Request for %2 not implemented").arg(method, requestPathStem()), {kCorsHeader});
    return true;
}

// The headers are sent as given, so a caller that passes its own list must include the CORS header
// if pages of another origin are to read the reply.
void ADSHandler::replyError(Pillow::HttpConnection* connection, int statusCode, const QString& code,
                            const QString& message, const Pillow::HttpHeaderLines& headers)
{
    connection->writeResponseString(statusCode, headers, createErrorXML(code, message));
}

// Builds the document itself because createErrorXML() takes no response tag; an empty tag falls
// back to the generic one.
void ADSHandler::replyBusy(Pillow::HttpConnection* connection, const QString& message, const QString& responseTag)
{
    const QByteArray retryAfter = QByteArrayLiteral("Retry-After: ") + QByteArray::number(kRetryAfterBusySeconds);
    const Pillow::HttpHeaderLines headers{kCorsHeader, kXmlContentHeader, retryAfter};
    ADSHandlerErrorDocument document(kCodeBusy, message, responseTag);
    connection->writeResponseString(kStatusUnavailable, headers, document.asXML());
}

// True if the state machine holds an animal or a weight (-1 stands for none), or if a valid load
// above 1.0 is on the platform. With nothing held, a load of 35.5 counts and one of 0.6 does not.
// A missing state machine or weight model counts as no sign of an animal.
bool ADSHandler::animalBeingWeighed()
{
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    ILiveWeightModel* live = ILiveWeightModel::instance();
    const bool holdsAnimal = machine && (machine->getAnimalID() != -1 || machine->getWeightID() != -1);
    const bool loaded = live && live->isValidWeight() && live->weightAsDouble() > kAdsHandlerAnimalOnPlatform;
    return holdsAnimal || loaded;
}

QString ADSHandler::createErrorXML(const QString& code, const QString& message)
{
    ADSHandlerErrorDocument document(code, message);
    return document.asXML();
}

// The readers share this contract: an absent or empty parameter leaves value as it was, so the
// caller's default stands, and fails only if required. A text that is present but unreadable fails
// even when optional. Here "12" gives 12, while "12a" fails and leaves 0 in value, so value must
// not be used after false.
bool ADSHandler::getIntParam(Pillow::HttpConnection* connection, const QString& name, int& value, bool required)
{
    const QString text = adsHandlerParam(connection, name);
    if (text.isEmpty())
        return !required;
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

// Takes numbers beyond the range of int: "3000000000" is read here but fails in getIntParam().
bool ADSHandler::getLongLongParam(Pillow::HttpConnection* connection, const QString& name, qint64& value,
                                  bool required)
{
    const QString text = adsHandlerParam(connection, name);
    if (text.isEmpty())
        return !required;
    bool ok = false;
    value = text.toLongLong(&ok, 10);
    return ok;
}

bool ADSHandler::getDoubleParam(Pillow::HttpConnection* connection, const QString& name, double& value,
                                bool required)
{
    const QString text = adsHandlerParam(connection, name);
    if (text.isEmpty())
        return !required;
    bool ok = false;
    // The conversion ignores the locale: "1.5" is read, "1,5" fails.
    value = text.toDouble(&ok);
    // "nan" and "inf" read as numbers but are none.
    return ok && std::isfinite(value);
}

bool ADSHandler::getDateParam(Pillow::HttpConnection* connection, const QString& name, QDate& value, bool required)
{
    const QString text = adsHandlerParam(connection, name);
    if (text.isEmpty())
        return !required;
    // The calendar is checked along with the form, so a thirtieth of February fails and leaves an
    // invalid date in value.
    value = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return value.isValid();
}

bool ADSHandler::getBoolParam(Pillow::HttpConnection* connection, const QString& name, bool& value, bool required)
{
    // Lower-cased first, so "TRUE" and "Yes" are accepted. A word outside the two lists, such as
    // "on", fails and leaves value as it was.
    const QString text = adsHandlerParam(connection, name).toLower();
    if (text.isEmpty())
        return !required;
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")) {
        value = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no")) {
        value = false;
        return true;
    }
    return false;
}

// An empty text can't be told from an absent one, so a client can't use this reader to send an
// empty value. It fails only when a required text is missing.
bool ADSHandler::getStringParam(Pillow::HttpConnection* connection, const QString& name, QString& value,
                                bool required)
{
    const QString text = adsHandlerParam(connection, name);
    if (text.isEmpty())
        return !required;
    value = text;
    return true;
}
