// The weighing screen with a large current session, run by hand:
//   bench_weighingscreen [--size RECORDS] [--runs N] [--smoke] [--marks] [--new-records]
//                        [--keep-database FILE]
// Starts the program's own objects on a scratch simulated board, puts RECORDS
// weight records (default 100000) into the current session, and measures
// F11 to the weighing screen painted, a stable weight to the screen painted
// with it, and F1 to the new row recorded and painted in the session table
// that the screen shows ("Session animals" is put in its layout). Each figure
// is the median of N runs (default 5), in milliseconds, followed by the
// fastest and slowest run. --marks prints when each
// measured step began and ended on the monotonic clock, in seconds, so that a
// profile taken with "perf record -k mono" can be cut to the steps.
// Each run enters the ID of an animal the session holds, so that F1 writes
// its open record; with --new-records existing records are not used, so
// that F1 adds a record, as for an animal not yet weighed. The first F1 is
// also printed on its own: it carries the work done once a start. With
// --keep-database the database is copied to FILE after the runs, or copied
// from FILE (and not filled) when it exists, so that a second run times the
// first F1 after a restart on the same data. Beside each wall time the
// program's CPU time for the step is given (the unit's processor gives it
// 10 ms of a PC's every 100 ms, so what a step costs in periods is what the
// unit makes of it, whatever the machine's load). Run under
// "valgrind --tool=callgrind --collect-atstart=no", each F11 and F1 step is
// counted alone and dumped under its name.

#include "database/database.h"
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
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"
#include "windowwidgets/mainwindow.h"
#include "testboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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

    SM::StateMachineSignaller* signaller = SM::ISessionStateMachine::instance()->getSignaller();
    QList<double> toScreen, toWeight, toRow, screenCpu, rowCpu;
    for (int run = 0; run < runs; ++run) {
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
        QApplication::processEvents();
        QElapsedTimer timer;
        double markedAt = benchMonotonicSeconds();
        double cpuAt = benchCpuMs();
        BENCH_STEP_BEGINS();
        timer.start();
        QTest::keyClick(benchTarget(window), Qt::Key_F11);
        window->repaint();
        toScreen << timer.nsecsElapsed() / 1e6;
        BENCH_STEP_ENDS("F11");
        screenCpu << benchCpuMs() - cpuAt;
        if (marks)
            printf("mark F11 %.6f %.6f\n", markedAt, benchMonotonicSeconds());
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

        signaller->eh_DataEntry(QStringLiteral("vid"), QStringLiteral("B%1").arg(run));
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
        markedAt = benchMonotonicSeconds();
        cpuAt = benchCpuMs();
        BENCH_STEP_BEGINS();
        timer.restart();
        QTest::keyClick(benchTarget(window), Qt::Key_F1);
        if (!recorded)
            recordedLoop.exec();
        QApplication::processEvents();
        // What the record changed is painted as the program paints it: every
        // update still pending, not the whole window again (which the
        // program never does after a record, and which cost about as much
        // as the program's own painting of the record).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        toRow << timer.nsecsElapsed() / 1e6;
        BENCH_STEP_ENDS("F1");
        rowCpu << benchCpuMs() - cpuAt;
        if (!recorded)
            qWarning("run %d: F1 recorded nothing", run);
        if (marks)
            printf("mark F1 %.6f %.6f\n", markedAt, benchMonotonicSeconds());
        QObject::disconnect(done);
        benchSettle(0);
    }
    printf("records %d: F11 to screen painted %.1f ms, stable weight to screen painted %.1f ms, F1 to row "
           "recorded and painted %.1f ms\n",
           records, benchMedian(toScreen), benchMedian(toWeight), benchMedian(toRow));
    const auto spread = [](const QList<double>& values) {
        return values.isEmpty() ? QStringLiteral("-")
                                : QStringLiteral("%1 to %2").arg(*std::min_element(values.cbegin(), values.cend()), 0, 'f', 1)
                                      .arg(*std::max_element(values.cbegin(), values.cend()), 0, 'f', 1);
    };
    printf("runs %d: F11 %s ms, F1 %s ms\n", runs, qPrintable(spread(toScreen)), qPrintable(spread(toRow)));
    printf("program CPU: F11 %.1f ms (%s), F1 %.1f ms (%s)\n", benchMedian(screenCpu), qPrintable(spread(screenCpu)),
           benchMedian(rowCpu), qPrintable(spread(rowCpu)));
    if (!toRow.isEmpty())
        printf("first F1 after the start: %.1f ms\n", toRow.first());
    delete window;
    delete parent;
    if (!kept.isEmpty() && !reused && !QFile::copy(databasePath, kept)) {
        fprintf(stderr, "bench_weighingscreen: the database was not kept in %s\n", qPrintable(kept));
        return 1;
    }
    return 0;
}
