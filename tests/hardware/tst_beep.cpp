/*
 * Triggers beeps through the Beep instance and checks what the simulated keypad controller
 * recorded: the half period, length and start of the tones. The board, application and key pad are
 * built once and shared by the tests, so each test sets its own sound level, and init() empties
 * the record before it. A test starts a beep, lets tonesWhenQuiet() run the event loop until the
 * buzzer has been silent for a while, then compares the record. One test deletes the Beep and
 * makes a new one, so read Beep::m_instance afresh in each test.
 */
#include "database/namevalidator.h"
#include "hardware/beep.h"
#include "hardware/gpio.h"
#include "hardware/keypad.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedkeypadcontroller_sim.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"
#include "testboard.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using BeepTone = SimulatedKeypadController::Tone;

// Integer division rounds down to whole microseconds: 1000 Hz gives 500, 2800 Hz gives 1000000 /
// 5600 = 178 and 660 Hz gives 757. The frequency must not be 0.
int beepHalfPeriodUs(int frequencyHz)
{
    return 1000000 / (2 * frequencyHz);
}

// Keeps order and duplicates, so one comparison with an expected list checks the number of tones
// as well as their pitch.
QList<int> beepHalfPeriods(const QList<BeepTone>& tones)
{
    QList<int> periods;
    for (const BeepTone& tone : tones)
        periods << tone.halfPeriodUs;
    return periods;
}

} // namespace

class TestBeep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void tonesBySoundLevel_data();
    void tonesBySoundLevel();
    void stopDraftLogsAndSignalsEvenWhenSilent();
    void secondStopDraftCutsTheFirstTone();
    void validatorsFindTheBeeperWhenTheyBeep();
    void toneLeavesTheKeyLineAlone();

private:
    void setSound(IGeneralSetupModel::Sound level);
    // Waits until the buzzer has been quiet for a while, and returns its tones.
    // The tones, once at least `count` have sounded and ended and a quiet
    // time has passed without another.
    QList<BeepTone> tonesWhenQuiet(int count, int quietMs = 400);

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_parent;
    // Parent of the Beep and itself without a parent, so cleanupTestCase() has to delete it by
    // hand.
    KeyPad* m_keyPad = nullptr;
};

void TestBeep::initTestCase()
{
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    m_board = std::make_unique<TestBoard>();
    // stopDraftLogsAndSignalsEvenWhenSilent() searches the log text, so logging must be on before
    // the tests run.
    Singleton<DebugLogger>::instance().openLogFile();
    // Every severity, with no type filter: the stop draft's line carries no type.
    Singleton<DebugLogger>::instance().setLogOn(Log::kSeverityMask);
    QVERIFY(SimulatedBoard::prepare());
    m_parent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(m_parent.get());
    SimulatedKeypadController::instance().reset();
    m_keyPad = new KeyPad(nullptr);
    Beep* beep = Beep::Initialise(m_keyPad);
    QCOMPARE(Beep::m_instance, beep);
    QCOMPARE(beep->parent(), m_keyPad);
}

void TestBeep::init()
{
    // A tone still sounding from the test or data row before would end up among the next one's
    // results. A failure here makes Qt Test skip the test function that follows.
    QVERIFY(!SimulatedKeypadController::instance().buzzerSounding());
    SimulatedKeypadController::instance().clearTones();
}

void TestBeep::cleanupTestCase()
{
    // Takes the Beep with it as its child; the null check shows that the Beep clears m_instance
    // when it is destroyed. The application and the board go only after that.
    delete m_keyPad;
    QVERIFY(Beep::m_instance == nullptr);
    m_parent.reset();
    m_board.reset();
}

void TestBeep::setSound(IGeneralSetupModel::Sound level)
{
    Singleton<QuorvelApp>::instance().generalSetupModel()->setSound(level);
}

// The list is not cut down to `count`, so surplus tones reach the caller's comparison. With a
// count of 0 the first wait ends at once if the buzzer is silent, and quietMs is then the whole
// time in which an unwanted tone can show up.
QList<BeepTone> TestBeep::tonesWhenQuiet(int count, int quietMs)
{
    const SimulatedKeypadController& chip = SimulatedKeypadController::instance();
    // A busy machine can start a later tone well after its time.
    const bool sounded = QTest::qWaitFor(
        [&chip, count] { return chip.tones().size() >= count && !chip.buzzerSounding(); },
        QuorvelTestTimeouts::kTryMs);
    // A timeout is not reported here: the tones so far are returned, and the caller's comparison
    // fails and shows them.
    Q_UNUSED(sounded)
    QTest::qWait(quietMs);
    // A buzzer that never goes quiet shows as a tone without an end.
    const bool quiet = QTest::qWaitFor([&chip] { return !chip.buzzerSounding(); }, 2000);
    Q_UNUSED(quiet)
    return chip.tones();
}

void TestBeep::tonesBySoundLevel_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("frequencies");

    const int off = IGeneralSetupModel::SOUND_OFF;
    const int low = IGeneralSetupModel::SOUND_LOW;
    const int mid = IGeneralSetupModel::SOUND_MID;
    const int high = IGeneralSetupModel::SOUND_HIGH;
    QTest::newRow("off: record silent") << off << "record" << QList<int>{};
    QTest::newRow("off: stop draft silent") << off << "stop" << QList<int>{};
    QTest::newRow("off: invalid input silent") << off << "invalid" << QList<int>{};
    // The forced flag overrides the sound setting; the "unforced" row makes the same call without
    // it and must stay silent.
    QTest::newRow("off: production tone still sounds") << off << "forced" << QList<int>{2800};
    QTest::newRow("off: unforced tone silent") << off << "unforced" << QList<int>{};
    QTest::newRow("low: record 660 Hz") << low << "record" << QList<int>{660};
    QTest::newRow("low: stop draft twice 1000 Hz") << low << "stop" << QList<int>{1000, 1000};
    QTest::newRow("low: invalid input 2800 Hz") << low << "invalid" << QList<int>{2800};
    QTest::newRow("mid: record 2600 Hz") << mid << "record" << QList<int>{2600};
    QTest::newRow("mid: invalid input 2800 Hz") << mid << "invalid" << QList<int>{2800};
    QTest::newRow("high: record 2800 Hz") << high << "record" << QList<int>{2800};
    QTest::newRow("high: stop draft twice 1000 Hz") << high << "stop" << QList<int>{1000, 1000};
}

void TestBeep::tonesBySoundLevel()
{
    QFETCH(int, sound);
    QFETCH(QString, operation);
    QFETCH(QList<int>, frequencies);

    setSound(IGeneralSetupModel::Sound(sound));
    Beep* beep = Beep::m_instance;
    // Operations other than these three end in play(), where just "forced" passes true.
    if (operation == QLatin1String("record"))
        beep->recordWeight();
    else if (operation == QLatin1String("stop"))
        beep->eh_draftedToStop();
    else if (operation == QLatin1String("invalid"))
        beep->eh_invalidData();
    else
        beep->play(operation == QLatin1String("forced"), Beep::kToneMs, Beep::kErrorHz);

    const QList<BeepTone> tones = tonesWhenQuiet(frequencies.size());
    QList<int> expected;
    for (int frequency : frequencies)
        expected << beepHalfPeriodUs(frequency);
    QCOMPARE(beepHalfPeriods(tones), expected);
    for (const BeepTone& tone : tones) {
        QVERIFY2(tone.durationMs() >= 0, "the buzzer is still sounding");
        // Timers may fire a little early and a busy machine late, hence 10 ms of slack below and
        // 100 ms above.
        QVERIFY2(tone.durationMs() >= Beep::kToneMs - 10 && tone.durationMs() < Beep::kToneMs + 100,
                 qPrintable(QString::number(tone.durationMs())));
    }
    if (tones.size() == 2) {
        // Measured from start to start, so the length of the first tone is not part of the sum.
        const qint64 gap = tones.at(1).startMs - tones.at(0).startMs;
        QVERIFY2(gap >= Beep::kStopSecondToneAfterMs - 10 && gap < Beep::kStopSecondToneAfterMs + 100,
                 qPrintable(QString::number(gap)));
    }
}

void TestBeep::stopDraftLogsAndSignalsEvenWhenSilent()
{
    setSound(IGeneralSetupModel::SOUND_OFF);
    // The spy must be connected before the call. The count is read with no event loop in between,
    // so the signal has to come from within eh_draftedToStop(), once for the pair of beeps.
    QSignalSpy beeped(Beep::m_instance, &Beep::beeped);
    Beep::m_instance->eh_draftedToStop();
    QCOMPARE(beeped.count(), 1);
    QVERIFY(TestSupport::logText().contains("Drafted to Stop. Beep twice now."));
    QVERIFY(tonesWhenQuiet(0).isEmpty());
}

void TestBeep::secondStopDraftCutsTheFirstTone()
{
    setSound(IGeneralSetupModel::SOUND_HIGH);
    QElapsedTimer sinceFirst;
    // Started before the first call, so the elapsed time is never less than the tone's age, and a
    // doubtful case skips the cut check instead of failing it.
    sinceFirst.start();
    Beep::m_instance->eh_draftedToStop();
    QTest::qWait(100);
    // A busy machine may have let the first tone end already (a timer may
    // fire 5 % early); then there is nothing to cut.
    const bool duringFirstTone = sinceFirst.elapsed() < Beep::kToneMs * 9 / 10;
    Beep::m_instance->eh_draftedToStop();
    const QList<BeepTone> tones = tonesWhenQuiet(4, 600);
    QString starts;
    // Start and length of each tone for the failure message: " 0+150" is a tone that began first
    // and lasted 150 ms.
    for (const BeepTone& tone : tones)
        starts += QStringLiteral(" %1+%2").arg(tone.startMs - tones.at(0).startMs).arg(tone.durationMs());
    QVERIFY2(tones.size() == 4, qPrintable(starts));
    // The second pair's first tone ends when the first tone's stop timer fires.
    if (duringFirstTone)
        QVERIFY2(tones.at(1).durationMs() < 100, qPrintable(QString::number(tones.at(1).durationMs())));
    for (const BeepTone& tone : tones)
        QCOMPARE(tone.halfPeriodUs, beepHalfPeriodUs(Beep::kStopHz));
}

void TestBeep::validatorsFindTheBeeperWhenTheyBeep()
{
    setSound(IGeneralSetupModel::SOUND_LOW);
    // Made before the beeper exists, as the database's validators are.
    delete Beep::m_instance;
    QVERIFY(Beep::m_instance == nullptr);
    // The same validator is used before and after Initialise(), so it can only beep below if it
    // looks the Beep up when it needs it.
    NameValidator validator;
    QCOMPARE(validator.validate(QStringLiteral("a/b"), true), QStringLiteral("ab"));
    QVERIFY(tonesWhenQuiet(0, 200).isEmpty());

    // Also restores the instance for the next test and its key pad parent for cleanupTestCase().
    Beep::Initialise(m_keyPad);
    QCOMPARE(validator.validate(QStringLiteral("c/d"), true), QStringLiteral("cd"));
    QCOMPARE(beepHalfPeriods(tonesWhenQuiet(1)), QList<int>{beepHalfPeriodUs(Beep::kErrorHz)});
    // Accepted text is silent.
    SimulatedKeypadController::instance().clearTones();
    // Without the clearing above, the tone for "c/d" would still be in the record and the check
    // for silence would fail.
    QCOMPARE(validator.validate(QStringLiteral("cd"), true), QStringLiteral("cd"));
    QVERIFY(tonesWhenQuiet(0, 200).isEmpty());
}

void TestBeep::toneLeavesTheKeyLineAlone()
{
    // A tone writes only the buzzer's registers of the keypad controller: the
    // key interrupt line (the pin's value file) is not written for it.
    const QString pin = BoardPaths::path(Gpio::gpioValueFileName(SimulatedKeypadController::kInterruptPin));
    // If the directory were missing, the pin file could not exist either, and its absence after
    // the tone would prove nothing.
    QVERIFY2(QFileInfo::exists(QFileInfo(pin).absolutePath()), qPrintable(pin));
    QFile::remove(pin);
    setSound(IGeneralSetupModel::SOUND_LOW);
    Beep::m_instance->recordWeight();
    QCOMPARE(beepHalfPeriods(tonesWhenQuiet(1)), QList<int>{beepHalfPeriodUs(Beep::kRecordLowHz)});
    QVERIFY(!QFileInfo::exists(pin));
    // The line as it was.
    SimulatedKeypadController::instance().reset();
    // That reset() creates the file again shows that this is the path the controller writes, so
    // the check before it looked in the right place.
    QVERIFY(QFileInfo::exists(pin));
}

QTEST_MAIN(TestBeep)
#include "tst_beep.moc"
