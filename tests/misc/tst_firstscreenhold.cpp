#include "database/idleslices.h"
#include "database/sqlslicedwork.h"
#include "misc/backgroundprocess.h"
#include "misc/firstscreenhold.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/resource.h>

class TestFirstScreenHold : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void heldWorkNotStartedOnceExitBegins();
    void slicesStopOnceExitBegins();
    void slicedJobsRunOneAtATime();
    void slicedJobGoneLetsTheNextStart();
    void slicedJobWaitsOutALongJobsTurns();
    void releasedInTurnsOneProcessAtATime();
};

void TestFirstScreenHold::cleanup()
{
    // A new start-up forgets the exit.
    FirstScreenHold::hold();
    FirstScreenHold::release();
}

void TestFirstScreenHold::heldWorkNotStartedOnceExitBegins()
{
    FirstScreenHold::hold();
    QObject context;
    QStringList ran;
    FirstScreenHold::whenShown(&context, [&ran] { ran << "held"; });
    FirstScreenHold::atExit(&context, [&ran] { ran << "stop"; });
    {
        QObject gone;
        FirstScreenHold::atExit(&gone, [&ran] { ran << "stop of a context gone"; });
    }
    FirstScreenHold::exitBegins();
    FirstScreenHold::exitBegins();
    QCOMPARE(ran, QStringList{"stop"});
    // The first screen shown after the exit began, and work handed over
    // later, start nothing; a stop handed over later runs at once.
    FirstScreenHold::release();
    FirstScreenHold::whenShown(&context, [&ran] { ran << "later"; });
    FirstScreenHold::atExit(&context, [&ran] { ran << "later stop"; });
    QCOMPARE(ran, (QStringList{"stop", "later stop"}));
}

void TestFirstScreenHold::slicesStopOnceExitBegins()
{
    QObject context;
    int slices = 0;
    IdleSlices::run(&context, [&slices] { return ++slices >= 1000; });
    QTRY_VERIFY(slices >= 1);
    FirstScreenHold::exitBegins();
    const int before = slices;
    // A turn queued after the next slice's.
    bool turned = false;
    QTimer::singleShot(0, &context, [&turned] { turned = true; });
    QTRY_VERIFY(turned);
    QCOMPARE(slices, before);
}

// Two jobs handed over together: the second starts once the first has
// ended, and every slice has a turn of the loop to itself.
void TestFirstScreenHold::slicedJobsRunOneAtATime()
{
    QObject context;
    QStringList ran;
    int turns = 0;
    QTimer turnCounter;
    connect(&turnCounter, &QTimer::timeout, [&turns] { ++turns; });
    turnCounter.start(0);
    QSet<int> sliceTurns;
    const auto job = [&](const QString& name) {
        auto done = std::make_shared<int>(0);
        return [&, name, done] {
            ran << name + QString::number(++*done);
            sliceTurns.insert(turns);
            return *done == 2;
        };
    };
    IdleSlices::run(&context, job(QStringLiteral("a")));
    IdleSlices::run(&context, job(QStringLiteral("b")));
    QTRY_COMPARE(ran, (QStringList{"a1", "a2", "b1", "b2"}));
    QCOMPARE(sliceTurns.size(), 4);
}

// A job whose context is destroyed part way stops there, and the job handed
// over after it still runs.
void TestFirstScreenHold::slicedJobGoneLetsTheNextStart()
{
    QObject context;
    auto gone = std::make_unique<QObject>();
    int goneSlices = 0;
    bool nextRan = false;
    IdleSlices::run(gone.get(), [&goneSlices] { return ++goneSlices >= 1000; });
    IdleSlices::run(&context, [&nextRan] { return nextRan = true; });
    QTRY_VERIFY(goneSlices >= 1);
    gone.reset();
    const int slicesWhenGone = goneSlices;
    QTRY_VERIFY(nextRan);
    QCOMPARE(goneSlices, slicesWhenGone);
}

// A job's slice does not run in the turns a long job lets the loop take
// between its own slices, which hold a slice of that job already: it runs
// once the loop is the job's.
void TestFirstScreenHold::slicedJobWaitsOutALongJobsTurns()
{
    QObject context;
    int slices = 0;
    IdleSlices::run(&context, [&slices] { return ++slices >= 1; });
    SqlSlicedWork longJob(QStringLiteral("TestFirstScreenHold"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200)
        longJob.turnLoop();
    QCOMPARE(slices, 0);
    QTRY_COMPARE(slices, 1);
}

// Released in turns, the held work runs one piece at a time: the next only
// once the process the last one started has ended, the processes below the
// program's priority, and what waits for the release after all of it.
void TestFirstScreenHold::releasedInTurnsOneProcessAtATime()
{
    FirstScreenHold::hold();
    QObject context;
    QStringList ran;
    BackgroundProcess* first = nullptr;
    FirstScreenHold::whenShown(&context, [&] {
        ran << "first";
        first = new BackgroundProcess(&context);
        first->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.3; nice")});
        FirstScreenHold::occupiedBy(first);
    });
    FirstScreenHold::whenShown(&context, [&] {
        ran << (first && first->state() == QProcess::NotRunning ? "second after the first's process"
                                                                   : "second while the first's process runs");
    });
    FirstScreenHold::whenReleased(&context, [&ran] { ran << "released"; });
    FirstScreenHold::releaseInTurns();
    QVERIFY(FirstScreenHold::releasing());
    // Not in the caller's turn: keys and serial commands waiting come first.
    QCOMPARE(ran, QStringList());
    QTRY_COMPARE(ran, (QStringList{"first", "second after the first's process", "released"}));
    QVERIFY(!FirstScreenHold::releasing());
    const int own = ::getpriority(PRIO_PROCESS, 0);
    QCOMPARE(first->readAllStandardOutput().trimmed().toInt(), qMin(own + FirstScreenHold::kBackgroundNice, 19));
}

QTEST_GUILESS_MAIN(TestFirstScreenHold)
#include "tst_firstscreenhold.moc"
