// Screens that take IDs for themselves keep EIDs and scanned values away from
// the session state machine; nested screens restore them only when the last
// one closes, and then once.

#include "../database/models_fixture.h"

#include "misc/scopedeidandserialdisconnector.h"
#include "serialport/electronicidportmodel.h"
#include "serialport/serialportmanager.h"
#include "statemachine/customevents.h"

#include <QtTest>

#include <memory>

// Each test counts the ID events that reach the session state machine for one EID and one scanned
// value: 2 means both inputs are connected, 0 that both are cut. The depth of disconnection is
// shared by all ScopedEidAndSerialDisconnector objects, so it has to be back at 0 when a test
// ends.
class TestScopedEidAndSerialDisconnector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void oneScreenKeepsIdsAway();
    void nestedScreensRestoreWithTheLast_data();
    void nestedScreensRestoreWithTheLast();
    void restoringNeverDoublesAConnection();
    void withoutMachineNothingIsCounted();

private:
    // Taken from the fixture's signaller, not from the naming service, so it still works while the
    // machine's name is unbound.
    TestStateMachine* machine() const { return dynamic_cast<TestStateMachine*>(m_fixture->signaller()->machine()); }
    // An EID from the relay and a scanned value from the port manager; the
    // number of ID events the machine got for them.
    int idEventsForOneOfEach();

    std::unique_ptr<ModelsFixture> m_fixture;
    // Borrowed from the fixture's application; not to be used once the fixture is gone.
    SerialPortManager* m_ports = nullptr;
};

void TestScopedEidAndSerialDisconnector::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    ElectronicIDPortModel::Initialise(m_fixture->db().parent());
    m_ports = m_fixture->db().app()->serialPortManager();
    // As the machine's start connects its inputs.
    SM::StateMachineSignaller* signaller = m_fixture->signaller();
    // The test makes these connections itself, one for each input; a connection made twice would
    // deliver its signal twice and upset the counts.
    QVERIFY(connect(ElectronicIDPortModel::m_instance, &ElectronicIDPortModel::eidReceived, signaller,
                    &SM::StateMachineSignaller::eh_EIDReceived));
    QVERIFY(connect(m_ports, &SerialPortManager::dataScanned, signaller,
                    &SM::StateMachineSignaller::eh_ScannedDataEntry));
}

void TestScopedEidAndSerialDisconnector::init()
{
    machine()->posted.clear();
    // A depth other than 0 here means that an earlier test left the inputs cut.
    QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 0);
}

void TestScopedEidAndSerialDisconnector::cleanupTestCase()
{
    m_fixture.reset();
}

int TestScopedEidAndSerialDisconnector::idEventsForOneOfEach()
{
    // Clears what earlier calls left, so each call counts afresh. No event loop runs before the
    // count, so the events have to be posted while the signals are being emitted.
    machine()->posted.clear();
    ElectronicIDPortModel::m_instance->simulateAnotherEID();
    emit m_ports->dataScanned(QStringLiteral("vid"), QStringLiteral("0042"));
    return machine()->postedTypes().count(SM::ID);
}

void TestScopedEidAndSerialDisconnector::oneScreenKeepsIdsAway()
{
    QCOMPARE(idEventsForOneOfEach(), 2);
    {
        ScopedEidAndSerialDisconnector screen(nullptr);
        // Constructing the object cuts nothing yet; only disconnect() does.
        QCOMPARE(idEventsForOneOfEach(), 2);
        screen.disconnect();
        QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 1);
        QCOMPARE(idEventsForOneOfEach(), 0);
    }
    // The destructor restored the inputs at the end of the block; there is no call for it.
    QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 0);
    QCOMPARE(idEventsForOneOfEach(), 2);
}

void TestScopedEidAndSerialDisconnector::nestedScreensRestoreWithTheLast_data()
{
    // Both orders are tried because the screens need not close in the reverse order of opening:
    // the count decides, not which object cut the inputs first.
    QTest::addColumn<bool>("innerClosesFirst");
    QTest::newRow("inner screen closes first") << true;
    QTest::newRow("outer screen closes first") << false;
}

void TestScopedEidAndSerialDisconnector::nestedScreensRestoreWithTheLast()
{
    QFETCH(bool, innerClosesFirst);
    auto outer = std::make_unique<ScopedEidAndSerialDisconnector>(nullptr);
    outer->disconnect();
    auto inner = std::make_unique<ScopedEidAndSerialDisconnector>(nullptr);
    inner->disconnect();
    // Twice on one object counts once.
    inner->disconnect();
    QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 2);
    (innerClosesFirst ? inner : outer).reset();
    // One screen is still open, so the inputs must stay cut whichever of the two has gone.
    QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 1);
    QCOMPARE(idEventsForOneOfEach(), 0);
    (innerClosesFirst ? outer : inner).reset();
    QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 0);
    QCOMPARE(idEventsForOneOfEach(), 2);
    // A screen that never disconnected changes nothing when it goes.
    { ScopedEidAndSerialDisconnector idle(nullptr); }
    QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 0);
    QCOMPARE(idEventsForOneOfEach(), 2);
}

void TestScopedEidAndSerialDisconnector::restoringNeverDoublesAConnection()
{
    {
        ScopedEidAndSerialDisconnector screen(nullptr);
        screen.disconnect();
        // Someone connects the inputs again while the screen is open.
        connect(ElectronicIDPortModel::m_instance, SIGNAL(eidReceived(QString)), m_fixture->signaller(),
                SLOT(eh_EIDReceived(QString)));
        // Only the EID gets through, over the connection just made; the scanned value is still
        // cut.
        QCOMPARE(idEventsForOneOfEach(), 1);
    }
    // Had restoring added a second EID connection beside that one, the EID would count twice and
    // this would be 3.
    QCOMPARE(idEventsForOneOfEach(), 2);
}

void TestScopedEidAndSerialDisconnector::withoutMachineNothingIsCounted()
{
    // Without its name bound, the machine can't be looked up, though the signal connections to the
    // signaller remain.
    INamingService::instance()->unbind(SM::ISessionStateMachine::Name());
    {
        ScopedEidAndSerialDisconnector screen(nullptr);
        screen.disconnect();
        QCOMPARE(ScopedEidAndSerialDisconnector::disconnectionDepth(), 0);
        // disconnect() had no effect, so both inputs still arrive.
        QCOMPARE(idEventsForOneOfEach(), 2);
    }
    // Bound again only after the block, so that the destructor too runs without the machine; it
    // must not restore what was never cut.
    INamingService::instance()->bind(machine(), SM::ISessionStateMachine::Name());
    QCOMPARE(idEventsForOneOfEach(), 2);
}

QTEST_MAIN(TestScopedEidAndSerialDisconnector)
#include "tst_scopedeidandserialdisconnector.moc"
