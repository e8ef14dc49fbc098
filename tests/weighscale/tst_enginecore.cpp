/*
 * Drives the engine's scheduler, its timers, its startup descriptors and its event callbacks with
 * small tasks that note when they ran. The tasks are plain functions without arguments, so they
 * write to variables at file scope, which init() clears before each test. Time passes only through
 * tick(), which lets the timer interrupt happen and then makes one scheduler pass, or through
 * direct calls of IMIA0(). Expected results are therefore exact orders and tick numbers, with no
 * waiting in real time.
 */
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_heapstub.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

QStringList runs;
// Ticks counted by the test itself, apart from the engine's own counter. tick() raises it first,
// so a task that runs in the first tick notes 1.
int tickNow = 0;
// Runs that repeatingX still has to make; a test sets it before scheduling the task.
int repeatsLeft = 0;
QList<int> firedAt;

void taskA() { runs << "A"; }
void taskB() { runs << "B"; }
void taskC() { runs << "C"; }
void taskD() { runs << "D"; }
void taskE() { runs << "E"; }
void timedTask() { firedAt << tickNow; }
void timedTask2() { runs << QStringLiteral("T2@%1").arg(tickNow); }

// Schedules a priority-0 and a priority-14 task while it runs at 15.
void taskSchedulingOthers()
{
    runs << "S15";
    // The less urgent task is scheduled first, so that the resulting order can only come from the
    // priorities.
    SCHEDULE_TaskIfNotAlready(taskD, 14);
    SCHEDULE_TaskIfNotAlready(taskC, 0);
}

// One-shot task that asks to run once more while it runs.
void selfRescheduling()
{
    runs << "R";
    // The new run is asked for while the task is still running, which works only if the scheduler
    // has already released its entry. The count ends the chain after two runs.
    if (runs.count("R") < 2)
        SCHEDULE_Task(selfRescheduling, 10);
}

void repeatingX()
{
    // A repeating task stays scheduled until it is deleted, so it removes itself after its last
    // run. The priority given to the deletion must be the 13 it was scheduled with.
    runs << "X";
    if (--repeatsLeft <= 0)
        SCHEDULE_DeleteTask(repeatingX, 13);
}

int repeatsLeftY = 0;
void repeatingY()
{
    runs << "Y";
    if (--repeatsLeftY <= 0)
        SCHEDULE_DeleteTask(repeatingY, 13);
}

// One engine tick as the facade's clock runs it.
void tick()
{
    ++tickNow;
    // The interrupt comes before the pass, so a timer expiring in this tick has its task run in
    // the same tick.
    IMIA0();
    SCHEDULE_Start();
}

} // namespace

class TestEngineCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void runsInPriorityOrder();
    void schedulingVariants_data();
    void schedulingVariants();
    void higherPriorityScheduledDuringRunGoesNext();
    void repeatingTasksAlternate();
    void deletedTaskDoesNotRun();
    void callOrderOfStartupDescriptors();

    void oneShotTimerFiresAfterItsTicks_data();
    void oneShotTimerFiresAfterItsTicks();
    void periodicTimers();
    void catchUpAndNonCatchUp_data();
    void catchUpAndNonCatchUp();
    void resetDelayPushesExpiryBack();
    void cancel();
    void dueTimesAcrossTickWrap();

    void callbacksInPriorityOrder();
    void scheduledCallbackRunsOncePerPass();
    void eventWithoutRegistrations();

private:
    TestBoard m_board;
};

void TestEngineCore::initTestCase()
{
    QVERIFY(m_board.isValid());
}

// Qt Test calls this before every test function and every data row. It resets the scheduler and
// the timers but makes no call for the callbacks, so the callback tests each use an event number
// of their own.
void TestEngineCore::init()
{
    SCHEDULE_Initialize();
    TIMER_Initialize();
    runs.clear();
    firedAt.clear();
    tickNow = 0;
}

void TestEngineCore::runsInPriorityOrder()
{
    SCHEDULE_Task(taskA, 22);
    SCHEDULE_Task(taskB, 15);
    SCHEDULE_Task(taskC, 0);
    SCHEDULE_Task(taskD, 15);
    SCHEDULE_Task(taskE, 6);
    SCHEDULE_Start();
    // Lower numbers run first: 0, 6, 15, 15, 22. B and D share 15 and keep the order in which they
    // were scheduled.
    QCOMPARE(runs, QStringList({"C", "E", "B", "D", "A"}));

    runs.clear();
    SCHEDULE_Start();
    QVERIFY2(runs.isEmpty(), "a pass with only the idle task runs nothing");
}

void TestEngineCore::schedulingVariants_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Task twice runs twice") << "task twice" << QStringList({"A", "A"});
    QTest::newRow("IfNotAlready twice runs once") << "if not already twice" << QStringList({"A"});
    // The check for a waiting task looks at one priority at a time: A waits at 15 but not at 6, so
    // it is accepted again. The order is A at 6, B at 10, A at 15.
    QTest::newRow("waiting at 15, again at 6: runs at both") << "two priorities" << QStringList({"A", "B", "A"});
    QTest::newRow("MultipleTimes three times") << "multiple times" << QStringList({"A", "A", "A"});
    QTest::newRow("one-shot reschedules itself") << "self" << QStringList({"R", "R"});
}

void TestEngineCore::schedulingVariants()
{
    QFETCH(QString, how);
    QFETCH(QStringList, expected);
    if (how == "task twice") {
        SCHEDULE_Task(taskA, 10);
        SCHEDULE_Task(taskA, 10);
    } else if (how == "if not already twice") {
        QVERIFY(SCHEDULE_TaskIfNotAlready(taskA, 10));
        QVERIFY(!SCHEDULE_TaskIfNotAlready(taskA, 10));
    } else if (how == "two priorities") {
        SCHEDULE_Task(taskA, 15);
        SCHEDULE_Task(taskB, 10);
        QVERIFY(SCHEDULE_TaskIfNotAlready(taskA, 6));
    } else if (how == "multiple times") {
        SCHEDULE_TaskMultipleTimes(taskA, 10);
        SCHEDULE_TaskMultipleTimes(taskA, 10);
        SCHEDULE_TaskMultipleTimes(taskA, 10);
    } else {
        SCHEDULE_Task(selfRescheduling, 10);
    }
    SCHEDULE_Start();
    QCOMPARE(runs, expected);
}

void TestEngineCore::higherPriorityScheduledDuringRunGoesNext()
{
    SCHEDULE_Task(taskSchedulingOthers, 15);
    SCHEDULE_Task(taskA, 15);
    SCHEDULE_Start();
    // A was waiting before C and D were scheduled, yet both overtake it: the scheduler picks
    // afresh after each task, here 0, then 14, then 15.
    QCOMPARE(runs, QStringList({"S15", "C", "D", "A"}));
}

void TestEngineCore::repeatingTasksAlternate()
{
    repeatsLeft = 3;
    repeatsLeftY = 3;
    SCHEDULE_RepeatingTaskIfNotAlready(repeatingX, 13);
    SCHEDULE_RepeatingTaskIfNotAlready(repeatingY, 13);
    // repeatingX is already waiting, so this request adds nothing; a second entry would break the
    // alternation.
    SCHEDULE_RepeatingTaskIfNotAlready(repeatingX, 13);
    SCHEDULE_Start();
    // Tasks of equal priority take turns, because a repeating task goes behind the others after
    // each run.
    QCOMPARE(runs, QStringList({"X", "Y", "X", "Y", "X", "Y"}));
}

void TestEngineCore::deletedTaskDoesNotRun()
{
    SCHEDULE_Task(taskA, 10);
    SCHEDULE_Task(taskB, 10);
    // Deletion goes by task and priority together, and leaves B, which waits at the same priority.
    SCHEDULE_DeleteTask(taskA, 10);
    SCHEDULE_DeleteTask(taskC, 10); // not waiting: nothing happens
    SCHEDULE_Start();
    QCOMPARE(runs, QStringList({"B"}));
}

void TestEngineCore::callOrderOfStartupDescriptors()
{
    // Event 1 has no entries of the program's own, so the test's entries are the only ones.
    QuorvelCreateTaskDec(TASKDESC_Signature, taskE, eTaskEventSpecialInitialize, eTaskTypeCall, 15, 0, "t", 1);
    QuorvelCreateTaskDec(TASKDESC_Signature, taskA, eTaskEventSpecialInitialize, eTaskTypeCall, 10, 0, "t", 2);
    QuorvelCreateTaskDec(TASKDESC_Signature, taskD, eTaskEventSpecialInitialize, eTaskTypeCall, 11, 0, "t", 3);
    QuorvelCreateTaskDec(TASKDESC_Signature, taskB, eTaskEventSpecialInitialize, eTaskTypeCall, 10, 0, "t", 4);
    // A descriptor of the schedule type is not called at once but left for the next scheduler
    // pass, even though its 5 is the lowest number here.
    QuorvelCreateTaskDec(TASKDESC_Signature, taskC, eTaskEventSpecialInitialize, eTaskTypeSchedule, 5, 0, "t", 5);
    // Priority 255 keeps a descriptor from being called: C is missing from the list below and runs
    // just once later, through its scheduled entry.
    QuorvelCreateTaskDec(TASKDESC_Signature, taskC, eTaskEventSpecialInitialize, eTaskTypeCall, 255, 0, "t", 6);
    // Equal priorities run in the modules' order whatever order their initialisers ran in,
    // with or without the file's prefix in the name.
    QuorvelCreateTaskDec(TASKDESC_Signature, taskE, eTaskEventSpecialInitialize, eTaskTypeCall, 12, 0, "zero", 2);
    QuorvelCreateTaskDec(TASKDESC_Signature, taskD, eTaskEventSpecialInitialize, eTaskTypeCall, 12, 0, "wsp_spancal", 9);
    QuorvelCreateTaskDec(TASKDESC_Signature, taskB, eTaskEventSpecialInitialize, eTaskTypeCall, 12, 0, "zero", 1);
    QuorvelCreateTaskDec(TASKDESC_Signature, taskA, eTaskEventSpecialInitialize, eTaskTypeCall, 12, 0, "cellid", 3);
    TASKDESC_ExecuteSpecialInitializeFunctions();
    // Priority 10 gives A, B; 11 gives D; 12 gives A (cellid), D (wsp_spancal), B (zero, 1), E
    // (zero, 2); 15 gives E.
    QCOMPARE(runs, QStringList({"A", "B", "D", "A", "D", "B", "E", "E"}));
    SCHEDULE_Start();
    QCOMPARE(runs.last(), QStringLiteral("C"));
    QCOMPARE(runs.count("C"), 1);
}

void TestEngineCore::oneShotTimerFiresAfterItsTicks_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("tick");
    QTest::newRow("0 ms: next tick") << 0 << 1;
    QTest::newRow("20 ms: 1 tick") << 20 << 1;
    // Delays are counted in timer ticks of 20 ms and rounded up, so 21 ms takes 2 ticks. A delay
    // of 0 still waits for the next tick.
    QTest::newRow("21 ms: 2 ticks") << 21 << 2;
    QTest::newRow("300 ms: 15 ticks") << 300 << 15;
    QTest::newRow("1000 ms: 50 ticks") << 1000 << 50;
}

void TestEngineCore::oneShotTimerFiresAfterItsTicks()
{
    QFETCH(int, milliseconds);
    // This local name hides the function tick(), hence the :: in the loop below.
    QFETCH(int, tick);
    TIMER_RunTaskAfterDelay(timedTask, quint16(milliseconds), 22);
    for (int i = 0; i < 60; ++i)
        ::tick();
    // The 60 ticks outlast the longest row's 50, and the single entry shows that the timer did not
    // fire again.
    QCOMPARE(firedAt, QList<int>({tick}));
}

void TestEngineCore::periodicTimers()
{
    TIMER_RunTaskPeriodically(timedTask, 1000, 22, false);
    for (int i = 0; i < 160; ++i)
        tick();
    // 1000 ms are 50 ticks, and each period starts from the last due time, so nothing drifts.
    QCOMPARE(firedAt, QList<int>({50, 100, 150}));
    TIMER_Cancel(timedTask);
}

void TestEngineCore::catchUpAndNonCatchUp_data()
{
    QTest::addColumn<bool>("catchUp");
    QTest::addColumn<int>("runsInPass");
    QTest::newRow("catch-up: one run per missed period") << true << 3;
    QTest::newRow("non-catch-up: one run") << false << 1;
}

void TestEngineCore::catchUpAndNonCatchUp()
{
    QFETCH(bool, catchUp);
    QFETCH(int, runsInPass);
    // A period of 20 ms is one tick, so each interrupt below is an expiry.
    TIMER_RunTaskPeriodically(timedTask, 20, 22, catchUp);
    // Three ticks pass without a scheduler pass, as if the task had been starved.
    IMIA0();
    IMIA0();
    IMIA0();
    SCHEDULE_Start();
    // Only the number of runs is compared: tick() is not used here, so tickNow stays 0 for all of
    // them.
    QCOMPARE(firedAt.size(), runsInPass);
    TIMER_Cancel(timedTask);
}

void TestEngineCore::resetDelayPushesExpiryBack()
{
    for (int i = 0; i < 40; ++i) {
        // Each call moves the expiry to 15 ticks ahead. Without that the task would have run
        // within these 40 ticks.
        TIMER_RunTaskAfterDelayOrResetDelay(timedTask, 300, 22);
        tick();
    }
    QVERIFY(firedAt.isEmpty());
    TIMER_RunTaskAfterDelayOrResetDelay(timedTask, 300, 22);
    const int lastCall = tickNow;
    for (int i = 0; i < 30; ++i)
        tick();
    // Counted from the last call alone: made at tick 40, it fires at 55 and not again.
    QCOMPARE(firedAt, QList<int>({lastCall + 15}));
}

void TestEngineCore::cancel()
{
    TIMER_Cancel(timedTask); // no timer: nothing happens
    // Due after 5 ticks, well within the 10 that follow, so an uncancelled timer would show up.
    TIMER_RunTaskAfterDelay(timedTask, 100, 22);
    TIMER_Cancel(timedTask);
    TIMER_RunTaskPeriodically(timedTask2, 20, 22, false);
    for (int i = 0; i < 10; ++i)
        tick();
    QVERIFY(firedAt.isEmpty());
    // The count so far is the reference: after the cancellation it must not grow.
    const int before = runs.size();
    TIMER_Cancel(timedTask2);
    for (int i = 0; i < 10; ++i)
        tick();
    QCOMPARE(runs.size(), before);
}

void TestEngineCore::dueTimesAcrossTickWrap()
{
    // Brings the 16-bit tick counter close to its end, with no timer set on the way.
    while (TIMER_Ticks() != 65530)
        tick();
    tickNow = 0;
    // 65540 is stored as 4 after the wrap. Compared as a plain number it would seem due before
    // 65535, so the later timer is also the one set first.
    TIMER_RunTaskAfterDelay(timedTask2, 200, 22); // due 65540, past the wrap
    TIMER_RunTaskAfterDelay(timedTask, 100, 22);  // due 65535
    for (int i = 0; i < 12; ++i)
        tick();
    // 5 and 10 ticks after the counter stood at 65530, the same as far from the wrap.
    QCOMPARE(firedAt, QList<int>({5}));
    QCOMPARE(runs, QStringList({"T2@10"}));
}

void TestEngineCore::callbacksInPriorityOrder()
{
    constexpr short kEvent = 2;
    // The 0 makes the callback run inside CALLBACK_EventOccurrance() itself; no scheduler pass is
    // needed for the result below.
    CALLBACK_RegisterTask(kEvent, taskA, 0);
    CALLBACK_RegisterTask(kEvent, taskB, 0);
    CALLBACK_RegisterTaskWithPriority(kEvent, taskC, 0, 14);
    CALLBACK_RegisterTaskWithPriority(kEvent, taskD, 0, 30);
    CALLBACK_EventOccurrance(kEvent);
    // A and B have the default priority, which falls between 14 and 30, and keep their order of
    // registration.
    QCOMPARE(runs, QStringList({"C", "A", "B", "D"}));
    // The event's head record stays at the event's own index and holds the first callback.
    const auto* head = static_cast<const tCallbackEntry*>(
        HEAP_AssertSafeAccessFromMacro(CallbackTableHandle, etCallbackEntry, sizeof(tCallbackEntry), kEvent));
    // taskC was registered third but has the most urgent priority, so its data had to move into
    // the head record.
    QVERIFY(head->task == taskC);
}

void TestEngineCore::scheduledCallbackRunsOncePerPass()
{
    constexpr short kEvent = 3;
    // The 1 has the event schedule the task, at priority 20, instead of calling it.
    CALLBACK_RegisterTaskWithPriority(kEvent, taskE, 1, 20);
    CALLBACK_EventOccurrance(kEvent);
    CALLBACK_EventOccurrance(kEvent);
    QVERIFY(runs.isEmpty());
    SCHEDULE_Start();
    // The second event finds the task still waiting and adds no second run.
    QCOMPARE(runs, QStringList({"E"}));
}

void TestEngineCore::eventWithoutRegistrations()
{
    CALLBACK_EventOccurrance(5);
    SCHEDULE_Start();
    QVERIFY(runs.isEmpty());
}

QTEST_GUILESS_MAIN(TestEngineCore)
#include "tst_enginecore.moc"
