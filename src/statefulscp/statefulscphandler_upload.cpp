// FU (record upload) and the session property commands FPNA, FPDA, FPST and
// FPNR of the stateful command set.

#include "statefulscp/statefulscphandler.h"

#include "ads/adsdoctagmapper.h"
#include "ads/adsdocument.h"
#include "ads/adsupdatepayload.h"
#include "database/database.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "singleton/singleton.h"

#include <QDateTime>
#include <QUrl>

namespace {

// Element names of the record documents, used both to fill the payloads sent and to walk the
// answers, so a change here affects both directions.
const QString kUploadTagAnimals = QStringLiteral("ads:animals");
const QString kUploadTagSessions = QStringLiteral("ads:sessions");
const QString kUploadTagName = QStringLiteral("ads:name");
const QString kUploadTagInternalId = QStringLiteral("ads:internalIdentifier");
const QString kUploadTagStartDate = QStringLiteral("ads:startDate");
const QString kUploadTagStartTime = QStringLiteral("ads:startTime");
const QString kUploadTagAnimalsResponse = QStringLiteral("ads:animalsResponse");
const QString kUploadTagSessionsResponse = QStringLiteral("ads:sessionsResponse");
const QString kUploadTagResponseSummary = QStringLiteral("ads:responseSummary");
const QString kUploadTagNumberSucceeded = QStringLiteral("ads:numberSucceeded");
const QString kUploadAttrCount = QStringLiteral("count");
// Start times on the line: hours and minutes.
const QString kUploadLineTimeFormat = QStringLiteral("hhmm");

// Registration runs during static initialisation, as the initialiser of this constant. Each call
// stands left of "&& ok", so a refused command does not short-circuit the ones after it; the flag
// ends false if one of them failed.
const bool kStatefulUploadCommandsRegistered = [] {
    bool ok = ScpModel::addScpCommand(QStringLiteral("FPDA"), &StatefulSCPHandler::FPDAHandler);
    ok = ScpModel::addScpCommand(QStringLiteral("FPNA"), &StatefulSCPHandler::FPNAHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FPNR"), &StatefulSCPHandler::FPNRHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FPST"), &StatefulSCPHandler::FPSTHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FU"), &StatefulSCPHandler::FUHandler) && ok;
    return ok;
}();

// Gives null while the application singleton does not exist; _FUHandler and _FPXXHandler test for
// that and answer SCP_NOT_POSSIBLE. The command wrappers call this inside their lambdas, so the
// settings are looked up anew for a command and not kept.
IRegionalSettingsModel* uploadRegionalSettings()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
}

} // namespace

ScpModel::ScpErrorCode StatefulSCPHandler::FUHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._FUHandler(parameters, reply, uploadRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FPNAHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._FPXXHandler(FPNA, parameters, reply, uploadRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FPDAHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._FPXXHandler(FPDA, parameters, reply, uploadRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FPSTHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._FPXXHandler(FPST, parameters, reply, uploadRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FPNRHandler(const QString& parameters, QString& reply)
{
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._FPXXHandler(FPNR, parameters, reply, uploadRegionalSettings()); });
}

// Stores one or more records whose values match m_selectedFields by position. Records are
// separated by ";" and values by ",", and there is no escape, so a value cannot contain either
// character. Several records are handled by calling this method once per record.
ScpModel::ScpErrorCode StatefulSCPHandler::_FUHandler(const QString& parameters, QString& reply,
                                                      IRegionalSettingsModel* regionalSettings)
{
    if (!regionalSettings) {
        QLOG(Log::Error | Log::Scp) << "StatefulSCPHandler::_FUHandler - no regional settings";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    // Has to come before the values are counted, because the count is compared with the selected
    // fields.
    if (m_selectedFields.isEmpty())
        _defaultFIFields();
    // Empty parts are kept, so a trailing ";" adds an empty record: "a,b;" is two records, and the
    // second splits into one empty value, which is refused when two fields are selected.
    const QStringList records = parameters.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (records.size() > 1) {
        for (const QString& record : records) {
            QString scratch;
            const ScpModel::ScpErrorCode result = _FUHandler(record, scratch, regionalSettings);
            // The first record that fails ends the upload with its own code and reply. Records
            // before it have already been posted and are not taken back; records after it are not
            // tried.
            if (result != ScpModel::SCP_OK) {
                reply = scratch;
                return result;
            }
        }
        reply = QString();
        return ScpModel::SCP_OK;
    }

    const QStringList values = parameters.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Empty values hold their place: with three fields selected "12,,40" fits and "12,40" is a bad
    // parameter. Nothing has been sent at this point.
    if (values.size() != m_selectedFields.size())
        return ScpModel::SCP_BAD_PARAMETER;
    // animalFound chooses between merging and creating the animal, idTaken marks that an
    // identifier has been put in the payloads, and the last two flags tell which of the two
    // requests are needed.
    bool animalFound = false;
    bool idTaken = false;
    bool animalData = false;
    bool sessionData = false;
    ADSAnimalUpdatePayload animalPayload(nullptr);
    ADSSessionUpdatePayload sessionPayload;
    const ADSDocTagNameTableColumnNameMapper animalColumns(Database::kAnimalTableName);
    const ADSDocTagNameTableColumnNameMapper weightColumns(Database::kWeightTableName);
    for (int i = 0; i < values.size(); ++i) {
        const FHState::FieldState field = m_fieldCatalogue.value(m_selectedFields.at(i));
        // A trait without "mappedTo" names its record element by its caption,
        // which identifies an animal in a session document; a value of a
        // column of the record tables is stored through the column's own
        // document element.
        QString valueTag = field.recordTag;
        // A tag that already starts with "ads:" is used as it is. Otherwise the table is chosen by
        // sessionData, and when the column has no tag the original recordTag stays.
        if (!valueTag.startsWith(QLatin1String("ads:"))) {
            const QString tag = field.sessionData ? weightColumns.column2tag(field.internalName)
                                                  : animalColumns.column2tag(field.internalName);
            if (!tag.isEmpty())
                valueTag = tag;
        }
        QString value = values.at(i);
        // The search uses the value as received, before the conversions below, and goes on through
        // further ID fields until one matches. Percent encoding turns "A/1" into "A%2F1"; both
        // arguments are filled in by one arg() call, so a "%2" in the encoded text is not taken
        // for a place marker.
        if (!animalFound && field.idField && !value.isEmpty()) {
            // The value goes into the path as one segment, whatever it holds.
            const QString path = QStringLiteral("/animals/%1/%2")
                                     .arg(field.internalName, QString::fromLatin1(QUrl::toPercentEncoding(value)));
            const QDomDocument found = getDocument(path, "StatefulSCPHandler::_FUHandler");
            // A missing or unreadable count converts to 0 and so means that no animal was found.
            animalFound = adsPath(found, {kUploadTagAnimals}).attribute(kUploadAttrCount).toLongLong() > 0;
        }
        // A list field arrives as an index and is stored as the entry's text. toInt() gives 0 for
        // text that is not a number.
        if (field.type == FHState::FieldState::Lov) {
            value = _mapIndexToLovValue(field.name, value.toInt());
        } else if (field.type == FHState::FieldState::Date) {
            const QDateTime date = InterOpUtils::getDateFromAnyFormats(value, regionalSettings);
            // Text that cannot be read as a date is passed on unchanged, whereas FPDA refuses it.
            if (date.isValid())
                value = date.date().toString(Qt::ISODate);
        }
        // The first ID field with a value identifies the animal in both payloads, so that the
        // session entry refers to the same animal. A second ID field falls through to the branches
        // below and is stored as an ordinary value.
        if (!idTaken && field.idField && !value.isEmpty()) {
            animalPayload.updateValue(field.recordTag, value);
            sessionPayload.m_animalSessionData.setAnimalIdFieldAndValue(field.recordTag, value);
            idTaken = true;
            animalData = true;
        } else if (field.sessionData) {
            sessionPayload.m_animalSessionData.updateValue(valueTag, value);
            sessionData = true;
        } else {
            // A tag that belongs to no column of the animal table is replaced by the field's name
            // as the key.
            if (!animalColumns.tag2column(valueTag).isEmpty())
                animalPayload.updateValue(valueTag, value);
            else
                animalPayload.updateValue(field.name, value);
            animalData = true;
        }
    }
    reply = QString();
    // The animal goes first: if it is refused, the method returns before the session request, so
    // no session data is posted for it.
    if (animalData) {
        bool failed = false;
        if (animalFound) {
            const QDomDocument answer
                = requestDocument(RequestMethod::Post, QStringLiteral("/merge/animals"),
                                  animalPayload.asXML().toUtf8(), "StatefulSCPHandler::_FUHandler", &failed);
            // A merge is answered with a summary, and one success is expected because one animal
            // was sent. Creating an animal is answered differently, with a counted "ads:animals"
            // element, hence the other test below.
            if (adsPath(answer, {kUploadTagAnimalsResponse, kUploadTagResponseSummary, kUploadTagNumberSucceeded})
                    .text()
                != QLatin1String("1"))
                return ScpModel::SCP_NOT_POSSIBLE;
        } else {
            const QDomDocument answer = requestDocument(RequestMethod::Post, QStringLiteral("/animals"),
                                                        animalPayload.asXML().toUtf8(),
                                                        "StatefulSCPHandler::_FUHandler", &failed);
            if (adsPath(answer, {kUploadTagAnimals}).attribute(kUploadAttrCount).toLongLong() <= 0)
                return ScpModel::SCP_NOT_POSSIBLE;
        }
    }
    if (!sessionData)
        return ScpModel::SCP_OK;
    sessionPayload.updateValue(kUploadTagInternalId, QString::number(m_currentSessionId));
    // Without a current session the data goes to the collection; with session 7 it goes to
    // "/merge/sessions/7".
    const QString target = m_currentSessionId == kNoSession
        ? QStringLiteral("/sessions")
        : QStringLiteral("/merge/sessions/%1").arg(m_currentSessionId);
    const QDomDocument answer = requestDocument(RequestMethod::Post, target, sessionPayload.asXML().toUtf8(),
                                                "StatefulSCPHandler::_FUHandler", nullptr);
    return adsPath(answer, {kUploadTagSessionsResponse, kUploadTagResponseSummary, kUploadTagNumberSucceeded}).text()
            == QLatin1String("1")
        ? ScpModel::SCP_OK
        : ScpModel::SCP_NOT_POSSIBLE;
}

// Reads or writes one property of a session: "4" asks for it and "4,text" sets it. The variant
// selects the property; the parsing, the session selection and the result check are common to the
// four commands.
ScpModel::ScpErrorCode StatefulSCPHandler::_FPXXHandler(FPVariant variant, const QString& parameters, QString& reply,
                                                        IRegionalSettingsModel* regionalSettings)
{
    reply = QLatin1String("");
    if (parameters.isEmpty())
        return ScpModel::expectingParameter(parameters);
    if (!regionalSettings) {
        QLOG(Log::Error | Log::Scp) << "StatefulSCPHandler::_FPXXHandler - no regional settings";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    const QStringList parts = parameters.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // The text is not quoted, so a name with a comma, as in "4,Spring,North", gives three parts
    // and is refused.
    if (parts.size() > 2)
        return ScpModel::SCP_NOT_POSSIBLE;
    bool number = false;
    const qint64 n = parts.at(0).toLongLong(&number);
    if (!number)
        return ScpModel::SCP_BAD_PARAMETER;
    // The number on the line is one below the session identifier: "4" means session 5. _FFHandler
    // is given the number as received, while the requests below use the identifier.
    const qint64 id = n + 1;

    // The session is made when it is missing; the current session stays.
    const qint64 keptSession = m_currentSessionId;
    QString ignored;
    const ScpModel::ScpErrorCode selected = _FFHandler(parts.at(0), ignored);
    // Restored before the result is tested, so that a failed selection also leaves the current
    // session as it was.
    m_currentSessionId = keptSession;
    if (selected != ScpModel::SCP_OK)
        return selected;

    if (parts.size() == 2) {
        const QString text = parts.at(1);
        ADSSessionUpdatePayload payload;
        // Only the session's own properties: no animal goes with them.
        payload.m_includeAnimalSessionData = false;
        // The merge address below carries no identifier, so this element is what tells which
        // session to change.
        payload.updateValue(kUploadTagInternalId, QString::number(id));
        switch (variant) {
        case FPNA:
            payload.updateValue(kUploadTagName, text);
            break;
        case FPDA: {
            const QDateTime date = InterOpUtils::getDateFromAnyFormats(text, regionalSettings);
            // An invalid date returns before the request, so the session keeps its stored date.
            if (!date.isValid())
                return ScpModel::SCP_NOT_POSSIBLE;
            payload.updateValue(kUploadTagStartDate, date.date().toString(Qt::ISODate));
            break;
        }
        case FPST: {
            // "0930" is sent as "09:30:00"; "2510" is no valid time and is refused before the
            // request.
            const QTime time = QTime::fromString(text, kUploadLineTimeFormat);
            if (!time.isValid())
                return ScpModel::SCP_NOT_POSSIBLE;
            payload.updateValue(kUploadTagStartTime, time.toString(QStringLiteral("HH:mm:ss")));
            break;
        }
        case FPNR:
            // The number of records cannot be written: only the identifier goes.
            break;
        }
        const QDomDocument answer = requestDocument(RequestMethod::Post, QStringLiteral("/merge/sessions"),
                                                    payload.asXML().toUtf8(), "StatefulSCPHandler::_FPXXHandler",
                                                    nullptr);
        // Text that is missing or not a number converts to 0 and is reported as not possible.
        if (adsPath(answer, {kUploadTagSessionsResponse, kUploadTagResponseSummary, kUploadTagNumberSucceeded})
                .text()
                .toInt()
            != 1)
            return ScpModel::SCP_NOT_POSSIBLE;
        reply = QString();
        return ScpModel::SCP_OK;
    }

    const QDomDocument document
        = getDocument(QStringLiteral("/sessions/%1?count=yes").arg(id), "StatefulSCPHandler::_FPXXHandler");
    // If the answer holds no session, this element is null and its children read as empty text:
    // the command still succeeds, with an empty reply or, for FPNR, "0".
    const QDomElement session = adsPath(document, {kUploadTagSessions}).firstChildElement();
    switch (variant) {
    case FPNA:
        reply = session.firstChildElement(kUploadTagName).text();
        break;
    case FPNR: {
        const QDomElement animals = session.firstChildElement(kUploadTagAnimals);
        reply = animals.isNull() ? QStringLiteral("0") : animals.attribute(kUploadAttrCount);
        break;
    }
    case FPDA: {
        const QString text = session.firstChildElement(kUploadTagStartDate).text();
        // The stored ISO date is shown in the user's own date format; without a start date the
        // reply stays empty.
        if (!text.isEmpty())
            reply = QDateTime::fromString(text, Qt::ISODate).date().toString(regionalSettings->customDateFormat());
        break;
    }
    case FPST: {
        // The session documents carry the start as one date and time in
        // "ads:startDate"; a separate "ads:startTime" is read when present.
        QString text = session.firstChildElement(kUploadTagStartTime).text();
        if (text.isEmpty())
            text = session.firstChildElement(kUploadTagStartDate).text();
        if (text.isEmpty())
            break;
        // "2024-03-05T09:30:00" is read as a date and time and replies "0930". A bare "09:30:00"
        // fails that reading and is read as a time instead. If both fail, the invalid time formats
        // to an empty reply.
        QTime time = QDateTime::fromString(text, Qt::ISODate).time();
        if (!time.isValid())
            time = QTime::fromString(text, Qt::ISODate);
        reply = time.toString(kUploadLineTimeFormat);
        break;
    }
    }
    return ScpModel::SCP_OK;
}
