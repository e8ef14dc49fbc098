#include "hardware/keypad.h"

#include "hardware/gpio.h"
#include "hardware/keypadmap.h"
#include "hardware/keypadscannerthread.h"
#include "logging/debuglogger.h"
#include "misc/monotonictime.h"
#include "misc/shellscript.h"
#include "namingservice/inamingservice.h"
#include "platform/gpioboard.h"
#include "platform/inputkeystate.h"
#include "platform/inputkeywatcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMutexLocker>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

// The window for a key while no window has the focus: the modal dialog, else
// the main window, else the one window shown. Under X the program's window
// has no focus until the window system gives it, a moment after it is shown;
// the keypad is the instrument's own, and its keys are not the window
// system's to hold back.
QWindow* keyWindowWithoutFocus()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->windowHandle();
    QWidget* shown = nullptr;
    int visible = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->windowHandle())
            continue;
        if (qobject_cast<QMainWindow*>(widget))
            return widget->windowHandle();
        shown = widget;
        ++visible;
    }
    return visible == 1 ? shown->windowHandle() : nullptr;
}

constexpr int kKeyPadRegId = 0x00;
constexpr int kKeyPadRegIntStatus = 0x01;
constexpr int kKeyPadRegFifo1 = 0x03;
constexpr int kKeyPadRegPwmOffLow = 0x3E;
constexpr int kKeyPadRegPwmOffHigh = 0x3F;
constexpr int kKeyPadRegPwmOnLow = 0x40;
constexpr int kKeyPadRegPwmOnHigh = 0x41;
constexpr int kKeyPadRegPwmCfg = 0x42;
constexpr int kKeyPadKeyInterrupt = 0x01;
constexpr int kKeyPadEventPressed = 0x80;
constexpr int kKeyPadEventKeyMask = 0x7F;

constexpr int kKeyPadQtShift = 0x01000020;
constexpr int kKeyPadQtBackspace = 0x01000003;
constexpr int kKeyPadQtLeft = 0x01000012;
constexpr int kKeyPadQtUp = 0x01000013;
constexpr int kKeyPadQtDown = 0x01000015;
constexpr int kKeyPadQtPageUp = 0x01000016;
constexpr int kKeyPadQtPageDown = 0x01000017;
constexpr int kKeyPadQtF20 = 0x01000043;
constexpr int kKeyPadQtF21 = 0x01000044;

// The first repeat is due kAutoRepeatDelayMs after the press.
constexpr qint64 kKeyPadRepeatOffsetMs = KeyPad::kAutoRepeatDelayMs - KeyPad::kAutoRepeatPeriodMs;
constexpr qint64 kKeyPadPageJumpAfter = 20;
constexpr qint64 kKeyPadPageJumpTwiceAfter = 60;
constexpr qint64 kKeyPadPageJumpFourTimesAfter = 100;
constexpr int kKeyPadSyncTimeoutMs = 1000;
constexpr int kKeyPadMinBeepHz = 20;

// Configuration of the controller, in the order written.
struct KeyPadConfigWrite
{
    int reg;
    int value;
};
constexpr KeyPadConfigWrite kKeyPadConfiguration[] = {
    {0x49, 0xF7}, // rows R0 to R2 and R4 to R7 in the matrix; R3 is not a row
    {0x4A, 0xFF}, // columns C0 to C7 in the matrix
    {0x4B, 0x01}, // C8 in the matrix; C9 and C10 general-purpose
    {0x4C, 0x08}, // R3 is the PWM output (the buzzer)
    {0x32, 0x06}, // C9 and C10 outputs
    {0x2C, 0x04}, // C10 high, C9 low
    {0x42, 0x00}, // PWM off
    {0x48, 0x03}, // scan the keys every 40 ms
    {0x4D, 0x80}, // internal oscillator on
    {0x4E, 0x01}, // interrupt on key events
};

// Process-wide poll state, used from the GUI thread only.
struct KeyPadPollState
{
    bool doneStartupFlush = false;
    bool isAutoRepeating = false;
    int autoRepeatUnicode = 0;
    int autoRepeatKeycode = 0;
    int autoRepeatModifiers = 0;
    qint64 autoRepeatStartTimeMilliSecondsFromEpoch = 0;
    int autoRepeatKeyPressCounter = 0;
    bool wasPressed = false;
    bool showPopupMenu = false;
    qint64 startHoldingDownPowerButtonTimeMilliSecondsFromEpoch = 0;
};
KeyPadPollState s_keyPadPoll;

} // namespace

KeyPad::KeyPad(QObject* parent)
    : ActiveObject(parent)
    , m_clock(&MonotonicTime::getMilliSecondsSinceEpoch)
{
    m_scannerThread = new KeyPadScannerThread(nullptr, this);
    m_scannerThread->start(QThread::InheritPriority);
    INamingService::instance()->bind(this, QStringLiteral("KeyPad"));

    const QString device = QString::fromLatin1(kBusDevice);
    QString error;
    if (!m_bus.open(device, &error)) {
        QLOG(Log::Debug | Log::Hw) << "KeyPad::KeyPad failed to open the bus:" << device << error;
        if (!m_bus.open(device, &error)) {
            QLOG(Log::Debug | Log::Hw) << "KeyPad::KeyPad failed to open the bus:" << device << error;
            return;
        }
    }
    if (!m_bus.selectSlave(kSlaveAddress)) {
        QLOG(Log::Debug | Log::Hw) << "KeyPad::KeyPad failed to acquire bus access and/or talk to slave.";
        m_bus.close();
        return;
    }
    configureController();
}

KeyPad::~KeyPad()
{
    QLOG(Log::Debug | Log::Hw) << "KeyPad::~KeyPad";
    INamingService::instance()->unbind(this);
    m_bus.close();
    if (m_timerId > 0)
        killTimer(m_timerId);
    delete m_scannerThread;
    m_scannerThread = nullptr;
}

void KeyPad::logAssertion(const char* expression, int line)
{
    QLOG(Log::Debug | Log::Hw).noquote()
        << QStringLiteral("Q_ASSERT no_assert (%1) in %2 %3").arg(QLatin1String(expression), QLatin1String(__FILE__)).arg(line);
}

bool KeyPad::configureController()
{
    const int chipIdRegister = keypadI2cRead(kKeyPadRegId);
    QLOG(Log::Debug | Log::Hw) << "KeyPad::KeyPad ID=" << chipIdRegister;
    if (chipIdRegister != kChipId)
        logAssertion("chipIdRegister == 0x12", __LINE__);
    bool first = true;
    for (const KeyPadConfigWrite& write : kKeyPadConfiguration) {
        const int resultcode = keypadI2cWrite(write.reg, write.value);
        if (first && resultcode < 0) {
            m_bus.close();
            QLOG(Log::Debug | Log::Hw)
                << "KeyPad::KeyPad failed to communicate with ADP5588, closing keypad connection.";
            return false;
        }
        if (resultcode < 0)
            logAssertion("resultcode >= 0", __LINE__);
        first = false;
    }
    return true;
}

int KeyPad::keypadI2cRead(int reg)
{
    const int result = m_bus.readByteData(reg);
    if (result < 0) {
        std::printf("adp5589 failed to read byte from Register=[%u], result=[%i]\n", unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("adp5589 failed to read byte from Register=[%1], result=[%2]").arg(reg & 0xFF).arg(result);
    }
    return result;
}

int KeyPad::keypadI2cWrite(int reg, int value)
{
    const int result = m_bus.writeByteData(reg, value);
    if (result < 0) {
        std::printf("adp5589 failed to write byte data=[0x%X] to Register=[%u], result=[%i]\n", unsigned(value & 0xFF),
                    unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("adp5589 failed to write byte data=[0x%1] to Register=[%2], result=[%3]")
                   .arg(value & 0xFF, 0, 16)
                   .arg(reg & 0xFF)
                   .arg(result);
    }
    return result;
}

void KeyPad::start()
{
    m_started = true;
    // The first poll drops what was queued before the start.
    startPolling();
    if (!m_powerKeyWatcher) {
        m_powerKeyWatcher = new InputKeyWatcher(QString::fromLatin1(kPowerKeyDevice), this);
        connect(m_powerKeyWatcher, &InputKeyWatcher::activity, this, &KeyPad::eh_powerKeyActivity);
    }
}

void KeyPad::startPolling()
{
    if (m_timerId <= 0)
        m_timerId = startTimer(kPollMs);
}

void KeyPad::stopPolling()
{
    if (m_timerId > 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void KeyPad::eh_keyPadIrq()
{
    QLOG(Log::Error | Log::Hw) << "KeyPad::eh_keyPadIrq detected ISR.";
    if (!m_started)
        return;
    poll();
}

void KeyPad::eh_powerKeyActivity()
{
    if (m_started)
        poll();
}

void KeyPad::timerEvent(QTimerEvent*)
{
    poll();
}

void KeyPad::hold()
{
    if (m_holds++ == 0)
        QCoreApplication::instance()->installEventFilter(this);
}

void KeyPad::release()
{
    QV_ASSERT(m_holds > 0);
    if (m_holds <= 0 || --m_holds > 0)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_started)
        startPolling();
}

bool KeyPad::eventFilter(QObject* watched, QEvent* event)
{
    if (m_holds > 0 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        QLOG(Log::Info | Log::Hw) << "KeyPad::eventFilter - a key event dropped while the keypad is held";
        return true;
    }
    return ActiveObject::eventFilter(watched, event);
}

void KeyPad::poll()
{
    // The keys wait; the release polls again.
    if (m_holds > 0) {
        stopPolling();
        return;
    }
    bool interrupted = false;
    QMutexLocker edgeLock(&m_edgeMutex);
    if (Gpio::readPortPin(kInterruptPin) == 0 && (keypadI2cRead(kKeyPadRegIntStatus) & kKeyPadKeyInterrupt)) {
        interrupted = true;
        QLOG(Log::Error | Log::Hw) << "KeyPad::timerEvent detected ISR.";
        QList<int> events;
        for (int i = 0; i < kMaxEventsPerPoll; ++i) {
            const int event = keypadI2cRead(kKeyPadRegFifo1);
            if (event == 0 || event == -1)
                break;
            if (!m_flushKeyEvents)
                events.append(event);
        }
        const int resultcode = keypadI2cWrite(kKeyPadRegIntStatus, kKeyPadKeyInterrupt);
        if (resultcode < 0)
            logAssertion("resultcode >= 0", __LINE__);
        const qint64 pressedAt = takePressTime();
        edgeLock.unlock();
        if (s_keyPadPoll.doneStartupFlush) {
            for (int event : qAsConst(events))
                processHardwareKeyEvent(event, pressedAt);
        }
    }
    edgeLock.unlock();
    m_flushKeyEvents = false;
    s_keyPadPoll.doneStartupFlush = true;
    checkPowerOnOffKey();
    sendAutoRepeats();
    // The timer runs only while something can change without a wake-up from
    // the interrupt line or the power key: events the controller may still
    // hold, a repeating key, the power key's hold being timed.
    if (interrupted || s_keyPadPoll.isAutoRepeating || s_keyPadPoll.wasPressed || s_keyPadPoll.showPopupMenu)
        startPolling();
    else
        stopPolling();
}

void KeyPad::noteInterruptEdge()
{
    const qint64 seen = MonotonicTime::getMilliSecondsSinceEpoch();
    // The first edge since the last read counts: the keys waiting were
    // pressed from then on. With the line high again no keys wait: a read
    // took the ones of this edge before the scanner came to it.
    QMutexLocker lock(&m_edgeMutex);
    if (m_edgeMs >= 0)
        return;
    if (GpioBoard::isLineLow(kInterruptPin))
        m_edgeMs = seen;
    else
        QLOG(Log::Debug | Log::Hw) << "KeyPad::noteInterruptEdge - the keys of the edge were read already";
}

qint64 KeyPad::takePressTime()
{
    const qint64 now = MonotonicTime::getMilliSecondsSinceEpoch();
    const qint64 edge = m_edgeMs;
    m_edgeMs = -1;
    // An edge seen before the last read was for the keys that read took.
    const qint64 pressed = edge >= m_lastReadMs && edge <= now ? edge : now;
    m_lastReadMs = now;
    return pressed;
}

qint64 KeyPad::pressStampAgeMs(qint64 now, quint64 stamp, int stampBits)
{
    if (stamp == 0 || now < 0)
        return -1;
    qint64 age = -1;
    if (stampBits >= 64) {
        age = quint64(now) >= stamp ? qint64(quint64(now) - stamp) : -1;
    } else {
        // The low bits of now less the stamp, modulo their range.
        const quint64 mask = (quint64(1) << stampBits) - 1;
        age = qint64((quint64(now) - stamp) & mask);
    }
    return age >= 0 && age <= kPressStampMaxAgeMs ? age : -1;
}

qint64 KeyPad::pressTimeMs(const QKeyEvent& event)
{
    const qint64 now = MonotonicTime::getMilliSecondsSinceEpoch();
    const qint64 age = pressStampAgeMs(now, quint64(event.timestamp()), int(sizeof(ulong) * 8));
    return age >= 0 ? now - age : now;
}

QList<int> KeyPad::flushWaitingKeys()
{
    QList<int> pressed;
    if (!m_started)
        return pressed;
    int dropped = 0;
    QMutexLocker edgeLock(&m_edgeMutex);
    if (Gpio::readPortPin(kInterruptPin) == 0 && (keypadI2cRead(kKeyPadRegIntStatus) & kKeyPadKeyInterrupt)) {
        for (int i = 0; i < kMaxEventsPerPoll; ++i) {
            const int event = keypadI2cRead(kKeyPadRegFifo1);
            if (event == 0 || event == -1)
                break;
            ++dropped;
            const int key = KeyPadMap::getKeyMapEntryForAdp5589(event & kKeyPadEventKeyMask).m_keycode;
            if ((event & kKeyPadEventPressed) != 0 && key != KeyPadMapEntry::kUnknownKey)
                pressed.append(key);
        }
        if (keypadI2cWrite(kKeyPadRegIntStatus, kKeyPadKeyInterrupt) < 0)
            logAssertion("resultcode >= 0", __LINE__);
        takePressTime();
    }
    edgeLock.unlock();
    if (dropped > 0)
        QLOG(Log::Info | Log::Hw) << "KeyPad::flushWaitingKeys - events of keys pressed during a change of screen dropped:"
                                  << dropped;
    return pressed;
}

void KeyPad::processHardwareKeyEvent(int event, qint64 pressedAtMs)
{
    const KeyPadMapEntry entry = KeyPadMap::getKeyMapEntryForAdp5589(event & kKeyPadEventKeyMask);
    const bool pressed = (event & kKeyPadEventPressed) != 0;
    // A key that types a character is not named in the log: it may be part
    // of a password.
    if (entry.m_unicode == KeyPadMapEntry::kNoCharacter)
        QLOG(Log::Debug | Log::Hw) << "KeyPad::processHardwareKeyEvent" << event;
    else
        QLOG(Log::Debug | Log::Hw) << "KeyPad::processHardwareKeyEvent" << "*" << (pressed ? "pressed" : "released");
    if (entry.m_keycode == kKeyPadQtShift) {
        qwsSendKeyEvent(entry.m_unicode, entry.m_keycode, Qt::NoModifier, pressed, false, pressedAtMs);
        return;
    }
    if (entry.m_keycode == KeyPadMapEntry::kUnknownKey)
        return;
    qwsSendKeyEvent(entry.m_unicode, entry.m_keycode, Qt::NoModifier, pressed, false, pressedAtMs);
    const bool repeats = (entry.m_keycode >= kKeyPadQtLeft && entry.m_keycode <= kKeyPadQtDown)
                         || entry.m_keycode == kKeyPadQtBackspace;
    if (repeats && pressed) {
        s_keyPadPoll.autoRepeatUnicode = entry.m_unicode;
        s_keyPadPoll.autoRepeatKeycode = entry.m_keycode;
        s_keyPadPoll.autoRepeatModifiers = 0;
        s_keyPadPoll.autoRepeatStartTimeMilliSecondsFromEpoch = m_clock();
        s_keyPadPoll.autoRepeatKeyPressCounter = 0;
        s_keyPadPoll.isAutoRepeating = true;
    } else {
        s_keyPadPoll.isAutoRepeating = false;
    }
}

void KeyPad::sendAutoRepeats()
{
    while (s_keyPadPoll.isAutoRepeating) {
        const qint64 elapsed = m_clock() - s_keyPadPoll.autoRepeatStartTimeMilliSecondsFromEpoch;
        const qint64 due = (elapsed - kKeyPadRepeatOffsetMs) / kAutoRepeatPeriodMs;
        if (s_keyPadPoll.autoRepeatKeyPressCounter >= due)
            return;
        const auto modifiers = Qt::KeyboardModifiers(s_keyPadPoll.autoRepeatModifiers);
        qwsSendKeyEvent(s_keyPadPoll.autoRepeatUnicode, s_keyPadPoll.autoRepeatKeycode, modifiers, true, true);
        int extraKey = 0;
        if (s_keyPadPoll.autoRepeatKeycode == kKeyPadQtDown && due > kKeyPadPageJumpAfter)
            extraKey = kKeyPadQtPageDown;
        else if (s_keyPadPoll.autoRepeatKeycode == kKeyPadQtUp && due > kKeyPadPageJumpAfter)
            extraKey = kKeyPadQtPageUp;
        if (extraKey != 0) {
            int jumps = 1;
            if (due > kKeyPadPageJumpTwiceAfter)
                jumps += 1;
            if (due > kKeyPadPageJumpFourTimesAfter)
                jumps += 2;
            for (int i = 0; i < jumps; ++i)
                qwsSendKeyEvent(KeyPadMapEntry::kNoCharacter, extraKey, modifiers, true, true);
        }
        ++s_keyPadPoll.autoRepeatKeyPressCounter;
    }
}

bool KeyPad::_isPowerOnOffKeyPressed()
{
    return InputKeyState::isKeyDown(QString::fromLatin1(kPowerKeyDevice), kPowerKeyCode);
}

void KeyPad::checkPowerOnOffKey()
{
    const bool pressed = _isPowerOnOffKeyPressed();
    if (pressed) {
        if (!s_keyPadPoll.wasPressed) {
            s_keyPadPoll.startHoldingDownPowerButtonTimeMilliSecondsFromEpoch = m_clock();
            s_keyPadPoll.showPopupMenu = false;
            s_keyPadPoll.wasPressed = true;
            return;
        }
        // One long press per hold: the menu it opens must not come back
        // over the confirmation the user picked while still holding the key.
        const qint64 held = m_clock() - s_keyPadPoll.startHoldingDownPowerButtonTimeMilliSecondsFromEpoch;
        if (held >= kPowerKeyLongPressMs && !s_keyPadPoll.showPopupMenu) {
            s_keyPadPoll.showPopupMenu = true;
            sendLongPowerKeyPress();
        }
        return;
    }
    if (s_keyPadPoll.wasPressed && !s_keyPadPoll.showPopupMenu)
        qwsSendKeyEvent(KeyPadMapEntry::kNoCharacter, kKeyPadQtF20, Qt::NoModifier, true, false);
    s_keyPadPoll.wasPressed = false;
    s_keyPadPoll.showPopupMenu = false;
}

void KeyPad::sendLongPowerKeyPress()
{
    ShellScript::execute(QStringLiteral("sync"), kKeyPadSyncTimeoutMs);
    qwsSendKeyEvent(KeyPadMapEntry::kNoCharacter, kKeyPadQtF21, Qt::NoModifier, true, false);
}

void KeyPad::qwsSendKeyEvent(int unicode, int keycode, Qt::KeyboardModifiers modifiers, bool isPress, bool autoRepeat,
                             qint64 pressedAtMs)
{
    const bool hasCharacter = unicode != KeyPadMapEntry::kNoCharacter;
    // The character, and the code of a key that types one, stay out of the
    // log: typed passwords must never reach it.
    const QString code = hasCharacter ? QStringLiteral("*") : QString::number(keycode);
    QLOG(Log::Debug | Log::Hw).noquote()
        << QStringLiteral("qwsSendKeyEvent keycode=%1 unicode='%2' %3 modifiers=0x%4 %5")
               .arg(code, hasCharacter ? QStringLiteral("*") : QStringLiteral("?"),
                    isPress ? QStringLiteral("pressed") : QStringLiteral("released"))
               .arg(uint(modifiers), 0, 16)
               .arg(autoRepeat ? QStringLiteral("auto-repeat") : QStringLiteral("not-repeat"));
    QWindow* window = QGuiApplication::focusWindow();
    // A window just hidden (a drop-down list that closed) can stay the
    // focus window until another is activated, and a key posted to it is
    // lost: the key goes to the window of the widget with the focus.
    if (window && !window->isVisible()) {
        QWidget* focused = QApplication::focusWidget();
        QWidget* top = focused ? focused->window() : QApplication::activeWindow();
        window = top ? top->windowHandle() : nullptr;
    }
    if (window == nullptr)
        window = keyWindowWithoutFocus();
    if (window == nullptr) {
        QLOG(Log::Debug | Log::Hw) << "KeyPad::qwsSendKeyEvent - no window to take the key, key dropped";
        return;
    }
    const QString text = hasCharacter ? QString(QChar(unicode)) : QString();
    auto* keyEvent = new QKeyEvent(isPress ? QEvent::KeyPress : QEvent::KeyRelease, keycode, modifiers, text, autoRepeat);
    keyEvent->setTimestamp(ulong(pressedAtMs >= 0 ? pressedAtMs : MonotonicTime::getMilliSecondsSinceEpoch()));
    QCoreApplication::postEvent(window, keyEvent);
}

void KeyPad::setPwmFrequency(int frequencyHz)
{
    const int f = qMax(frequencyHz, kKeyPadMinBeepHz);
    const int halfPeriod = 1000000 / (2 * f);
    const int writes[][2] = {{kKeyPadRegPwmOffLow, halfPeriod & 0xFF},
                             {kKeyPadRegPwmOffHigh, (halfPeriod >> 8) & 0xFF},
                             {kKeyPadRegPwmOnLow, halfPeriod & 0xFF},
                             {kKeyPadRegPwmOnHigh, (halfPeriod >> 8) & 0xFF}};
    for (const auto& write : writes) {
        const int resultcode = keypadI2cWrite(write[0], write[1]);
        if (resultcode < 0)
            logAssertion("resultcode >= 0", __LINE__);
    }
}

void KeyPad::setPwmIdleHigh()
{
    const int writes[][2] = {{kKeyPadRegPwmOffLow, 0x00},
                             {kKeyPadRegPwmOffHigh, 0x00},
                             {kKeyPadRegPwmOnLow, 0xFF},
                             {kKeyPadRegPwmOnHigh, 0xFF},
                             {kKeyPadRegPwmCfg, 0x01}};
    for (const auto& write : writes) {
        const int resultcode = keypadI2cWrite(write[0], write[1]);
        if (resultcode < 0)
            logAssertion("resultcode >= 0", __LINE__);
    }
}

void KeyPad::beepStart(int durationMs, int frequencyHz)
{
    setPwmIdleHigh();
    setPwmFrequency(frequencyHz);
    const int resultcode = keypadI2cWrite(kKeyPadRegPwmCfg, 0x01);
    if (resultcode < 0)
        logAssertion("resultcode >= 0", __LINE__);
    QTimer::singleShot(durationMs, this, &KeyPad::eh_beepStop);
}

void KeyPad::eh_beepStop()
{
    setPwmIdleHigh();
}
