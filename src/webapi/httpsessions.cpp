#include "webapi/httpsessions.h"

#include "ads/adsdocument.h"
#include "ads/animalexporter.h"
#include "ads/animalmodifier.h"
#include "ads/domdocprocessor.h"
#include "ads/sessiondeletionwriter.h"
#include "ads/sessiondocumentwriter.h"
#include "ads/sessionimportwriter.h"
#include "database/documentwritemark.h"
#include "database/sessionrecordversions.h"
#include "database/sessiontablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "security/role.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace {
constexpr int kSessionsStatusOk = 200;
constexpr int kSessionsStatusBadRequest = 400;
constexpr int kSessionsStatusForbidden = 403;
constexpr int kSessionsStatusNotFound = 404;
constexpr int kSessionsStatusConflict = 409;
constexpr int kSessionsStatusPreconditionFailed = 412;
constexpr int kSessionsStatusServerError = 500;
constexpr int kSessionsStatusNotImplemented = 501;
// A replacement or merge of more records than this holds the loop longer
// than a key may wait on the unit (some 8 ms a record at its speed): it is
// not taken while an animal is being weighed, so that the record key and
// the reader are served for the animal on the platform.
constexpr int kSessionsRecordsWhileWeighing = 20;
// A replacement or merge of more records than this is written in slices,
// the loop turning between them; a smaller one in one transaction.
int g_sessionsRecordsInOneTransaction = HttpSessions::kRecordsInOneTransaction;
// A body larger than this (some hundred records) is read in steps.
constexpr int kSessionsBytesInOneStep = 64 * 1024;

const Pillow::HttpHeaderLines& sessionsHeaders()
{
    static const Pillow::HttpHeaderLines headers{ADSHandler::kCorsHeader, ADSHandler::kXmlContentHeader};
    return headers;
}

struct SessionsFailure
{
    QString code;
    QString message;
};

const SessionsFailure kSessionsUnrecognised{QStringLiteral("2010"), QStringLiteral("Unrecognised error")};

// Creating: the codes of a failed import.
SessionsFailure sessionsCreateFailure(int result)
{
    switch (result) {
    case DomDocProcessor::kRecordExists:
        return {QStringLiteral("2001"), QStringLiteral("Animal already exists")};
    case DomDocProcessor::kInvalid:
        return {QStringLiteral("2002"), QStringLiteral("Invalid Session Field")};
    case DomDocProcessor::kCreateFailed:
        return {QStringLiteral("2003"), QStringLiteral("Sessions failed to create")};
    case DomDocProcessor::kUnknownReference:
        return {QStringLiteral("2004"), QStringLiteral("Some of the animals not exist")};
    case DomDocProcessor::kCapacityExceeded:
        return {QStringLiteral("2009"), QStringLiteral("Records' count exceeded the limitation of your device")};
    case DomDocProcessor::kTradeWeight:
        return {QStringLiteral("2013"), QStringLiteral("A trade-approved scale records only its own weighings")};
    default:
        return kSessionsUnrecognised;
    }
}

// Replacing and merging: the same codes mean other things than in creating.
SessionsFailure sessionsUpdateFailure(int result)
{
    switch (result) {
    case DomDocProcessor::kRecordMissing:
        return {QStringLiteral("2001"), QStringLiteral("Animals and/or Sessions are not in DB.")};
    case DomDocProcessor::kInvalid:
        return {QStringLiteral("2002"), QStringLiteral("Invalid Session Field")};
    case DomDocProcessor::kUnknownReference:
        return {QStringLiteral("2003"), QStringLiteral("Some of the animals not exist")};
    case DomDocProcessor::kUpdateFailed:
    // A record the document adds, refused by the store.
    case DomDocProcessor::kCreateFailed:
        return {QStringLiteral("2004"), QStringLiteral("Sessions failed to update")};
    case DomDocProcessor::kChanged:
        return {QStringLiteral("2011"), QStringLiteral("The session has changed since it was read")};
    case DomDocProcessor::kChangedAfterRead:
        return {QStringLiteral("2012"), QStringLiteral("A record has changed since it was read")};
    case DomDocProcessor::kTradeWeight:
        return {QStringLiteral("2013"), QStringLiteral("A trade-approved weight cannot be changed")};
    default:
        return kSessionsUnrecognised;
    }
}

SessionsFailure sessionsDeleteFailure(int result)
{
    switch (result) {
    case DomDocProcessor::kInvalid:
        return {QStringLiteral("2002"), QStringLiteral("Invalid session Field")};
    case DomDocProcessor::kRecordMissing:
        return {QStringLiteral("2003"), QStringLiteral("Requested session doesn't exist")};
    case DomDocProcessor::kDeleteFailed:
        return {QStringLiteral("2005"), QStringLiteral("Delete Error")};
    default:
        return kSessionsUnrecognised;
    }
}

void sessionsReplyFailure(Pillow::HttpConnection* connection, AnimalModifier& modifier, SessionsFailure failure,
                          int result, const char* caller)
{
    // What the document could not give is named.
    if (result == DomDocProcessor::kInvalid && !modifier.refusedName().isEmpty())
        failure.message += QStringLiteral(": ") + modifier.refusedName();
    if (!modifier.refusal().isEmpty())
        failure.message += QStringLiteral(": ") + modifier.refusal();
    QLOG(Log::Warning | Log::Scp) << caller << "- refused with result" << result << failure.code << failure.message;
    // A precondition the client set is answered as HTTP has it.
    int status = result == DomDocProcessor::kChanged ? kSessionsStatusPreconditionFailed : kSessionsStatusBadRequest;
    // The unit's own later record, or a trade weight, stands against the
    // document: nothing was written.
    if (result == DomDocProcessor::kChangedAfterRead)
        status = kSessionsStatusConflict;
    else if (result == DomDocProcessor::kTradeWeight)
        status = kSessionsStatusForbidden;
    // A write the store refused for want of room, or the database failed,
    // says so.
    else if (result == DomDocProcessor::kCreateFailed || result == DomDocProcessor::kUpdateFailed
             || result == DomDocProcessor::kDeleteFailed)
        status = ADSHandler::storeRefusalStatus(&failure.message, status);
    connection->writeResponseString(status, sessionsHeaders(),
                                    modifier.writeOutFailureResponse(ADSDocument::kSessionsResponse, failure.code,
                                                                     failure.message));
}

// A document written in part (a later slice failed): how many records were
// written, never success (ADSHandler::replyWrittenInPart). False when none
// was.
bool sessionsReplyWrittenInPart(Pillow::HttpConnection* connection, AnimalModifier& modifier,
                                const SessionsFailure& failure, const char* caller)
{
    QString cause = failure.message;
    if (!modifier.refusal().isEmpty())
        cause += QStringLiteral(": ") + modifier.refusal();
    return ADSHandler::replyWrittenInPart(connection, modifier, ADSDocument::kSessionsResponse,
                                          QStringLiteral("records"), cause, false, caller);
}

// True (answered 503 with Retry-After) when the document is a large write
// and an animal is being weighed: its record is open, or a load stands on
// the platform.
bool sessionsRefusedWhileWeighing(Pillow::HttpConnection* connection, const QDomDocument& document,
                                  const char* caller)
{
    if (!ADSHandler::animalBeingWeighed())
        return false;
    const int records = AnimalModifier::sessionRecordCount(document);
    if (records <= kSessionsRecordsWhileWeighing)
        return false;
    const QString message = QStringLiteral("An animal is being weighed: a write of %1 records waits until its record "
                                           "is finished")
                                .arg(records);
    QLOG(Log::Info | Log::Scp) << caller << "-" << message;
    ADSHandler::replyBusy(connection, message, ADSDocument::kSessionsResponse);
    return true;
}

// Reads a posted document and the digest that names it (taken once for
// both the check of a cut write and the write's own mark); a large one is
// marked as a sliced write from here on and lets the loop turn while its
// markup is checked, its tree is built and its digest is taken.
bool sessionsParse(Pillow::HttpConnection* connection, QDomDocument* document,
                   std::unique_ptr<AnimalModifier::SlicedWriteMark>* mark, QByteArray* digest)
{
    const QByteArray& body = connection->requestContent();
    const bool parsed = AnimalModifier::parsePostedInSteps(body, kSessionsBytesInOneStep, document, mark);
    QElapsedTimer clock;
    clock.start();
    *digest = body.size() <= kSessionsBytesInOneStep
        ? DocumentWriteMark::digestOf(body)
        : DocumentWriteMark::digestOf(body, [&clock] { AnimalModifier::turnLoopInSteps(&clock, false); });
    return parsed;
}

// A writer for one request, with the application's fields and regional
// settings: of new sessions (SessionImportWriter), or of stored ones
// (SessionDocumentWriter), or their deletions (SessionDeletionWriter).
template <typename Writer>
struct SessionsModifier
{
    SessionsModifier()
        : modifier(Singleton<QuorvelApp>::instance().fieldManager(),
                   Singleton<QuorvelApp>::instance().regionalSettingsModel())
    {
    }
    Writer modifier;
};
} // namespace

HttpSessions::HttpSessions(QObject* parent)
    : ADSHandler(parent)
    , m_exportStep(this)
{
    m_exportStep.setInterval(0);
    connect(&m_exportStep, &QTimer::timeout, this, &HttpSessions::continueExport);
}

HttpSessions::~HttpSessions() = default;

int HttpSessions::setRecordsInOneTransaction(int records)
{
    const int previous = g_sessionsRecordsInOneTransaction;
    g_sessionsRecordsInOneTransaction = records < 0 ? kRecordsInOneTransaction : records;
    return previous;
}

HttpAccessRule HttpSessions::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "PUT")
        return HttpAccessRule::needing(Role::EditProtectedData);
    return ADSHandler::accessRule(method, path);
}

bool HttpSessions::handleGetRequest(Pillow::HttpConnection* connection)
{
    const QStringList parts = requestPath(connection).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    qint64 sessionId = -1;
    if (parts.size() > 2)
        return false; // another resource's form, such as /sessions/12/animals
    if (parts.size() == 2) {
        bool ok = false;
        sessionId = parts.at(1).toLongLong(&ok, 10);
        if (!ok) {
            replyError(connection, kSessionsStatusNotFound, kCodeNotImplemented,
                       QStringLiteral("ID in path is not valid"));
            return true;
        }
    }
    QString type;
    if (getStringParam(connection, QStringLiteral("type"), type, false) && !type.isEmpty()
        && type.toLower() != ADSDocument::kStandard) {
        replyError(connection, kSessionsStatusNotImplemented, kCodeInvalidValue,
                   QStringLiteral("Only the \"standard\" type is implemented"));
        return true;
    }
    QDate fromDate;
    QDate toDate;
    qint64 fromId = -1;
    qint64 toId = -1;
    qint64 fromRecords = -1;
    qint64 toRecords = -1;
    bool count = false;
    bool disablePagination = false;
    QString invalid;
    if (!getDateParam(connection, QStringLiteral("fromDate"), fromDate, false))
        invalid = QStringLiteral("fromDate");
    else if (!getDateParam(connection, QStringLiteral("toDate"), toDate, false))
        invalid = QStringLiteral("toDate");
    else if (!getLongLongParam(connection, QStringLiteral("fromId"), fromId, false))
        invalid = QStringLiteral("fromId");
    else if (!getLongLongParam(connection, QStringLiteral("toId"), toId, false))
        invalid = QStringLiteral("toId");
    else if (!getLongLongParam(connection, QStringLiteral("fromRecords"), fromRecords, false))
        invalid = QStringLiteral("fromRecords");
    else if (!getLongLongParam(connection, QStringLiteral("toRecords"), toRecords, false))
        invalid = QStringLiteral("toRecords");
    else if (!getBoolParam(connection, QStringLiteral("count"), count, false))
        invalid = QStringLiteral("count");
    else if (!getBoolParam(connection, QStringLiteral("disablePagination"), disablePagination, false))
        invalid = QStringLiteral("disablePagination");
    if (!invalid.isEmpty()) {
        replyError(connection, kSessionsStatusBadRequest, kCodeInvalidValue, invalid + QStringLiteral(" is invalid"));
        return true;
    }

    auto exporter = std::make_unique<AnimalExporter>(-1);
    exporter->setPaginationDisabled(disablePagination);
    exporter->setSessionDateRange(fromDate, toDate);
    exporter->setSessionIdRange(fromId, toId);
    exporter->setRecords(fromRecords, toRecords);
    exporter->setCountOnly(count);
    exporter->setSessionId(sessionId);
    exporter->setOutputAnimalInformation(sessionId != -1);
    exporter->setPaginationSection(AnimalExporter::SessionsSection);
    // Begun when its turn comes: it holds the records its session has then.
    // A page, the counts or a filtered read name only some of the records.
    const bool whole = sessionId != -1 && fromRecords < 0 && toRecords < 0 && !count && !fromDate.isValid()
                       && !toDate.isValid() && fromId < 0 && toId < 0;
    m_exports.push_back(Export{connection, std::move(exporter), sessionId, QByteArray(), whole});
    m_exportStep.start();
    return true;
}

void HttpSessions::continueExport()
{
    while (!m_exports.empty()) {
        // The first reads take a step each in turn: a large one does not
        // hold back the clients that came after it.
        const std::size_t building = std::min(m_exports.size(), std::size_t(kExportsBuiltAtOnce));
        if (m_nextExport >= building)
            m_nextExport = 0;
        const auto at = m_exports.begin() + std::ptrdiff_t(m_nextExport);
        Export& current = *at;
        if (!current.connection || !current.connection->isAwaitingResponse()) {
            QLOG(Log::Debug | Log::Scp) << "HttpSessions::continueExport - the client has gone: read dropped";
            m_exports.erase(at);
            ++m_exportsDropped;
            continue;
        }
        AnimalExporter& exporter = *current.exporter;
        if (!exporter.hasStarted()) {
            // The tag and the last record id as the records are taken, in
            // the same turn of the event loop: nothing is written between.
            // Only a document of all the session's records gets the tag: a
            // put that names it replaces them all.
            if (current.wholeSession)
                current.entityTag = SessionRecordVersions::entityTag(current.sessionId);
            const qint64 lastRecordId = SessionRecordVersions::lastRecordId();
            const qint64 writeStamp = SessionRecordVersions::writeStamp();
            exporter.startXML(kExportRowsPerStep);
            // Only a document of all of one session's records may stand for
            // the records as they were read. Any other (the list, a page, the
            // counts) is noted too: a document made in the same second may
            // be it, and so delete no record it does not name.
            SessionRecordVersions::rememberDocument(exporter.dateTimeCreated(), lastRecordId, writeStamp,
                                                    current.wholeSession);
            ++m_nextExport;
            return; // the next step on the next turn
        }
        if (!exporter.continueXML()) {
            ++m_nextExport;
            return;
        }
        Export done = std::move(current);
        m_exports.erase(at);
        if (exporter.m_maxRecordCountExceeded) {
            // Never a part of the list: the client pages or disables the cap.
            replyError(done.connection, kSessionsStatusServerError, kCodeInvalidValue,
                       QStringLiteral("Response too large"));
        } else if (exporter.statementFailed()) {
            // A document with a part missing would pass for the whole truth.
            QLOG(Log::Error | Log::Scp) << "HttpSessions::continueExport - the sessions could not be read";
            replyError(done.connection, kSessionsStatusServerError, kCodeInvalidValue,
                       QStringLiteral("Unable to read the sessions"));
        } else {
            // The pieces go as the socket takes them: a large document is
            // neither joined nor copied whole in one turn of the loop.
            Pillow::HttpHeaderLines headers = sessionsHeaders();
            if (!done.entityTag.isEmpty())
                headers << QByteArrayLiteral("ETag: ") + done.entityTag;
            done.connection->writeResponse(kSessionsStatusOk, headers, exporter.takeXMLPieces());
        }
        break;
    }
    if (m_exports.empty())
        m_exportStep.stop();
}

bool HttpSessions::handlePostRequest(Pillow::HttpConnection* connection)
{
    QDomDocument document;
    std::unique_ptr<AnimalModifier::SlicedWriteMark> mark;
    QByteArray digest;
    const QPointer<Pillow::HttpConnection> client(connection);
    const bool parsed = sessionsParse(connection, &document, &mark, &digest);
    if (!client)
        return true;
    SessionsModifier<SessionImportWriter> made;
    SessionImportWriter& modifier = made.modifier;
    if (!parsed) {
        sessionsReplyFailure(connection, modifier, sessionsCreateFailure(DomDocProcessor::kInvalid),
                             DomDocProcessor::kInvalid, "HttpSessions::handlePostRequest");
        return true;
    }
    if (sessionsRefusedWhileWeighing(connection, document, "HttpSessions::handlePostRequest")
        || replyCutWrite(connection, modifier, ADSDocument::kSessionsResponse, "HttpSessions::handlePostRequest",
                         digest))
        return true;
    // A large import is marked as a sliced write until it is answered, even
    // when its body was small enough to be read in one go.
    if (!mark && AnimalModifier::sessionRecordCount(document) > g_sessionsRecordsInOneTransaction)
        mark = std::make_unique<AnimalModifier::SlicedWriteMark>();
    modifier.setSlicedAbove(g_sessionsRecordsInOneTransaction);
    modifier.setPostedDigest(digest, QStringLiteral("POST ") + requestPath(connection));
    QList<AVMap> records;
    const int result = modifier.importSessionsFromXML(document, records);
    // A sliced import turns the loop: the client may be gone at its end.
    if (!client)
        return true;
    if (result != DomDocProcessor::kSuccess
        && sessionsReplyWrittenInPart(connection, modifier, sessionsCreateFailure(result),
                                      "HttpSessions::handlePostRequest"))
        return true;
    if (result != DomDocProcessor::kSuccess) {
        SessionsFailure failure = sessionsCreateFailure(result);
        // The document's session whose id is taken, as the import met it.
        const QString taken = records.isEmpty()
            ? QString()
            : records.last().value(SessionTableModel::kSessionIdColumnName).toString();
        if (result == DomDocProcessor::kRecordExists && !taken.isEmpty())
            failure.message = QStringLiteral("Session(%1) already exists").arg(taken);
        sessionsReplyFailure(connection, modifier, failure, result, "HttpSessions::handlePostRequest");
        return true;
    }
    // A large import's reply is built with the loop turning too.
    const QString reply = modifier.asXML();
    if (client)
        client->writeResponseString(kSessionsStatusOk, sessionsHeaders(), reply);
    return true;
}

bool HttpSessions::handlePutRequest(Pillow::HttpConnection* connection)
{
    QDomDocument document;
    std::unique_ptr<AnimalModifier::SlicedWriteMark> mark;
    QByteArray digest;
    const QPointer<Pillow::HttpConnection> client(connection);
    const bool parsed = sessionsParse(connection, &document, &mark, &digest);
    if (!client)
        return true;
    SessionsModifier<SessionDocumentWriter> made;
    SessionDocumentWriter& modifier = made.modifier;
    if (!parsed) {
        sessionsReplyFailure(connection, modifier, sessionsUpdateFailure(DomDocProcessor::kInvalid),
                             DomDocProcessor::kInvalid, "HttpSessions::handlePutRequest");
        return true;
    }
    if (sessionsRefusedWhileWeighing(connection, document, "HttpSessions::handlePutRequest")
        || replyCutWrite(connection, modifier, ADSDocument::kSessionsResponse, "HttpSessions::handlePutRequest",
                         digest))
        return true;
    limitReplacement(connection, document, modifier);
    modifier.setSlicedAbove(g_sessionsRecordsInOneTransaction);
    modifier.setPostedDigest(digest, QStringLiteral("PUT ") + requestPath(connection));
    QList<AVMap> records;
    // A sliced write turns the loop: the client may be gone at its end.
    const int result = modifier.updateSessionsFromXML(requestPath(connection), document, false, records);
    if (client)
        replyUpdateResult(client, modifier, result, records.size());
    return true;
}

void HttpSessions::limitReplacement(Pillow::HttpConnection* connection, const QDomDocument& document,
                                    SessionDocumentWriter& modifier)
{
    const QByteArray ifMatch = connection->requestHeaderValue(QByteArrayLiteral("If-Match")).trimmed();
    if (!ifMatch.isEmpty()) {
        QList<QByteArray> tags;
        for (const QByteArray& tag : ifMatch.split(','))
            tags << tag.trimmed();
        modifier.setExpectedTags(tags);
    }
    // Also with tags: "*" names no read.
    const QString created = document.documentElement()
                                .firstChildElement(ADSDocument::kHeader)
                                .firstChildElement(ADSDocument::kDateTimeCreated)
                                .text()
                                .trimmed();
    // Without a creation time the document is as new as its request.
    if (created.isEmpty())
        return;
    qint64 lastRecordId = -1;
    qint64 writeStamp = -1;
    if (SessionRecordVersions::documentRead(created, &lastRecordId, &writeStamp)) {
        modifier.setDocumentLastRecordId(lastRecordId);
        modifier.setDocumentWriteStamp(writeStamp);
        return;
    }
    // A tag of its own (never "*") was given out with a read of all of a
    // session's records, and the put goes ahead only while they are as they
    // were then: what the document leaves out, its client took out.
    if (!ifMatch.isEmpty() && !ifMatch.contains('*'))
        return;
    // Not a document this unit sent whole (or one long forgotten): it may add
    // records, but it neither drops one nor changes one that differs from it.
    QLOG(Log::Warning | Log::Scp) << "HttpSessions::limitReplacement - the read of a document made at" << created
                                  << "is not known here: it changes no stored record";
    modifier.setKeepUnnamedRecords(true);
    modifier.setDocumentUnplaced();
}

bool HttpSessions::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    QDomDocument document;
    // An unreadable body leaves the document empty: the path names the session.
    (void)ADSDocument::parsePostedBody(connection->requestContent(), &document);
    SessionsModifier<SessionDeletionWriter> made;
    SessionDeletionWriter& modifier = made.modifier;
    QList<AVMap> records;
    const int result = document.documentElement().tagName() == ADSDocument::kBody
                           ? modifier.deleteSessionsFromXML(document, records)
                           : modifier.deleteSessionsFromURL(requestPath(connection), records);
    if (result != DomDocProcessor::kSuccess) {
        sessionsReplyFailure(connection, modifier, sessionsDeleteFailure(result), result,
                             "HttpSessions::handleDeleteRequest");
        return true;
    }
    connection->writeResponseString(kSessionsStatusOk, sessionsHeaders(),
                                    modifier.writeOutSuccessResponse(ADSDocument::kSessionsResponse, records.size()));
    return true;
}

void HttpSessions::replyUpdateResult(Pillow::HttpConnection* connection, AnimalModifier& modifier, int result,
                                     int sessionCount)
{
    // Earlier slices stay written: the reply says how much, never success.
    if (result != DomDocProcessor::kSuccess
        && sessionsReplyWrittenInPart(connection, modifier, sessionsUpdateFailure(result),
                                      "HttpSessions::replyUpdateResult"))
        return;
    if (result == DomDocProcessor::kSuccess && !modifier.recordsKeptAsChanged().isEmpty()) {
        // Written but for the records the unit changed meanwhile: the client
        // learns which, and that its document is not all there.
        QStringList kept;
        for (const qint64 id : modifier.recordsKeptAsChanged())
            kept << QString::number(id);
        const QString message =
            QStringLiteral("The document was written but for %1 records changed on the unit while it was "
                           "written, kept as the unit wrote them: %2; %3 of %4 records were written: read the "
                           "session again")
                .arg(kept.size())
                .arg(kept.join(QStringLiteral(", ")))
                .arg(modifier.recordsWritten())
                .arg(modifier.recordsToWrite());
        QLOG(Log::Warning | Log::Scp) << "HttpSessions::replyUpdateResult -" << message;
        connection->writeResponseString(kSessionsStatusConflict, sessionsHeaders(),
                                        modifier.writeOutFailureResponse(ADSDocument::kSessionsResponse,
                                                                         kCodeChangedOnUnit, message));
        return;
    }
    if (result != DomDocProcessor::kSuccess) {
        sessionsReplyFailure(connection, modifier, sessionsUpdateFailure(result), result,
                             "HttpSessions::replyUpdateResult");
        return;
    }
    connection->writeResponseString(kSessionsStatusOk, sessionsHeaders(),
                                    modifier.writeOutSuccessResponse(ADSDocument::kSessionsResponse, sessionCount));
}

HttpMergeSessions::HttpMergeSessions(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpMergeSessions::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST")
        return HttpAccessRule::needing(Role::EditProtectedData);
    return ADSHandler::accessRule(method, path);
}

bool HttpMergeSessions::handlePostRequest(Pillow::HttpConnection* connection)
{
    QDomDocument document;
    std::unique_ptr<AnimalModifier::SlicedWriteMark> mark;
    QByteArray digest;
    const QPointer<Pillow::HttpConnection> client(connection);
    // An unreadable body leaves an empty document, which the modifier refuses.
    (void)sessionsParse(connection, &document, &mark, &digest);
    if (!client)
        return true;
    SessionsModifier<SessionDocumentWriter> made;
    if (sessionsRefusedWhileWeighing(connection, document, "HttpMergeSessions::handlePostRequest")
        || replyCutWrite(connection, made.modifier, ADSDocument::kSessionsResponse,
                         "HttpMergeSessions::handlePostRequest", digest))
        return true;
    made.modifier.setSlicedAbove(g_sessionsRecordsInOneTransaction);
    made.modifier.setPostedDigest(digest, QStringLiteral("POST ") + requestPath(connection));
    QList<AVMap> records;
    const int result = made.modifier.updateSessionsFromXML(requestPath(connection), document, true, records);
    if (client)
        HttpSessions::replyUpdateResult(client, made.modifier, result, records.size());
    return true;
}
