#include "drafting/recalculatedraftcontextaction.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "abstractfeature/fieldvaluemodel.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/weighttablemodel.h"
#include "drafting/historicalliveweightmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "quorvelapp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPair>
#include <QVector>

namespace {

// The weighing engine's clock runs on the GUI thread: a long recalculation
// lets the event loop turn at least this often.
constexpr qint64 kRecalcEventTurnMs = 50;

void recalcKeepAlive(QElapsedTimer& sinceTurn)
{
    if (sinceTurn.elapsed() < kRecalcEventTurnMs)
        return;
    QCoreApplication::processEvents();
    sinceTurn.restart();
}

} // namespace

RecalculateDraftContextAction::RecalculateDraftContextAction(qint64 sessionId, QObject* parent)
    : QObject(parent)
    , m_sessionId(sessionId)
{
    if (m_sessionId == -1 && CurrentSessionModel::_instance)
        m_sessionId = CurrentSessionModel::_instance->currentSessionId();
}

bool RecalculateDraftContextAction::isOffered()
{
    return Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().draftingSetupModel()->isDraftingEnabled();
}

void RecalculateDraftContextAction::eh_actionTriggered()
{
    if (!recalculate(m_sessionId))
        return;
    // The results show as the "Recalc Draft" column.
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts())
            layouts->setFieldVisible(WeightTableModel::kRecalcDraftDirectionColumnName, true);
    }
}

bool RecalculateDraftContextAction::recalculate(qint64 sessionId)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    if (!weights || !AnimalTableModel::m_instance || !SessionTableModel::_instance || !Singleton<QuorvelApp>::exists()) {
        QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::recalculate - record tables missing";
        return false;
    }
    const DraftingSetupModel* setup = Singleton<QuorvelApp>::instance().draftingSetupModel();
    const QList<QPair<qint64, qint64>> pairs = weights->weightIdAnimalIdPairsForSession(sessionId);

    // The rules see each stored record: its weight, and its calculated
    // values as stored in its columns, not the live features of whatever
    // animal is on the platform now.
    HistoricalLiveWeightModel historical(weights);
    AbstractFeatureMapper storedColumnsOnly(nullptr);
    FieldValueModel values(nullptr, &historical, &storedColumnsOnly, AnimalTableModel::m_instance, weights,
                           SessionTableModel::_instance);
    QVector<QPair<qint64, QString>> results;
    results.reserve(pairs.size());
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    for (const QPair<qint64, qint64>& pair : pairs) {
        recalcKeepAlive(sinceTurn);
        historical.setWeightId(pair.first);
        results.append({pair.first, setup->draftingRules().draftDirection(&values, &historical, nullptr, pair.second,
                                                                          pair.first, sessionId)});
    }

    SqlTransaction transaction;
    for (const QPair<qint64, QString>& result : qAsConst(results)) {
        recalcKeepAlive(sinceTurn);
        if (!weights->updateOneField(result.first, WeightTableModel::kRecalcDraftDirectionColumnName, result.second)) {
            QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::recalculate - write failed for record"
                                         << result.first << "; nothing written";
            transaction.rollback();
            return false;
        }
    }
    if (!transaction.commit()) {
        QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::recalculate - commit failed";
        return false;
    }
    return true;
}
