#include "drafting/recalculatedraftcontextaction.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "abstractfeature/fieldvaluemodel.h"
#include "contextaction/actionobject.h"
#include "customwidgets/progressdialog.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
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
#include "windowwidgets/errorpopup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <memory>

namespace {

// The weighing engine's clock runs on the GUI thread: a long recalculation
// lets the event loop turn at least this often.
constexpr qint64 kRecalcEventTurnMs = 50;
// However quick the work, the progress dialog stays up this long to be read.
constexpr int kRecalcProgressMinimumMs = 2000;

void recalcKeepAlive(QElapsedTimer& sinceTurn)
{
    if (sinceTurn.elapsed() < kRecalcEventTurnMs)
        return;
    QCoreApplication::processEvents();
    sinceTurn.restart();
}

} // namespace

RecalculateDraftContextAction::RecalculateDraftContextAction(qint64 sessionId)
    : AbstractContextAction(OtherOptionCategory, Role::EditProtectedData)
    , m_sessionId(sessionId)
    , m_action(new ActionObject(QCoreApplication::translate("Settings_Drafting", "Recalculate Draft"), this))
{
    if (m_sessionId == -1 && CurrentSessionModel::_instance)
        m_sessionId = CurrentSessionModel::_instance->currentSessionId();
    connect(m_action, &QAction::triggered, this, &RecalculateDraftContextAction::eh_actionTriggered);
}

ActionObject* RecalculateDraftContextAction::actionImpl() const
{
    return isOffered() ? m_action : nullptr;
}

bool RecalculateDraftContextAction::isOffered()
{
    return Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().draftingSetupModel()->isDraftingEnabled();
}

void RecalculateDraftContextAction::eh_actionTriggered()
{
    const QList<QPair<qint64, qint64>> pairs = sessionRecords(m_sessionId);
    // Shown only where there is a screen: a process without widgets (or a
    // unit running without its display) recalculates all the same.
    std::unique_ptr<ProgressDialog> progress;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        progress = std::make_unique<ProgressDialog>(
            QCoreApplication::translate("Settings_Drafting", "Recalculate Draft"),
            QCoreApplication::translate("Settings_Drafting",
                                        "Please wait, recalculating draft direction\nView the \"Recalc Draft\" "
                                        "column for results"),
            2 * pairs.size());
        progress->show(kRecalcProgressMinimumMs);
    }
    ProgressDialog* dialog = progress.get();
    const bool written = recalculateRecords(m_sessionId, pairs, [dialog]() {
        if (dialog)
            dialog->makeProgress();
    });
    progress.reset();
    if (!written) {
        // The operator asked for it: a failure is shown, not only logged.
        ErrorPopup::showIfPossible(QCoreApplication::translate(
            "Settings_Drafting", "The draft could not be recalculated. No result was written."));
        return;
    }
    // The results show as the "Recalc Draft" column.
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts())
            layouts->setFieldVisible(WeightTableModel::kRecalcDraftDirectionColumnName, true);
    }
}

QList<QPair<qint64, qint64>> RecalculateDraftContextAction::sessionRecords(qint64 sessionId)
{
    QList<QPair<qint64, qint64>> pairs;
    if (sessionId < 0)
        return pairs;
    // Read row by row, letting the event loop turn meanwhile: a large
    // session takes longer to read than the weighing engine may wait.
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                      .arg(WeightTableModel::kWeightIdColumnName, WeightTableModel::kAnimalIdColumnName,
                           Database::kWeightTableName, WeightTableModel::kSessionIdColumnName));
    query.addBindValue(sessionId);
    if (!query.exec()) {
        QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::sessionRecords - query failed"
                                     << query.lastError().text();
        return pairs;
    }
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    while (query.next()) {
        pairs.append({query.value(0).toLongLong(), query.value(1).toLongLong()});
        recalcKeepAlive(sinceTurn);
    }
    return pairs;
}

bool RecalculateDraftContextAction::recalculate(qint64 sessionId, const std::function<void()>& step)
{
    return recalculateRecords(sessionId, sessionRecords(sessionId), step);
}

bool RecalculateDraftContextAction::recalculateRecords(qint64 sessionId, const QList<QPair<qint64, qint64>>& pairs,
                                                       const std::function<void()>& step)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    if (!weights || !AnimalTableModel::m_instance || !SessionTableModel::_instance || !Singleton<QuorvelApp>::exists()) {
        QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::recalculate - record tables missing";
        return false;
    }
    const DraftingSetupModel* setup = Singleton<QuorvelApp>::instance().draftingSetupModel();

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
        if (step)
            step();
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
        if (step)
            step();
    }
    if (!transaction.commit()) {
        QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::recalculate - commit failed";
        return false;
    }
    return true;
}
