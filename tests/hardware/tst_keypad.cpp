#include "hardware/keypad.h"
#include "logging/debuglogger.h"
#include "misc/monotonictime.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/inputkeystate.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedkeypadcontroller_sim.h"
#include "singleton/singleton.h"
#include "testboard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <QtTest>

// Records the key events that reach it.
class KeypadTestRecorder : public QWidget
{
public:
    struct Key
    {
        bool press;
        int key;
        QString text;
        bool autoRepeat;
        // When the key was pressed, as the keypad tells it.
        qint64 pressedAtMs;
    };
    QList<Key> keys;

    QStringList summary() const
    {
        QStringList lines;
        for (const Key& k : keys)
            lines << QStringLiteral("%1 %2 %3%4")
                         .arg(k.press ? "press" : "release")
                         .arg(k.key, 0, 16)
                         .arg(k.text)
                         .arg(k.autoRepeat ? " repeat" : "");
        return lines;
    }
    int countOf(int key, bool press = true) const
    {
        int n = 0;
        for (const Key& k : keys)
            n += (k.key == key && k.press == press) ? 1 : 0;
        return n;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { record(true, event); }
    void keyReleaseEvent(QKeyEvent* event) override { record(false, event); }

private:
    void record(bool press, QKeyEvent* event)
    {
        keys.append({press, event->key(), event->text(), event->isAutoRepeat(), KeyPad::pressTimeMs(*event)});
    }
};

class TestKeyPad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void configuresTheController();
    void keysReachTheFocusWidgetInFifoOrder_data();
    void keysReachTheFocusWidgetInFifoOrder();
    void moreEventsThanOnePollTakes();
    void flushDropsWaitingKeys();
    void keysAfterAScreenChangeArrive();
    void keyReadLateCarriesItsPressTime();
    void edgeSeenAfterItsKeysWereReadStampsNoLaterKey();
    void pressStampAge_data();
    void pressStampAge();
    void keysReachTheWindowBeforeItHasTheFocus();
    void heldArrowRepeatsFrom600Ms();
    void heldDownAddsPageJumps();
    void logShowsCharactersAsStars();
    void powerKey();
    void pollsOnlyWhileAKeyIsHeld_data();
    void pollsOnlyWhileAKeyIsHeld();

private:
    bool writeKeys(const QByteArray& words) const;
    bool keysTaken() const;
    void settle();
    // One poll of the keypad now, with the key events it sends delivered.
    void poll();
    // Moves the keypad's clock on by ms, polling every poll period on the way
    // as the keypad's timer would.
    void holdFor(int ms);

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<KeypadTestRecorder> m_recorder;
    KeyPad* m_keyPad = nullptr;
    // The keypad's clock: moved only by the test, so that repeats and the
    // power key's hold do not depend on how fast the machine runs.
    qint64 m_nowMs = 1000000;
};

bool TestKeyPad::writeKeys(const QByteArray& words) const
{
    return m_board->writeFile(QString::fromLatin1(SimulatedKeypadController::kKeysFile), words);
}

bool TestKeyPad::keysTaken() const
{
    return QFileInfo(m_board->path(QString::fromLatin1(SimulatedKeypadController::kKeysFile))).size() == 0
           && !SimulatedKeypadController::lineLowOrKeysWaiting();
}

// Lets every poll in flight finish, so later keys start from a quiet keypad.
void TestKeyPad::settle()
{
    QTRY_VERIFY(keysTaken());
    QTest::qWait(3 * KeyPad::kPollMs);
}

void TestKeyPad::poll()
{
    m_keyPad->eh_keyPadIrq();
    QCoreApplication::sendPostedEvents();
}

void TestKeyPad::holdFor(int ms)
{
    while (ms > 0) {
        const int step = qMin(ms, int(KeyPad::kPollMs));
        m_nowMs += step;
        ms -= step;
        poll();
    }
}

void TestKeyPad::initTestCase()
{
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    m_board.reset(new TestBoard);
    QVERIFY(m_board->isValid());
    Singleton<DebugLogger>::instance().setLogOn(0xFFFFFFFFu);
    QVERIFY(SimulatedBoard::prepare());
    SimulatedKeypadController::instance().reset();

    // Queued before the keypad exists: dropped by its first poll.
    QVERIFY(writeKeys("Q"));
    m_keyPad = new KeyPad(nullptr);
    m_keyPad->setClock([this] { return m_nowMs; });
    m_keyPad->start();
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("KeyPad")), m_keyPad);

    m_recorder.reset(new KeypadTestRecorder);
    m_recorder->setFocusPolicy(Qt::StrongFocus);
    m_recorder->show();
    QApplication::setActiveWindow(m_recorder.get());
    QVERIFY(QTest::qWaitForWindowActive(m_recorder.get()));
    m_recorder->setFocus();
    settle();
    QCOMPARE(m_recorder->keys.size(), 0);
}

void TestKeyPad::init()
{
    settle();
    m_recorder->keys.clear();
}

void TestKeyPad::cleanupTestCase()
{
    QElapsedTimer timer;
    timer.start();
    delete m_keyPad;
    // The interrupt thread ends within its one-second wait (with room for a
    // loaded machine).
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(TestSupport::logText().contains("keyPadScannerThread abort waiting succeeded."));
    QVERIFY(INamingService::instance()->resolve(QStringLiteral("KeyPad")) == nullptr);
}

void TestKeyPad::configuresTheController()
{
    const SimulatedKeypadController& chip = SimulatedKeypadController::instance();
    QCOMPARE(chip.registerValue(0x49), quint8(0xF7));
    QCOMPARE(chip.registerValue(0x4A), quint8(0xFF));
    QCOMPARE(chip.registerValue(0x4B), quint8(0x01));
    QCOMPARE(chip.registerValue(0x4C), quint8(0x08));
    QCOMPARE(chip.registerValue(0x32), quint8(0x06));
    QCOMPARE(chip.registerValue(0x2C), quint8(0x04));
    QCOMPARE(chip.registerValue(0x48), quint8(0x03));
    QCOMPARE(chip.registerValue(0x4D), quint8(0x80));
    QCOMPARE(chip.registerValue(0x4E), quint8(0x01));
}

void TestKeyPad::keysReachTheFocusWidgetInFifoOrder_data()
{
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("letters and digit, press then release")
        << QByteArray("a 7 M\n")
        << QStringList{"press 41 A", "release 41 A", "press 37 7", "release 37 7", "press 4d M", "release 4d M"};
    QTest::newRow("names and numbers")
        << QByteArray("Enter 63 Space - Escape")
        << QStringList{"press 1000005 ", "release 1000005 ", "press 1000005 ", "release 1000005 ",
                       "press 20  ",     "release 20  ",     "press 2d -",     "release 2d -",
                       "press 1000000 ", "release 1000000 "};
    QTest::newRow("shift and function keys")
        << QByteArray("Shift F4 f11")
        << QStringList{"press 1000020 ", "release 1000020 ", "press 1000033 ", "release 1000033 ",
                       "press 100003a ", "release 100003a "};
    QTest::newRow("unknown numbers and names are dropped")
        << QByteArray("09 nosuchkey 34 W")
        << QStringList{"press 57 W", "release 57 W"};
}

void TestKeyPad::keysReachTheFocusWidgetInFifoOrder()
{
    QFETCH(QByteArray, words);
    QFETCH(QStringList, events);
    QVERIFY(writeKeys(words));
    QTRY_COMPARE(m_recorder->summary(), events);
    QTest::qWait(2 * KeyPad::kPollMs);
    QCOMPARE(m_recorder->summary(), events);
}

void TestKeyPad::moreEventsThanOnePollTakes()
{
    // 26 events: the first poll takes 20, the rest stay for the next one.
    QVERIFY(writeKeys("Q W E R T Y U I O P A S D"));
    QStringList expected;
    for (char c : QByteArray("QWERTYUIOPASD")) {
        const QString hex = QString::number(int(c), 16);
        expected << QStringLiteral("press %1 %2").arg(hex).arg(QChar(c))
                 << QStringLiteral("release %1 %2").arg(hex).arg(QChar(c));
    }
    QTRY_COMPARE(m_recorder->summary(), expected);
}

void TestKeyPad::flushDropsWaitingKeys()
{
    m_keyPad->m_flushKeyEvents = true;
    QVERIFY(writeKeys("A B C"));
    QTRY_VERIFY(keysTaken());
    QTest::qWait(2 * KeyPad::kPollMs);
    QCOMPARE(m_recorder->keys.size(), 0);
    QVERIFY(!m_keyPad->m_flushKeyEvents);
    QVERIFY(writeKeys("D"));
    QTRY_COMPARE(m_recorder->summary(), (QStringList{"press 44 D", "release 44 D"}));
}

// A change of screen ends with a flush: the keys pressed during it are
// dropped, and a key pressed right after it arrives though no poll came in
// between.
void TestKeyPad::keysAfterAScreenChangeArrive()
{
    QVERIFY(writeKeys("A B"));
    m_keyPad->flushWaitingKeys();
    QVERIFY(keysTaken());
    QVERIFY(writeKeys("C"));
    QTRY_COMPARE(m_recorder->summary(), (QStringList{"press 43 C", "release 43 C"}));
}

// A key read only after the GUI thread was held still tells when it was
// pressed: the interrupt thread noted the line's fall; a key event the
// keypad did not make is taken as pressed when it is handled.
void TestKeyPad::pressStampAge_data()
{
    QTest::addColumn<qint64>("now");
    QTest::addColumn<quint64>("stamp");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("age");
    const qint64 now = Q_INT64_C(1797400000000); // a time of this decade, far past 32 bits
    QTest::newRow("64 bits, 250 ms") << now << quint64(now - 250) << 64 << qint64(250);
    QTest::newRow("64 bits, future") << now << quint64(now + 5) << 64 << qint64(-1);
    QTest::newRow("64 bits, too old") << now << quint64(now - KeyPad::kPressStampMaxAgeMs - 1) << 64 << qint64(-1);
    QTest::newRow("64 bits, none") << now << quint64(0) << 64 << qint64(-1);
    // The unit's unsigned long keeps the low 32 bits of the stamp.
    QTest::newRow("32 bits, 250 ms") << now << quint64(quint32(now - 250)) << 32 << qint64(250);
    const qint64 wrapped = (now | Q_INT64_C(0xFFFFFFFF)) + 100; // 100 ms after the low bits wrapped
    QTest::newRow("32 bits, across the wrap") << wrapped << quint64(quint32(wrapped - 300)) << 32 << qint64(300);
    QTest::newRow("32 bits, future") << now << quint64(quint32(now + 5)) << 32 << qint64(-1);
    QTest::newRow("32 bits, too old") << now << quint64(quint32(now - KeyPad::kPressStampMaxAgeMs - 1)) << 32
                                      << qint64(-1);
}

// A key's press stamp is read back whatever the width its event keeps it in.
void TestKeyPad::pressStampAge()
{
    QFETCH(qint64, now);
    QFETCH(quint64, stamp);
    QFETCH(int, bits);
    QFETCH(qint64, age);
    QCOMPARE(KeyPad::pressStampAgeMs(now, stamp, bits), age);
}

void TestKeyPad::keyReadLateCarriesItsPressTime()
{
    constexpr int heldMs = 600;
    // The interrupt thread sees the line fall within this (generous: a busy machine).
    constexpr qint64 seenWithinMs = 250;
    const qint64 pressed = MonotonicTime::getMilliSecondsSinceEpoch();
    QVERIFY(writeKeys("F4"));
    QThread::msleep(heldMs);
    const qint64 heldUntil = MonotonicTime::getMilliSecondsSinceEpoch();
    QTRY_COMPARE(m_recorder->keys.size(), 2);
    for (const KeypadTestRecorder::Key& key : qAsConst(m_recorder->keys)) {
        QVERIFY2(key.pressedAtMs >= pressed && key.pressedAtMs - pressed <= seenWithinMs,
                 qPrintable(QStringLiteral("stamped %1 ms after the press, read %2 ms after it")
                                .arg(key.pressedAtMs - pressed)
                                .arg(heldUntil - pressed)));
    }

    const QKeyEvent unstamped(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QKeyEvent future(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    future.setTimestamp(ulong(MonotonicTime::getMilliSecondsSinceEpoch() + 60000));
    for (const QKeyEvent* event : {&unstamped, static_cast<const QKeyEvent*>(&future)}) {
        const qint64 before = MonotonicTime::getMilliSecondsSinceEpoch();
        const qint64 at = KeyPad::pressTimeMs(*event);
        QVERIFY(at >= before && at <= MonotonicTime::getMilliSecondsSinceEpoch());
    }
}

void TestKeyPad::edgeSeenAfterItsKeysWereReadStampsNoLaterKey()
{
    // The scanner thread comes late to an edge whose keys the loop's own
    // poll already read, as on a busy unit.
    QVERIFY(writeKeys("F1"));
    QTRY_COMPARE(m_recorder->keys.size(), 2);
    settle();
    m_keyPad->noteInterruptEdge();

    // The next key, pressed well after that and read late, carries its own
    // press time, not the stale edge's.
    constexpr int laterMs = 400;
    constexpr int heldMs = 300;
    QThread::msleep(laterMs);
    const qint64 pressed = MonotonicTime::getMilliSecondsSinceEpoch();
    QVERIFY(writeKeys("F4"));
    QThread::msleep(heldMs);
    QTRY_COMPARE(m_recorder->keys.size(), 4);
    const qint64 stamped = m_recorder->keys.at(2).pressedAtMs;
    QVERIFY2(stamped >= pressed, qPrintable(QStringLiteral("stamped %1 ms before the press").arg(pressed - stamped)));
}

// Under X the window shown has no focus until the window system gives it:
// a key pressed meanwhile still reaches it.
void TestKeyPad::keysReachTheWindowBeforeItHasTheFocus()
{
    // A window shown and hidden again leaves no active window behind, as
    // before the window system's first activation.
    {
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeWindow());
    QVERIFY(writeKeys("F11"));
    QTRY_COMPARE(m_recorder->summary(), (QStringList{"press 100003a ", "release 100003a "}));

    QApplication::setActiveWindow(m_recorder.get());
    QVERIFY(QTest::qWaitForWindowActive(m_recorder.get()));
    m_recorder->setFocus();
}

void TestKeyPad::heldArrowRepeatsFrom600Ms()
{
    QVERIFY(writeKeys("+Right"));
    QTRY_COMPARE(m_recorder->countOf(Qt::Key_Right), 1);
    // The first repeat is due 600 ms after the press, then one every 100 ms.
    holdFor(KeyPad::kAutoRepeatDelayMs - 1);
    QCOMPARE(m_recorder->countOf(Qt::Key_Right), 1);
    holdFor(1);
    QCOMPARE(m_recorder->countOf(Qt::Key_Right), 2);
    holdFor(KeyPad::kAutoRepeatPeriodMs - 1);
    QCOMPARE(m_recorder->countOf(Qt::Key_Right), 2);
    holdFor(1);
    QCOMPARE(m_recorder->countOf(Qt::Key_Right), 3);
    // A late poll catches up: one repeat for each period that passed.
    m_nowMs += 3 * KeyPad::kAutoRepeatPeriodMs;
    poll();
    QCOMPARE(m_recorder->countOf(Qt::Key_Right), 6);
    QVERIFY(writeKeys("-Right"));
    QTRY_COMPARE(m_recorder->countOf(Qt::Key_Right, false), 1);

    const QList<KeypadTestRecorder::Key> keys = m_recorder->keys;
    QCOMPARE(keys.size(), 7);
    QVERIFY(!keys.first().autoRepeat);
    QCOMPARE(keys.last().press, false);
    QVERIFY(!keys.last().autoRepeat);
    for (int i = 1; i + 1 < keys.size(); ++i) {
        QVERIFY(keys.at(i).press && keys.at(i).autoRepeat);
        QCOMPARE(keys.at(i).key, int(Qt::Key_Right));
    }
    QCOMPARE(m_recorder->countOf(Qt::Key_PageDown) + m_recorder->countOf(Qt::Key_PageUp), 0);
    // After the release nothing more repeats.
    holdFor(10 * KeyPad::kAutoRepeatPeriodMs);
    QCOMPARE(m_recorder->keys.size(), keys.size());
}

void TestKeyPad::heldDownAddsPageJumps()
{
    QVERIFY(writeKeys("+Down"));
    QTRY_COMPARE(m_recorder->countOf(Qt::Key_Down), 1);
    // Page jumps join the repeats once Down has been held 2.6 s (past 20
    // repeats).
    constexpr int kFirstJumpMs = KeyPad::kAutoRepeatDelayMs + 20 * KeyPad::kAutoRepeatPeriodMs;
    holdFor(kFirstJumpMs - 1);
    QCOMPARE(m_recorder->countOf(Qt::Key_Down), 21);
    QCOMPARE(m_recorder->countOf(Qt::Key_PageDown), 0);
    holdFor(1);
    QCOMPARE(m_recorder->countOf(Qt::Key_Down), 22);
    QCOMPARE(m_recorder->countOf(Qt::Key_PageDown), 1);
    holdFor(KeyPad::kAutoRepeatPeriodMs);
    QCOMPARE(m_recorder->countOf(Qt::Key_Down), 23);
    QCOMPARE(m_recorder->countOf(Qt::Key_PageDown), 2);
    // Another key stops the repeat.
    QVERIFY(writeKeys("+Z"));
    QTRY_COMPARE(m_recorder->countOf('Z'), 1);
    holdFor(5 * KeyPad::kAutoRepeatPeriodMs);
    QCOMPARE(m_recorder->countOf(Qt::Key_Down), 23);
    QCOMPARE(m_recorder->countOf(Qt::Key_PageDown), 2);
    QVERIFY(writeKeys("-Down -Z"));
    QTRY_COMPARE(m_recorder->countOf('Z', false), 1);

    for (const KeypadTestRecorder::Key& key : qAsConst(m_recorder->keys)) {
        if (key.key == Qt::Key_PageDown)
            QVERIFY(key.press && key.autoRepeat);
    }
    QCOMPARE(m_recorder->countOf(Qt::Key_PageUp), 0);
    const int count = m_recorder->keys.size();
    holdFor(5 * KeyPad::kAutoRepeatPeriodMs);
    QCOMPARE(m_recorder->keys.size(), count);
}

void TestKeyPad::logShowsCharactersAsStars()
{
    QVERIFY(writeKeys("P 5 Enter"));
    QTRY_COMPARE(m_recorder->keys.size(), 6);
    const QString log = TestSupport::logText();
    QVERIFY(log.contains("qwsSendKeyEvent keycode=* unicode='*' pressed modifiers=0x0 not-repeat"));
    QVERIFY(log.contains("qwsSendKeyEvent keycode=16777221 unicode='?' released modifiers=0x0 not-repeat"));
    QVERIFY(!log.contains("unicode='P'"));
    QVERIFY(!log.contains("keycode=80 "));
    QVERIFY(!log.contains("keycode=53 "));
    // The event byte of a character key (0x80 + 49 for P) is not logged either.
    QVERIFY(!log.contains("processHardwareKeyEvent 177"));
    QVERIFY(log.contains("processHardwareKeyEvent 136"));
}

void TestKeyPad::powerKey()
{
    const QString state = QString::fromLatin1(InputKeyState::kPowerKeyStateFile);
    // A short press gives F20 when the key is let go.
    QVERIFY(m_board->writeFile(state, "1"));
    poll();
    holdFor(KeyPad::kPowerKeyLongPressMs - 1);
    QCOMPARE(m_recorder->keys.size(), 0);
    QVERIFY(m_board->writeFile(state, "0"));
    poll();
    QCOMPARE(m_recorder->summary(), QStringList{"press 1000043 "});

    // A long one gives one F21 once the hold is long enough, however long
    // it goes on, none at the release and no F20.
    m_recorder->keys.clear();
    QVERIFY(m_board->writeFile(state, "1"));
    poll();
    holdFor(KeyPad::kPowerKeyLongPressMs - 1);
    QCOMPARE(m_recorder->keys.size(), 0);
    holdFor(1);
    QCOMPARE(m_recorder->summary(), QStringList{"press 1000044 "});
    holdFor(2 * KeyPad::kPowerKeyLongPressMs);
    QCOMPARE(m_recorder->summary(), QStringList{"press 1000044 "});
    QVERIFY(m_board->writeFile(state, "0"));
    poll();
    QCOMPARE(m_recorder->summary(), QStringList{"press 1000044 "});
    holdFor(3 * KeyPad::kPollMs);
    QCOMPARE(m_recorder->summary(), QStringList{"press 1000044 "});

    // The next hold is a press of its own.
    m_recorder->keys.clear();
    QVERIFY(m_board->writeFile(state, "1"));
    poll();
    holdFor(KeyPad::kPowerKeyLongPressMs);
    QVERIFY(m_board->writeFile(state, "0"));
    poll();
    QCOMPARE(m_recorder->summary(), QStringList{"press 1000044 "});
}

// The poll timer stops while no key is held: a press wakes the keypad
// through the interrupt line or the power key's device, without a poll.
void TestKeyPad::pollsOnlyWhileAKeyIsHeld_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("down");
    QTest::addColumn<QByteArray>("up");
    QTest::addColumn<int>("key");
    const QString keys = QString::fromLatin1(SimulatedKeypadController::kKeysFile);
    QTest::newRow("arrow") << keys << QByteArray("+Down") << QByteArray("-Down") << int(Qt::Key_Down);
    QTest::newRow("power key") << QString::fromLatin1(InputKeyState::kPowerKeyStateFile) << QByteArray("1")
                               << QByteArray("0") << int(Qt::Key_F20);
}

void TestKeyPad::pollsOnlyWhileAKeyIsHeld()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, down);
    QFETCH(QByteArray, up);
    QFETCH(int, key);
    QTRY_VERIFY(!m_keyPad->isPolling());
    QVERIFY(m_board->writeFile(file, down));
    QTRY_VERIFY(m_keyPad->isPolling());
    QVERIFY(m_board->writeFile(file, up));
    QTRY_COMPARE(m_recorder->countOf(key), 1);
    QTRY_VERIFY(!m_keyPad->isPolling());
}

QTEST_MAIN(TestKeyPad)
#include "tst_keypad.moc"
