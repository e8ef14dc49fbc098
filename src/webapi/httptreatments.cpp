/*
 * Reads the drug catalogue through a TreatmentExporter and changes it through a TreatmentModifier
 * made for each request. The writing handlers share one path: parse the body, answer busy if an
 * animal is being weighed and the change is too large, run the modifier in slices, then turn its
 * result into a reply. The event loop turns between slices, so a QPointer watches the connection,
 * which must not be used again until that pointer has been checked. After a failure replyInPart()
 * gets the first say; if it returns false, postReply(), updateReply() or the switch of the delete
 * handler picks the status and body.
 */
#include "webapi/httptreatments.h"

#include "ads/adsdocument.h"
#include "ads/animalmodifier.h"
#include "ads/domdocprocessor.h"
#include "ads/treatmentexporter.h"
#include "ads/treatmentmodifier.h"
#include "drugs/drugattributetablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "security/role.h"

#include <QDomDocument>
#include <QPointer>
#include <QStringList>

namespace {
constexpr int kTreatmentsOkStatus = 200;
constexpr int kTreatmentsBadRequestStatus = 400;
constexpr int kTreatmentsServerErrorStatus = 500;

// Shared so that the same refusal reads alike from each operation. Texts that differ between
// operations, such as the two for 5001, stand where they are used.
const QString kTreatmentsInvalidCode = QStringLiteral("5002");
const QString kTreatmentsInvalidMessage = QStringLiteral("Invalid field.");
const QString kTreatmentsMissingCode = QStringLiteral("5006");
const QString kTreatmentsMissingMessage = QStringLiteral("Treatment doesn't exist.");
const QString kTreatmentsUnrecognisedCode = QStringLiteral("5099");
const QString kTreatmentsUnrecognisedMessage = QStringLiteral("Unrecognised error");

IDrugManager* treatmentsDrugManager()
{
    return Singleton<QuorvelApp>::instance().drugManager();
}
} // namespace

HttpTreatments::HttpTreatments(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpTreatments::accessRule(const QByteArray& method, const QString& path) const
{
    // GET and DELETE fall through to the rule of the base class.
    if (method == "POST" || method == "PUT")
        return HttpAccessRule::needing(Role::ChangeSetup);
    return ADSHandler::accessRule(method, path);
}

QByteArray HttpTreatments::treatmentsFailure(TreatmentModifier& modifier, const QString& code,
                                             const QString& message)
{
    // Logs the refusal and builds the body, nothing more: the caller still has to choose the
    // status and write the response.
    QLOG(Log::Warning | Log::Scp) << "HttpTreatments::treatmentsFailure - refused:" << code << message;
    return modifier.writeOutFailureResponse(ADSDocument::kTreatmentsResponse, code, message).toUtf8();
}

int HttpTreatments::storeFailure(TreatmentModifier& modifier, const QString& code, const QString& message,
                                 QByteArray& reply)
{
    // A write the store refused for want of room, or the database failed,
    // says so, as the other documents' writes do; a refusal of the document
    // keeps its reply.
    QString text = message;
    // The closing dot is taken off the copy before storeRefusalStatus() may change it; the message
    // itself keeps its dot for the case below.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    const int status = storeRefusalStatus(&text, kTreatmentsBadRequestStatus);
    // An unchanged 400 means the store gave no reason of its own, so the client gets "Treatment
    // update error." as it was passed in. Another status sends the text that storeRefusalStatus()
    // left.
    reply = treatmentsFailure(modifier, code, status == kTreatmentsBadRequestStatus ? message : text);
    return status;
}

int HttpTreatments::updateReply(TreatmentModifier& modifier, int result, int count, QByteArray& reply)
{
    // The cases that break share the 400 at the end. kUpdateFailed returns directly, because
    // storeFailure() may pick another status.
    switch (result) {
    case DomDocProcessor::kSuccess:
        reply = modifier.writeOutSuccessResponse(ADSDocument::kTreatmentsResponse, count).toUtf8();
        return kTreatmentsOkStatus;
    case DomDocProcessor::kRecordExists:
        reply = treatmentsFailure(modifier, QStringLiteral("5001"), QStringLiteral("Drug name already exists."));
        break;
    case DomDocProcessor::kInvalid:
        reply = treatmentsFailure(modifier, kTreatmentsInvalidCode, kTreatmentsInvalidMessage);
        break;
    case DomDocProcessor::kUpdateFailed:
        return storeFailure(modifier, QStringLiteral("5004"), QStringLiteral("Treatment update error."), reply);
    case DomDocProcessor::kRecordMissing:
        reply = treatmentsFailure(modifier, kTreatmentsMissingCode, kTreatmentsMissingMessage);
        break;
    default:
        reply = treatmentsFailure(modifier, kTreatmentsUnrecognisedCode, kTreatmentsUnrecognisedMessage);
        break;
    }
    return kTreatmentsBadRequestStatus;
}

bool HttpTreatments::handleGetRequest(Pillow::HttpConnection* connection)
{
    // Only the catalogue itself: "/treatments/{type}" goes on down the chain.
    if (requestPath(connection).split(QLatin1Char('/'), Qt::SkipEmptyParts).size() != 1)
        return false;
    // Stays false for a request without the parameter, which then gets the drugs and not just
    // their number.
    bool countOnly = false;
    if (!getBoolParam(connection, QStringLiteral("count"), countOnly, false)) {
        replyError(connection, kTreatmentsBadRequestStatus, kCodeInvalidValue, QStringLiteral("count is invalid"));
        return true;
    }
    TreatmentExporter exporter(treatmentsDrugManager(), Singleton<QuorvelApp>::instance().regionalSettingsModel());
    // Has to be set before asXML(), which builds the document.
    exporter.m_countOnly = countOnly;
    const QByteArray document = exporter.asXML().toUtf8();
    // Can be asked only after asXML() has run. The document is then thrown away, as it may lack
    // part of the catalogue.
    if (exporter.statementFailed()) {
        QLOG(Log::Error | Log::Scp) << "HttpTreatments::handleGetRequest - the catalogue could not be read";
        replyError(connection, kTreatmentsServerErrorStatus, kCodeInvalidValue,
                   QStringLiteral("Unable to read the data"));
        return true;
    }
    connection->writeResponse(kTreatmentsOkStatus, {kCorsHeader, kXmlContentHeader}, document);
    return true;
}

bool HttpTreatments::refusedWhileWeighing(Pillow::HttpConnection* connection, const TreatmentModifier& modifier,
                                          const QDomDocument& document, const char* caller)
{
    // Tested first, so the drugs are counted only while an animal is on the scale. A true result
    // from this method means that the busy reply is already written and the handler must return
    // without another.
    if (!animalBeingWeighed())
        return false;
    const int drugs = modifier.drugsToWrite(requestPath(connection), document);
    // The limit itself is still allowed: a change of exactly kDrugsWhileWeighing drugs goes ahead,
    // one more is refused.
    if (drugs <= kDrugsWhileWeighing)
        return false;
    // The arg() calls fill the lowest marker first, so 12 drugs read "a change of 12 drugs waits".
    // Swapping the calls would swap the number and the noun.
    const QString message =
        QStringLiteral("An animal is being weighed: a change of %1 %2 waits until its record is finished")
            .arg(drugs)
            .arg(drugs == 1 ? QStringLiteral("drug") : QStringLiteral("drugs"));
    QLOG(Log::Info | Log::Scp) << caller << "-" << message;
    replyBusy(connection, message, ADSDocument::kTreatmentsResponse);
    return true;
}

bool HttpTreatments::replyInPart(Pillow::HttpConnection* connection, TreatmentModifier& modifier, int result,
                                 const QString& failedMessage, const char* caller)
{
    // A false result means nothing was written to the connection here and the caller has to build
    // the reply.
    if (result == DomDocProcessor::kSuccess)
        return false;
    // The document was checked whole before its first slice: a drug refused
    // in a later one was changed on the unit meanwhile, and stays so.
    QString cause = failedMessage;
    // True for the two results put down to a change on the unit, and cleared for the rest. With
    // kUpdateFailed, for instance, the cause stays failedMessage and the flag is false.
    bool changedOnUnit = true;
    if (result == DomDocProcessor::kRecordExists)
        cause = QStringLiteral("a drug of that name was made on the unit meanwhile: Drug name already exists");
    else if (result == DomDocProcessor::kRecordMissing)
        cause = QStringLiteral("a drug of it was deleted on the unit meanwhile: Treatment doesn't exist");
    else
        changedOnUnit = false;
    // Passes on how far the write got: if the 26th of 40 drugs was refused after 25 were written,
    // the numbers are 25 and 40. The return value tells the caller whether this reply was sent.
    return replyWrittenInPart(connection, modifier, modifier.drugsWritten(), modifier.drugsInDocument(),
                              ADSDocument::kTreatmentsResponse, QStringLiteral("drugs"), cause, changedOnUnit,
                              caller);
}

bool HttpTreatments::handlePostRequest(Pillow::HttpConnection* connection)
{
    TreatmentModifier modifier(treatmentsDrugManager());
    QDomDocument document;
    const bool parsed = ADSDocument::parsePostedBody(connection->requestContent(), &document);
    // The checks need a parsed document, so parsed comes first; a body that is none gets its 400
    // even during a weighing. Either check returning true has already answered the client.
    if (parsed
        && (refusedWhileWeighing(connection, modifier, document, "HttpTreatments::handlePostRequest")
            || replyCutWrite(connection, modifier, ADSDocument::kTreatmentsResponse,
                             "HttpTreatments::handlePostRequest")))
        return true;
    QByteArray reply;
    if (!parsed) {
        reply = treatmentsFailure(modifier, kTreatmentsInvalidCode, kTreatmentsInvalidMessage);
        connection->writeResponse(kTreatmentsBadRequestStatus, {kCorsHeader, kXmlContentHeader}, reply);
        return true;
    }
    // No other document is written between the slices of this one.
    const AnimalModifier::SlicedWriteMark mark;
    // Becomes null when the connection object is destroyed, which the plain pointer would not
    // show. It has to be made before the modifier runs.
    const QPointer<Pillow::HttpConnection> client(connection);
    QList<AVMap> records;
    // Set before processing starts. The verb is part of the label, which keeps a POST and a PUT to
    // the same path apart.
    modifier.setPostedDocument(connection->requestContent(), QStringLiteral("POST ") + requestPath(connection));
    // The path is left empty, unlike in PUT and DELETE, so the document alone says what to create.
    const int result = modifier.processPostRequest(QString(), document, records);
    // The loop turns between slices: the client may be gone.
    if (!client)
        return true;
    // Must come after the client check, since it may write to the connection.
    if (replyInPart(connection, modifier, result, QStringLiteral("Treatment create error"),
                    "HttpTreatments::handlePostRequest"))
        return true;
    const int status = postReply(modifier, treatmentsDrugManager(),
                                 Singleton<QuorvelApp>::instance().regionalSettingsModel(), result, records, reply);
    connection->writeResponse(status, {kCorsHeader, kXmlContentHeader}, reply);
    return true;
}

int HttpTreatments::postReply(TreatmentModifier& modifier, IDrugManager* drugManager,
                              IRegionalSettingsModel* regionalSettings, int result, const QList<AVMap>& records,
                              QByteArray& reply)
{
    switch (result) {
    case DomDocProcessor::kSuccess: {
        // The drugs just created, by their names.
        QStringList names;
        // A record without a name column is passed over, so it adds no empty name to the filter.
        for (const AVMap& record : records) {
            const auto name = record.constFind(DrugAttributeTableModel::kNameColumnName);
            if (name != record.cend())
                names << name.value().toString();
        }
        // The reply is read back through a new exporter limited to those names. The client so gets
        // the drugs as the catalogue gives them, not an echo of what it posted.
        TreatmentExporter exporter(drugManager, regionalSettings);
        exporter.setTreatmentNames(names);
        reply = exporter.asXML().toUtf8();
        return kTreatmentsOkStatus;
    }
    case DomDocProcessor::kRecordExists:
        reply = treatmentsFailure(modifier, QStringLiteral("5001"), QStringLiteral("Treatment already exists."));
        break;
    case DomDocProcessor::kInvalid:
        reply = treatmentsFailure(modifier, kTreatmentsInvalidCode, kTreatmentsInvalidMessage);
        break;
    case DomDocProcessor::kCreateFailed:
        // The one failure here that can answer with a status other than 400.
        return storeFailure(modifier, QStringLiteral("5003"), QStringLiteral("Treatment create error."), reply);
    // Results that creating has no text for, such as kRecordMissing, end here with code 5099.
    default:
        reply = treatmentsFailure(modifier, kTreatmentsUnrecognisedCode, kTreatmentsUnrecognisedMessage);
        break;
    }
    return kTreatmentsBadRequestStatus;
}

bool HttpTreatments::handlePutRequest(Pillow::HttpConnection* connection)
{
    TreatmentModifier modifier(treatmentsDrugManager());
    QDomDocument document;
    QByteArray reply;
    // Preset for the branch of the unreadable body, which fills only the reply; updateReply()
    // overwrites it after a write.
    int status = kTreatmentsBadRequestStatus;
    if (!ADSDocument::parsePostedBody(connection->requestContent(), &document)) {
        reply = treatmentsFailure(modifier, kTreatmentsInvalidCode, kTreatmentsInvalidMessage);
    } else if (refusedWhileWeighing(connection, modifier, document, "HttpTreatments::handlePutRequest")
               || replyCutWrite(connection, modifier, ADSDocument::kTreatmentsResponse,
                                "HttpTreatments::handlePutRequest")) {
        return true;
    } else {
        // Set before the request is processed, here and in the delete handler; a POST leaves the
        // modifier's own setting.
        modifier.m_overwrite = true;
        modifier.setPostedDocument(connection->requestContent(), QStringLiteral("PUT ") + requestPath(connection));
        // Held to the end of this block, so it covers each slice and the building of the reply. It
        // needs its name: an unnamed temporary would be destroyed at once, before the first slice.
        const AnimalModifier::SlicedWriteMark mark;
        const QPointer<Pillow::HttpConnection> client(connection);
        QList<AVMap> records;
        const int result = modifier.processUpdateRequest(requestPath(connection), document, records);
        // The order of the two tests matters: the null check stops replyInPart() from using a
        // connection that is gone.
        if (!client
            || replyInPart(connection, modifier, result, QStringLiteral("Treatment update error"),
                           "HttpTreatments::handlePutRequest"))
            return true;
        status = updateReply(modifier, result, records.size(), reply);
    }
    // Reached after an unreadable body or a finished run with the client still there; the other
    // paths have returned.
    connection->writeResponse(status, {kCorsHeader, kXmlContentHeader}, reply);
    return true;
}

bool HttpTreatments::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    TreatmentModifier modifier(treatmentsDrugManager());
    // Set before the modifier is asked for anything, the drug count included.
    modifier.m_overwrite = true;
    QDomDocument document;
    // Without a document the type in the path names the drugs.
    if (!ADSDocument::parsePostedBody(connection->requestContent(), &document))
        document = QDomDocument();
    // Comes after the document is settled, because the count is taken from both path and document:
    // an empty document leaves the path to name the drugs.
    if (refusedWhileWeighing(connection, modifier, document, "HttpTreatments::handleDeleteRequest"))
        return true;
    // Lasts until the handler returns, so it is still held while the response is written.
    const AnimalModifier::SlicedWriteMark mark;
    const QPointer<Pillow::HttpConnection> client(connection);
    QList<AVMap> records;
    const int result = modifier.processDeleteRequest(requestPath(connection), document, records);
    // As in PUT, the check for a lost client must stand first.
    if (!client
        || replyInPart(connection, modifier, result, QStringLiteral("Treatment delete error"),
                       "HttpTreatments::handleDeleteRequest"))
        return true;
    QByteArray reply;
    // The refusals below leave this value alone; success and kDeleteFailed replace it.
    int status = kTreatmentsBadRequestStatus;
    switch (result) {
    case DomDocProcessor::kSuccess:
        // Deleting answers the number of records, not the drugs.
        reply = modifier.writeOutSuccessResponse(ADSDocument::kTreatmentsResponse, records.size()).toUtf8();
        status = kTreatmentsOkStatus;
        break;
    case DomDocProcessor::kInvalid:
        reply = treatmentsFailure(modifier, kTreatmentsInvalidCode, kTreatmentsInvalidMessage);
        break;
    case DomDocProcessor::kRecordMissing:
        reply = treatmentsFailure(modifier, kTreatmentsMissingCode, kTreatmentsMissingMessage);
        break;
    // The message passed has no closing dot, so storeFailure() has none to remove. If the store
    // names no reason, the client gets 5099 with status 400, the same as in the default case.
    case DomDocProcessor::kDeleteFailed:
        status = storeFailure(modifier, kTreatmentsUnrecognisedCode, kTreatmentsUnrecognisedMessage, reply);
        break;
    default:
        reply = treatmentsFailure(modifier, kTreatmentsUnrecognisedCode, kTreatmentsUnrecognisedMessage);
        break;
    }
    connection->writeResponse(status, {kCorsHeader, kXmlContentHeader}, reply);
    return true;
}
