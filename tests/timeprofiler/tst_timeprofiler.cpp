/*
 * Checks the time profilers at three levels: single TimeProfiler objects with their statistics and
 * result files, the static registry that hands out profilers by key, and the classes that feed it,
 * Profiler, AutoProfiler and the timed state machine. The registry is shared by the whole process,
 * so cleanup() empties it after each test function and data row. Real time is measured, so most
 * checks set bounds instead of exact values. The board, its directories and the files in them last
 * for the whole run.
 */
#include "testboard.h"

#include "namingservice/inamingservice.h"
#include "timeprofiler/autoprofiler.h"
#include "timeprofiler/profiler.h"
#include "timeprofiler/timeprofiler.h"
#include "timeprofiler/timingprofiledstatemachine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractTransition>
#include <QRegularExpression>
#include <QState>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// The marker keeps a file that cannot be opened apart from an empty one when a comparison fails.
QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void sample(TimeProfiler& profiler, int ms)
{
    profiler.startTiming();
    QThread::msleep(static_cast<unsigned long>(ms));
    profiler.finishTiming();
}

// The session's machine acts on posted events, which pass through event().
const QEvent::Type kNextEvent = static_cast<QEvent::Type>(QEvent::User + 1);

// Takes the machine from one state to the other on kNextEvent. Passing the source as parent adds
// the transition to that state, which then owns it, so the test keeps no pointer.
class NextTransition : public QAbstractTransition
{
public:
    explicit NextTransition(QState* source, QAbstractState* target)
        : QAbstractTransition(source)
    {
        setTargetState(target);
    }

protected:
    bool eventTest(QEvent* event) override { return event->type() == kNextEvent; }
    void onTransition(QEvent*) override {}
};
} // namespace

class TestTimeProfiler : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void statistics();
    void noSamplesAverageZero();
    void resultFileCollectsRunsOnOneLine();
    void deleteAllTimingResultFiles();
    void dump_data();
    void dump();
    void profilersShareTheRegistryTimer();
    void waitForNSamples();
    void stateMachineSamplesWhileLockedOut();

private:
    TestBoard m_board;
};

void TestTimeProfiler::cleanup()
{
    // Profilers left behind would show up in the next test, for instance in the dump that expects
    // only the header.
    TimeProfiler::resetProfilingResults();
    QVERIFY(TimeProfiler::profilers().isEmpty());
}

void TestTimeProfiler::statistics()
{
    TimeProfiler profiler;
    sample(profiler, 10);
    sample(profiler, 30);
    sample(profiler, 20);
    // Sleeps may take longer on a loaded machine, never shorter.
    QCOMPARE(profiler.samples(), 3);
    QVERIFY2(profiler.min() >= 10, qPrintable(QString::number(profiler.min())));
    QVERIFY2(profiler.max() >= 30, qPrintable(QString::number(profiler.max())));
    QVERIFY(profiler.min() <= profiler.max());
    // The samples last at least 10, 30 and 20 ms, so the middle one of the three is never below 20
    // and the sum is at least min + max + 20.
    QVERIFY(profiler.culm() >= profiler.min() + profiler.max() + 20);
    // Whole milliseconds, with the remainder dropped.
    QCOMPARE(profiler.average(), profiler.culm() / 3);
    const int minBefore = profiler.min();
    const int maxBefore = profiler.max();
    QElapsedTimer shortSample;
    shortSample.start();
    sample(profiler, 0);
    // This clock starts before the sample and is read after it, so it gives an upper bound for the
    // sample.
    const qint64 shortMs = shortSample.elapsed();
    // A shorter sample becomes the minimum; a busy machine may have stretched
    // this one past the others.
    QVERIFY2(profiler.min() <= qMin<qint64>(minBefore, shortMs),
             qPrintable(QStringLiteral("%1 %2").arg(profiler.min()).arg(shortMs)));
    QCOMPARE(profiler.max(), maxBefore);
    QCOMPARE(profiler.samples(), 4);
    profiler.reset();
    QCOMPARE(profiler.samples(), 0);
    QCOMPARE(profiler.culm(), 0);
}

void TestTimeProfiler::noSamplesAverageZero()
{
    // With a count of zero the average must come out as 0 and not divide by the count.
    TimeProfiler profiler;
    QCOMPARE(profiler.average(), 0);
    QCOMPARE(profiler.min(), 0);
    QCOMPARE(profiler.max(), 0);
}

void TestTimeProfiler::resultFileCollectsRunsOnOneLine()
{
    // Each run is timed here too: a busy machine can make even an empty run
    // take some milliseconds, never more than this clock saw.
    QElapsedTimer firstRun;
    QElapsedTimer secondRun;
    qint64 firstMs = 0;
    {
        firstRun.start();
        TimeProfiler first(QStringLiteral("boot"));
        first.startTiming();
        // Writes the result and clears the file name. That empty name is why the second call
        // below, and the destructor at the end of the block, add nothing.
        first.finishTimingAndAppendOutputResult();
        firstMs = firstRun.elapsed();
        QVERIFY(first.resultFileName().isEmpty());
        first.finishTimingAndAppendOutputResult(); // writes nothing
    }
    {
        secondRun.start();
        TimeProfiler second(QStringLiteral("boot"));
        second.startTiming();
    } // the destructor writes
    const qint64 secondMs = secondRun.elapsed();
    const QByteArray line = readFile(QStringLiteral("boot.prf"));
    // Exactly two numbers, such as "0, 1". A third one from a repeated write would not match.
    static const QRegularExpression kTwoRuns(QStringLiteral("^(\\d+), (\\d+)$"));
    const QRegularExpressionMatch runs = kTwoRuns.match(QString::fromLatin1(line));
    QVERIFY2(runs.hasMatch(), line.constData());
    // A millisecond of room for rounding.
    QVERIFY2(runs.captured(1).toLongLong() <= firstMs + 1, line.constData());
    QVERIFY2(runs.captured(2).toLongLong() <= secondMs + 1, line.constData());
}

void TestTimeProfiler::deleteAllTimingResultFiles()
{
    QVERIFY(m_board.writeFile("/mnt/nand/a.prf", "1"));
    QVERIFY(m_board.writeFile("/mnt/nand/b.prf", "2"));
    QVERIFY(m_board.writeFile("/mnt/nand/keep.txt", "3"));
    // A directory whose name fits the pattern must survive, as only files are to be deleted.
    QVERIFY(QDir().mkpath(m_board.path("/mnt/nand/dir.prf")));
    TimeProfiler::deleteAllTimingResultFiles();
    QCOMPARE(QDir::current().entryList({QStringLiteral("*.prf")}, QDir::Files), QStringList());
    QVERIFY(QFile::exists(QStringLiteral("keep.txt")));
    QVERIFY(QDir(QStringLiteral("dir.prf")).exists());
}

void TestTimeProfiler::dump_data()
{
    QTest::addColumn<bool>("withProfilers");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no profilers") << false << QByteArray("Key;Average;Max;Min;Samples,Culm\n");
    // Zulu is created first but must be listed second. Alpha's sample starts and ends at once, so
    // it counts 1 with all times 0, while zulu has no sample.
    QTest::newRow("in key order") << true
                                  << QByteArray("Key;Average;Max;Min;Samples,Culm\n"
                                                "alpha;0;0;0;1;0\n"
                                                "zulu;0;0;0;0;0\n");
}

void TestTimeProfiler::dump()
{
    QFETCH(bool, withProfilers);
    QFETCH(QByteArray, contents);
    if (withProfilers) {
        TimeProfiler::getProfiler(QStringLiteral("zulu"));
        TimeProfiler* alpha = TimeProfiler::getProfiler(QStringLiteral("alpha"));
        alpha->startTiming();
        alpha->finishTiming();
    }
    // Both rows use the same board, so the second dump must replace the first file, or the header
    // would appear twice.
    TimeProfiler::dumpProfilingResults();
    QCOMPARE(readFile(m_board.path("/tmp/quorvel.prf")), contents);
}

void TestTimeProfiler::profilersShareTheRegistryTimer()
{
    Profiler profiler(Profiler::kWeighScreen);
    QCOMPARE(profiler.key(), QStringLiteral("weighscreen"));
    // The copy has no key of its own but still feeds the same timer, as the count below shows.
    Profiler copy(profiler);
    QVERIFY(copy.key().isEmpty());
    { AutoProfiler scoped(copy); }
    { AutoProfiler byKey(Profiler::kWeighScreen); }
    // One sample came through the copy and one through the key, each taken as its AutoProfiler
    // left its block.
    QCOMPARE(profiler.samples(), 2);
    QCOMPARE(TimeProfiler::getProfiler(QStringLiteral("weighscreen"))->samples(), 2);
    QCOMPARE(TimeProfiler::profilers().size(), 1);
}

void TestTimeProfiler::waitForNSamples()
{
    Profiler profiler(QStringLiteral("wait"));
    QElapsedTimer timer;
    timer.start();
    // No sample is coming, so the wait has to give up. With an argument of 50 it is expected to
    // last at least 90 ms, so the argument is not the whole waiting time.
    QVERIFY(!profiler.waitForNSamples(1, 50));
    QVERIFY2(timer.elapsed() >= 90 && timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));

    // These timers fire only if the wait keeps the event loop running. Start at 50 ms and stop at
    // 60 ms give the one sample, long before the limit.
    QTimer::singleShot(50, &profiler, &Profiler::start);
    QTimer::singleShot(60, &profiler, &Profiler::stop);
    QVERIFY(profiler.waitForNSamples(1, 2000));
}

void TestTimeProfiler::stateMachineSamplesWhileLockedOut()
{
    // Declared before the machine and so destroyed after it, which keeps the naming service alive
    // as long as the states.
    QObject owner;
    createT<INamingService>(&owner);
    TimingProfiledStateMachine machine;
    auto* idle = new QState(&machine);
    auto* lockedOut = new QState(&machine);
    new NextTransition(idle, lockedOut);
    new NextTransition(lockedOut, idle);
    // The two states are built alike, and only this name sets the lock-out apart from idle.
    INamingService::instance()->bind(lockedOut, QStringLiteral("RecordLockOut"));
    machine.setInitialState(idle);
    machine.start();
    // The machine starts through the event loop, and an event posted before it runs would be
    // dropped.
    QTRY_VERIFY(machine.configuration().contains(idle));

    TimeProfiler* profiler = TimeProfiler::getProfiler(TimeProfiler::kFromRecKeyToEndOfStateMachineProfilerName);
    QCOMPARE(profiler->samples(), 0);
    machine.postEvent(new QEvent(kNextEvent)); // into the lock-out
    QTRY_VERIFY(machine.configuration().contains(lockedOut));
    // How many events pass during the lock-out is not fixed, so the count is kept for comparison
    // and only required to be at least one.
    const int samplesInLockOut = profiler->samples();
    QVERIFY(samplesInLockOut >= 1);
    machine.postEvent(new QEvent(kNextEvent)); // out again
    QTRY_VERIFY(machine.configuration().contains(idle));
    // The event that leads out of the lock-out must not add a sample.
    QCOMPARE(profiler->samples(), samplesInLockOut);
    // Unbound while the state still exists, as the machine deletes it at the end of the function.
    INamingService::instance()->unbind(QStringLiteral("RecordLockOut"));
}

QTEST_GUILESS_MAIN(TestTimeProfiler)
#include "tst_timeprofiler.moc"
