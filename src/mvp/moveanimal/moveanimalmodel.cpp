#include "mvp/moveanimal/moveanimalmodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlslicedwork.h"
#include "database/weighttablemodel.h"
#include "drugs/treatment.h"
#include "drugs/treatmentmanager.h"
#include "logging/debuglogger.h"
#include "quorvelapp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>

MoveAnimalModel::MoveAnimalModel(QObject* parent)
    : QObject(parent)
{
}

MoveAnimalModel::~MoveAnimalModel() = default;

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
        if (it.value().toString().isEmpty()) {
            parts << QStringLiteral("(%1 = ? OR %1 IS NULL)").arg(column);
        } else {
            parts << QStringLiteral("%1 = ?").arg(column);
        }
        values << it.value();
    }
    parts << QStringLiteral("%1.%2 = ?").arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName);
    values << m_sourceSessionId;
    m_weightIds = weights->primaryKeysMatchingConditionJoinAnimals(parts.join(QStringLiteral(" AND ")), values);
}

QString MoveAnimalModel::generateSummaryString() const
{
    const QString source =
        SessionTableModel::_instance ? SessionTableModel::_instance->getSessionName(m_sourceSessionId) : QString();
    return QStringLiteral("Total %1 record(s) from \"%2\"").arg(m_weightIds.size()).arg(source);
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
    const QString note = QCoreApplication::translate("SessionScreen", "Moved from \"%1\"")
                             .arg(sessions->getSessionName(m_sourceSessionId));
    QLOG(Log::Info | Log::Db) << QStringLiteral("MoveAnimalModel::moveAnimalRequest - %1 records %2 [%3] to [%4]")
                                     .arg(m_weightIds.size())
                                     .arg(note)
                                     .arg(m_sourceSessionId)
                                     .arg(m_targetSessionId);

    // The group goes in parts of a few statements each, and the parts in
    // slices that each commit, with the event loop turning between slices
    // (never inside a transaction), so that the weighing ticks, serial
    // commands and the progress bar are served while a large group moves.
    // A part that fails leaves none of its records moved; the slices
    // committed before it stay.
    const QList<qint64> ids = m_weightIds;
    const QString movedTable = QStringLiteral("temp.") + WeightTableModel::kMovedRecordsTable;
    SqlSlicedWork slices(QStringLiteral("MoveAnimalModel::moveAnimalRequest"));
    const int total = ids.size();
    int moved = 0;
    int partSize = kFirstPartRecords;
    emit moveProgressed(0, total);
    while (moved < total) {
        slices.begin();
        const QList<qint64> part = ids.mid(moved, partSize);
        QElapsedTimer partClock;
        partClock.start();
        const bool ok = slices.runUnit([&]() {
            return weights->moveRecordsToSession(part, m_targetSessionId, note,
                                                 [&](const QHash<qint64, qint64>& newIds) {
                                                     // The treatments follow before their records go.
                                                     return treatments->moveTreatmentsOfRecords(newIds, movedTable,
                                                                                                m_targetSessionId);
                                                 });
        });
        if (!ok) {
            QLOG(Log::Warning | Log::Db) << "MoveAnimalModel::moveAnimalRequest - failed after" << moved << "of"
                                         << total << "records";
            slices.commit();
            return false;
        }
        moved += part.size();
        // A part takes about a quarter of a slice, whatever the speed of
        // the processor and the disk.
        const double msPerRecord = std::max<double>(0.01, double(partClock.nsecsElapsed()) / 1e6 / part.size());
        partSize = int(std::clamp<double>(SqlSlicedWork::kSqlSliceMs / 4.0 / msPerRecord, 1, kLargestPartRecords));
        if (slices.isSliceUsedUp() || moved == total) {
            if (!slices.commit())
                return false;
            emit moveProgressed(moved, total);
            if (moved < total)
                slices.turnLoop();
        }
    }
    return slices.commit();
}

void MoveAnimalModel::updateSessionStartDate()
{
    SessionTableModel* sessions = SessionTableModel::_instance;
    if (!sessions || m_targetSessionId < 0)
        return;
    // Session dates are Unix times; the new session takes the source's.
    const AVMap start{
        {SessionTableModel::kSessionStartDateColumnName,
         sessions->getOneField(m_sourceSessionId, SessionTableModel::kSessionStartDateColumnName)},
        {SessionTableModel::kSessionStartTimeColumnName,
         sessions->getOneField(m_sourceSessionId, SessionTableModel::kSessionStartTimeColumnName)}};
    if (!sessions->updateSessionRow(m_targetSessionId, start))
        QLOG(Log::Warning | Log::Db) << "MoveAnimalModel::updateSessionStartDate - not written" << m_targetSessionId;
}
