/*
 * Turns trait requests into reads by a TraitExporter and writes by a TraitModifier, each made for
 * the one request. GET collects the filters and passes them to handleTraitRequest(). POST, PUT and
 * DELETE go through replyTraitDocument() to processTraitDocument(), which parses the body, runs
 * the modifier method of the operation and returns a status with an XML body. A result other than
 * success is looked up in a table chosen by the operation, so one result can give different codes
 * and texts. processTraitDocument() takes no connection; writing the reply is left to its caller.
 */
#include "webapi/httptraits.h"

#include "ads/adsdocument.h"
#include "ads/domdocprocessor.h"
#include "ads/traitexporter.h"
#include "ads/traitmodifier.h"
#include "database/ifieldattributetable.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "security/role.h"

#include <QDomDocument>
#include <QList>

namespace {
constexpr int kTraitsOkStatus = 200;
constexpr int kTraitsBadRequestStatus = 400;
constexpr int kTraitsServerErrorStatus = 500;

// One failure reply of a trait operation: the modifier's result, the code
// and the message ("%1": the internal identifier of the last trait read).
struct TraitsFailure
{
    // The key of the lookup: a DomDocProcessor result, or -1 in the closing entry of a table.
    int result;
    const char* code;
    const char* message;
};

// The failure of a result, or the operation's "unrecognised" entry (the last).
const TraitsFailure& traitsFailureOf(HttpTraits::TraitOperation operation, int result)
{
    using R = DomDocProcessor::Result;
    // The tables are static because a reference to an entry is returned. In each of them the
    // catch-all has to stay last, since table.last() is what an unlisted result gets.
    static const QList<TraitsFailure> create = {
        {R::kRecordExists, "4001", "Trait(%1) already exists"},
        {R::kInvalid, "4002", "Invalid Trait Field"},
        {R::kCreateFailed, "4003", " Trait failed to create"},
        {R::kCapacityExceeded, "4009", "Custom traits' count exceeded the limitation of your device"},
        {-1, "4010", "Unrecognised error"},
    };
    // Codes are not unique across the tables: 4004 is a failed update here but a missing trait
    // when deleting, and 4001 is a missing trait here but an existing one when creating. A client
    // must read the code together with the request it made.
    static const QList<TraitsFailure> update = {
        {R::kRecordMissing, "4001", "Trait(%1) doesn't' exist"},
        {R::kInvalid, "4002", "Invalid Trait Field"},
        {R::kUpdateFailed, "4004", "Trait failed to update"},
        {-1, "4010", "Unrecognised error"},
    };
    static const QList<TraitsFailure> remove = {
        {R::kDeleteFailed, "4005", "Delete error."},
        {R::kInvalid, "4002", "Invalid Field."},
        {R::kRecordMissing, "4004", "Trait doesn't exist."},
        {-1, "4099", "Unrecoginised error."},
    };
    // Replace and Merge share the update table, as neither is tested for by name.
    const QList<TraitsFailure>& table = operation == HttpTraits::TraitOperation::Create ? create
        : operation == HttpTraits::TraitOperation::Delete                              ? remove
                                                                                        : update;
    for (const TraitsFailure& failure : table) {
        if (failure.result == result)
            return failure;
    }
    // For example, kUpdateFailed has no entry under Create and so answers 4010.
    return table.last();
}

// An exporter whose statement failed wrote part of the data only.
QByteArray traitsReadFailureDocument()
{
    return ADSHandler::createErrorXML(ADSHandler::kCodeInvalidValue, QStringLiteral("Unable to read the data"))
        .toUtf8();
}
} // namespace

HttpTraits::HttpTraits(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpTraits::accessRule(const QByteArray& method, const QString& path) const
{
    // DELETE is not named here and takes the rule of the base class, as GET does.
    if (method == "POST" || method == "PUT")
        return HttpAccessRule::needing(Role::ChangeSetup);
    return ADSHandler::accessRule(method, path);
}

FieldType HttpTraits::toFieldType(const QString& word)
{
    if (word == QLatin1String("lov"))
        return FieldType::List;
    if (word == QLatin1String("text"))
        return FieldType::General;
    if (word == QLatin1String("numeric"))
        return FieldType::Numeric;
    if (word == QLatin1String("date"))
        return FieldType::Date;
    return FieldType::Unknown;
}

FieldLocation HttpTraits::toFieldLocation(const QString& word)
{
    static const QList<QPair<QString, FieldLocation>> locations = {
        {QStringLiteral("AnimalTable"), FieldLocation::AnimalTable},
        {QStringLiteral("SessionTable"), FieldLocation::SessionTable},
        {QStringLiteral("WeightTable"), FieldLocation::WeightTable},
        {QStringLiteral("TreatmentTable"), FieldLocation::TreatmentTable},
        {QStringLiteral("DrugAttributeTable"), FieldLocation::DrugAttributeTable},
    };
    // The whole word has to match: "weighttable" is found, "Weight" is not.
    for (const auto& location : locations) {
        if (word.compare(location.first, Qt::CaseInsensitive) == 0)
            return location.second;
    }
    return FieldLocation::Unknown;
}

QByteArray HttpTraits::handleTraitRequest(const QString& traitName, FieldType type, bool countOnly,
                                          long long sessionId, FieldLocation location, bool* failed)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // A fresh exporter for each call keeps the filters of one request out of the next. They must
    // all be set before asXML(), which produces the document from them.
    TraitExporter exporter(app.regionalSettingsModel(), app.fieldManager());
    exporter.setCountOnly(countOnly);
    exporter.setTraitType(type);
    exporter.setLocation(location);
    exporter.setSessionId(sessionId);
    exporter.setTraitName(traitName);
    const QByteArray document = exporter.asXML().toUtf8();
    // Read after asXML(), since the statements run there. A caller that passes no pointer is not
    // told that the document may be incomplete.
    if (failed)
        *failed = exporter.statementFailed();
    return document;
}

bool HttpTraits::handleGetRequest(Pillow::HttpConnection* connection)
{
    // The kit has decoded the path already.
    const QStringList parts = requestPath(connection).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "/traits/Colour" has two parts and asks for the trait "Colour"; "/traits" has one and leaves
    // the name empty, which asks for the list.
    const QString traitName = parts.size() == 2 ? parts.at(1) : QString();
    bool countOnly = false;
    QString type;
    QString location;
    // The starting value is the current session, or -1 when there is no session model; the
    // sessionId parameter can replace it.
    qint64 sessionId = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    if (!getBoolParam(connection, QStringLiteral("count"), countOnly, false)) {
        replyError(connection, kTraitsBadRequestStatus, kCodeInvalidValue, QStringLiteral("count is invalid"));
        return true;
    }
    // Unlike count and sessionId, type and location are not refused when they are wrong: an
    // unknown word becomes Unknown, so a misspelt type widens the list instead of giving a 400.
    getStringParam(connection, QStringLiteral("type"), type, false);
    getStringParam(connection, QStringLiteral("location"), location, false);
    if (!getLongLongParam(connection, QStringLiteral("sessionId"), sessionId, false)) {
        replyError(connection, kTraitsBadRequestStatus, kCodeInvalidValue, QStringLiteral("sessionId is invalid"));
        return true;
    }
    bool failed = false;
    const QByteArray document =
        handleTraitRequest(traitName, toFieldType(type), countOnly, sessionId, toFieldLocation(location), &failed);
    // The document is dropped here. Sent with status 200, a partial list would look complete to
    // the client.
    if (failed) {
        QLOG(Log::Error | Log::Scp) << "HttpTraits::handleGetRequest - the traits could not be read";
        connection->writeResponse(kTraitsServerErrorStatus, {kCorsHeader, kXmlContentHeader},
                                  traitsReadFailureDocument());
        return true;
    }
    connection->writeResponse(kTraitsOkStatus, {kCorsHeader, kXmlContentHeader}, document);
    return true;
}

bool HttpTraits::handlePostRequest(Pillow::HttpConnection* connection)
{
    return replyTraitDocument(connection, TraitOperation::Create);
}

bool HttpTraits::handlePutRequest(Pillow::HttpConnection* connection)
{
    return replyTraitDocument(connection, TraitOperation::Replace);
}

bool HttpTraits::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    return replyTraitDocument(connection, TraitOperation::Delete);
}

bool HttpTraits::replyTraitDocument(Pillow::HttpConnection* connection, TraitOperation operation)
{
    // The path goes along with the body, because the modifier may need the label in it.
    const QPair<int, QByteArray> reply =
        processTraitDocument(operation, requestPath(connection), connection->requestContent());
    connection->writeResponse(reply.first, {kCorsHeader, kXmlContentHeader}, reply.second);
    return true;
}

QPair<int, QByteArray> HttpTraits::processTraitDocument(TraitOperation operation, const QString& path,
                                                        const QByteArray& body)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    IFieldManager* fieldManager = app.fieldManager();
    TraitModifier modifier(fieldManager, app.featureModel(), app.fieldAttributeTable(), fieldManager->layouts());
    QDomDocument document;
    // The outcome is kept instead of ending the call here, because a DELETE goes on without a
    // document.
    const bool parsed = ADSDocument::parsePostedBody(body, &document);
    QList<AVMap> rows;
    // Starts as a failure, so a body that skips the switch ends in the error branch: an unreadable
    // POST answers code 4002, "Invalid Trait Field".
    int result = DomDocProcessor::kInvalid;
    if (!parsed && operation != TraitOperation::Delete) {
        // Nothing of a body that is no document reaches the database.
        QLOG(Log::Warning | Log::Scp) << "HttpTraits::processTraitDocument - the body is no trait document";
    } else {
        // A body that is empty or no document deletes by the label in the path.
        if (!parsed)
            document = QDomDocument();
        // Each operation has its case and there is no default. A new operation without one would
        // keep kInvalid and be answered as an invalid field.
        switch (operation) {
        case TraitOperation::Create:
            result = modifier.processPostRequest(path, document, rows);
            break;
        case TraitOperation::Replace:
            result = modifier.processPutRequest(path, document, rows);
            break;
        case TraitOperation::Merge:
            result = modifier.processMergeRequest(path, document, rows);
            break;
        case TraitOperation::Delete:
            result = modifier.processDeleteRequest(path, document, rows);
            break;
        }
    }
    if (result == DomDocProcessor::kSuccess) {
        // Creating and merging answer the traits themselves, replacing and
        // deleting only the counts.
        const bool listTraits = operation == TraitOperation::Create || operation == TraitOperation::Merge;
        // The ADSDocument:: prefix calls the base class's version of the method. Without it both
        // branches would run the modifier's own version, and replacing or deleting would list
        // traits too.
        const QString reply = listTraits
            ? modifier.writeOutSuccessResponse(ADSDocument::kTraitsResponse, rows.size())
            : modifier.ADSDocument::writeOutSuccessResponse(ADSDocument::kTraitsResponse, rows.size());
        return {kTraitsOkStatus, reply.toUtf8()};
    }
    const TraitsFailure& failure = traitsFailureOf(operation, result);
    // last() must not be called on an empty list. A failure before a row was read leaves the name
    // empty, and a create would then say "Trait() already exists".
    const QString lastName =
        rows.isEmpty() ? QString() : rows.last().value(IFieldAttributeTable::kFieldNameColumnName).toString();
    QString message = QString::fromUtf8(failure.message);
    // Only two entries hold the marker, and arg() on a text without one makes Qt print a warning.
    // With the name "Colour" the text becomes "Trait(Colour) already exists". It is filled in
    // before storeRefusalStatus(), which may change the text.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(lastName);
    // A write the store refused for want of room, or the database failed,
    // says so, as the other documents' writes do.
    const int status = ADSHandler::storeRefusalStatus(&message, kTraitsBadRequestStatus);
    // Both numbers are logged, because different results can end in the same status.
    QLOG(Log::Warning | Log::Scp) << "HttpTraits::processTraitDocument - refused with result" << result << status;
    return {status,
            modifier.writeOutFailureResponse(ADSDocument::kTraitsResponse, QString::fromLatin1(failure.code), message)
                .toUtf8()};
}
