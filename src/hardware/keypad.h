#pragma once

#include "hardware/activeobject.h"
#include "platform/i2cbus.h"

#include <QList>
#include <QMutex>
#include <Qt>

#include <functional>

class InputKeyWatcher;
class KeyPadScannerThread;
class QKeyEvent;
class QTimerEvent;

// The front panel: the keypad controller on I2C bus 0 (address 0x34) queues
// key presses and releases and pulls GPIO 17 low while they wait. Each poll
// (at once when the interrupt thread sees the line fall or the power key's
// device reports, then every 100 ms while a key is held or events may wait)
// takes the events out of the controller's FIFO, maps them to Qt keys and
// posts them to the focus window, repeats held arrows and Backspace, and
// turns the power key into F20 (short) or F21 (long). The controller's PWM
// output is the buzzer.
// Each key event carries, as its time stamp, when the key was pressed: the
// moment the interrupt line fell, as the scanner thread saw it, not when the
// GUI thread got round to reading the controller. A key acted on late (the
// loop held by a long job) is still known for the moment it was pressed.
class KeyPad : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr const char* kBusDevice = "/dev/i2c-0";
    static constexpr int kSlaveAddress = 0x34;
    static constexpr int kChipId = 0x12;
    static constexpr int kInterruptPin = 17;
    static constexpr int kPollMs = 100;
    static constexpr int kMaxEventsPerPoll = 20;
    static constexpr int kAutoRepeatDelayMs = 600;
    static constexpr int kAutoRepeatPeriodMs = 100;
    static constexpr const char* kPowerKeyDevice = "/dev/input/event0";
    static constexpr int kPowerKeyCode = 191;
    static constexpr int kPowerKeyLongPressMs = 1500;

    // A monotonic clock in milliseconds: times the key repeats and the power
    // key's hold.
    using Clock = std::function<qint64()>;

    explicit KeyPad(QObject* parent);
    ~KeyPad() override;

    // For tests: a clock of their own, so that repeats follow the time they
    // set rather than the machine's speed.
    void setClock(const Clock& clock) { m_clock = clock; }

    int keypadI2cRead(int reg);
    int keypadI2cWrite(int reg, int value);

    void beepStart(int durationMs, int frequencyHz);
    void setPwmFrequency(int frequencyHz);
    void setPwmIdleHigh();

    void checkPowerOnOffKey();
    bool _isPowerOnOffKeyPressed();

    // Set until the first poll, which drops the events queued before the
    // keypad started.
    bool m_flushKeyEvents = true;

    // Drops the events waiting in the controller now. Called when a change of
    // screen has ended: keys pressed during the change do not reach the new
    // screen, keys pressed after it do. Returns the Qt keys whose presses
    // were dropped, in the order pressed.
    QList<int> flushWaitingKeys();

    // Called by the scanner thread, from any thread, when it sees the
    // interrupt line fall: the keys read next were pressed then. An edge
    // seen only after a read took its keys (the scanner woke late, the loop
    // had read them on its own poll) is not noted: it would stamp the next
    // press with its time.
    void noteInterruptEdge();

    // When the key of the event was pressed, in MonotonicTime's
    // milliseconds: the keypad's stamp, or now for a key that carries none
    // (a key event made elsewhere), or one whose stamp cannot be the
    // keypad's (in the future, or older than kPressStampMaxAgeMs).
    static qint64 pressTimeMs(const QKeyEvent& event);
    static constexpr qint64 kPressStampMaxAgeMs = 10 * 60 * 1000;
    // The age at now of a stamp held in stampBits bits (a key event's
    // timestamp is an unsigned long: 32 bits on the unit's processor, so it
    // keeps only the low bits of the time); -1 when it cannot be a press of
    // the last kPressStampMaxAgeMs.
    static qint64 pressStampAgeMs(qint64 now, quint64 stamp, int stampBits);

    // Whether the 100 ms poll timer runs (it stops while no key can change
    // without a wake-up).
    bool isPolling() const { return m_timerId > 0; }
    // While held, keys wait in the controller, as they do while a long job
    // holds the loop, and the key events already posted are dropped when
    // they come, as keys pressed during a change of screen are: a job that
    // lets the loop turn between its slices holds the keypad (KeyPadHold),
    // so that no key acts on what it is half way through changing. The first
    // poll after the last release comes a poll period later: a change of
    // screen that ends the job drops the keys that waited. Holds nest.
    void hold();
    void release();
    bool isHeld() const { return m_holds > 0; }

public slots:
    void start() override;
    void eh_keyPadIrq();
    void eh_beepStop();
    void eh_powerKeyActivity();

protected:
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool configureController();
    void poll();
    void startPolling();
    void stopPolling();
    // The press time of the events about to be read from the controller;
    // m_edgeMutex held.
    qint64 takePressTime();
    void processHardwareKeyEvent(int event, qint64 pressedAtMs);
    void sendAutoRepeats();
    void sendLongPowerKeyPress();
    // Logs the event (the character as "*") and posts it to the focus window.
    // The event's time stamp is the press time; -1 stamps it now.
    static void qwsSendKeyEvent(int unicode, int keycode, Qt::KeyboardModifiers modifiers, bool isPress,
                                bool autoRepeat, qint64 pressedAtMs = -1);
    static void logAssertion(const char* expression, int line);

    KeyPadScannerThread* m_scannerThread = nullptr;
    InputKeyWatcher* m_powerKeyWatcher = nullptr;
    I2cBus m_bus;
    int m_timerId = 0;
    bool m_started = false;
    Clock m_clock;
    // Held by a read of the controller's events, from the look at the line
    // to the clearing of its interrupt, and by the scanner thread while it
    // notes an edge: the scanner sees the keys as waiting or as taken.
    QMutex m_edgeMutex;
    // When the line last fell and no read has taken its keys yet; -1 when
    // none. Set by the scanner thread.
    qint64 m_edgeMs = -1;
    // When the controller's events were last read.
    qint64 m_lastReadMs = 0;
    int m_holds = 0;
};

