#include "drafting/recalculatedraftcontextaction.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "abstractfeature/fieldvaluemodel.h"
#include "contextaction/actionobject.h"
#include "customwidgets/progressdialog.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlslicedwork.h"
#include "database/weighttablemodel.h"
#include "drafting/historicalliveweightmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/errorpopup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>
#include <memory>

namespace {

// However quick the work, the progress dialog stays up this long to be read.
constexpr int kRecalcProgressMinimumMs = 2000;
// The record ids one read statement covers. Each statement is finished
// before the event loop turns: a read left open would keep its transaction
// open, and a weight recorded meanwhile would wait in it uncommitted.
constexpr qint64 kRecalcReadIdsPerStatement = 4096;

// The results column as the unit names it now: its label is translated with
// the language and can be renamed, so the messages never quote a fixed name.
QString recalcDraftColumnLabel()
{
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager()) {
            if (const FieldPtr field = fields->getField(WeightTableModel::kRecalcDraftDirectionColumnName, false))
                return field->longLabel();
        }
    }
    // Without the application's fields (a process without the program's
    // objects), the column's built-in label.
    return QStringLiteral("Recalc Draft");
}

// Ends a slice whose time is used up and lets the event loop turn; false
// when the slice could not be committed.
bool recalcEndSliceIfUsedUp(SqlSlicedWork& slices)
{
    if (!slices.isSliceUsedUp())
        return true;
    const bool committed = slices.commit();
    slices.turnLoop();
    return committed;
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
    QList<QPair<qint64, qint64>> pairs;
    if (!sessionRecords(m_sessionId, &pairs)) {
        ErrorPopup::showIfPossible(QCoreApplication::translate(
            "Settings_Drafting", "The draft could not be recalculated. No result was written."));
        return;
    }
    // Shown only where there is a screen: a process without widgets (or a
    // unit running without its display) recalculates all the same.
    std::unique_ptr<ProgressDialog> progress;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        progress = std::make_unique<ProgressDialog>(
            QCoreApplication::translate("Settings_Drafting", "Recalculate Draft"),
            QCoreApplication::translate("Settings_Drafting",
                                        "Please wait, recalculating draft direction\nView the \"%1\" column for "
                                        "results")
                .arg(recalcDraftColumnLabel()),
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
        ErrorPopup::showIfPossible(
            QCoreApplication::translate("Settings_Drafting",
                                        "The draft could not be recalculated for every record. The \"%1\" column "
                                        "is not complete.")
                .arg(recalcDraftColumnLabel()));
        return;
    }
    // The screens that follow (the statistics grouped by the new column) show
    // the session just recalculated, not one the operator looked at before.
    if (SessionTableModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(m_sessionId);
    // The results show as the "Recalc Draft" column.
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts())
            layouts->setFieldVisible(WeightTableModel::kRecalcDraftDirectionColumnName, true);
    }
}

bool RecalculateDraftContextAction::sessionRecords(qint64 sessionId, QList<QPair<qint64, qint64>>* pairs)
{
    pairs->clear();
    if (sessionId < 0)
        return true;
    // Read window by window of record ids, the loop turning between slices:
    // a large session takes longer to read than the weighing engine may wait.
    SqlSlicedWork slices(QStringLiteral("RecalculateDraftContextAction::sessionRecords"));
    slices.begin();
    const QString table = Database::kWeightTableName;
    const QString key = WeightTableModel::kWeightIdColumnName;
    const QString session = WeightTableModel::kSessionIdColumnName;
    QSqlQuery bounds;
    bounds.setForwardOnly(true);
    bool read = bounds.prepare(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2 WHERE %3 = ?").arg(key, table, session));
    if (read) {
        bounds.addBindValue(sessionId);
        read = bounds.exec() && bounds.next();
    }
    if (!read) {
        QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::sessionRecords - no bounds"
                                     << bounds.lastError().text();
        return false;
    }
    if (bounds.value(0).isNull())
        return true;
    const qint64 lowest = bounds.value(0).toLongLong();
    const qint64 highest = bounds.value(1).toLongLong();
    bounds.finish();

    // The window walks the table by its key: the session index is ordered
    // by weight, not by record.
    QSqlQuery window;
    window.setForwardOnly(true);
    if (!window.prepare(QStringLiteral("SELECT %1, %2 FROM %3 NOT INDEXED WHERE %4 = ? AND %1 BETWEEN ? AND ? "
                                       "ORDER BY %1")
                            .arg(key, WeightTableModel::kAnimalIdColumnName, table, session))) {
        QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::sessionRecords - not prepared"
                                     << window.lastError().text();
        return false;
    }
    for (qint64 low = lowest; low <= highest; low += kRecalcReadIdsPerStatement) {
        slices.begin();
        window.addBindValue(sessionId);
        window.addBindValue(low);
        window.addBindValue(std::min(highest, low + kRecalcReadIdsPerStatement - 1));
        if (!window.exec()) {
            QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::sessionRecords - query failed"
                                         << window.lastError().text();
            return false;
        }
        // A record without an animal gives 0, as the rules have always seen it.
        while (window.next())
            pairs->append({window.value(0).toLongLong(), window.value(1).toLongLong()});
        window.finish();
        recalcEndSliceIfUsedUp(slices);
    }
    return true;
}

bool RecalculateDraftContextAction::recalculate(qint64 sessionId, const std::function<void()>& step)
{
    QList<QPair<qint64, qint64>> pairs;
    return sessionRecords(sessionId, &pairs) && recalculateRecords(sessionId, pairs, step);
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
    // Both passes run in slices, each in a transaction of its own that is
    // committed before the event loop turns.
    SqlSlicedWork slices(QStringLiteral("RecalculateDraftContextAction::recalculate"));
    QVector<QPair<qint64, QString>> results;
    results.reserve(pairs.size());
    for (const QPair<qint64, qint64>& pair : pairs) {
        slices.begin();
        historical.setWeightId(pair.first);
        results.append({pair.first, setup->draftingRules().draftDirection(&values, &historical, nullptr, pair.second,
                                                                          pair.first, sessionId)});
        if (step)
            step();
        recalcEndSliceIfUsedUp(slices);
    }
    slices.commit();

    WeightTableModel::ColumnWriter writer(weights, WeightTableModel::kRecalcDraftDirectionColumnName);
    for (const QPair<qint64, QString>& result : qAsConst(results)) {
        slices.begin();
        if (!writer.write(result.first, result.second)) {
            QLOG(Log::Error | Log::Data) << "RecalculateDraftContextAction::recalculate - write failed for record"
                                         << result.first << "; the results before it stay, no more are written";
            slices.commit();
            return false;
        }
        if (step)
            step();
        if (!recalcEndSliceIfUsedUp(slices))
            return false;
    }
    return slices.commit();
}
