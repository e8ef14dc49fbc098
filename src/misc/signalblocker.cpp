/*
 * Runs the event loop in short turns until a slot clears the flag; nothing sets it again, so a
 * later block() returns at once.
 */
#include "misc/signalblocker.h"

#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int kSliceMs = 10;
}

SignalBlocker::SignalBlocker()
    : QObject(nullptr)
{
}

void SignalBlocker::block()
{
    QV_ASSERT(QCoreApplication::instance());
    while (m_blocking) {
        QElapsedTimer slice;
        slice.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kSliceMs);
            // processEvents() returns early when nothing is pending; the sleep keeps the wait from
            // spinning.
            QThread::msleep(kSliceMs);
        } while (slice.elapsed() < kSliceMs);
    }
}

void SignalBlocker::release()
{
    m_blocking = false;
}
