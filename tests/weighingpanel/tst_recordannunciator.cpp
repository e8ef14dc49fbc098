/*
 * Drives the record annunciator with the reports its state machine would make and checks what
 * listeners are told, and when. The tests each get a new model, made in init() and deleted in
 * cleanup(), on top of an application, board and keypad that last for the run. A signal spy
 * collects the announcements, which become short strings and are compared right after the reports,
 * halfway through the toggle time and after it. Beeps are read from the simulated keypad
 * controller, whose tones are cleared once the buzzer is quiet.
 */
#include "hardware/beep.h"
#include "hardware/keypad.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedkeypadcontroller_sim.h"
#include "startup/quorvelapp.h"
#include "testboard.h"
#include "weighingscreen/recordannunciatormodel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One report of the state machine: recorded, the record's EID, toggle.
struct RecordAnnunciatorTestReport
{
    bool recorded;
    QString eid;
    bool toggle;
};

// What the listeners were told: "up:<eid>" or "down:<eid>".
QStringList recordAnnunciatorAnnouncements(const QSignalSpy& spy)
{
    QStringList told;
    for (const QList<QVariant>& call : spy) {
        const AVMap values = call.at(1).value<AVMap>();
        // A record without an EID ends in a bare "up:" or "down:", because the missing key gives
        // an invalid QVariant and that converts to an empty string.
        told << QStringLiteral("%1:%2").arg(call.at(0).toBool() ? QStringLiteral("up") : QStringLiteral("down"),
                                           values.value(QStringLiteral("eid")).toString());
    }
    return told;
}

} // namespace

// Needed for the list to serve as a test data column, which Qt Test stores by metatype.
Q_DECLARE_METATYPE(QList<RecordAnnunciatorTestReport>)

// The record annunciator: raising, lowering and re-announcing the recorded
// indication, the record beep and the overwritten flag.
class TestRecordAnnunciator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void announcements_data();
    void announcements();
    void beepsOncePerRecording();
    void overwrittenLastsUntilTheEndOfTheAnimal();

private:
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_parent;
    KeyPad* m_keyPad = nullptr;
    RecordAnnunciatorModel* m_model = nullptr;
};

void TestRecordAnnunciator::initTestCase()
{
    // The signal spy stores arguments by metatype, so the type has to be registered before a spy
    // can capture a record's values.
    qRegisterMetaType<AVMap>("AVMap");
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    m_board = std::make_unique<TestBoard>();
    QVERIFY(SimulatedBoard::prepare());
    m_parent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(m_parent.get());
    // beepsOncePerRecording() expects the high record tone and so depends on this setting.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setSound(IGeneralSetupModel::SOUND_HIGH);
    SimulatedKeypadController::instance().reset();
    // Has no parent, so cleanupTestCase() deletes it. Beep is handed the same object, which
    // therefore stays alive through all the tests.
    m_keyPad = new KeyPad(nullptr);
    Beep::Initialise(m_keyPad);
}

void TestRecordAnnunciator::init()
{
    RecordAnnunciatorModel::Initialise(m_parent.get());
    m_model = RecordAnnunciatorModel::instance();
    QVERIFY(m_model);
    // A beep from the test before may still be sounding. Clearing the list first could leave that
    // tone to be counted in this test.
    QVERIFY(QTest::qWaitFor([] { return !SimulatedKeypadController::instance().buzzerSounding(); }, 2000));
    SimulatedKeypadController::instance().clearTones();
}

void TestRecordAnnunciator::cleanup()
{
    delete m_model;
    // The destructor has to clear the static pointer, or the next init() could be left with the
    // deleted model.
    QVERIFY(RecordAnnunciatorModel::_instance == nullptr);
}

void TestRecordAnnunciator::cleanupTestCase()
{
    delete m_keyPad;
    m_parent.reset();
    m_board.reset();
}

void TestRecordAnnunciator::announcements_data()
{
    QTest::addColumn<QList<RecordAnnunciatorTestReport>>("reports");
    // Told within the calls themselves; the next column holds what the toggle time adds when it
    // runs out.
    QTest::addColumn<QStringList>("toldAtOnce");
    QTest::addColumn<QStringList>("toldAfterASecond");
    QTest::addColumn<bool>("raisedAtEnd");

    QTest::newRow("recording raises at once") << QList<RecordAnnunciatorTestReport>{{true, "A1", false}}
                                              << QStringList{"up:A1"} << QStringList{} << true;
    QTest::newRow("lowered by the state machine")
        << QList<RecordAnnunciatorTestReport>{{true, "A1", false}, {false, "", false}}
        << QStringList{"up:A1", "down:"} << QStringList{} << false;
    // The toggle announces "down:" and starts the wait. The recording that comes during it
    // replaces the record but stays down, "down:B2", and the end of the wait raises it once,
    // "up:B2".
    QTest::newRow("toggle then recording: down twice, up with the new record")
        << QList<RecordAnnunciatorTestReport>{{false, "", true}, {true, "B2", false}}
        << QStringList{"down:", "down:B2"} << QStringList{"up:B2"} << true;
    // This report says not recorded, yet the indication is up at the end: a toggle always comes
    // back up.
    QTest::newRow("toggle alone comes back with an empty record")
        << QList<RecordAnnunciatorTestReport>{{false, "", true}} << QStringList{"down:"} << QStringList{"up:"}
        << true;
    QTest::newRow("toggle while raised re-announces the kept record")
        << QList<RecordAnnunciatorTestReport>{{true, "C3", false}, {true, "C3", true}}
        << QStringList{"up:C3", "down:C3"} << QStringList{"up:C3"} << true;
}

void TestRecordAnnunciator::announcements()
{
    QFETCH(QList<RecordAnnunciatorTestReport>, reports);
    QFETCH(QStringList, toldAtOnce);
    QFETCH(QStringList, toldAfterASecond);
    QFETCH(bool, raisedAtEnd);

    QSignalSpy spy(m_model, &RecordAnnunciatorModel::recordAnnunicatorRecordStatusChanged);
    QElapsedTimer sinceReports;
    // Started before the reports, so the elapsed time is never less than the time the toggle has
    // been running.
    sinceReports.start();
    for (const RecordAnnunciatorTestReport& report : reports) {
        AVMap values;
        // An empty EID leaves the key out altogether instead of storing an empty value.
        if (!report.eid.isEmpty())
            values.insert(QStringLiteral("eid"), report.eid);
        m_model->eh_weightRecordingStatusChangedFromStateMachine(report.recorded, values, report.toggle);
    }
    // No events have been processed since the reports, so no timer can have fired yet.
    QCOMPARE(recordAnnunciatorAnnouncements(spy), toldAtOnce);
    QTest::qWait(RecordAnnunciatorModel::kToggleMs / 2);
    // Nothing more halfway through the toggle time, unless a busy machine has
    // used it all up by now (a timer may fire 5 % early).
    if (sinceReports.elapsed() < RecordAnnunciatorModel::kToggleMs * 9 / 10)
        QCOMPARE(recordAnnunciatorAnnouncements(spy), toldAtOnce);
    QTRY_COMPARE(recordAnnunciatorAnnouncements(spy), toldAtOnce + toldAfterASecond);
    // And nothing more once the toggle time is over.
    const qint64 restMs = RecordAnnunciatorModel::kToggleMs + 300 - sinceReports.elapsed();
    // The wait ends 300 ms after the toggle time, counted from the reports. On a slow machine that
    // moment may have passed and the rest is negative.
    if (restMs > 0)
        QTest::qWait(int(restMs));
    QCOMPARE(recordAnnunciatorAnnouncements(spy), toldAtOnce + toldAfterASecond);
    QCOMPARE(m_model->status(), raisedAtEnd);
    // The static query has to agree with the model's own status.
    QCOMPARE(RecordAnnunciatorModel::isRaised(), raisedAtEnd);
}

void TestRecordAnnunciator::beepsOncePerRecording()
{
    m_model->eh_weightRecordingStatusChangedFromStateMachine(true, AVMap{{QStringLiteral("eid"), QStringLiteral("1")}},
                                                             false);
    m_model->eh_weightRecordingStatusChangedFromStateMachine(false, AVMap(), false);
    // Gives the tone its full length and 200 ms more, so that a second beep, for instance one
    // caused by the lowering, would be in the list.
    QTest::qWait(Beep::kToneMs + 200);
    QVERIFY(QTest::qWaitFor([] { return !SimulatedKeypadController::instance().buzzerSounding(); }, 2000));
    const QList<SimulatedKeypadController::Tone> tones = SimulatedKeypadController::instance().tones();
    QCOMPARE(tones.size(), 1);
    // Half a period in microseconds: a 1000 Hz tone, for example, would give 1000000 / 2000 = 500.
    QCOMPARE(tones.first().halfPeriodUs, 1000000 / (2 * Beep::kRecordHighHz));
}

void TestRecordAnnunciator::overwrittenLastsUntilTheEndOfTheAnimal()
{
    const AVMap values{{QStringLiteral("eid"), QStringLiteral("9")}};
    // Reported ahead of the recording, so the flag has to survive both the raising and the
    // lowering that follow.
    m_model->eh_overwrittenRecord();
    m_model->eh_weightRecordingStatusChangedFromStateMachine(true, values, false);
    m_model->eh_weightRecordingStatusChangedFromStateMachine(false, AVMap(), false);
    // Lowering empties the record but leaves the overwritten flag; eh_EOA() is what ends it.
    QVERIFY(m_model->recordData().isEmpty());
    QVERIFY(m_model->isOverwritten());
    m_model->eh_EOA();
    QVERIFY(!m_model->isOverwritten());
}

QTEST_MAIN(TestRecordAnnunciator)
#include "tst_recordannunciator.moc"
