// The ID heading of the animal screens and its look-up presenter: a read EID
// waits in the EID editor until the user ends the edit, the typed text
// survives a clearing, the help texts follow the screen, and the heading's
// ID state follows the state machine.
#include "animals/headingwidgetcontainer.h"
#include "customwidgets/customidfieldcontainer.h"
#include "weighingscreen/idlookuppresenter.h"

#include "sessiontable_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The heading as an animal screen makes it; it offers no commands itself.
class IdHeadingTestContainer : public HeadingWidgetContainer
{
public:
    using HeadingWidgetContainer::HeadingWidgetContainer;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override { return {}; }
};

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// data-driven one, so no heading or fixture carries over from one row to the next.
class TestIdHeading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readEidWaitsForTheEditToEnd();
    void clearingKeepsWhatIsTyped();
    void editorsByFieldName();
    void toolTipsFollowTheScreen_data();
    void toolTipsFollowTheScreen();
    void idStateFollowsTheMachine_data();
    void idStateFollowsTheMachine();

private:
    std::unique_ptr<SessionTableFixture> m_fixture;
    // Owned by the test through a raw pointer: cleanup() deletes it while the fixture still
    // exists, because the heading has been placed in the fixture's table.
    IdHeadingTestContainer* m_heading = nullptr;
    // Not deleted by cleanup(), which leaves the pointer as it was; it is good only between init()
    // and cleanup().
    IdLookupPresenter* m_presenter = nullptr;
};

void TestIdHeading::init()
{
    m_fixture = std::make_unique<SessionTableFixture>();
    // With no heading yet, EIDs must reach the state machine. This is the baseline for the
    // opposite check made once a heading is placed, and for the one in cleanup().
    QVERIFY(m_fixture->eidsReachMachine());
    m_heading = new IdHeadingTestContainer(HeadingWidgetContainer::AnimalSummaryContext, nullptr);
    m_presenter = new IdLookupPresenter(m_heading, m_heading);
    m_fixture->table->place(m_heading);
}

void TestIdHeading::cleanup()
{
    // The heading goes first, since the check below expects EIDs to reach the machine again, which
    // they do not while the heading is in place.
    delete m_heading;
    m_heading = nullptr;
    if (m_fixture)
        QVERIFY(m_fixture->eidsReachMachine());
    m_fixture.reset();
}

void TestIdHeading::readEidWaitsForTheEditToEnd()
{
    QCOMPARE(m_heading->idNameList(), QList<QString>({"vid", "eid"}));
    QCOMPARE(m_heading->presenter(), m_presenter);
    QVERIFY(!m_fixture->eidsReachMachine());
    // The spy is connected before the EID is emitted, so the count of 0 further down also covers
    // anything sent at the moment of reading.
    QSignalSpy sent(m_presenter, &IdLookupPresenter::userData);
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000555"));
    CustomLineEdit* eid = m_heading->eidLineEdit();
    QCOMPARE(eid->text(), QStringLiteral("982000000000555"));
    // The EID has 15 digits, so position 15 is behind the last one and further typing would
    // append.
    QCOMPARE(eid->cursorPosition(), 15);
    QVERIFY(eid->isEditing());
    QTRY_VERIFY(eid->hasFocus());
    QCOMPARE(sent.count(), 0);
    QTest::keyClick(eid, Qt::Key_Return);
    QTRY_COMPARE(sent.count(), 1);
    QCOMPARE(sent.first(), QList<QVariant>({"eid", "982000000000555"}));
}

void TestIdHeading::clearingKeepsWhatIsTyped()
{
    CustomLineEdit* vid = m_heading->vidLineEdit();
    vid->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(vid->hasFocus());
    // A read-only line edit ignores typed keys, so the lock has to be lifted before "V12" is
    // typed.
    vid->setReadOnly(false);
    QTest::keyClicks(vid, "V12");
    // Set by code and without the focus, unlike the VID, so the clearing is expected to empty this
    // editor.
    m_heading->eidLineEdit()->setText(QStringLiteral("982000000000001"));
    m_presenter->clearAllIdValuesInLookupView();
    QCOMPARE(vid->text(), QStringLiteral("V12"));
    QCOMPARE(m_heading->eidLineEdit()->text(), QString());
}

void TestIdHeading::editorsByFieldName()
{
    QCOMPARE(m_heading->lineEditOfIdFieldNameInHeadingWidget("vid"),
             static_cast<CustomLineEdit*>(m_heading->vidLineEdit()));
    QCOMPARE(m_heading->lineEditOfIdFieldNameInHeadingWidget("eid"),
             static_cast<CustomLineEdit*>(m_heading->eidLineEdit()));
    // A field that is not among the heading's ID names gives a null pointer. The casts give both
    // sides the one type QCOMPARE needs.
    QCOMPARE(m_heading->lineEditOfIdFieldNameInHeadingWidget("dob"), static_cast<CustomLineEdit*>(nullptr));
}

void TestIdHeading::toolTipsFollowTheScreen_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("vidTip");
    QTest::addColumn<QString>("eidTip");
    QTest::newRow("animal details") << 0 << "Animal Lifetime:VID Edit" << "Animal Lifetime:EID Edit";
    QTest::newRow("animal summary") << 1 << "Animal Summary:VID Edit" << "Animal Summary:EID Edit";
    QTest::newRow("full history") << 2 << "Animal Full History:VID Edit" << "Animal Full History:EID Edit";
    QTest::newRow("no screen") << 3 << "" << "";
}

void TestIdHeading::toolTipsFollowTheScreen()
{
    QFETCH(int, context);
    QFETCH(QString, vidTip);
    QFETCH(QString, eidTip);
    // The context is fixed at construction, so each row builds its own heading. It has no
    // presenter, which shows that the tips come from the heading alone.
    IdHeadingTestContainer heading(HeadingWidgetContainer::TranslationContext(context), nullptr);
    QCOMPARE(heading.vidLineEdit()->toolTip(), vidTip);
    QCOMPARE(heading.eidLineEdit()->toolTip(), eidTip);
}

void TestIdHeading::idStateFollowsTheMachine_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("idState");
    QTest::newRow("no record") << QStringList({"NoCurrentAnimalRecord"}) << int(CustomLineEdit::LookupIdState);
    // Two states are active at once here: WeightRecorded outranks AnimalRecordOpen, as UnknownID
    // does in the next row.
    QTest::newRow("weight recorded") << QStringList({"WeightRecorded", "AnimalRecordOpen"})
                                     << int(CustomLineEdit::LookupIdState);
    QTest::newRow("unknown ID") << QStringList({"UnknownID", "AnimalRecordOpen"}) << int(CustomLineEdit::UnknownIdState);
    QTest::newRow("record open") << QStringList({"AnimalRecordOpen"}) << int(CustomLineEdit::RecordOpenIdState);
    QTest::newRow("none") << QStringList() << int(CustomLineEdit::NonIdState);
}

void TestIdHeading::idStateFollowsTheMachine()
{
    QFETCH(QStringList, states);
    QFETCH(int, idState);
    auto* machine = dynamic_cast<TestStateMachine*>(SM::ISessionStateMachine::instance());
    QVERIFY(machine);
    for (const QString& state : states)
        machine->activeStates << state;
    // Called directly after the states are filled in, so the result does not depend on a notice of
    // the change.
    m_presenter->updateAnimalIDStateInLookupView();
    QCOMPARE(int(m_heading->vidLineEdit()->idState()), idState);
    QCOMPARE(int(m_heading->eidLineEdit()->idState()), idState);
}

QTEST_MAIN(TestIdHeading)
#include "tst_idheading.moc"
