#include "programchecks.h"
#include "testboard.h"

#include "misc/loopturnrecorder.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {
void loopTurnBurnCpu(int ms)
{
    timespec start {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (;;) {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        if ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 >= ms)
            return;
    }
}

// Stands for the program's work in the log's description of a turn.
class LoopTurnBusyWork : public QObject
{
    Q_OBJECT
};

// A board whose program is this test, with a recorder of the turns of
// 100 ms and more; the loop check is waived on it: the recorder's own tests
// make long turns on purpose.
struct LoopTurnFixture
{
    LoopTurnFixture()
    {
        qputenv(LoopTurnRecorder::kThresholdVariable, "100");
        recorder.reset(LoopTurnRecorder::startFromEnvironment(nullptr));
        }
    TestBoard board;
    std::unique_ptr<LoopTurnRecorder> recorder;
};

// The log's lines, those of a turn still running included.
QList<QList<QByteArray>> loopTurnAllLines(const TestBoard& board)
{
    QFile log(board.path(QString::fromLatin1(LoopTurnRecorder::kLogPath)));
    QList<QList<QByteArray>> lines;
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine().trimmed();
        if (!line.startsWith("start "))
            lines << line.split('\t');
    }
    return lines;
}

// The turns that ended, a line each.
QList<QList<QByteArray>> loopTurnLines(const TestBoard& board)
{
    QList<QList<QByteArray>> ended;
    for (const QList<QByteArray>& line : loopTurnAllLines(board)) {
        if (!line.value(2).startsWith(LoopTurnRecorder::kStillRunning))
            ended << line;
    }
    return ended;
}
} // namespace

class TestLoopTurnRecorder : public QObject
{
    Q_OBJECT

private slots:
    void offWithoutTheSwitch();
    void longTurnIsNotedWithItsWork();
    void dialogLoopIsNotTheTurnOfItsKey();
    void turnStillRunningIsNoted();
    void waitBeforeATurnIsNoPartOfIt();
    void checkFailsOnAnUnexpectedLongTurn();
};

void TestLoopTurnRecorder::offWithoutTheSwitch()
{
    TestBoard board;
    qunsetenv(LoopTurnRecorder::kThresholdVariable);
    QVERIFY(!LoopTurnRecorder::startFromEnvironment(nullptr));
    QVERIFY(!ProgramChecks::programRanOn(board));
}

void TestLoopTurnRecorder::longTurnIsNotedWithItsWork()
{
    LoopTurnFixture fixture;
    const TestBoard& board = fixture.board;
    std::unique_ptr<LoopTurnRecorder>& recorder = fixture.recorder;
    QVERIFY(recorder);
    QVERIFY(ProgramChecks::programRanOn(board));

    LoopTurnBusyWork work;
    work.setObjectName(QStringLiteral("burner"));
    QTimer::singleShot(0, &work, [] { loopTurnBurnCpu(300); });
    // Quick turns around it are not noted.
    for (int i = 0; i < 5; ++i)
        QTimer::singleShot(10 * i, &work, [] { loopTurnBurnCpu(5); });
    QTest::qWait(300);
    recorder.reset();

    const QList<QList<QByteArray>> lines = loopTurnLines(board);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().at(0).toInt() >= 300, lines.first().at(0));
    QVERIFY2(lines.first().at(2).contains("LoopTurnBusyWork(burner)"), lines.first().at(2));
}

void TestLoopTurnRecorder::dialogLoopIsNotTheTurnOfItsKey()
{
    LoopTurnFixture fixture;
    const TestBoard& board = fixture.board;
    std::unique_ptr<LoopTurnRecorder>& recorder = fixture.recorder;
    QVERIFY(recorder);

    // A key that opens a dialog: its own loop runs 10 turns of 40 ms each
    // before the key's handler returns.
    LoopTurnBusyWork work;
    QTimer::singleShot(0, &work, [] {
        QEventLoop dialog;
        int turns = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            loopTurnBurnCpu(40);
            if (++turns == 10)
                dialog.quit();
        });
        tick.start(5);
        dialog.exec();
    });
    QTest::qWait(1000);
    recorder.reset();

    QCOMPARE(loopTurnLines(board), QList<QList<QByteArray>>());
}

// The tests end the program with SIGKILL: a turn it was still in would
// leave no line, and a hang go unseen.
void TestLoopTurnRecorder::turnStillRunningIsNoted()
{
    LoopTurnFixture fixture;
    const TestBoard& board = fixture.board;
    std::unique_ptr<LoopTurnRecorder>& recorder = fixture.recorder;
    QVERIFY(recorder);

    LoopTurnBusyWork work;
    work.setObjectName(QStringLiteral("hang"));
    QList<QList<QByteArray>> seenWhileRunning;
    QTimer::singleShot(0, &work, [&] {
        // The line of the turn, written while it still runs.
        QElapsedTimer clock;
        clock.start();
        while (seenWhileRunning.isEmpty() && clock.elapsed() < 10000) {
            loopTurnBurnCpu(20);
            seenWhileRunning = loopTurnAllLines(board);
        }
        loopTurnBurnCpu(150);
    });
    QTest::qWait(300);
    recorder.reset();

    QCOMPARE(seenWhileRunning.size(), 1);
    const QList<QByteArray>& running = seenWhileRunning.first();
    QVERIFY2(running.at(0).toInt() >= 100, running.at(0));
    QVERIFY2(running.at(2).startsWith(LoopTurnRecorder::kStillRunning) && running.at(2).contains("LoopTurnBusyWork(hang)"),
             running.at(2));
    // Its end is one more line of the same turn, and the check counts the
    // turn once, by its end.
    const QList<QList<QByteArray>> ended = loopTurnLines(board);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().value(3), running.value(3));
    qputenv("QUORVEL_TEST_LOOP_BOUND_MS", "100");
    const QStringList faults = ProgramChecks::loopTurnsCheck(board);
    qunsetenv("QUORVEL_TEST_LOOP_BOUND_MS");
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(QLatin1String(ended.first().at(0) + " ms")), qPrintable(faults.first()));
}

// A turn that followed a wait took its work's time, and a delayed
// single-shot timer was put down to the event dispatcher.
void TestLoopTurnRecorder::waitBeforeATurnIsNoPartOfIt()
{
    LoopTurnFixture fixture;
    const TestBoard& board = fixture.board;
    std::unique_ptr<LoopTurnRecorder>& recorder = fixture.recorder;
    QVERIFY(recorder);

    LoopTurnBusyWork work;
    QTimer::singleShot(500, &work, [] { loopTurnBurnCpu(150); });
    // A loop that waits for its events, as the program's does.
    QEventLoop loop;
    QTimer::singleShot(900, &loop, &QEventLoop::quit);
    loop.exec();
    recorder.reset();

    const QList<QList<QByteArray>> lines = loopTurnLines(board);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().at(1).toInt() < 400, lines.first().at(1));
    QVERIFY2(lines.first().at(2).startsWith("QSingleShotTimer/1"), lines.first().at(2));
}

void TestLoopTurnRecorder::checkFailsOnAnUnexpectedLongTurn()
{
    TestBoard board;
    QVERIFY(board.writeFile(QString::fromLatin1(LoopTurnRecorder::kLogPath),
                            "start 12\n250\t260\tSessionTableModel/43\nstart 13\n1500\t1600\tDrugManager/43, X/1\n"));
    qputenv("QUORVEL_TEST_LOOP_BOUND_MS", "1000");
    const QStringList faults = ProgramChecks::loopTurnsCheck(board);
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(QLatin1String("1500 ms")) && faults.first().contains(QLatin1String("run 2"))
                 && faults.first().contains(QLatin1String("DrugManager/43")),
             qPrintable(faults.first()));

    board.expectLongTurn(QStringLiteral("DrugManager"));
    QCOMPARE(ProgramChecks::loopTurnsCheck(board), QStringList());
    qunsetenv("QUORVEL_TEST_LOOP_BOUND_MS");
}

QTEST_MAIN(TestLoopTurnRecorder)
#include "tst_loopturnrecorder.moc"
