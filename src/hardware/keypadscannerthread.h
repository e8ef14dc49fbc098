#pragma once

#include <QThread>

#include <atomic>

class KeyPad;

// Waits on the falling edge of the keypad controller's interrupt line, notes
// the edge's time with the keypad (the press time of the keys read next) and
// asks the keypad to poll at once (a queued call); it never talks to the
// controller. Its destructor wakes it from its wait and waits until it has
// ended.
class KeyPadScannerThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kWaitMs = 1000;
    static constexpr int kStopWaitMs = 2000;

    KeyPadScannerThread(QObject* parent, KeyPad* keypad);
    ~KeyPadScannerThread() override;

protected:
    void run() override;

private:
    void stop();

    KeyPad* m_keypad;
    std::atomic<bool> m_stopRequested{false};
    // Readable once the thread is to stop: ends its wait at once.
    int m_wakeFd = -1;
};
