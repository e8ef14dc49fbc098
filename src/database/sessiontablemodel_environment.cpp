// The session environment snapshot: the drafting configuration, weight
// recording type and weight unit in force while a session was recorded, kept
// as XML in the session row's "sessionenv".
#include "database/sessiontablemodel.h"

#include "database/database.h"
#include "database/preparedstatements.h"
#include "database/sqlutils.h"
#include "database/sqltransaction.h"
#include "logging/debuglogger.h"
#include "misc/buildinfo.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QDomDocument>
#include <QHash>
#include <QPair>
#include <QSqlQuery>
#include <QTextStream>

// --- Session environment ----------------------------------------------------

namespace {
const QString kEnvironmentRoot = QStringLiteral("Settings");
const QString kVersionKey = QStringLiteral("version");
// The unit of the session's weights: "kg" or "lb".
const QString kWeightUnitsKey = QStringLiteral("weightUnits");
constexpr int kEnvironmentIndent = 1;

// The child elements of a stored snapshot's root, each as text under its
// element name; a later element of a name replaces an earlier one.
QMap<QString, QString> storedEnvironmentParts(const QString& stored)
{
    QMap<QString, QString> parts;
    QDomDocument document;
    if (stored.isEmpty() || !document.setContent(stored))
        return parts;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName().isEmpty())
            continue;
        QString text;
        QTextStream stream(&text);
        element.save(stream, kEnvironmentIndent);
        stream.flush();
        parts.insert(element.tagName(), text);
    }
    return parts;
}

// The session's stored environment snapshot, as the session table holds it.
QString storedSessionEnvironment(qint64 sessionId)
{
    // Kept prepared: every new record and every gain worked out reads it.
    static const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(SessionTableModel::kSessionEnvColumnName, Database::kSessionTableName,
                                              SessionTableModel::kSessionIdColumnName);
    QSqlQuery* query = PreparedStatements::get("SessionTableModel::storedSessionEnvironment", statement);
    if (!query)
        return QString();
    query->bindValue(0, sessionId);
    return SqlUtils::execSqlScalarStringQuery(*query);
}

// A session's unit as its stored snapshot gives it (-1: none), read again
// only when the snapshot's text is not the one it was read from: the gains
// ask it for every change and slice, and parsing the snapshot cost more than
// working out a record.
int storedEnvironmentWeightUnits(qint64 sessionId, const QString& stored)
{
    constexpr int kUnitsRemembered = 64;
    static QHash<qint64, QPair<QString, int>> read;
    const auto known = read.constFind(sessionId);
    if (known != read.cend() && known.value().first == stored)
        return known.value().second;
    int units = -1;
    QDomDocument document;
    if (!stored.isEmpty() && document.setContent(stored)) {
        const QDomElement element = document.documentElement().lastChildElement(kWeightUnitsKey);
        units::weight::WeightUnits parsed = units::weight::Kilograms;
        if (!element.isNull() && RegionalSettingsModel::fromString(element.text().trimmed(), parsed))
            units = int(parsed);
    }
    if (read.size() >= kUnitsRemembered)
        read.clear();
    read.insert(sessionId, qMakePair(stored, units));
    return units;
}
} // namespace

QString SessionTableModel::buildSessonEnvironment(qint64 sessionId, const QMap<QString, QVariant>& newParts)
{
    QMap<QString, QString> parts =
        storedEnvironmentParts(sessionId != -1 ? storedSessionEnvironment(sessionId) : QString());
    for (auto it = newParts.cbegin(); it != newParts.cend(); ++it)
        parts.insert(it.key(), it.value().toString());
    parts.insert(kVersionKey, QStringLiteral("<version>%1</version>").arg(BuildInfo::fullVersion()));

    QDomDocument document;
    QDomElement root = document.createElement(kEnvironmentRoot);
    document.appendChild(root);
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        // A part that is not XML is left out.
        QDomDocument part;
        if (part.setContent(it.value()))
            root.appendChild(document.importNode(part.documentElement(), true));
    }
    return document.toString(kEnvironmentIndent);
}

void SessionTableModel::updateSessonEnvironment(qint64 sessionId)
{
    if (!Singleton<QuorvelApp>::exists()) {
        QLOG(Log::Error | Log::Db) << "SessionTableModel::updateSessonEnvironment - no application object";
        return;
    }
    DraftingSetupModel* drafting = Singleton<QuorvelApp>::instance().draftingSetupModel();
    updateEnvironmentPart(sessionId, drafting->rootNode(), drafting->toXML(),
                          "SessionTableModel::updateSessonEnvironment(): failed to set env value: sessionID=");
}

void SessionTableModel::updateSessonEnvironmentWightWeightRecordingType(qint64 sessionId)
{
    if (!Singleton<QuorvelApp>::exists()) {
        QLOG(Log::Error | Log::Db)
            << "SessionTableModel::updateSessonEnvironmentWightWeightRecordingType - no application object";
        return;
    }
    const RecordingSetupModel* recording = Singleton<QuorvelApp>::instance().recordingSetupModel();
    updateEnvironmentPart(
        sessionId, recording->rootNode(), recording->toXML(),
        "SessionTableModel::updateSessonEnvironmentWightWeightRecordingType(): failed to set env value: sessionID=");
}

void SessionTableModel::updateEnvironmentPart(qint64 sessionId, const QString& key, const QString& xml,
                                              const char* failureText)
{
    // Each new record sets the recording part again, mostly to what it was:
    // while the session's stored snapshot is still the one last written for
    // the same part, building it again would give it again.
    EnvironmentWritten& last = m_environmentWritten;
    if (last.session == sessionId && last.key == key && last.xml == xml
        && storedSessionEnvironment(sessionId) == last.environment)
        return;
    const QString environment = buildSessonEnvironment(sessionId, {{key, xml}});
    if (!updateSessionRow(sessionId, AVMap{{kSessionEnvColumnName, environment}})) {
        QLOG(Log::Error | Log::Db) << failureText << sessionId << environment;
        last = EnvironmentWritten();
        return;
    }
    last = EnvironmentWritten{sessionId, key, xml, environment};
}

// --- The unit of the session's weights --------------------------------------

bool SessionTableModel::storedSessionWeightUnits(qint64 sessionId, units::weight::WeightUnits* units)
{
    const int read = storedEnvironmentWeightUnits(sessionId, storedSessionEnvironment(sessionId));
    if (read < 0)
        return false;
    if (units)
        *units = units::weight::WeightUnits(read);
    return true;
}

units::weight::WeightUnits SessionTableModel::sessionWeightUnits(qint64 sessionId)
{
    units::weight::WeightUnits units = units::weight::Kilograms;
    if (storedSessionWeightUnits(sessionId, &units))
        return units;
    if (Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().regionalSettingsModel())
        return Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits();
    return units;
}

QString SessionTableModel::sessionWeightUnitsStr(qint64 sessionId)
{
    return units::weight::unitsLabel(sessionWeightUnits(sessionId));
}

bool SessionTableModel::setSessionWeightUnits(qint64 sessionId, units::weight::WeightUnits units)
{
    const QString xml = QStringLiteral("<%1>%2</%1>").arg(kWeightUnitsKey, RegionalSettingsModel::toString(units));
    const QString environment = buildSessonEnvironment(sessionId, {{kWeightUnitsKey, xml}});
    if (updateSessionRow(sessionId, AVMap{{kSessionEnvColumnName, environment}}))
        return true;
    QLOG(Log::Error | Log::Db) << "SessionTableModel::setSessionWeightUnits - cannot store the unit of session"
                               << sessionId;
    return false;
}

bool SessionTableModel::stampSessionsWithoutWeightUnits(units::weight::WeightUnits units)
{
    // The element's text is matched by a bound pattern; a snapshot that only
    // mentions it elsewhere is read properly below.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NULL OR %3 NOT LIKE ?")
                                  .arg(kSessionIdColumnName, Database::kSessionTableName, kSessionEnvColumnName);
    bool ok = false;
    const QList<QVariant> ids = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(statement, QStringLiteral("%<%1>%").arg(kWeightUnitsKey)), &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionTableModel::stampSessionsWithoutWeightUnits - cannot read the sessions";
        return false;
    }
    // One commit for all of them, and none of them stamped if any fails: a
    // unit change must not leave some old sessions read in the new unit.
    SqlTransaction transaction;
    bool all = true;
    for (const QVariant& id : ids) {
        if (!storedSessionWeightUnits(id.toLongLong(), nullptr))
            all = setSessionWeightUnits(id.toLongLong(), units) && all;
    }
    if (!all) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}
