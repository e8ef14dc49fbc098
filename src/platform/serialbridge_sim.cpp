/*
 * Joins two pseudo-terminals so that bytes written at one slave come out at the other. open()
 * creates both pairs and links their slaves into the board's tree; from then on an outside poll
 * loop drives the bridge by calling fillPollFds(), polling, and handing the result to
 * handlePollResult(). Each direction has its own pending buffer, filled by carry() and emptied by
 * flushPending(). Once a master can no longer be read the bridge is marked broken and carries
 * nothing more.
 */
#include "platform/serialbridge_sim.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kReadChunkBytes = 4096;

void setCloseOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0)
        ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

} // namespace

SerialBridge::SerialBridge(const QString& deviceName)
    : m_deviceName(deviceName)
{
}

SerialBridge::~SerialBridge()
{
    // The links go while the terminals are still open: once closed, the system may give the same
    // slave names to someone else.
    if (m_linked) {
        removeLink(devicePath(), m_device.slaveName);
        removeLink(simPath(), m_sim.slaveName);
    }
    closePty(&m_device);
    closePty(&m_sim);
}

QString SerialBridge::devicePath() const
{
    return BoardPaths::path(QStringLiteral("/dev/") + m_deviceName);
}

QString SerialBridge::simPath() const
{
    return BoardPaths::path(QStringLiteral("/sim/") + m_deviceName);
}

bool SerialBridge::open()
{
    if (!openPty(&m_device) || !openPty(&m_sim)) {
        QLOG(Log::Error | Log::Ser) << "SerialBridge::open - no pseudo-terminal for" << m_deviceName
                                    << std::strerror(errno);
        closePty(&m_device);
        closePty(&m_sim);
        return false;
    }
    if (!makeLink(m_device.slaveName, devicePath()) || !makeLink(m_sim.slaveName, simPath())) {
        // The first link may already exist when the second fails. If the first is the one that
        // failed, removeLink() finds no link to this terminal and does nothing.
        removeLink(devicePath(), m_device.slaveName);
        closePty(&m_device);
        closePty(&m_sim);
        return false;
    }
    m_linked = true;
    return true;
}

// The bridge keeps each slave open itself: the master then never sees a hang-up
// while the program or the far end has the device closed, and the raw settings
// made here stay in force.
bool SerialBridge::openPty(Pty* pty)
{
    char name[256] = {};
    if (::openpty(&pty->master, &pty->slave, name, nullptr, nullptr) != 0)
        return false;
    // A child process that inherited these descriptors would keep the terminals open after
    // closePty().
    setCloseOnExec(pty->master);
    setCloseOnExec(pty->slave);
    // The pump must not stall in a read with no data or a write to a full terminal. Only the
    // master needs this; the bridge does no reads or writes on the slave.
    setNonBlocking(pty->master);
    termios raw{};
    if (::tcgetattr(pty->slave, &raw) == 0) {
        // Without this the line discipline would echo every byte back to the sender.
        ::cfmakeraw(&raw);
        ::cfsetispeed(&raw, B9600);
        ::cfsetospeed(&raw, B9600);
        ::tcsetattr(pty->slave, TCSANOW, &raw);
    }
    pty->slaveName = QString::fromLocal8Bit(name);
    return true;
}

void SerialBridge::closePty(Pty* pty)
{
    if (pty->master >= 0)
        ::close(pty->master);
    if (pty->slave >= 0)
        ::close(pty->slave);
    pty->master = -1;
    pty->slave = -1;
}

bool SerialBridge::makeLink(const QString& target, const QString& linkPath)
{
    const QFileInfo existing(linkPath);
    // A link left from an earlier run is replaced. This is tested before exists(), which follows
    // the link and is false when its target is gone.
    if (existing.isSymLink()) {
        QFile::remove(linkPath);
    } else if (existing.exists()) {
        QLOG(Log::Error | Log::Ser) << "SerialBridge::makeLink - not a link, left alone:" << linkPath;
        return false;
    }
    QDir().mkpath(existing.absolutePath());
    if (!QFile::link(target, linkPath)) {
        QLOG(Log::Error | Log::Ser) << "SerialBridge::makeLink - cannot link" << linkPath << "to" << target;
        return false;
    }
    return true;
}

// Removes the link only while it still names this bridge's terminal.
void SerialBridge::removeLink(const QString& linkPath, const QString& target)
{
    const QFileInfo info(linkPath);
    if (info.isSymLink() && info.symLinkTarget() == target)
        QFile::remove(linkPath);
}

void SerialBridge::fillPollFds(pollfd* deviceFd, pollfd* simFd) const
{
    // poll() ignores an entry with a negative descriptor, so a broken bridge no longer wakes the
    // pump.
    deviceFd->fd = m_broken ? -1 : m_device.master;
    // An idle terminal is nearly always writable, so asking for POLLOUT with nothing pending would
    // make the poll loop spin.
    deviceFd->events = static_cast<short>(POLLIN | (m_toDevice.pending.isEmpty() ? 0 : POLLOUT));
    deviceFd->revents = 0;
    simFd->fd = m_broken ? -1 : m_sim.master;
    simFd->events = static_cast<short>(POLLIN | (m_toSim.pending.isEmpty() ? 0 : POLLOUT));
    simFd->revents = 0;
}

void SerialBridge::handlePollResult(const pollfd& deviceFd, const pollfd& simFd)
{
    if (m_broken)
        return;
    // Hang-up and error also lead to a read, whose result decides whether the master is finished.
    if (deviceFd.revents & (POLLIN | POLLHUP | POLLERR))
        m_broken = !carry(m_device.master, m_sim.master, &m_toSim) || m_broken;
    // carry() stands left of the "||" so that this direction still runs when the other has just
    // failed.
    if (simFd.revents & (POLLIN | POLLHUP | POLLERR))
        m_broken = !carry(m_sim.master, m_device.master, &m_toDevice) || m_broken;
    if (deviceFd.revents & POLLOUT)
        flushPending(m_device.master, &m_toDevice);
    if (simFd.revents & POLLOUT)
        flushPending(m_sim.master, &m_toSim);
}

// False when the master cannot be read any more (it would wake the pump forever).
bool SerialBridge::carry(int fromMaster, int toMaster, Direction* direction)
{
    char chunk[kReadChunkBytes];
    const ssize_t got = ::read(fromMaster, chunk, sizeof chunk);
    // These errors only mean that there is nothing to read at this moment; other errors end the
    // bridge.
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (got == 0)
        return false;
    // With 65000 bytes pending and 4096 read, room is 536: 536 bytes are kept and 3560 counted as
    // dropped. The newest bytes are lost, and those already waiting keep their order.
    const int room = kMaxPendingBytes - direction->pending.size();
    const int kept = qMin(room, static_cast<int>(got));
    direction->pending.append(chunk, kept);
    direction->dropped += static_cast<quint64>(got - kept);
    flushPending(toMaster, direction);
    return true;
}

void SerialBridge::flushPending(int toMaster, Direction* direction)
{
    if (direction->pending.isEmpty())
        return;
    const ssize_t put = ::write(toMaster, direction->pending.constData(), static_cast<size_t>(direction->pending.size()));
    // A terminal may take only part of the bytes, or none. The rest stays at the front of the
    // buffer, and the next fillPollFds() asks for POLLOUT because of it.
    if (put > 0)
        direction->pending.remove(0, static_cast<int>(put));
}
