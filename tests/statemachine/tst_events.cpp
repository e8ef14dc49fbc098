// The state machine's events: their names and range, the payload classes, the
// table matcher on entered data, and the signaller inputs that turn IDs and
// entered values into events.

#include "../database/models_fixture.h"

#include "statemachine/customevents.h"
#include "statemachine/guardlist.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Tests the events with data rows and recording doubles; each _data function supplies the rows for
// the test of the same name. Ranges, names and payloads are checked straight on numbers and on
// event objects built in place. The table matcher runs against the animal and weight models of the
// fixture, which initTestCase opens once for the whole class. The signaller tests each build a
// TestStateMachine, feed its signaller one input and read back the list of posted events, where
// type, order, priority and payload all count.
class TestEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rangeCheck_data();
    void rangeCheck();
    void names_data();
    void names();
    void payloadsAreCopied();
    void tableMatchTellsTheEnteredFieldsTable_data();
    void tableMatchTellsTheEnteredFieldsTable();
    void signallerTurnsInputsIntoEvents_data();
    void signallerTurnsInputsIntoEvents();
    void repeatedEidPostsNothing();

private:
    // Opened in initTestCase and kept until the test object goes; the table matcher test takes its
    // animal and weight models from here.
    std::unique_ptr<ModelsFixture> m_fixture;
};

// Qt Test runs this once before the other slots and skips them all if a check in it fails, so no
// test meets an unopened database.
void TestEvents::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
}

// Both ends are tested from both sides: 1001 and 1038 are in, 1000 and 1039 are out. QEvent::User
// is 1000, so the first own event lies one above it. A new event at the end moves the upper pair.
void TestEvents::rangeCheck_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("Qt's last") << 1000 << false;
    QTest::newRow("ID") << 1001 << true;
    QTest::newRow("DraftDirection") << 1038 << true;
    QTest::newRow("past the last") << 1039 << false;
    QTest::newRow("none") << 0 << false;
}

void TestEvents::rangeCheck()
{
    QFETCH(int, type);
    QFETCH(bool, inRange);
    QCOMPARE(SM::eventRangeCheck(static_cast<QEvent::Type>(type)), inRange);
}

void TestEvents::names_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // A type outside the range is named by its plain decimal number, so 0 gives "0" and 1000 gives
    // "1000".
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("timer") << int(QEvent::Timer) << QString::number(QEvent::Timer);
    QTest::newRow("user") << 1000 << "1000";
    // The order is the numbering: the name at index i belongs to type 1001 + i, so "ID" is 1001,
    // "RECORD" at index 7 is 1008 and "DraftDirection" at index 37 is 1038. A name put in the
    // middle shifts all that follow.
    const QStringList names = {
        "ID", "PreID", "IDCleared", "EOA", "ESC", "ReWeigh", "RecordLockOutTimeout", "RECORD", "DelayedRecord",
        "AWRecord", "ADRecord", "ZERO", "ARO", "WRO", "UnknownAnimal", "DataEntry", "ReturnToZero", "STABILITY",
        "IDEntryStarted", "AWRStabilityTimeout", "Movement", "ChangeOfWeight", "RR", "RH", "RH1", "RD",
        "NoIDTimeout", "AWRNoIDTimeout", "AWRDataEntryReminder", "SystemSettingChanged", "NCAReminder",
        "RHReceivedReminder", "WeighScreenActivated", "RecordRefGrossAtoDCounts", "SetDam", "ClearDam",
        "ReassignDamConfirmation", "DraftDirection"};
    // Ties the list to the range 1001 to 1038. On a mismatch QCOMPARE leaves the function, and the
    // numbered rows are not added.
    QCOMPARE(names.size(), 38);
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(QString::number(1001 + i))) << 1001 + i << names.at(i);
}

void TestEvents::names()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const QEvent event(static_cast<QEvent::Type>(type));
    QCOMPARE(SM::eventEnumToString(&event), name);
    // A null event is answered with the text "null" instead of being read. It does not depend on
    // the row and is simply repeated with each.
    QCOMPARE(SM::eventEnumToString(nullptr), QStringLiteral("null"));
}

void TestEvents::payloadsAreCopied()
{
    // An ID entered empty still holds its one entry.
    const SM::IDReceived blank(QStringLiteral("eid"), QString());
    QCOMPARE(blank.type(), static_cast<QEvent::Type>(SM::ID));
    QCOMPARE(blank.getIDType(), QStringLiteral("eid"));
    // QString compares a null and an empty text as equal, so this accepts either.
    QCOMPARE(blank.getID(), QString());
    QCOMPARE(blank.getData().size(), 1);

    // Re-queued copies keep type and payload.
    const SM::IDReceived id(QStringLiteral("vid"), QStringLiteral("0042 A"));
    const SM::IDReceived idCopy(id);
    QCOMPARE(idCopy.type(), static_cast<QEvent::Type>(SM::ID));
    QCOMPARE(idCopy.getIDType(), QStringLiteral("vid"));
    QCOMPARE(idCopy.getID(), QStringLiteral("0042 A"));
    const SM::DataEntryEvent entry(QStringLiteral("breed"), QStringLiteral("Angus"));
    const SM::DataEntryEvent entryCopy(entry);
    QCOMPARE(entryCopy.type(), static_cast<QEvent::Type>(SM::DataEntry));
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    QCOMPARE(entryCopy.getData(), (AVMap {{QStringLiteral("breed"), QStringLiteral("Angus")}}));

    QVERIFY(SM::RecordEvent(true).terminatesDataEntry);
    QCOMPARE(SM::RecordEvent(false).type(), static_cast<QEvent::Type>(SM::RECORD));
    // The ID -1 has to arrive unchanged, since a negative number is a value the event must be able
    // to carry.
    QCOMPARE(SM::SetDamEvent(-1).damID, qint64(-1));
    QCOMPARE(SM::SetDamEvent(7).type(), static_cast<QEvent::Type>(SM::SetDam));
    QCOMPARE(SM::IDClearedEvent(QStringLiteral("vid")).fieldName, QStringLiteral("vid"));
    QCOMPARE(SM::IDEntryStartedEvent(QStringLiteral("eid")).type(), static_cast<QEvent::Type>(SM::IDEntryStarted));
}

// Each row names one column and says which of the two tables has it. The last row belongs to
// neither, so a matcher that merely answers "not the other table" would fail.
void TestEvents::tableMatchTellsTheEnteredFieldsTable_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("animalTable");
    QTest::addColumn<bool>("weightTable");
    QTest::newRow("animal column") << "breed" << true << false;
    QTest::newRow("weight column") << "animalnotes" << false << true;
    QTest::newRow("no column") << "nosuchcolumn" << false << false;
}

void TestEvents::tableMatchTellsTheEnteredFieldsTable()
{
    QFETCH(QString, column);
    QFETCH(bool, animalTable);
    QFETCH(bool, weightTable);
    SM::DataEntryEvent entry(column, QStringLiteral("x"));
    // inTable returns a pointer to a callable object, which is why it is dereferenced before being
    // called with the event.
    QCOMPARE((*SM::inTable(m_fixture->animals))(&entry), animalTable);
    QCOMPARE((*SM::inTable(m_fixture->weights))(&entry), weightTable);
}

void TestEvents::signallerTurnsInputsIntoEvents_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("payload");
    // An empty field name marks the row that goes in through the EID input; the others go in as a
    // scanned field and value.
    QTest::newRow("EID") << "" << "982 000123456789" << QList<int> {SM::PreID, SM::ID} << "eid";
    QTest::newRow("ID field") << "vid" << "0042" << QList<int> {SM::PreID, SM::ID} << "vid";
    // An emptied ID field posts IDCleared alone, without the PreID and ID pair that an entered ID
    // gives.
    QTest::newRow("ID field emptied") << "vid" << "" << QList<int> {SM::IDCleared} << "vid";
    QTest::newRow("other field") << "breed" << "Angus" << QList<int> {SM::DataEntry} << "breed";
    // Only ID fields have a cleared event. Any other field that is emptied is still ordinary data
    // entry, with an empty value.
    QTest::newRow("other field emptied") << "breed" << "" << QList<int> {SM::DataEntry} << "breed";
}

void TestEvents::signallerTurnsInputsIntoEvents()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QList<int>, types);
    QFETCH(QString, payload);
    TestStateMachine machine;
    QSignalSpy shown(&machine.signaller, &SM::StateMachineSignaller::featuresUpdated);
    if (field.isEmpty())
        machine.signaller.eh_EIDReceived(value);
    else
        machine.signaller.eh_ScannedDataEntry(field, value);
    // The whole list is compared, so PreID must come before ID. Every row expects at least one
    // event, so once this passes, back() below has an element to return.
    QCOMPARE(machine.postedTypes(), types);
    QVERIFY(std::none_of(machine.posted.cbegin(), machine.posted.cend(),
                         [](const TestStateMachine::Posted& posted) { return posted.highPriority; }));
    // The pointer is only borrowed: the entry in machine.posted keeps the event, so it is valid as
    // long as the machine and its list are.
    QEvent* last = machine.posted.back().event.get();
    // The class of the last event chooses the check. An event that is none of the three classes
    // ends in the last branch, where the null result of the cast fails the test before it is used.
    if (const auto* id = dynamic_cast<SM::IDReceived*>(last)) {
        QCOMPARE(id->getIDType(), payload);
        QCOMPARE(id->getID(), value);
    } else if (const auto* cleared = dynamic_cast<SM::IDClearedEvent*>(last)) {
        QCOMPARE(cleared->fieldName, payload);
    } else {
        const auto* entry = dynamic_cast<SM::DataEntryEvent*>(last);
        QVERIFY(entry);
        QCOMPARE(entry->getData(), (AVMap {{payload, value}}));
    }
    // A scanned value is also shown.
    QCOMPARE(shown.count(), field.isEmpty() ? 0 : 1);
}

// An EID equal to the one already in the machine's data is dropped without PreID or ID. Changing
// only the last digits, 789 to 790, makes it a new ID, and both events are posted.
void TestEvents::repeatedEidPostsNothing()
{
    TestStateMachine machine;
    machine.data.insert(QStringLiteral("eid"), QStringLiteral("982 000123456789"));
    machine.signaller.eh_EIDReceived(QStringLiteral("982 000123456789"));
    QVERIFY(machine.posted.empty());
    machine.signaller.eh_EIDReceived(QStringLiteral("982 000123456790"));
    QCOMPARE(machine.postedTypes(), (QList<int> {SM::PreID, SM::ID}));
}

// Supplies main(). The moc include has to follow in this file because the Q_OBJECT class is
// declared in a .cpp file and not in a header.
QTEST_MAIN(TestEvents)
#include "tst_events.moc"
