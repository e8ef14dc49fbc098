#include "webapi/httpanimals.h"

#include "ads/animalexporter.h"
#include "ads/animaldocumentwriter.h"
#include "ads/animallifedataexporter.h"
#include "ads/animalwrites.h"
#include "ads/domdocprocessor.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace {
constexpr int kAnimalsStatusOk = 200;
constexpr int kAnimalsStatusBadRequest = 400;
constexpr int kAnimalsStatusConflict = 409;
constexpr int kAnimalsStatusServerError = 500;
constexpr int kAnimalsStatusNotImplemented = 501;

const QString kAnimalsMessageNotEnoughParts = QStringLiteral("Not enough parts to URL");
const QString kAnimalsMessageTypeNotImplemented = QStringLiteral("requested type is not yet implemented");
const QString kAnimalsMessageInvalidField = QStringLiteral("Invalid Animal Field");
const QString kAnimalsMessageNoIdField = QStringLiteral("Must contain an ID field");
const QString kAnimalsMessageDoesNotExist = QStringLiteral("Requested Animal doesn't exist");
const QString kAnimalsMessageUpdateError = QStringLiteral("Update Error");
const QString kAnimalsMessageDeleteError = QStringLiteral("Delete Error");
// A body larger than this (some 300 animals) is read in steps, the loop
// turning between them.
constexpr int kAnimalsBytesInOneStep = 16 * 1024;
// The animals of a large creation's reply formatted in one step.
constexpr int kAnimalsReplyRowsPerStep = 25;
// What a written-in-part reply counts.
const QString kAnimalsUnits = QStringLiteral("animals");
int g_animalsInOneTransaction = HttpAnimals::kAnimalsInOneTransaction;

// The text of a parameter that did not read: "<name> is invalid".
QString animalsInvalidParam(const QString& name)
{
    return name + QStringLiteral(" is invalid");
}

// "Invalid Animal Field", naming what the document could not give when known.
QString animalsInvalidField(const AnimalModifier& modifier)
{
    return modifier.refusedName().isEmpty() ? kAnimalsMessageInvalidField
                                            : kAnimalsMessageInvalidField + QStringLiteral(": ") + modifier.refusedName();
}

// The last record as the "non-unique id" message names it: its row id and
// EID as far as the record holds them.
QString animalsRecordName(const QList<AVMap>& records)
{
    if (records.isEmpty())
        return QString();
    const AVMap& record = records.last();
    QStringList parts;
    bool isNumber = false;
    const qint64 animalId = record.value(AnimalTableModel::kAnimalIdColumnName).toLongLong(&isNumber);
    if (isNumber)
        parts << QStringLiteral("animalID=%1").arg(animalId);
    const QString eid = record.value(AnimalTableModel::kEIDColumnName).toString();
    if (!eid.isEmpty())
        parts << QStringLiteral("EID=%1").arg(eid);
    return parts.join(QLatin1Char(','));
}

// The ID values the last record gives, as "EID=982000000000007,VID=103";
// with storedOnly, only those a stored animal holds (what a clash is on).
// The record's row id and EID when it gives none (another cause of the
// refusal).
QString animalsIdName(const QList<AVMap>& records, bool storedOnly)
{
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (records.isEmpty() || !animals || !Singleton<QuorvelApp>::exists())
        return animalsRecordName(records);
    const AVMap& record = records.last();
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    QStringList named;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const QString value = it.value().toString();
        if (value.isEmpty() || it.key() == AnimalTableModel::kAnimalIdColumnName)
            continue;
        const FieldPtr field = fields ? fields->getField(it.key(), false) : FieldPtr();
        if (!field || !field->isIDType() || field->location() != FieldLocation::AnimalTable)
            continue;
        if (!storedOnly || animals->getPrimaryKeyCaseInsensitive(it.key(), value) >= 0)
            named << QStringLiteral("%1=%2").arg(it.key() == AnimalTableModel::kEIDColumnName
                                                         || it.key() == AnimalTableModel::kVIDColumnName
                                                     ? it.key().toUpper()
                                                     : field->longLabel(),
                                                 value);
    }
    return named.isEmpty() ? animalsRecordName(records) : named.join(QLatin1Char(','));
}
} // namespace

HttpAnimals::HttpAnimals(QObject* parent)
    : ADSHandler(parent)
{
}

int HttpAnimals::setAnimalsInOneTransaction(int animals)
{
    const int previous = g_animalsInOneTransaction;
    g_animalsInOneTransaction = animals < 0 ? kAnimalsInOneTransaction : animals;
    return previous;
}

std::unique_ptr<AnimalDocumentWriter> HttpAnimals::makeModifier()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    auto modifier = std::make_unique<AnimalDocumentWriter>(app.fieldManager(), app.regionalSettingsModel());
    modifier->setSlicedAbove(g_animalsInOneTransaction);
    return modifier;
}

HttpAnimals::~HttpAnimals() = default;

QString HttpAnimals::requestPathStem() const
{
    return QStringLiteral("/animals");
}

HttpAnimals::UrlCheck HttpAnimals::handleURL(Pillow::HttpConnection* connection)
{
    m_idType.clear();
    m_idValue.clear();
    // The kit has percent-decoded the path already: the value is taken as it
    // stands, so that a value holding "%" reads as itself.
    // The chain offered the request because its path begins with the stem;
    // only that leading stem is taken off, so that an ID value holding the
    // stem's text ("/animals/vid/Animals7") still addresses its animal.
    const QString rest = requestPath(connection).mid(requestPathStem().size());
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    switch (parts.size()) {
    case 0:
        return UrlCheck::Accepted;
    case 1:
        replyError(connection, kAnimalsStatusBadRequest, kCodeNotEnoughParts, kAnimalsMessageNotEnoughParts);
        return UrlCheck::Answered;
    case 2:
        m_idType = parts.at(0).toLower();
        m_idValue = parts.at(1);
        if (m_idType == QLatin1String("regional") || m_idType == QLatin1String("alternate")) {
            replyError(connection, kAnimalsStatusNotImplemented, kCodeInvalidValue, kAnimalsMessageTypeNotImplemented);
            return UrlCheck::Answered;
        }
        return UrlCheck::Accepted;
    default:
        return UrlCheck::Declined;
    }
}

bool HttpAnimals::handleGetRequest(Pillow::HttpConnection* connection)
{
    const UrlCheck check = handleURL(connection);
    if (check != UrlCheck::Accepted)
        return check == UrlCheck::Answered;

    bool limit = false;
    bool history = false;
    qint64 fromRecords = -1;
    qint64 toRecords = -1;
    qint64 sessionId = -1;
    bool count = false;
    bool disablePagination = false;
    // Read in this order; the first one that does not read is answered and
    // the later ones are not read.
    QString invalid;
    const auto readBool = [&](const QString& name, bool& value) {
        if (invalid.isEmpty() && !getBoolParam(connection, name, value, false))
            invalid = name;
    };
    const auto readNumber = [&](const QString& name, qint64& value) {
        if (invalid.isEmpty() && !getLongLongParam(connection, name, value, false))
            invalid = name;
    };
    readBool(QStringLiteral("limit"), limit);
    readBool(QStringLiteral("history"), history);
    readNumber(QStringLiteral("fromRecords"), fromRecords);
    readNumber(QStringLiteral("toRecords"), toRecords);
    readNumber(QStringLiteral("sessionId"), sessionId);
    readBool(QStringLiteral("count"), count);
    readBool(QStringLiteral("disablePagination"), disablePagination);
    if (!invalid.isEmpty()) {
        replyError(connection, kAnimalsStatusBadRequest, kCodeInvalidValue, animalsInvalidParam(invalid));
        return true;
    }
    if (limit) {
        replyError(connection, kAnimalsStatusNotImplemented, kCodeInvalidValue, QStringLiteral("limit not implemented"));
        return true;
    }

    auto exporter = std::make_unique<AnimalLifeDataExporter>();
    exporter->setPaginationDisabled(disablePagination);
    exporter->setDisplayAnimalHistory(history);
    exporter->setPaginationSection(AnimalExporter::AnimalsSection);
    if (namesAnimal()) {
        // The paging and session parameters do not apply to one animal.
        if (!exporter->setAnimalId(m_idValue, m_idType)) {
            replyError(connection, kAnimalsStatusBadRequest, kCodeInvalidValue, QStringLiteral("id is unknown"));
            return true;
        }
    } else {
        exporter->setRecords(fromRecords, toRecords);
        exporter->setCountOnly(count);
        exporter->setSessionId(sessionId);
    }
    // Built a step a turn of the loop, from the next turn on: keys, serial
    // commands and other clients are served while a large list is formatted.
    auto* step = new QTimer(this);
    step->setInterval(0);
    ++m_readsInProgress;
    const QPointer<Pillow::HttpConnection> client(connection);
    const std::shared_ptr<AnimalLifeDataExporter> read(std::move(exporter));
    connect(step, &QTimer::timeout, this, [this, step, client, read] {
        const auto finish = [this, step] {
            step->stop();
            step->deleteLater();
            --m_readsInProgress;
            --m_readsBuilt;
            if (!m_waitingReads.empty()) {
                ++m_readsBuilt;
                m_waitingReads.front()->start();
                m_waitingReads.pop_front();
            }
        };
        if (!client || !client->isAwaitingResponse()) {
            QLOG(Log::Debug | Log::Scp) << "HttpAnimals::handleGetRequest - the client has gone: read dropped";
            finish();
            return;
        }
        if (!read->hasStarted()) {
            read->startXML(kReadRowsPerStep);
            return;
        }
        if (!read->continueXML())
            return;
        finish();
        if (read->m_maxRecordCountExceeded) {
            replyError(client, kAnimalsStatusServerError, kCodeInvalidValue, QStringLiteral("Response too large"));
        } else if (read->statementFailed()) {
            // A document with a part missing would pass for the whole truth.
            QLOG(Log::Error | Log::Scp) << "HttpAnimals::handleGetRequest - the animals could not be read";
            replyError(client, kAnimalsStatusServerError, kCodeInvalidValue,
                       QStringLiteral("Unable to read the animals"));
        } else {
            // The pieces go as the socket takes them, never joined whole.
            client->writeResponse(kAnimalsStatusOk, {kCorsHeader, kXmlContentHeader}, read->takeXMLPieces());
        }
    });
    if (m_readsBuilt < kReadsBuiltAtOnce) {
        ++m_readsBuilt;
        step->start();
    } else {
        m_waitingReads.push_back(step);
    }
    return true;
}

bool HttpAnimals::handlePutRequest(Pillow::HttpConnection* connection)
{
    const UrlCheck check = handleURL(connection);
    if (check != UrlCheck::Accepted)
        return check == UrlCheck::Answered;
    replyUpdate(connection, false);
    return true;
}

bool HttpAnimals::beginWrite(Pillow::HttpConnection* connection, Write* write)
{
    const QPointer<Pillow::HttpConnection> client(connection);
    write->parsed = parseBody(connection, &write->document, &write->mark);
    if (!client)
        return false;
    write->modifier = makeModifier();
    return !namesAnimal() || applyPathFilter(connection, *write->modifier);
}

void HttpAnimals::replyUpdate(Pillow::HttpConnection* connection, bool merge)
{
    Write write;
    if (!beginWrite(connection, &write))
        return;
    const QPointer<Pillow::HttpConnection> client(connection);
    QList<AVMap> records;
    const int result = write.parsed ? write.modifier->updateAnimalsFromXML(write.document, merge, records)
                                    : DomDocProcessor::kInvalid;
    // A sliced write turns the loop: the client may be gone at its end.
    if (client)
        replyChange(connection, *write.modifier, result, records, false);
}

bool HttpAnimals::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    const UrlCheck check = handleURL(connection);
    if (check != UrlCheck::Accepted)
        return check == UrlCheck::Answered;
    Write write;
    if (!beginWrite(connection, &write))
        return true;
    const QPointer<Pillow::HttpConnection> client(connection);
    AnimalDocumentWriter& modifier = *write.modifier;
    // The animal table's listeners learn of each committed slice's deletions
    // at once.
    modifier.setDeletionAnnouncer(&HttpAnimals::announceDeletedAnimals);
    QList<AVMap> records;
    int result = DomDocProcessor::kInvalid;
    if (namesAnimal() && write.document.firstChildElement(ADSDocument::kBody).isNull()) {
        // No document (or none that reads): the path's animal alone.
        result = modifier.deleteAnimalFromIdTypeAndValue(m_idType, m_idValue, records);
    } else if (write.parsed) {
        // The animals of the document; a path's animal only has to exist.
        result = modifier.deleteAnimalsFromXML(write.document, records);
    }
    if (client)
        replyChange(connection, modifier, result, records, true);
    return true;
}

void HttpAnimals::replyChange(Pillow::HttpConnection* connection, AnimalDocumentWriter& modifier, int result,
                              const QList<AVMap>& records, bool deletion)
{
    static const char* const kCaller = "HttpAnimals::replyChange";
    const QString& failedCode = deletion ? kCodeDeleteError : kCodeUpdateError;
    const QString& failedMessage = deletion ? kAnimalsMessageDeleteError : kAnimalsMessageUpdateError;
    if (result == DomDocProcessor::kChangedAfterRead) {
        // The unit deleted an animal of the document while it was written.
        const QString cause =
            QStringLiteral("an animal of it was deleted on the unit meanwhile: Animal(%1) does not exist")
                .arg(animalsIdName(records, false));
        if (replyWrittenInPart(connection, modifier, ADSDocument::kAnimalsResponse, kAnimalsUnits, cause, true,
                               kCaller))
            return;
        const QString text = QStringLiteral("No animal of the document was written: ") + cause;
        QLOG(Log::Warning | Log::Scp) << kCaller << "-" << text;
        replyXml(connection, kAnimalsStatusConflict,
                 modifier.writeOutFailureResponse(ADSDocument::kAnimalsResponse, kCodeChangedOnUnit, text));
        return;
    }
    if (result != DomDocProcessor::kSuccess
        && replyWrittenInPart(connection, modifier, ADSDocument::kAnimalsResponse, kAnimalsUnits, failedMessage,
                              false, kCaller))
        return;
    switch (result) {
    case DomDocProcessor::kSuccess:
        replyXml(connection, kAnimalsStatusOk, modifier.writeOutSuccessResponse(ADSDocument::kAnimalsResponse,
                                                                                records.size()));
        return;
    case DomDocProcessor::kUpdateFailed:
    case DomDocProcessor::kDeleteFailed:
        replyStoreFailure(connection, modifier, failedCode, failedMessage);
        return;
    case DomDocProcessor::kRecordMissing:
        replyFailure(connection, modifier, kCodeDoesNotExist, kAnimalsMessageDoesNotExist);
        return;
    case DomDocProcessor::kNoIdentifier:
        replyFailure(connection, modifier, kCodeInvalidField, kAnimalsMessageNoIdField);
        return;
    default:
        replyFailure(connection, modifier, kCodeInvalidField, animalsInvalidField(modifier));
        return;
    }
}

bool HttpAnimals::handlePostRequest(Pillow::HttpConnection* connection)
{
    const UrlCheck check = handleURL(connection);
    if (check != UrlCheck::Accepted)
        return check == UrlCheck::Answered;
    if (namesAnimal()) {
        replyError(connection, kAnimalsStatusNotImplemented, kCodeNotSupported,
                   QStringLiteral("POST Request for %1 is not supported").arg(requestPath(connection)));
        return true;
    }
    Write write;
    if (!beginWrite(connection, &write))
        return true;
    const QPointer<Pillow::HttpConnection> client(connection);
    AnimalDocumentWriter& modifier = *write.modifier;
    QList<AVMap> records;
    const int result = write.parsed ? modifier.importAnimalsFromXML(write.document, records)
                                    : DomDocProcessor::kInvalid;
    QLOG(Log::Debug | Log::Scp) << "sql result:" << result;
    if (!client)
        return true;
    // The unit's own animal is kept as the unit made it.
    const bool clash = result == DomDocProcessor::kRecordExists;
    if (result != DomDocProcessor::kSuccess
        && replyWrittenInPart(connection, modifier, ADSDocument::kAnimalsResponse, kAnimalsUnits,
                              clash ? QStringLiteral("an animal of it was created on the unit meanwhile: "
                                                     "Animal(%1) already exists")
                                          .arg(animalsIdName(records, true))
                                    : QStringLiteral("Animals failed to create"),
                              clash, "HttpAnimals::handlePostRequest"))
        return true;
    switch (result) {
    case DomDocProcessor::kSuccess: {
        AnimalExporter exporter(-1);
        exporter.setOutputSessionInformation(false);
        exporter.setReferencedAnimals(modifier.insertedAnimalIds());
        QList<QByteArray> pieces;
        if (write.mark) {
            // The reply of a large document is built with the loop turning,
            // still marked as a sliced write until it is answered.
            QElapsedTimer clock;
            // The last slice's commit and the reply's first step would make
            // one long turn.
            AnimalModifier::turnLoopInSteps(&clock, true);
            exporter.startXML(kAnimalsReplyRowsPerStep);
            while (!exporter.continueXML())
                AnimalModifier::turnLoopInSteps(&clock, false);
            if (!client)
                return true;
            pieces = exporter.takeXMLPieces();
        } else {
            pieces << exporter.asXML().toUtf8();
        }
        if (exporter.statementFailed()) {
            QLOG(Log::Error | Log::Scp) << "HttpAnimals::handlePostRequest - the animals were created but could not "
                                           "be read back";
            replyError(connection, kAnimalsStatusServerError, kCodeInvalidValue,
                       QStringLiteral("Unable to read the animals"));
            break;
        }
        connection->writeResponse(kAnimalsStatusOk, {kCorsHeader, kXmlContentHeader}, pieces);
        break;
    }
    case DomDocProcessor::kRecordExists:
        replyFailure(connection, modifier, kCodeAlreadyExists,
                     QStringLiteral("Animal(%1) already exists").arg(animalsIdName(records, true)));
        break;
    case DomDocProcessor::kInvalid:
        replyFailure(connection, modifier, kCodeInvalidField, animalsInvalidField(modifier));
        break;
    case DomDocProcessor::kCreateFailed:
        replyStoreFailure(connection, modifier, kCodeDoesNotExist, QStringLiteral("Animals failed to create"));
        break;
    case DomDocProcessor::kCapacityExceeded:
        replyFailure(connection, modifier, kCodeCapacity,
                     QStringLiteral("Records' count exceeded the limitation of your device"));
        break;
    case DomDocProcessor::kNoIdentifier:
        replyFailure(connection, modifier, kCodeInvalidField, kAnimalsMessageNoIdField);
        break;
    case DomDocProcessor::kRepeatedIdentifier:
        replyFailure(connection, modifier, kCodeAlreadyExists,
                     QStringLiteral("Animal(%1) has a non-unique id field").arg(animalsRecordName(records)));
        break;
    default:
        replyFailure(connection, modifier, kCodeUnrecognised, QStringLiteral("Unrecognised error"));
        break;
    }
    return true;
}

void HttpAnimals::announceDeletedAnimals(const QList<qint64>& ids)
{
    // The modifier writes with its own statements; the animal table's
    // listeners (open models, the serial transfer state, the weighing
    // session) learn of the removed rows here, once the deletion is
    // committed, the whole document's animals one after the other.
    DatabaseTableEventPublisher* publisher = Database::m_instance ? Database::m_instance->m_animalTablePublisher : nullptr;
    if (!publisher) {
        if (!ids.isEmpty())
            QLOG(Log::Error | Log::Scp) << "HttpAnimals::announceDeletedAnimals - no animal table publisher,"
                                        << ids.size() << "deletions unannounced";
        return;
    }
    for (qint64 id : ids)
        publisher->raiseRowDeleted(id);
}

bool HttpAnimals::applyPathFilter(Pillow::HttpConnection* connection, AnimalDocumentWriter& modifier)
{
    if (modifier.setFilterMap(AVMap{{m_idType, m_idValue}}))
        return true;
    replyFailure(connection, modifier, kCodeDoesNotExist, kAnimalsMessageDoesNotExist);
    return false;
}

void HttpAnimals::replyXml(Pillow::HttpConnection* connection, int status, const QString& text)
{
    connection->writeResponseString(status, {kCorsHeader, kXmlContentHeader}, text);
}

void HttpAnimals::replyStoreFailure(Pillow::HttpConnection* connection, AnimalModifier& modifier,
                                    const QString& code, const QString& message)
{
    QString text = message;
    const int status = storeRefusalStatus(&text, kAnimalsStatusBadRequest);
    if (status == kAnimalsStatusBadRequest) {
        replyFailure(connection, modifier, code, message);
        return;
    }
    QLOG(Log::Warning | Log::Scp) << "HttpAnimals::replyStoreFailure -" << status << text;
    replyXml(connection, status, modifier.writeOutFailureResponse(ADSDocument::kAnimalsResponse, code, text));
}

void HttpAnimals::replyFailure(Pillow::HttpConnection* connection, AnimalModifier& modifier, const QString& code,
                               const QString& message)
{
    replyXml(connection, kAnimalsStatusBadRequest,
             modifier.writeOutFailureResponse(ADSDocument::kAnimalsResponse, code, message));
}

bool HttpAnimals::parseBody(Pillow::HttpConnection* connection, QDomDocument* document,
                            std::unique_ptr<AnimalModifier::SlicedWriteMark>* mark)
{
    const bool parsed =
        AnimalModifier::parsePostedInSteps(connection->requestContent(), kAnimalsBytesInOneStep, document, mark);
    if (!parsed) {
        // Whatever a refused body left behind is no document.
        *document = QDomDocument();
        return false;
    }
    // A large document is marked as a sliced write until it is answered,
    // even when its body was small enough to be read in one go.
    if (!*mark && AnimalSlicedWrites::animalCount(*document) > g_animalsInOneTransaction)
        *mark = std::make_unique<AnimalModifier::SlicedWriteMark>();
    return true;
}
