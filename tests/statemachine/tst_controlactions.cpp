// The control actions as the machine sees them: the end of an animal is
// posted before it is announced, re-queued events keep or drop their data,
// and the drafter's RH is answered with the direction in its own code.

#include "../database/models_fixture.h"

#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "statemachine/controlactions.h"
#include "statemachine/customevents.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The machine here is a TestStateMachine that keeps posted events in a list instead of running a
// chart. Each test calls an action and then reads that list, or the signals, for the type,
// priority and data of what was sent.
class TestControlActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void endOfAnimalAfterPosting_data();
    void endOfAnimalAfterPosting();
    void reQueueKeepsOrDropsData_data();
    void reQueueKeepsOrDropsData();
    void rhAnswer_data();
    void rhAnswer();

private:
    // Null if the instance is of another class; initTestCase() checks this once for all tests.
    TestStateMachine* machine() const { return dynamic_cast<TestStateMachine*>(SM::ISessionStateMachine::instance()); }

    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestControlActions::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(machine());
}

// The tests read the first posted event or compare the whole list, so events of an earlier row
// must be gone.
void TestControlActions::init()
{
    machine()->posted.clear();
    machine()->animalId = -1;
}

void TestControlActions::cleanupTestCase()
{
    m_fixture.reset();
}

void TestControlActions::endOfAnimalAfterPosting_data()
{
    QTest::addColumn<qint64>("animalId");
    QTest::newRow("current animal") << qint64(12);
    QTest::newRow("no current animal") << qint64(-1);
}

// The order is proved from inside the signal: the receiver copies the list of posted types at the
// moment it is called. If the signal came first, that copy would be empty.
void TestControlActions::endOfAnimalAfterPosting()
{
    QFETCH(qint64, animalId);
    machine()->animalId = animalId;
    QList<int> postedWhenAnnounced;
    // Neither row uses -2, so a signal that never came can't pass for the announcement of "no
    // animal" (-1).
    qint64 announced = -2;
    // Declared after the variables the lambda captures, so it is destroyed before them and takes
    // the connection with it. The signaller outlives this function and would otherwise call into
    // dead locals.
    QObject receiver;
    connect(m_fixture->signaller(), &SM::StateMachineSignaller::endOfAnimal, &receiver, [&](qint64 id) {
        postedWhenAnnounced = machine()->postedTypes();
        announced = id;
    });

    SM::sendEOA(nullptr);

    // Receivers run while EOA already waits, at high priority.
    QCOMPARE(postedWhenAnnounced, QList<int> {SM::EOA});
    QVERIFY(machine()->posted.front().highPriority);
    QCOMPARE(announced, animalId);
}

// The template argument decides which class is posted. reQueue<QEvent> on an ID event keeps the
// type number SM::ID but drops field and value, while reQueue<SM::IDReceived> keeps both.
void TestControlActions::reQueueKeepsOrDropsData_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("idEvent");
    QTest::addColumn<int>("postedType");
    QTest::addColumn<bool>("dataKept");
    QTest::newRow("plain instance drops an ID's data") << "QEvent" << true << int(SM::ID) << false;
    QTest::newRow("plain instance drops a data entry's data") << "QEvent" << false << int(SM::DataEntry) << false;
    QTest::newRow("IDReceived instance keeps it") << "IDReceived" << true << int(SM::ID) << true;
    QTest::newRow("DataEntryEvent instance keeps it") << "DataEntryEvent" << false << int(SM::DataEntry) << true;
    QTest::newRow("SendEvent posts its own type, plain") << "SendEvent" << true << int(SM::DelayedRecord) << false;
}

// The same event goes through one of four actions, and the copy that was posted is compared with
// the original.
void TestControlActions::reQueueKeepsOrDropsData()
{
    QFETCH(QString, action);
    QFETCH(bool, idEvent);
    QFETCH(int, postedType);
    QFETCH(bool, dataKept);
    SM::IDReceived id(QStringLiteral("eid"), QStringLiteral("982000000000001"));
    SM::DataEntryEvent entry(QStringLiteral("breed"), QStringLiteral("Angus"));
    QEvent* event = idEvent ? static_cast<QEvent*>(&id) : &entry;

    if (action == QLatin1String("QEvent"))
        SM::reQueue<QEvent>(event);
    else if (action == QLatin1String("IDReceived"))
        SM::reQueue<SM::IDReceived>(event);
    else if (action == QLatin1String("DataEntryEvent"))
        SM::reQueue<SM::DataEntryEvent>(event);
    else
        SM::SendEvent(SM::DelayedRecord)(event);

    QCOMPARE(machine()->postedTypes(), QList<int> {postedType});
    QVERIFY(machine()->posted.front().highPriority);
    const QEvent* posted = machine()->posted.front().event.get();
    AVMap data;
    // The type number can't tell the copies apart, since a plain QEvent may also carry SM::ID. The
    // class is therefore tested, and for a plain event the map stays empty.
    if (const auto* copy = dynamic_cast<const SM::IDReceived*>(posted))
        data = copy->getData();
    else if (const auto* copy = dynamic_cast<const SM::DataEntryEvent*>(posted))
        data = copy->getData();
    QCOMPARE(data, dataKept ? (idEvent ? id.getData() : entry.getData()) : AVMap());
}

// The answers column lists only what sendRHResponse() sends; the test adds the error answer
// itself.
void TestControlActions::rhAnswer_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("left arrow") << Direction::kLeft << QStringList {Direction::kLeftAutoDrafter};
    QTest::newRow("no direction yet") << DraftingModel::kUnknownDirectionString << QStringList();
}

void TestControlActions::rhAnswer()
{
    QFETCH(QString, direction);
    QFETCH(QStringList, answers);
    // The model is shared between the rows, so an override is switched off before the direction is
    // set.
    DraftingModel::instance()->setOverride(false, QString());
    DraftingModel::instance()->setValue(direction);
    // The spy is attached after the direction is set, so it counts only what the two calls below
    // send.
    QSignalSpy responses(m_fixture->signaller(), &SM::StateMachineSignaller::RHResponse);

    SM::sendRHResponse(nullptr);
    SM::sendRHResponseErrorCode(nullptr);

    // The error answer is always the empty text, after the direction's.
    QStringList sent;
    for (const QList<QVariant>& response : responses)
        sent << response.first().toString();
    // For the left arrow this is the drafter's code for left, then the empty text. Without a
    // direction the first call must send nothing, which leaves the empty text alone.
    QCOMPARE(sent, answers + QStringList {QString()});
}

QTEST_MAIN(TestControlActions)
#include "tst_controlactions.moc"
