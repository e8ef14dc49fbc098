/*
 * Checks the wording, colour and visibility of the top bar's message objects, built on their own
 * without a bar around them. They take no arguments and draw on state that the shared fixture
 * holds, such as the annunciator's record and the engine's messages, or are told of events through
 * their handlers. Tests that record a weight or place a load undo it at their end, because the
 * fixture lasts for the whole run.
 */
#include "weighingpanel_fixture.h"

#include "database/animaltablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "hardware/stableled.h"
#include "topbar/topbarmessages.h"
#include "topbar/topbarmessageutils.h"

#include <QtTest>

// The top bar's weighing messages away from the weighing screen, the
// recorded-weight wording and the wait list of automatic recording.
class TestTopBarMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordedWording_data();
    void recordedWording();
    void awrWaitList_data();
    void awrWaitList();
    void offTheWeighingScreenNothingShowsAndTheLampIsOff();
    void overloadAfterTheWaitBlanksTheBar();

private:
    QString longLabel(const QString& name) const;

    std::unique_ptr<WeighingPanelFixture> m_fixture;
};

void TestTopBarMessages::initTestCase()
{
    m_fixture = std::make_unique<WeighingPanelFixture>(true);
    QVERIFY(m_fixture->isOpen());
    // The lamp has to exist before the test that reads it through m_instance.
    StableLed::Initialise(QCoreApplication::instance());
    QVERIFY(m_fixture->waitForEmptyPlatform());
}

void TestTopBarMessages::cleanupTestCase()
{
    // Set up with the application object, which lives on after this cleanup, so it is deleted by
    // hand and ahead of the fixture.
    delete StableLed::m_instance;
    m_fixture.reset();
}

QString TestTopBarMessages::longLabel(const QString& name) const
{
    // The name must be one the field manager knows, as the result is used at once; the callers
    // pass the VID and EID columns.
    return m_fixture->app->fieldManager()->getField(name, true)->longLabel();
}

void TestTopBarMessages::recordedWording_data()
{
    QTest::addColumn<AVMap>("record");
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<QString>("labelOf");
    QTest::addColumn<QString>("value");

    const QString vid = AnimalTableModel::kVIDColumnName;
    const QString eid = AnimalTableModel::kEIDColumnName;
    // An empty label column stands for the plain wording, "Weight recorded".
    QTest::newRow("no values: plain") << AVMap{} << false << QString() << QString();
    QTest::newRow("only a weight: plain") << AVMap{{"weight", 12.5}} << false << QString() << QString();
    // The choice goes by null and not by empty: a null VID gives way to the EID, while an empty
    // VID, two rows down, is still used and gives a pair of quotes with nothing between them.
    QTest::newRow("null VID, EID set: the EID") << AVMap{{vid, QVariant()}, {eid, "982 000123"}}
                                               << false << eid << "982 000123";
    QTest::newRow("VID before EID") << AVMap{{vid, "A7"}, {eid, "982 000123"}} << false << vid << "A7";
    QTest::newRow("empty VID is a value") << AVMap{{vid, ""}, {eid, "982 000123"}} << false << vid << "";
    QTest::newRow("overwritten: updated") << AVMap{{vid, "A7"}} << true << vid << "A7";
}

void TestTopBarMessages::recordedWording()
{
    QFETCH(AVMap, record);
    QFETCH(bool, overwritten);
    QFETCH(QString, labelOf);
    QFETCH(QString, value);

    RecordAnnunciatorModel* annunciator = m_fixture->annunciator;
    // The flag has to be set before the message is built, since it decides between "updated" and
    // "recorded".
    if (overwritten)
        annunciator->eh_overwrittenRecord();
    annunciator->eh_weightRecordingStatusChangedFromStateMachine(true, record, false);
    const QString expected = labelOf.isEmpty()
        ? QStringLiteral("Weight recorded")
        : QStringLiteral("Weight %1 for %2=\"%3\"")
              .arg(overwritten ? QStringLiteral("updated") : QStringLiteral("recorded"), longLabel(labelOf), value);
    // The function is given the record, while RecordedMsg finds it through the annunciator; both
    // ways must give the same text.
    QCOMPARE(createRecordedMsg(record), expected);
    RecordedMsg message;
    QCOMPARE(message.text(), expected);
    QCOMPARE(message.priority(), 1);
    QCOMPARE(message.cat(), MessageCategory::Green);
    annunciator->eh_weightRecordingStatusChangedFromStateMachine(false, AVMap(), false);
    // Lowering alone leaves the overwritten flag set, and a later recording would then read
    // "updated".
    annunciator->eh_EOA();
}

void TestTopBarMessages::awrWaitList_data()
{
    QTest::addColumn<QList<QString>>("items");
    QTest::addColumn<QString>("text");
    QTest::newRow("one item") << QList<QString>{"EID"} << "Waiting for : EID";
    // Joined in the order given, by a comma with no space after it.
    QTest::newRow("three items") << QList<QString>{"EID", "Stable weight", "RD"}
                                 << "Waiting for : EID,Stable weight,RD";
}

void TestTopBarMessages::awrWaitList()
{
    QFETCH(QList<QString>, items);
    QFETCH(QString, text);
    AWRMsg message;
    message.eh_awaitingForAWR(items);
    QCOMPARE(message.text(), text);
    QCOMPARE(message.cat(), MessageCategory::Yellow);
}

void TestTopBarMessages::offTheWeighingScreenNothingShowsAndTheLampIsOff()
{
    // Stable load, recorded, paused: still nothing shows away from the screen.
    QVERIFY(m_fixture->placeLoad(40.0));
    m_fixture->annunciator->eh_weightRecordingStatusChangedFromStateMachine(true, AVMap(), false);
    LoadPlatformMsg load;
    PressRecordMsg press;
    RecordedMsg recorded;
    UnstableMsg unstable;
    QVERIFY(!load.visible());
    QVERIFY(!press.visible());
    QVERIFY(!recorded.visible());
    // Even a direct report of a stable 40.0 must not light the lamp here.
    unstable.eh_stableChanged(40.0, true);
    QVERIFY(!unstable.shouldTurnOnLED(true));
    QCOMPARE(StableLed::m_instance->getValue(), false);
    m_fixture->annunciator->eh_weightRecordingStatusChangedFromStateMachine(false, AVMap(), false);
    QVERIFY(m_fixture->placeLoad(0.0));
}

void TestTopBarMessages::overloadAfterTheWaitBlanksTheBar()
{
    QVERIFY(m_fixture->placeLoad(60.0));
    UnstableMsg unstable;
    QCOMPARE(unstable.text(), QStringLiteral("Weight not stable"));
    QCOMPARE(unstable.cat(), MessageCategory::Red);
    // Leaving zero starts the wait for a stable weight; the message gets its show flag only when
    // that time runs out.
    unstable.eh_leftZero();
    QVERIFY(unstable.isWaiting());
    emit m_fixture->facade->liveWeightMessageChanged(WeighScaleFacade::Overload);
    // The model reports the lost stability; the wait starts again.
    QVERIFY(unstable.isWaiting());
    // The extra second allows for a late timer on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(unstable.isShowFlagSet(), UnstableMsg::kWaitingForStableMs + 1000);
    QVERIFY(!unstable.isWaiting());
    // The flag is set, yet text and colour are blank: during an overload the message takes its
    // turn without saying that the weight is unstable.
    QCOMPARE(unstable.text(), QString());
    QCOMPARE(unstable.cat(), MessageCategory::Normal);
    // Back to a valid, stable weight: shown normally, and hidden at the next change.
    emit m_fixture->facade->liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    // The same object gets its wording back as soon as the weight is valid, with no new wait.
    QCOMPARE(unstable.text(), QStringLiteral("Weight not stable"));
    // Returning to zero takes the show flag away, ready for the next load.
    unstable.eh_returnToZero();
    QVERIFY(!unstable.isShowFlagSet());
    QVERIFY(m_fixture->placeLoad(0.0));
}

QTEST_MAIN(TestTopBarMessages)
#include "tst_topbarmessages.moc"
