#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QQueue>
#include <QString>

// Register model of the keypad controller on the simulated board (I2C bus 0,
// address 0x34). Keys come from the state file "<root>/sim/keys", read at
// each access: each word in it, a key's name ("A", "7", "Enter", "Down",
// "F4", "Space" ...) or its number in the matrix as two or more digits
// ("08", "63"), queues a press and a release in the event FIFO ("+Down"
// only the press, "-Down" only the release). The file is taken away (renamed,
// then read) when its keys are taken, so words written meanwhile are never
// lost: appended ones come after the earlier ones, and a new write makes the
// file again. While events wait, the interrupt line (GPIO 17) is low.
// The controller's PWM output drives the buzzer: a square wave with equal,
// non-zero on and off times while the PWM is enabled is a tone, anything else
// silence; the tones are kept, with their times, for tests to read.
// Used on the GUI thread only.
class SimulatedKeypadController
{
public:
    // One tone of the buzzer: its half period in microseconds, and when it
    // began and ended (milliseconds on the model's clock; end -1 while it sounds).
    struct Tone
    {
        int halfPeriodUs = 0;
        qint64 startMs = 0;
        qint64 endMs = -1;
        int frequencyHz() const { return halfPeriodUs > 0 ? qRound(1000000.0 / (2 * halfPeriodUs)) : 0; }
        qint64 durationMs() const { return endMs < 0 ? -1 : endMs - startMs; }
    };

    static constexpr int kAddress = 0x34;
    static constexpr int kChipId = 0x12;
    static constexpr int kInterruptPin = 17;
    static constexpr const char* kKeysFile = "/sim/keys";

    static constexpr quint8 kRegisterId = 0x00;
    static constexpr quint8 kRegisterIntStatus = 0x01;
    static constexpr quint8 kRegisterFifo1 = 0x03;

    static SimulatedKeypadController& instance();

    int readRegister(quint8 reg);
    int writeRegister(quint8 reg, quint8 value);
    // The last value written to a register (tests).
    quint8 registerValue(quint8 reg) const { return quint8(m_registers.at(reg)); }

    // Moves the keys of the state file into the FIFO and sets the line.
    void takeKeys();
    // Empty FIFO, registers cleared, line high, no tones (tests).
    void reset();

    // The buzzer's tones since the last reset or clearTones() (tests).
    QList<Tone> tones() const { return m_tones; }
    void clearTones();
    bool buzzerSounding() const { return !m_tones.isEmpty() && m_tones.last().endMs < 0; }
    // The model's clock, on which tones are timed.
    qint64 nowMs() const { return m_clock.elapsed(); }

    // Key number of a name or number; 0 when it names no key.
    static int keyNumberForName(const QString& name);
    // True when the line reads low or keys wait in the state file; reads
    // files only, so any thread may ask.
    static bool lineLowOrKeysWaiting();

private:
    SimulatedKeypadController();
    void setLine();
    // Starts or ends a tone after a write to the PWM registers.
    void updateBuzzer();
    // What was written to the last taken file since it was read.
    QByteArray readTakenFile();

    QByteArray m_registers;
    QQueue<quint8> m_fifo;
    bool m_eventInterrupt = false;
    QList<Tone> m_tones;
    QElapsedTimer m_clock;
    // The last taken key file, open (and already unlinked) for late writes.
    int m_takenFd = -1;
};
