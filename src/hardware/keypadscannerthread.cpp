/*
 * Sleeps in a thread of its own until the interrupt line falls or the wake descriptor is written.
 * An edge is first stamped on the keypad and then announced to it by a queued call. Stopping sets
 * a flag, writes the descriptor and waits for the thread to end, so the object and its descriptor
 * outlive the loop that uses them.
 */
#include "hardware/keypadscannerthread.h"

#include "hardware/gpio.h"
#include "hardware/keypad.h"
#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "platform/gpioboard.h"

#include <QFile>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

KeyPadScannerThread::KeyPadScannerThread(QObject* parent, KeyPad* keypad)
    : QThread(parent)
    , m_keypad(keypad)
    , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // Without a descriptor the thread still works, but it waits in slices of kWaitMs and notices a
    // stop request just between them.
    if (m_wakeFd < 0)
        QLOG(Log::Error | Log::Hw) << "KeyPadScannerThread::KeyPadScannerThread - no wake descriptor, errno" << errno;
}

KeyPadScannerThread::~KeyPadScannerThread()
{
    // Must come before the close: the running thread may still be waiting on this descriptor.
    stop();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void KeyPadScannerThread::stop()
{
    // Also the way out when the thread was never started or has already ended by itself, as after
    // a failed open or wait.
    if (!isRunning()) {
        QLOG(Log::Error | Log::Hw) << "keyPadScannerThread not running.";
        return;
    }
    QLOG(Log::Error | Log::Hw) << "keyPadScannerThread aborting...";
    // Set before the descriptor is written, so that the woken loop finds the flag when it tests
    // its condition.
    m_stopRequested = true;
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
        (void)written;
    }
    // Twice the length of a timed wait (2000 ms against 1000 ms), so a thread without a wake
    // descriptor normally ends within it too.
    if (wait(kStopWaitMs)) {
        QLOG(Log::Error | Log::Hw) << "keyPadScannerThread abort waiting succeeded.";
        return;
    }
    QLOG(Log::Error | Log::Hw) << "keyPadScannerThread abort timed out.";
    // The thread uses this object: it must not outlive it. It was woken, or
    // (without a wake descriptor) its wait is bounded by a second, so the
    // second wait ends.
    wait();
}

void KeyPadScannerThread::run()
{
    QLOG(Log::Error | Log::Hw) << "Started KeyPadScannerThread::run()...";
    const int pin = KeyPad::kInterruptPin;
    Gpio::setupInterruptInputPin(pin);
    const QByteArray valueFile = QFile::encodeName(BoardPaths::path(Gpio::gpioValueFileName(pin)));
    const int fd = ::open(valueFile.constData(), O_RDONLY | O_NONBLOCK);
    if (fd <= 0) {
        QLOG(Log::Error | Log::Hw) << "Started KeyPadScannerThread::run() open error.";
    } else {
        GpioBoard::EdgeWaiter edges(fd, pin, m_wakeFd);
        // With its wake descriptor the thread is woken to stop: it waits
        // without end and wakes only for an edge.
        const int waitMs = m_wakeFd >= 0 ? -1 : kWaitMs;
        while (!m_stopRequested) {
            // Negative ends the loop and 1 is an edge; with other results the loop just tests the
            // stop flag again.
            const int result = edges.wait(waitMs);
            if (result < 0) {
                QLOG(Log::Error | Log::Hw) << "Started KeyPadScannerThread::run() poll error.";
                break;
            }
            if (result == 1) {
                QLOG(Log::Error | Log::Hw) << "Got keypad IRQ!";
                // Runs directly in this thread and before the call is queued, so the stamp does
                // not depend on how soon the keypad's thread gets to its events.
                m_keypad->noteInterruptEdge();
                // The slot is found by its name at run time: renaming it in KeyPad without
                // changing this string still compiles, but the call then fails.
                QMetaObject::invokeMethod(m_keypad, "eh_keyPadIrq", Qt::QueuedConnection);
            }
        }
        ::close(fd);
    }
    QLOG(Log::Error | Log::Hw) << "Finished KeyPadScannerThread::run().";
}
