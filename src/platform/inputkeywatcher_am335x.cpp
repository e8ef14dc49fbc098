/*
 * Turns readability of the input device into activity() and throws the events themselves away. The
 * descriptor is non-blocking, so the drain loop ends at an empty queue instead of stalling the
 * event loop.
 */
#include "platform/inputkeywatcher.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

InputKeyWatcher::InputKeyWatcher(const QString& device, QObject* parent)
    : QObject(parent)
{
    m_fd = ::open(QFile::encodeName(BoardPaths::path(device)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        QLOG(Log::Error | Log::Hw) << "InputKeyWatcher::InputKeyWatcher - cannot open" << device << strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InputKeyWatcher::eh_changed);
}

InputKeyWatcher::~InputKeyWatcher()
{
    // The notifier goes before its descriptor is closed, or it would still be watching a closed
    // number.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void InputKeyWatcher::eh_changed()
{
    input_event events[16];
    // Events left unread would keep the descriptor readable and wake the notifier again at once.
    while (::read(m_fd, events, sizeof events) > 0) {
    }
    emit activity();
}
