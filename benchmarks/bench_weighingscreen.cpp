// The weighing screen with a large current session, run by hand:
//   bench_weighingscreen [--size RECORDS] [--runs N] [--smoke] [--marks] [--new-records]
//                        [--keep-database FILE]
// Starts the program's own objects on a scratch simulated board, puts RECORDS
// weight records (default 100000) into the current session, and measures
// F11 to the weighing screen painted as it settles (the last paint of its top
// bar and soft keys, which tell what the screen asks and offers, before they
// stay unchanged for half a second; the first paint, of the kept page as it
// was left, is printed too), a stable weight to the screen painted with it,
// and F1 to the recorded row painted in the session table that the screen
// shows ("Session animals" is put in its layout). Each figure
// is the median of N runs (default 5), in milliseconds, followed by the
// fastest and slowest run. --marks prints when each
// measured step began and ended on the monotonic clock, in seconds, so that a
// profile taken with "perf record -k mono" can be cut to the steps.
// Each run enters the ID of an animal whose record the table shows on screen,
// so that F1 writes that open record and its row is painted again; with
// --new-records existing records are not used, so that F1 adds a record, as
// for an animal not yet weighed, on the table's first row. The first F11 and
// the first F1 are also printed on their own: they carry the work done once a
// start (the screen's fonts are warmed and its pages built ahead before, as
// the program does after its first screen). With
// --keep-database the database is copied to FILE after the runs, or copied
// from FILE (and not filled) when it exists, so that a second run times the
// first F1 after a restart on the same data. Beside each wall time the
// program's CPU time for the step is given (the unit's processor gives it
// 10 ms of a PC's every 100 ms, so what a step costs in periods is what the
// unit makes of it, whatever the machine's load). Run under
// "valgrind --tool=callgrind --collect-atstart=no", each F11 and F1 step is
// counted alone and dumped under its name (F11 to its first paint).

#include "database/database.h"
#include "database/sqlslicedwork.h"
#include "features/sessiongainsworkout.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/telemetrylogger.h"
#include "startup/initialise.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/fontresolution.h"
#include "platform/simulatedboard.h"
#include "startup/quorvelapp.h"
#include "style/fontwarmup.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "topbar/topbarwidget.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"
#include "weighingscreen/recordkeywarmup.h"
#include "windowwidgets/mainwindow.h"
#include "testboard.h"
#include "benchsynctime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_STEP_BEGINS() CALLGRIND_TOGGLE_COLLECT
#define BENCH_STEP_ENDS(name)                                                                                          \
    do {                                                                                                               \
        CALLGRIND_TOGGLE_COLLECT;                                                                                      \
        CALLGRIND_DUMP_STATS_AT(name);                                                                                 \
    } while (false)
#else
#define BENCH_STEP_BEGINS()
#define BENCH_STEP_ENDS(name)
#endif

namespace {

constexpr int kBenchDefaultRuns = 5;
constexpr int kBenchSettleMs = 20000;
// The ticks that time the loop's turns while a session's gains are worked
// out, one at every pass of the loop (a timer of a few milliseconds would
// put two short slices in one gap), and how long that may take at the
// unit's speed.
constexpr int kBenchTickMs = 0;
constexpr int kBenchWorkOutMs = 600000;
// The screen has settled once its top bar and soft keys were not painted
// again for this long.
constexpr int kBenchQuietMs = 500;
constexpr int kBenchCellCode = 2;

int benchCounts(double kg)
{
    return int(std::lround(SimulatedAdcLoadCell::kZeroCounts
                           + kg * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0));
}

WeighScaleFacade* benchScale()
{
    return Singleton<QuorvelApp>::instance().weighScaleFacade();
}

// The engine has identified the virtual cell and taken its zero: a load put
// on before that would become the zero and never read as a weight.
bool benchZeroed()
{
    using namespace WeighScalePortPrivate;
    return CELLID_GoodLoadcellAttached && (!VCELL_Attached || CELLID_CurrentCellCode == VCELL_Code) && ZERO_Ready
        && !ZERO_ManualZeroInProgress;
}

bool benchSettle(double kg)
{
    benchScale()->setVirtualAdcValue(benchCounts(kg), 0);
    return QTest::qWaitFor(
        [kg] {
            if (kg == 0)
                return benchZeroed() && benchScale()->weight() == 0.0;
            return benchScale()->isStable() && std::fabs(benchScale()->weight() - kg) < 1.0;
        },
        kBenchSettleMs);
}

bool benchFill(int records)
{
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"));
    for (int a = 0; a < records; ++a) {
        query.addBindValue(QStringLiteral("B%1").arg(a));
        if (!query.exec())
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, ?, 1700000000, '12:00:00', ?, 1)"));
    for (int r = 0; r < records; ++r) {
        query.addBindValue(r + 1);
        query.addBindValue(session);
        query.addBindValue(100.0 + (r % 400));
        if (!query.exec())
            return false;
    }
    return db.commit();
}

int benchSessionRecords()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = ?"));
    query.addBindValue(CurrentSessionModel::_instance->currentSessionId());
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

double benchMedian(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

QWidget* benchTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// A record table among the screen's visible widgets.
bool benchTableShown(QWidget* window)
{
    const QList<QTableView*> tables = window->findChildren<QTableView*>();
    return std::any_of(tables.cbegin(), tables.cend(),
                       [](const QTableView* table) { return table->isVisible() && table->model()
                                                         && table->model()->rowCount() > 0; });
}

double benchCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double benchMonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The paints the farmer sees: those of the top bar and the soft keys, and
// those of one row of a record table. A paint is stamped (milliseconds and
// program CPU on the step's clocks) when the event loop's pass that made it
// has ended.
class BenchPaintWatch : public QObject
{
public:
    BenchPaintWatch(QWidget* window, const QElapsedTimer* clock)
        : m_topBar(window->findChild<TopBarWidget*>())
        , m_softKeys(window->findChild<SoftKeyMenuWidget*>())
        , m_clock(clock)
    {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(kBenchQuietMs);
        QObject::connect(&m_quiet, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        qApp->installEventFilter(this);
    }
    ~BenchPaintWatch() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the top bar and the soft keys stay unpainted
    // for kBenchQuietMs; the stamp of their last paint since the call
    // ({-1, -1} when none came). firstScreenPaint() then gives their first.
    QPair<double, double> settledScreen(double cpuAt)
    {
        m_screenStamp = {-1, -1};
        m_firstScreenStamp = {-1, -1};
        m_cpuAt = cpuAt;
        m_watchScreen = true;
        m_quiet.start();
        QTimer::singleShot(kBenchSettleMs, &m_loop, &QEventLoop::quit);
        m_loop.exec();
        m_watchScreen = false;
        return m_screenStamp;
    }

    // From now on, paints of the table's row count once `counts` says so.
    void watchRow(QTableView* table, int row, const std::function<bool()>& counts)
    {
        m_rowTable = table;
        m_rowRect = QRect();
        for (int column = 0; column < table->model()->columnCount(); ++column)
            m_rowRect |= table->visualRect(table->model()->index(row, column));
        m_rowCounts = counts;
        m_rowStamp = {-1, -1};
    }
    // Runs the event loop until the watched row was painted (at most
    // kBenchSettleMs); its stamp, {-1, -1} when it was not painted.
    QPair<double, double> rowPainted(double cpuAt)
    {
        m_cpuAt = cpuAt;
        if (m_rowStamp.first < 0) {
            QTimer::singleShot(kBenchSettleMs, &m_loop, &QEventLoop::quit);
            m_waitingForRow = true;
            m_loop.exec();
            m_waitingForRow = false;
        }
        m_rowTable = nullptr;
        return m_rowStamp;
    }
    QPair<double, double> firstScreenPaint() const { return m_firstScreenStamp; }
    // Ends rowPainted() when the row was painted already.
    void rowMayBeDone()
    {
        if (m_rowStamp.first >= 0 && m_waitingForRow)
            m_loop.quit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (m_watchScreen && isScreenPart(watched)) {
            m_quiet.start();
            stampAfterThisPass([this](double ms, double cpu) {
                m_screenStamp = {ms, cpu};
                if (m_firstScreenStamp.first < 0)
                    m_firstScreenStamp = m_screenStamp;
            });
        }
        if (m_rowTable && watched == m_rowTable->viewport() && m_rowCounts && m_rowCounts()
            && static_cast<QPaintEvent*>(event)->region().intersects(m_rowRect) && m_rowStamp.first < 0) {
            stampAfterThisPass([this](double ms, double cpu) {
                m_rowStamp = {ms, cpu};
                rowMayBeDone();
            });
        }
        return false;
    }

private:
    bool isScreenPart(QObject* object) const
    {
        for (; object; object = object->parent()) {
            if (object == m_topBar || object == m_softKeys)
                return true;
        }
        return false;
    }

    void stampAfterThisPass(const std::function<void(double, double)>& stamp)
    {
        QTimer::singleShot(0, this, [this, stamp]() { stamp(m_clock->nsecsElapsed() / 1e6, benchCpuMs() - m_cpuAt); });
    }

    QWidget* m_topBar;
    QWidget* m_softKeys;
    const QElapsedTimer* m_clock;
    QEventLoop m_loop;
    QTimer m_quiet;
    double m_cpuAt = 0;
    bool m_watchScreen = false;
    QPair<double, double> m_screenStamp{-1, -1};
    QPair<double, double> m_firstScreenStamp{-1, -1};
    QTableView* m_rowTable = nullptr;
    QRect m_rowRect;
    std::function<bool()> m_rowCounts;
    QPair<double, double> m_rowStamp{-1, -1};
    bool m_waitingForRow = false;
};

// The visible record table of the screen and the row on it that shows the
// text (an animal's VID), -1 when none does.
QPair<QTableView*, int> benchRowShowing(QWidget* window, const QString& text)
{
    for (QTableView* table : window->findChildren<QTableView*>()) {
        if (!table->isVisible() || !table->model())
            continue;
        const int first = std::max(0, table->rowAt(0));
        const int last = table->rowAt(table->viewport()->height() - 1) < 0 ? table->model()->rowCount() - 1
                                                                            : table->rowAt(table->viewport()->height() - 1);
        for (int row = first; row <= last; ++row) {
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                if (table->model()->index(row, column).data().toString() == text)
                    return {table, row};
            }
        }
    }
    return {nullptr, -1};
}

QTableView* benchShownTable(QWidget* window)
{
    for (QTableView* table : window->findChildren<QTableView*>()) {
        if (table->isVisible() && table->model())
            return table;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    FontResolution::useUnitResolution();
    QApplication app(argc, argv);
    int records = 100000;
    int runs = kBenchDefaultRuns;
    bool marks = false;
    bool newRecords = false;
    QString kept;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            records = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--smoke"))
            records = 100;
        else if (args.at(i) == QLatin1String("--marks"))
            marks = true;
        else if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--new-records"))
            newRecords = true;
        else if (args.at(i) == QLatin1String("--keep-database") && i + 1 < args.size())
            kept = args.at(++i);
    }
    TestBoard board;
    if (!board.isValid() || !SimulatedBoard::prepare())
        return 1;
    const QString databasePath = board.path(QStringLiteral("/mnt/nand/")) + Database::kFileName;
    const bool reused = !kept.isEmpty() && QFile::exists(kept);
    if (reused && !QFile::copy(kept, databasePath)) {
        fprintf(stderr, "bench_weighingscreen: %s not copied\n", qPrintable(kept));
        return 1;
    }
    createT<INamingService>(&app);
    QString reason;
    if (!Database::openConnection(&reason) || Database::examineFile(&reason) != Database::FileState::Usable) {
        fprintf(stderr, "bench_weighingscreen: %s\n", qPrintable(reason));
        return 1;
    }
    auto* parent = new QObject;
    Singleton<TelemetryLogger>::construct(parent);
    if (!Initialise::everything(parent, false))
        return 1;
    QElapsedTimer fillTimer;
    fillTimer.start();
    if (reused) {
        records = benchSessionRecords();
        printf("kept database: %d records in the current session\n", records);
    } else if (!benchFill(records)) {
        fprintf(stderr, "bench_weighingscreen: fill failed\n");
        return 1;
    } else {
        printf("fill: %d records in the current session in %.1f s\n", records, fillTimer.elapsed() / 1000.0);
    }
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    if (newRecords)
        Singleton<QuorvelApp>::instance().recordingSetupModel()->setUseExistingRecords(false);
    // The session's records on the weighing screen: the new row is painted
    // with the screen, so its time counts.
    Singleton<QuorvelApp>::instance().fieldManager()->layouts()->setFieldVisible(fieldnames::kSessionAnimalDataTable,
                                                                                true);
    // A unit already set up: the window opens on home, not the first-time wizard.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    auto* window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active; key timings may include activation");
    benchScale()->setVirtualAdcValue(benchCounts(0), 0);
    benchScale()->setVirtualLoadCell(kBenchCellCode, true);
    benchSettle(0);

    // As the program after its first screen: the weighing screen's fonts
    // warmed, a turn each, then its pages built ahead, a turn each, and the
    // record key's first-time work, before the first F11.
    {
        QEventLoop warmed;
        FontWarmUp::start(parent, [&warmed] { warmed.quit(); });
        QTimer::singleShot(kBenchSettleMs, &warmed, &QEventLoop::quit);
        warmed.exec();
        WeighingScreenLayoutStrategy::buildPagesAheadInSlices(parent, [&warmed] { warmed.quit(); });
        QTimer::singleShot(kBenchSettleMs, &warmed, &QEventLoop::quit);
        warmed.exec();
        RecordKeyWarmUp::start(parent, [&warmed] { warmed.quit(); });
        QTimer::singleShot(kBenchSettleMs, &warmed, &QEventLoop::quit);
        warmed.exec();
    }
    SM::StateMachineSignaller* signaller = SM::ISessionStateMachine::instance()->getSignaller();
    QList<double> toScreen, toFirstPaint, toWeight, toRow, screenCpu, firstPaintCpu, rowCpu;
    int rowsNotPainted = 0;
    QElapsedTimer timer;
    BenchPaintWatch watch(window, &timer);
    for (int run = 0; run < runs; ++run) {
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
        QApplication::processEvents();
        double markedAt = benchMonotonicSeconds();
        double cpuAt = benchCpuMs();
        BENCH_STEP_BEGINS();
        timer.start();
        QTest::keyClick(benchTarget(window), Qt::Key_F11);
        // Painted as the program paints it, from the updates pending in the
        // event loop: a forced paint here would paint the screen twice. The
        // kept page may first show what it showed when it was left; what the
        // screen now asks and offers follows as the session's state machine
        // takes the screen.
        const QPair<double, double> settled = watch.settledScreen(cpuAt);
        BENCH_STEP_ENDS("F11");
        const QPair<double, double> first = watch.firstScreenPaint();
        toFirstPaint << first.first;
        firstPaintCpu << first.second;
        toScreen << settled.first;
        screenCpu << settled.second;
        if (settled.first < 0)
            qWarning("run %d: F11 painted neither the top bar nor the soft keys", run);
        if (marks)
            printf("mark F11 %.6f %.6f\n", markedAt, markedAt + toScreen.last() / 1000.0);
        if (!IsOnScreen<WeighingScreenLayoutStrategy>())
            return 1;
        if (run == 0 && !benchTableShown(window))
            qWarning("the weighing screen shows no session table");

        const double kg = 60.0 + run;
        qint64 stableAt = 0;
        QElapsedTimer clock;
        clock.start();
        const QMetaObject::Connection stable = QObject::connect(
            LiveWeightModel::_instance, &LiveWeightModel::stableChanged, window, [&](double weight, bool isStable) {
                if (isStable && std::fabs(weight - kg) < 1.0 && stableAt == 0) {
                    stableAt = clock.nsecsElapsed();
                    window->repaint();
                    toWeight << (clock.nsecsElapsed() - stableAt) / 1e6;
                }
            });
        benchSettle(kg);
        if (!QTest::qWaitFor([&] { return stableAt != 0; }, kBenchSettleMs))
            qWarning("run %d: the weight did not settle", run);
        QObject::disconnect(stable);

        // An animal whose record is on screen (the table shows the latest
        // records first), or a new record, which takes the first row.
        QTableView* table = benchShownTable(window);
        const int shownRows = table ? std::max(1, table->rowAt(table->viewport()->height() - 1) + 1) : 1;
        const QString vid = QStringLiteral("B%1").arg(newRecords ? run : records - 1 - run % shownRows);
        const QPair<QTableView*, int> target = newRecords ? qMakePair(table, 0) : benchRowShowing(window, vid);
        if (!target.first || target.second < 0)
            qWarning("run %d: no row of %s on screen", run, qPrintable(vid));
        signaller->eh_DataEntry(QStringLiteral("vid"), vid);
        QApplication::processEvents();
        // Waited for in an event loop that ends with the signal: polling would
        // add its own sleeps to the figure.
        bool recorded = false;
        QEventLoop recordedLoop;
        const QMetaObject::Connection done =
            QObject::connect(signaller, &SM::StateMachineSignaller::weightRecorded, &recordedLoop, [&] {
                recorded = true;
                recordedLoop.quit();
            });
        // F1 counts once the weight is stable and the record key's lock-out
        // after the ID has passed; a press before that is ignored.
        if (!QTest::qWaitFor(
                [] {
                    return LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                           && !SM::ISessionStateMachine::instance()->isRecordKeyLockout();
                },
                kBenchSettleMs))
            qWarning("run %d: the record key stayed locked", run);
        QTimer::singleShot(kBenchSettleMs, &recordedLoop, &QEventLoop::quit);
        // The row counts as painted once a paint of it shows the new weight,
        // as the program paints it (its pending updates in the event loop,
        // not the whole window again).
        if (target.first) {
            watch.watchRow(target.first, target.second, [&recorded, &target, kg]() {
                if (!recorded)
                    return false;
                const QAbstractItemModel* model = target.first->model();
                for (int column = 0; column < model->columnCount(); ++column) {
                    bool number = false;
                    const double shown = model->index(target.second, column).data().toString().toDouble(&number);
                    if (number && std::fabs(shown - kg) < 0.5)
                        return true;
                }
                return false;
            });
        }
        markedAt = benchMonotonicSeconds();
        cpuAt = benchCpuMs();
        BENCH_STEP_BEGINS();
        timer.restart();
        QTest::keyClick(benchTarget(window), Qt::Key_F1);
        if (!recorded)
            recordedLoop.exec();
        const QPair<double, double> painted = target.first ? watch.rowPainted(cpuAt) : qMakePair(-1.0, -1.0);
        BENCH_STEP_ENDS("F1");
        if (painted.first >= 0) {
            toRow << painted.first;
            rowCpu << painted.second;
        } else {
            ++rowsNotPainted;
        }
        if (!recorded)
            qWarning("run %d: F1 recorded nothing", run);
        else if (painted.first < 0)
            qWarning("run %d: the recorded row was not painted", run);
        if (marks && painted.first >= 0)
            printf("mark F1 %.6f %.6f\n", markedAt, markedAt + painted.first / 1000.0);
        QObject::disconnect(done);
        // A first F1 that gave the session its start leaves its other
        // animals' gains to slices after it: how long they take in all, and
        // the longest turn of the loop meanwhile (the gap between ticks of a
        // short timer), waited for before the next run so that its steps do
        // not share their turns.
        if (run == 0 && SessionGainsWorkOut::isRunning()) {
            QElapsedTimer workOut;
            workOut.start();
            const double workOutCpuAt = benchCpuMs();
            const int slicesAt = SessionGainsWorkOut::slicesRun();
            QElapsedTimer tick;
            tick.start();
            qint64 longestNs = 0;
            // The program's CPU time in the longest gap: the rest of it was
            // a wait, for the disk at a slice's commit.
            double longestCpuMs = 0;
            double tickCpuAt = benchCpuMs();
            // And the disk's syncs in it, which the slices cannot shorten.
            double longestSyncMs = 0;
            long long tickSyncNs = benchSyncNs();
            // And the most CPU of the loop's own thread in any one gap: each
            // slice's turn.
            double mostCpuMs = 0;
            double tickThreadCpuAt = SqlSlicedWork::threadCpuMs();
            QEventLoop worked;
            QTimer ticks;
            ticks.setInterval(kBenchTickMs);
            QObject::connect(&ticks, &QTimer::timeout, &worked, [&] {
                const qint64 gapNs = tick.nsecsElapsed();
                const double cpuMs = benchCpuMs();
                const long long syncNs = benchSyncNs();
                const double threadCpuMs = SqlSlicedWork::threadCpuMs();
                mostCpuMs = std::max(mostCpuMs, threadCpuMs - tickThreadCpuAt);
                tickThreadCpuAt = threadCpuMs;
                if (gapNs > longestNs) {
                    longestNs = gapNs;
                    longestCpuMs = cpuMs - tickCpuAt;
                    longestSyncMs = (syncNs - tickSyncNs) / 1e6;
                }
                tickCpuAt = cpuMs;
                tickSyncNs = syncNs;
                tick.restart();
                if (!SessionGainsWorkOut::isRunning())
                    worked.quit();
            });
            QTimer::singleShot(kBenchWorkOutMs, &worked, &QEventLoop::quit);
            ticks.start();
            worked.exec();
            printf("first F1's gains of the session's other animals worked out in all: %.1f ms, program CPU %.1f "
                   "ms, %d slices, longest loop turn %.1f ms (program CPU %.1f ms in it, the disk's syncs %.1f ms), "
                   "most GUI-thread CPU in a turn %.1f ms%s\n",
                   workOut.nsecsElapsed() / 1e6, benchCpuMs() - workOutCpuAt,
                   SessionGainsWorkOut::slicesRun() - slicesAt, longestNs / 1e6 - kBenchTickMs, longestCpuMs,
                   longestSyncMs, mostCpuMs, SessionGainsWorkOut::isRunning() ? " (not finished)" : "");
        }
        // The animal steps off: its end (the record closed, the screen made
        // ready for the next) is over before the next run's keys, as when a
        // farmer presses them, so that it is not counted in their steps.
        bool ended = false;
        const QMetaObject::Connection end =
            QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, window, [&ended] { ended = true; });
        benchSettle(0);
        if (recorded && !QTest::qWaitFor([&ended] { return ended; }, kBenchSettleMs))
            qWarning("run %d: the animal's end did not come", run);
        QObject::disconnect(end);
        QTest::qWait(kBenchQuietMs);
    }
    printf("records %d: F11 to screen painted %.1f ms, stable weight to screen painted %.1f ms, F1 to row "
           "recorded and painted %.1f ms\n",
           records, benchMedian(toScreen), benchMedian(toWeight), benchMedian(toRow));
    const auto spread = [](const QList<double>& values) {
        return values.isEmpty() ? QStringLiteral("-")
                                : QStringLiteral("%1 to %2").arg(*std::min_element(values.cbegin(), values.cend()), 0, 'f', 1)
                                      .arg(*std::max_element(values.cbegin(), values.cend()), 0, 'f', 1);
    };
    printf("runs %d: F11 %s ms, F1 %s ms; rows recorded but not painted: %d\n", runs, qPrintable(spread(toScreen)),
           qPrintable(spread(toRow)), rowsNotPainted);
    printf("F11 to its first paint (the kept page as it was left): %.1f ms (%s), program CPU %.1f ms\n",
           benchMedian(toFirstPaint), qPrintable(spread(toFirstPaint)), benchMedian(firstPaintCpu));
    printf("program CPU: F11 %.1f ms (%s), F1 %.1f ms (%s)\n", benchMedian(screenCpu), qPrintable(spread(screenCpu)),
           benchMedian(rowCpu), qPrintable(spread(rowCpu)));
    if (!toScreen.isEmpty())
        printf("first F11 after the start: %.1f ms, program CPU %.1f ms\n", toScreen.first(), screenCpu.first());
    if (!toRow.isEmpty())
        printf("first F1 after the start: %.1f ms, program CPU %.1f ms\n", toRow.first(), rowCpu.first());
    delete window;
    delete parent;
    if (!kept.isEmpty() && !reused && !QFile::copy(databasePath, kept)) {
        fprintf(stderr, "bench_weighingscreen: the database was not kept in %s\n", qPrintable(kept));
        return 1;
    }
    return 0;
}
