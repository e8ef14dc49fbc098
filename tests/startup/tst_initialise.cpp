/*
 * Tests the order in which Initialise starts active objects, and that some of them wait while the
 * first screen is held back. Recording objects write their names to a log when started, and the
 * tests compare that log with the order of addition. The object list and the hold are static, so
 * cleanup() resets both after every test and data row.
 */
#include "testboard.h"

#include "hardware/activeobject.h"
#include "misc/firstscreenhold.h"
#include "startup/initialise.h"

#include <QtTest>

namespace {
// Records the order in which active objects are started.
class RecordingObject : public ActiveObject
{
public:
    RecordingObject(const QString& name, QStringList* log, bool afterFirstScreen = false)
        : ActiveObject(nullptr)
        , m_name(name)
        , m_log(log)
        , m_afterFirstScreen(afterFirstScreen)
    {
    }
    void start() override { *m_log << m_name; }
    bool startsAfterFirstScreen() const override { return m_afterFirstScreen; }

private:
    QString m_name;
    // Not owned; the test's local list must outlive the object.
    QStringList* m_log;
    bool m_afterFirstScreen;
};
} // namespace

class TestInitialise : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The list still points to objects on the stack of the test that just ended; left there,
        // the next start would call into them.
        Initialise::m_activeObjects.clear();
        FirstScreenHold::drop();
    }
    void startingAnEmptyListDoesNothing();
    void startsInOrderOfAddition();
    void objectAddedTwiceStartsTwice();
    void gadgetsWaitForTheFirstScreen_data();
    void gadgetsWaitForTheFirstScreen();

private:
    TestBoard m_board;
};

void TestInitialise::startingAnEmptyListDoesNothing()
{
    Initialise::startActiveObjects();
    QVERIFY(Initialise::m_activeObjects.isEmpty());
}

void TestInitialise::startsInOrderOfAddition()
{
    QStringList log;
    RecordingObject keyPad(QStringLiteral("KeyPad"), &log);
    RecordingObject battery(QStringLiteral("BatteryMonitor"), &log);
    RecordingObject gadget(QStringLiteral("SerialGadget"), &log);
    Initialise::addActiveObject(&keyPad);
    Initialise::addActiveObject(&battery);
    Initialise::addActiveObject(&gadget);
    Initialise::startActiveObjects();
    QCOMPARE(log, (QStringList {"KeyPad", "BatteryMonitor", "SerialGadget"}));
}

// Addition does not filter duplicates: two entries for one object mean two calls of start().
void TestInitialise::objectAddedTwiceStartsTwice()
{
    QStringList log;
    RecordingObject keyPad(QStringLiteral("KeyPad"), &log);
    Initialise::addActiveObject(&keyPad);
    Initialise::addActiveObject(&keyPad);
    Initialise::startActiveObjects();
    QCOMPARE(log, (QStringList {"KeyPad", "KeyPad"}));
}

void TestInitialise::gadgetsWaitForTheFirstScreen_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QStringList>("atStart");
    // The whole log after the release, including what was already started, not just the late ones.
    QTest::addColumn<QStringList>("atFirstScreen");
    // Added as KeyPad, Gadget, Monitor, Gadget2. The first pass skips the two gadgets, and the
    // release then starts them in their order of addition.
    QTest::newRow("held until the first screen") << true << QStringList {"KeyPad", "Monitor"}
                                                  << QStringList {"KeyPad", "Monitor", "Gadget", "Gadget2"};
    // Without a hold the flag has no effect, and the later release must not start anything a
    // second time.
    QTest::newRow("not held: all at once") << false << QStringList {"KeyPad", "Gadget", "Monitor", "Gadget2"}
                                           << QStringList {"KeyPad", "Gadget", "Monitor", "Gadget2"};
}

void TestInitialise::gadgetsWaitForTheFirstScreen()
{
    QFETCH(bool, held);
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, atFirstScreen);
    QStringList log;
    RecordingObject keyPad(QStringLiteral("KeyPad"), &log);
    RecordingObject gadget(QStringLiteral("Gadget"), &log, true);
    RecordingObject monitor(QStringLiteral("Monitor"), &log);
    RecordingObject gadget2(QStringLiteral("Gadget2"), &log, true);
    for (ActiveObject* object : std::initializer_list<ActiveObject*> {&keyPad, &gadget, &monitor, &gadget2})
        Initialise::addActiveObject(object);
    // Must come before startActiveObjects(), which starts everything at once when there is no
    // hold.
    if (held)
        FirstScreenHold::hold();
    Initialise::startActiveObjects();
    QCOMPARE(log, atStart);
    FirstScreenHold::release();
    // Compared straight after release() with no event loop running, so the waiting objects must be
    // started within that call.
    QCOMPARE(log, atFirstScreen);
}

QTEST_GUILESS_MAIN(TestInitialise)
#include "tst_initialise.moc"
