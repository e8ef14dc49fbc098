#pragma once

#include <QObject>

class KeyPad;

// The indicator's sound patterns: record, stop-draft and error beeps, each a
// timed square wave on the keypad controller's PWM output. Whether a beep
// sounds (and the record beep's pitch) follows the general setup's sound
// setting, read at each beep.
class Beep : public QObject
{
    Q_OBJECT
public:
    static constexpr int kToneMs = 150;
    static constexpr int kRecordLowHz = 660;
    static constexpr int kRecordMidHz = 2600;
    static constexpr int kRecordHighHz = 2800;
    static constexpr int kStopHz = 1000;
    static constexpr int kStopSecondToneAfterMs = 250;
    static constexpr int kErrorHz = 2800;

    // Makes the one instance, a child of the keypad; a second call is fatal.
    static Beep* Initialise(KeyPad* keypad);
    ~Beep() override;

    // The record beep: its pitch follows the sound level.
    void recordWeight();
    // One tone, unless sound is off and force is false.
    void play(bool force, int durationMs, int frequencyHz);

    static Beep* m_instance;

signals:
    void beeped();

public slots:
    void eh_invalidData();
    void draftedToStopSingle();
    void eh_draftedToStop();

private:
    explicit Beep(KeyPad* keypad);
    // The sound level of the general setup now; off without the application object.
    static int soundLevel();

    KeyPad* m_keypad = nullptr;
};
