#include "mvp/moveanimal/moveanimalmodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlslicedwork.h"
#include "database/weighttablemodel.h"
#include "drugs/treatment.h"
#include "drugs/treatmentmanager.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsview.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>

int MoveAnimalModel::s_groupMs = MoveAnimalModel::kGroupMs;

MoveAnimalModel::MoveAnimalModel(QObject* parent)
    : QObject(parent)
{
}

MoveAnimalModel::~MoveAnimalModel() = default;

int MoveAnimalModel::setGroupMs(int groupMs)
{
    const int previous = s_groupMs;
    s_groupMs = std::max(0, groupMs);
    return previous;
}

int MoveAnimalModel::nextGroupSize(int lastSize, qint64 lastNs)
{
    if (s_groupMs <= 0)
        return kRecordsPerUnit;
    if (lastSize <= 0)
        return kFirstGroupRecords;
    if (lastNs <= 0)
        return kRecordsPerUnit;
    // No fewer than the first group's records: a group held up by something
    // else (the loop's other work, a busy disk) would otherwise make the
    // rest go a record a group, each with the group's own statements.
    const qint64 fitting = qint64(s_groupMs) * 1000000 * lastSize / lastNs;
    return int(std::clamp<qint64>(fitting, kFirstGroupRecords, kRecordsPerUnit));
}

MoveAnimalModel* MoveAnimalModel::instance()
{
    static QPointer<MoveAnimalModel> model;
    if (!model)
        model = new MoveAnimalModel(QCoreApplication::instance());
    return model;
}

void MoveAnimalModel::setConditons(const QMap<QString, QVariant>& conditions)
{
    m_conditions = conditions;
    if (!conditions.isEmpty())
        workoutWeightIdList();
}

bool MoveAnimalModel::isDateColumn(const QString& column)
{
    if (!Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().fieldManager())
        return false;
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getField(column, false);
    return field && field->type() == FieldType::Date;
}

void MoveAnimalModel::workoutWeightIdList()
{
    m_weightIds.clear();
    WeightTableModel* weights = WeightTableModel::_instance;
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (!weights)
        return;
    // Each column is one of the two tables' own; its value is bound, and an
    // empty value also matches a missing one.
    QStringList parts;
    QList<QVariant> values;
    for (auto it = m_conditions.cbegin(); it != m_conditions.cend(); ++it) {
        QString table;
        if (weights->isValidColumnName(it.key()))
            table = Database::kWeightTableName;
        else if (animals && animals->isValidColumnName(it.key()))
            table = Database::kAnimalTableName;
        if (table.isEmpty()) {
            QLOG(Log::Warning | Log::Db) << "MoveAnimalModel::workoutWeightIdList - no such column, nothing selected"
                                         << it.key();
            return;
        }
        const QString column = QStringLiteral("%1.%2").arg(table, it.key());
        // A date group holds the records of a local calendar day, whatever
        // time of it is stored and however the group gives the day.
        const QDate day = isDateColumn(it.key()) ? sessionstatisticsview::groupDay(it.key(), it.value()) : QDate();
        if (day.isValid()) {
            parts << QStringLiteral("date(%1, 'unixepoch', 'localtime') = ?").arg(column);
            values << day.toString(Qt::ISODate);
            continue;
        }
        if (it.value().toString().isEmpty()) {
            parts << QStringLiteral("(%1 = ? OR %1 IS NULL)").arg(column);
        } else {
            parts << QStringLiteral("%1 = ?").arg(column);
        }
        values << it.value();
    }
    parts << QStringLiteral("%1.%2 = ?").arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName);
    values << m_sourceSessionId;
    const QString condition = parts.join(QStringLiteral(" AND "));
    // One record by its id is one lookup.
    if (m_conditions.contains(WeightTableModel::kWeightIdColumnName)) {
        m_weightIds = weights->primaryKeysMatchingConditionJoinAnimals(condition, values);
        return;
    }
    // A group is read in windows of record ids over the session's span, in
    // slices of time with the loop turning (user input held back) between
    // them: on the unit one statement over a large session held the loop for
    // over half a second as the screen opened.
    qint64 lowest = 0;
    qint64 highest = -1;
    if (!weights->sessionRecordIdSpan(m_sourceSessionId, &lowest, &highest))
        return;
    SqlSlicedWork slices(QStringLiteral("MoveAnimalModel::workoutWeightIdList"));
    slices.turnLoop();
    QList<qint64> ids;
    for (qint64 from = lowest; from <= highest; from += kSelectIdsPerStatement) {
        slices.begin();
        bool ok = false;
        ids << weights->primaryKeysMatchingConditionJoinAnimalsInWindow(
            condition, values, from, std::min(highest, from + kSelectIdsPerStatement - 1), &ok);
        if (!ok) {
            QLOG(Log::Warning | Log::Db) << "MoveAnimalModel::workoutWeightIdList - not read, nothing selected";
            return;
        }
        if (slices.isSliceUsedUp()) {
            slices.commit();
            slices.turnLoop();
        }
    }
    slices.commit();
    m_weightIds = ids;
}

QString MoveAnimalModel::generateSummaryString() const
{
    const QString source =
        SessionTableModel::_instance ? SessionTableModel::_instance->getSessionName(m_sourceSessionId) : QString();
    return QStringLiteral("Total %1 record(s) from \"%2\"").arg(m_weightIds.size()).arg(source);
}

QString MoveAnimalModel::unitsRefusal() const
{
    // A new session takes the unit in force (a target chosen earlier may
    // still be kept until the new session is made).
    if (m_mode == MoveToNewSession) {
        if (!Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().regionalSettingsModel())
            return QString();
        return unitsRefusalInto(Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits());
    }
    if (m_targetSessionId < 0)
        return QString();
    return unitsRefusalInto(SessionTableModel::sessionWeightUnits(m_targetSessionId));
}

QString MoveAnimalModel::unitsRefusalInto(units::weight::WeightUnits target) const
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions || m_sourceSessionId < 0)
        return QString();
    const units::weight::WeightUnits source = SessionTableModel::sessionWeightUnits(m_sourceSessionId);
    if (source == target)
        return QString();
    const auto label = units::weight::unitsLabel;
    return QCoreApplication::translate("SessionScreen",
                                       "Not moved: session \"%1\" holds weights in %2, the session to move to in %3",
                                       "Popup")
        .arg(sessions->getSessionName(m_sourceSessionId), label(source), label(target));
}

bool MoveAnimalModel::moveAnimalRequest()
{
    WeightTableModel* weights = WeightTableModel::_instance;
    SessionTableModel* sessions = SessionTableModel::_instance;
    TreatmentManager* treatments =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().treatmentManager() : nullptr;
    if (m_weightIds.isEmpty() || !weights || !sessions || !treatments || m_targetSessionId < 0) {
        QLOG(Log::Warning | Log::Db) << "MoveAnimalModel::moveAnimalRequest - nothing to move or no target";
        return false;
    }
    // A target deleted since it was chosen (the model keeps it between uses)
    // takes nothing: its records would belong to no session.
    if (!sessions->hasSession(m_targetSessionId)) {
        QLOG(Log::Error | Log::Db) << "MoveAnimalModel::moveAnimalRequest - the target session" << m_targetSessionId
                                   << "does not exist, nothing moved";
        return false;
    }
    // A weight keeps its number when it moves: into a session of another
    // unit it would be relabelled, not converted.
    const QString refusal = unitsRefusalInto(SessionTableModel::sessionWeightUnits(m_targetSessionId));
    if (!refusal.isEmpty()) {
        QLOG(Log::Warning | Log::Db) << "MoveAnimalModel::moveAnimalRequest - refused," << refusal;
        return false;
    }
    if (!weights->canTakeMovedRecords())
        return false;
    // On a full unit that count of the record table is a long step of its
    // own: the loop turns before the first group joins it.
    SqlSlicedWork slices(QStringLiteral("MoveAnimalModel::moveAnimalRequest"));
    slices.turnLoop();
    const QString note = QCoreApplication::translate("SessionScreen", "Moved from \"%1\"")
                             .arg(sessions->getSessionName(m_sourceSessionId));
    QLOG(Log::Info | Log::Db) << QStringLiteral("MoveAnimalModel::moveAnimalRequest - %1 records %2 [%3] to [%4]")
                                     .arg(m_weightIds.size())
                                     .arg(note)
                                     .arg(m_sourceSessionId)
                                     .arg(m_targetSessionId);

    // A few statements for each group, not several per record; each slice
    // commits before the loop turns. A group moves whole or not at all: a
    // group that fails undoes its slice, groups before it included, when the
    // slice is a transaction of its own. A savepoint around each group would
    // do that for the group alone, but SQLite keeps the undo copy of a
    // savepoint's pages in memory only up to 64 KiB: beyond it every later
    // statement of the slice wrote each page it changed to a temporary file,
    // about a third of the move's time.
    const QString movedTable = QStringLiteral("temp.") + WeightTableModel::kMovedRecordsTable;
    const int total = m_weightIds.size();
    int moved = 0;
    int committed = 0;
    bool ok = true;
    bool turned = false;
    // The group's size follows the time the last group took, so that a
    // group does not outlast the slice it ends.
    int groupSize = nextGroupSize(0, 0);
    QElapsedTimer groupClock;
    for (int first = 0; ok && first < total;) {
        const QList<qint64> group = m_weightIds.mid(first, groupSize);
        slices.begin();
        // Whatever ran while the loop turned may have deleted the target,
        // or given an empty target the other unit.
        if (turned && !sessions->hasSession(m_targetSessionId)) {
            QLOG(Log::Error | Log::Db) << "MoveAnimalModel::moveAnimalRequest - the target session"
                                       << m_targetSessionId << "was deleted meanwhile, the rest not moved";
            ok = false;
            break;
        }
        if (turned && !unitsRefusalInto(SessionTableModel::sessionWeightUnits(m_targetSessionId)).isEmpty()) {
            QLOG(Log::Error | Log::Db) << "MoveAnimalModel::moveAnimalRequest - the target session"
                                       << m_targetSessionId << "changed its weight unit meanwhile, the rest not moved";
            ok = false;
            break;
        }
        turned = false;
        const auto moveGroup = [&]() {
            return weights->moveRecordsToSession(group, m_targetSessionId, note,
                                                 [&](const QHash<qint64, qint64>& newIds) {
                                                     // The treatments follow before their records go.
                                                     return treatments->moveTreatmentsOfRecords(
                                                         newIds, movedTable, m_targetSessionId);
                                                 });
        };
        groupClock.start();
        if (slices.ownsTransaction()) {
            ok = moveGroup();
            if (!ok && slices.rollback() && moved > committed) {
                // The sessions hear again what their records now are.
                moved = committed;
                sessions->recordsMoved(m_sourceSessionId, m_targetSessionId);
            }
        } else {
            ok = slices.runUnit(moveGroup);
        }
        if (!ok)
            break;
        sessions->recordsMoved(m_sourceSessionId, m_targetSessionId);
        const int done = group.size();
        groupSize = nextGroupSize(done, groupClock.nsecsElapsed());
        moved += done;
        first += done;
        emit progressed(moved, total);
        if (slices.isSliceUsedUp()) {
            // A slice not committed is undone whole.
            ok = slices.commit();
            if (ok)
                committed = moved;
            else
                moved = committed;
            slices.turnLoop();
            turned = true;
        }
    }
    if (slices.commit()) {
        committed = moved;
    } else {
        moved = committed;
        ok = false;
    }
    if (!ok)
        QLOG(Log::Warning | Log::Db) << QStringLiteral("MoveAnimalModel::moveAnimalRequest - failed, %1 of %2 moved")
                                            .arg(moved)
                                            .arg(total);
    return ok;
}

void MoveAnimalModel::updateSessionStartDate()
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions || m_targetSessionId < 0)
        return;
    // Session dates are Unix times; the new session takes the source's. The
    // column reads back as text, which a write would take for an ISO date.
    const QVariant day = sessions->getOneField(m_sourceSessionId, SessionTableModel::kSessionStartDateColumnName);
    bool dated = false;
    const qint64 seconds = day.toLongLong(&dated);
    const AVMap start{
        {SessionTableModel::kSessionStartDateColumnName, dated ? QVariant(seconds) : day},
        {SessionTableModel::kSessionStartTimeColumnName,
         sessions->getOneField(m_sourceSessionId, SessionTableModel::kSessionStartTimeColumnName)}};
    if (!sessions->updateSessionRow(m_targetSessionId, start))
        QLOG(Log::Warning | Log::Db) << "MoveAnimalModel::updateSessionStartDate - not written" << m_targetSessionId;
}
