// The chart's building blocks on Qt's state machine: named states and
// transitions, guard and action lists, and the choices the framework makes
// between transitions.

#include "testboard.h"
#include "teststatemachine.h"

#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "statemachine/sequentialstategroup.h"
#include "statemachine/statebase.h"
#include "statemachine/transition.h"

#include <QDir>
#include <QProcess>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {
// First argument of a child process. The case name and the root directory follow it, which
// together with the program name makes the four arguments main tests for.
constexpr const char* kChartFatalOption = "--fatal-case";

// What the guards and actions of a case did, in order.
QStringList g_chartTrail;

bool chartPass(QEvent*)
{
    g_chartTrail << QStringLiteral("pass");
    return true;
}

bool chartFail(QEvent*)
{
    g_chartTrail << QStringLiteral("fail");
    return false;
}

void chartActionF(QEvent*)
{
    g_chartTrail << QStringLiteral("f");
}

void chartActionG(QEvent*)
{
    g_chartTrail << QStringLiteral("g");
}

// A state that counts its entries and exits.
class CountingState : public SM::StateBase
{
public:
    CountingState(const QString& name, QState* parent)
        : SM::StateBase(name, QState::ExclusiveStates, parent)
    {
    }
    // Entering A at the start makes this 1. A transition that left the state and came back would
    // raise both counters, so unchanged counters prove that the state was not left.
    int entries = 0;
    int exits = 0;

protected:
    void onEntry(QEvent* event) override
    {
        SM::StateBase::onEntry(event);
        ++entries;
    }
    void onExit(QEvent* event) override
    {
        SM::StateBase::onExit(event);
        ++exits;
    }
};

// The session state machine as the guards see it: the active states of a
// real Qt state machine.
class ChartMachine : public TestStateMachine
{
public:
    // The configuration contains the active compound states as well as the innermost ones, so
    // "Top" is reported while A is active. A name that no active state has, known or not, gives
    // false.
    bool isInState(const QString& name) const override
    {
        const QSet<QAbstractState*> active = machine.configuration();
        for (QAbstractState* state : active) {
            const auto* named = dynamic_cast<const SM::StateBase*>(state);
            if (named && named->getName() == name)
                return true;
        }
        return false;
    }

    QStateMachine machine;
};

// A small chart: Top holds A (initial), B, C and the nested state N.
struct Chart
{
    // Every state hangs below the machine through its parent, so the plain pointers own nothing.
    // Transitions are left to each test, because the order in which they are made is part of what
    // is tested.
    Chart()
    {
        top = new SM::SequentialStateGroup(QStringLiteral("Top"), &host.machine);
        a = new CountingState(QStringLiteral("A"), top);
        b = new CountingState(QStringLiteral("B"), top);
        c = new CountingState(QStringLiteral("C"), top);
        nested = new SM::NestedState(QStringLiteral("N"), QState::ExclusiveStates, top);
        nestedChild = new CountingState(QStringLiteral("NChild"), nested);
        top->setInitial(a);
        host.machine.setInitialState(top);
    }

    // Starting only schedules the work, so this runs the event loop until A is active and returns
    // false if that takes more than two seconds. Events may be posted to the machine only once it
    // runs.
    bool start()
    {
        host.machine.start();
        return QTest::qWaitFor([this] { return host.isInState(QStringLiteral("A")); }, 2000);
    }

    // Posts the event and lets the machine handle it.
    void post(SM::StateMachineEventType type)
    {
        // The machine takes ownership of the event, so it must be on the heap and must not be
        // deleted here. The chart's event types are used directly as Qt event types.
        host.machine.postEvent(new QEvent(static_cast<QEvent::Type>(type)));
        // The machine handles posted events from the event loop, not inside postEvent. The second
        // pass picks up whatever the first one queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Owns the whole tree of states: when a Chart goes out of scope they are deleted with the
    // machine, and the pointers below become invalid.
    ChartMachine host;
    SM::SequentialStateGroup* top = nullptr;
    CountingState* a = nullptr;
    CountingState* b = nullptr;
    CountingState* c = nullptr;
    SM::NestedState* nested = nullptr;
    CountingState* nestedChild = nullptr;
};

// Cases that must end the process; each runs in a child process.
void runChartFatalCase(const QByteArray& name)
{
    Chart chart;
    // These names must equal the row tags in fatalCases_data, since the parent passes its current
    // tag. An unknown name does nothing, the child returns 0 and the parent's check for 255 fails.
    if (name == "target on the outer state of a nested state")
        SM::Transition::create(QStringLiteral("N: EOA"), chart.nested, chart.b, SM::EOA);
    else if (name == "event match outside the range")
        SM::EventMatch(static_cast<SM::StateMachineEventType>(SM::DraftDirection + 1));
    else if (name == "group started in itself")
        chart.top->setInitial(chart.top);
}
} // namespace

class TestStateChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void guardLists_data();
    void guardLists();
    void guardsAreEvaluatedLeftToRightUpToTheAnswer();
    void notInvertsItsGuard();
    void actionsRunInOrder();
    void firstCreatedTransitionWins_data();
    void firstCreatedTransitionWins();
    void innerTransitionsComeBeforeOuterOnes();
    void targetlessTransitionLeavesNoState();
    void disabledTransitionAcceptsNothing();
    void inStateSeesCompoundAncestors();
    void nestedStateTakesTransitionsOnItsInnerState();
    void namesAreBoundWhileTheObjectsLive();
    void fatalCases_data();
    void fatalCases();
};

void TestStateChart::init()
{
    // The trail is global and outlives a test, so it is emptied before every function and every
    // data row.
    g_chartTrail.clear();
}

void TestStateChart::guardLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty and passes") << "and" << true;
    QTest::newRow("empty or fails") << "or" << false;
    QTest::newRow("empty triggers never match") << "triggers" << false;
}

void TestStateChart::guardLists()
{
    QFETCH(QString, list);
    QFETCH(bool, result);
    // A type that a trigger could well list, so the empty trigger list fails for want of entries
    // and not because of the event.
    QEvent event(static_cast<QEvent::Type>(SM::ID));
    if (list == QLatin1String("and"))
        QCOMPARE(SM::AndedGuards()(&event), result);
    else if (list == QLatin1String("or"))
        QCOMPARE(SM::OredGuards()(&event), result);
    else
        QCOMPARE(SM::Triggers()(&event), result);
}

void TestStateChart::guardsAreEvaluatedLeftToRightUpToTheAnswer()
{
    QEvent event(static_cast<QEvent::Type>(SM::ID));
    // The failing guard settles the AND, so the second one must not run; if it did, the trail
    // would read "fail", "pass".
    QVERIFY(!SM::AndedGuards()[chartFail][chartPass](&event));
    QCOMPARE(g_chartTrail, QStringList {"fail"});
    g_chartTrail.clear();
    QVERIFY(SM::AndedGuards()[chartPass][chartPass](&event));
    QCOMPARE(g_chartTrail, (QStringList {"pass", "pass"}));
    g_chartTrail.clear();
    // The || here is an overloaded operator that collects the functions without calling them. The
    // parentheses finish the list before the event is applied to it; only then do guards run, and
    // the first pass settles the OR.
    QVERIFY((SM::OredGuards() || chartPass || chartFail)(&event));
    QCOMPARE(g_chartTrail, QStringList {"pass"});
    g_chartTrail.clear();
    QVERIFY(!(SM::OredGuards() || chartFail || chartFail)(&event));
    QCOMPARE(g_chartTrail, (QStringList {"fail", "fail"}));

    // An OR inside an AND, as "[ !a || b ]" is built.
    g_chartTrail.clear();
    // Held by a shared pointer so that the list can be an element of the AND. The result of the ||
    // chain below is discarded, so the operator has to extend this very list.
    QSharedPointer<SM::OredGuards> either(new SM::OredGuards);
    *either || SM::Not(chartPass) || chartFail;
    // Not(chartPass) runs its guard, which notes "pass", and turns it into false. The OR goes on
    // to chartFail, which notes "fail", so the OR and with it the AND are false.
    QVERIFY(!SM::AndedGuards()[either](&event));
    QCOMPARE(g_chartTrail, (QStringList {"pass", "fail"}));

    // Triggers list several types with ||.
    const SM::Triggers triggers = SM::Triggers(SM::ID) || SM::EOA || SM::ESC;
    // One type comes from the constructor and two from the operators. ESC is the last of them, so
    // a match on it shows that the whole list is searched, while ZERO is not in it.
    QCOMPARE(triggers.types().size(), 3);
    QEvent escape(static_cast<QEvent::Type>(SM::ESC));
    QEvent zero(static_cast<QEvent::Type>(SM::ZERO));
    QVERIFY(SM::Triggers(triggers)(&escape));
    QVERIFY(!SM::Triggers(triggers)(&zero));
}

void TestStateChart::notInvertsItsGuard()
{
    QEvent event(static_cast<QEvent::Type>(SM::RECORD));
    for (SM::GuardFunction guard : {&chartPass, &chartFail}) {
        const bool plain = guard(&event);
        // Not accepts a plain function, the result of another Not, or a guard pointer, and these
        // three lines cover one form each. The last passes no event, which works because both test
        // guards ignore their argument.
        QCOMPARE((*SM::Not(guard))(&event), !plain);
        QCOMPARE((*SM::Not(SM::Not(guard)))(&event), plain);
        QCOMPARE((*SM::Not(SM::GuardPtr(new SM::SimpleGuard(guard))))(nullptr), !plain);
    }
}

void TestStateChart::actionsRunInOrder()
{
    SM::ActionList list;
    // add hands back the list itself, so the + appends to it as well and the list holds f, g.
    list.add(chartActionF) + chartActionG;
    SM::ActionList outer(chartActionG);
    // A whole list counts as one action of another. The outer list runs its own g, then the inner
    // f and g, then f, which gives g, f, g, f.
    outer.add(new SM::ActionList(list)).add(chartActionF);
    outer(nullptr);
    QCOMPARE(g_chartTrail, (QStringList {"g", "f", "g", "f"}));
}

void TestStateChart::firstCreatedTransitionWins_data()
{
    QTest::addColumn<bool>("toBFirst");
    QTest::newRow("A to B made first") << true;
    QTest::newRow("A to C made first") << false;
}

void TestStateChart::firstCreatedTransitionWins()
{
    QFETCH(bool, toBFirst);
    Chart chart;
    const QList<SM::StateBase*> order = toBFirst ? QList<SM::StateBase*> {chart.b, chart.c}
                                                 : QList<SM::StateBase*> {chart.c, chart.b};
    // Both transitions have the same source and event and no guard, so the order of creation is
    // the only thing that can decide between them.
    for (SM::StateBase* target : order)
        SM::Transition::create(QStringLiteral("A: EOA to ") + target->getName(), chart.a, target, SM::EOA);
    QVERIFY(chart.start());
    chart.post(SM::EOA);
    QCOMPARE(chart.host.isInState(QStringLiteral("B")), toBFirst);
    QCOMPARE(chart.host.isInState(QStringLiteral("C")), !toBFirst);
}

void TestStateChart::innerTransitionsComeBeforeOuterOnes()
{
    Chart chart;
    // Made on the group first, on its child second: the child's is tested first.
    SM::Transition::create(QStringLiteral("Top: EOA to C"), chart.top, chart.c, SM::EOA);
    SM::Transition::create(QStringLiteral("A: EOA to B"), chart.a, chart.b, SM::EOA, &chartPass);
    // A guard of a transition that is not tested does not run.
    SM::Transition::create(QStringLiteral("A: EOA to C"), chart.a, chart.c, SM::EOA, &chartFail);
    QVERIFY(chart.start());
    chart.post(SM::EOA);
    QVERIFY(chart.host.isInState(QStringLiteral("B")));
    // A single "pass" shows that testing stopped at A's first transition: its second one would
    // have added "fail". The group's transition, though made before both, was not taken either.
    QCOMPARE(g_chartTrail, QStringList {"pass"});
    // From B only the group's transition accepts.
    chart.post(SM::EOA);
    // B has no transition of its own for EOA, so the event moves up to the group's one, which
    // leads to C.
    QVERIFY(chart.host.isInState(QStringLiteral("C")));
}

void TestStateChart::targetlessTransitionLeavesNoState()
{
    Chart chart;
    SM::Transition::create(QStringLiteral("A: ESC / f"), chart.a, nullptr, SM::ESC, SM::ActionList(chartActionF));
    // A transition without target may stand on the outer state of a nested state.
    SM::Transition::create(QStringLiteral("N: ESC / g"), chart.nested, nullptr, SM::ESC,
                           SM::ActionList(chartActionG));
    QVERIFY(chart.start());
    QCOMPARE(chart.a->entries, 1);
    chart.post(SM::ESC);
    // Only f ran: A is active and N is not, so the transition on N was not considered although it
    // waits for the same event.
    QCOMPARE(g_chartTrail, QStringList {"f"});
    // Still the one entry from the start. A transition back to A as its target would have left and
    // entered the state again; without a target just the action runs.
    QCOMPARE(chart.a->entries, 1);
    QCOMPARE(chart.a->exits, 0);
    QVERIFY(chart.host.isInState(QStringLiteral("A")));
}

void TestStateChart::disabledTransitionAcceptsNothing()
{
    Chart chart;
    SM::Transition* toB = SM::Transition::create(QStringLiteral("A: RECORD to B"), chart.a, chart.b, SM::RECORD);
    QVERIFY(chart.start());
    chart.post(SM::RECORD);
    QVERIFY(chart.host.isInState(QStringLiteral("B")));

    // Added while the machine is already running, and disabled before the next event is posted.
    SM::Transition* back = SM::Transition::create(QStringLiteral("B: RECORD to A"), chart.b, chart.a, SM::RECORD);
    back->setEnabled(false);
    chart.post(SM::RECORD);
    QVERIFY(chart.host.isInState(QStringLiteral("B")));
    QCOMPARE(chart.b->exits, 0);
    // Found by its name, as the machine object enables transitions.
    auto* found = dynamic_cast<SM::Transition*>(INamingService::instance()->resolve(QStringLiteral("B: RECORD to A")));
    // The string given to create is also the name the transition is bound under, so the lookup
    // must return the same object.
    QCOMPARE(found, back);
    found->setEnabled(true);
    chart.post(SM::RECORD);
    QVERIFY(chart.host.isInState(QStringLiteral("A")));
    // Switching the other transition off and on must not have touched this one.
    QVERIFY(toB->isEnabled());
}

void TestStateChart::inStateSeesCompoundAncestors()
{
    Chart chart;
    // Leaves A only while the group is active: the compound state counts.
    SM::Transition::create(QStringLiteral("A: ZERO [in Top] to B"), chart.a, chart.b, SM::ZERO,
                           SM::AndedGuards()[SM::inState(QStringLiteral("Top"))]);
    // C is not active while the machine is in B, so this guard fails and the second ZERO below
    // leaves the machine in B.
    SM::Transition::create(QStringLiteral("B: ZERO [in C] to A"), chart.b, chart.a, SM::ZERO,
                           SM::AndedGuards()[SM::inState(QStringLiteral("C"))]);
    QVERIFY(chart.start());
    QVERIFY(chart.host.isInState(QStringLiteral("Top")));
    QVERIFY(!chart.host.isInState(QStringLiteral("B")));
    QVERIFY(!chart.host.isInState(QStringLiteral("No such state")));
    chart.post(SM::ZERO);
    QVERIFY(chart.host.isInState(QStringLiteral("B")));
    chart.post(SM::ZERO);
    QVERIFY(chart.host.isInState(QStringLiteral("B")));
}

void TestStateChart::nestedStateTakesTransitionsOnItsInnerState()
{
    Chart chart;
    SM::Transition::create(QStringLiteral("A: EOA to N"), chart.a, chart.nested, SM::EOA);
    // Transitions with a target start from the inner state, because one on the outer state of a
    // nested state ends the process, as the fatal cases show. The outer state may still be a
    // target, as in the line above.
    SM::Transition::create(QStringLiteral("N_inner: EOA to B"), chart.nested->getInner(), chart.b, SM::EOA);
    SM::Transition::create(QStringLiteral("N_inner: ZERO to NChild"), chart.nested->getInner(), chart.nestedChild,
                           SM::ZERO);
    QVERIFY(chart.start());
    chart.post(SM::EOA);
    // Entering N leads on to its inner state, and both then count as active.
    QVERIFY(chart.host.isInState(QStringLiteral("N_inner")));
    QVERIFY(chart.host.isInState(QStringLiteral("N")));
    // On another child of N the inner state's transition does not apply.
    chart.post(SM::ZERO);
    QVERIFY(chart.host.isInState(QStringLiteral("NChild")));
    chart.post(SM::EOA);
    // NChild is a sibling of the inner state, not a child of it, so the inner state's EOA
    // transition to B is not available here.
    QVERIFY(chart.host.isInState(QStringLiteral("NChild")));
}

void TestStateChart::namesAreBoundWhileTheObjectsLive()
{
    {
        // The inner block destroys the chart before the names are looked up again. That has to
        // unbind states, inner states and transitions alike.
        Chart chart;
        SM::Transition::create(QStringLiteral("A: EOA to B"), chart.a, chart.b, SM::EOA);
        QCOMPARE(INamingService::instance()->resolve(QStringLiteral("A")), chart.a);
        QCOMPARE(INamingService::instance()->resolve(QStringLiteral("N_inner")), chart.nested->getInner());
        QVERIFY(INamingService::instance()->resolve(QStringLiteral("A: EOA to B")));
    }
    for (const char* name : {"A", "N", "N_inner", "Top", "A: EOA to B"})
        QVERIFY2(!INamingService::instance()->resolve(QLatin1String(name)), name);
}

void TestStateChart::fatalCases_data()
{
    QTest::addColumn<QString>("expression");
    // Text that must appear in what the child writes to its error output, so that a child which
    // ended for some other reason does not pass.
    QTest::newRow("target on the outer state of a nested state")
        << "Attempt to configure transition on outer state of NestedState.";
    QTest::newRow("event match outside the range") << "t >= ID && t <= DraftDirection";
    QTest::newRow("group started in itself") << "state != this";
}

void TestStateChart::fatalCases()
{
    QFETCH(QString, expression);
    QTemporaryDir root;
    // Made before the child starts, because the child uses this directory as its working
    // directory.
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/mnt/nand")));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChartFatalOption), QString::fromLatin1(QTest::currentDataTag()), root.path()});
    QVERIFY(child.waitForFinished(10000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardError());
    // The child must end itself with exit code 255. A crash fails this line, and a case that did
    // not end the process returns 0 and fails the next one.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 255, qPrintable(output));
    QVERIFY2(output.contains(expression), qPrintable(output));
}

// The same program serves as test runner and as child process. The child's arguments are looked at
// before QTest gets to see them, since QTest would not know the option.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], kChartFatalOption) == 0) {
        // The root is redirected to the parent's temporary directory before the logger and the
        // naming service are created.
        BoardPaths::setRoot(QString::fromLocal8Bit(argv[3]));
        QDir::setCurrent(BoardPaths::path(QStringLiteral("/mnt/nand")));
        TestSupport::ensureLogger();
        // Has to exist before a Chart is built, because states and transitions bind their names as
        // they are made. The same holds for the normal run below.
        createT<INamingService>(&app);
        runChartFatalCase(QByteArray(argv[2]));
        return 0; // not ended: the parent reports the failure
    }
    TestBoard board;
    TestSupport::ensureLogger();
    createT<INamingService>(&app);
    TestStateChart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statechart.moc"
