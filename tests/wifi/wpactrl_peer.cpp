/*
 * Plays the far end of a datagram control socket, with a worker thread answering while the test
 * thread scripts it. The constructor binds the socket and starts run(), which takes one datagram
 * at a time, records it, looks up its answer with replyFor() and sends that to the sender's
 * address. Setters, getters and the worker share the tables and lists under m_mutex. The
 * destructor stops and joins the worker before it closes the socket.
 */
#include "wpactrl_peer.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Bounds how long an idle worker takes to notice m_stop, and so how long destruction waits.
constexpr int kWifiTestPeerPollMs = 10;
constexpr int kWifiTestPeerMaxDatagram = 65536;
} // namespace

WifiTestPeer::WifiTestPeer(const QString& socketPath)
    : m_path(QFile::encodeName(socketPath))
{
    QDir().mkpath(QFileInfo(socketPath).absolutePath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero. A longer one leaves m_fd at -1 with no
    // thread, so isListening() returns false.
    if (m_path.size() >= int(sizeof(address.sun_path)))
        return;
    std::memcpy(address.sun_path, m_path.constData(), size_t(m_path.size()));
    ::unlink(m_path.constData());
    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return;
    }
    // The inode identifies this socket file, so the destructor can tell it from a later one at the
    // same path.
    struct stat bound {};
    if (::stat(m_path.constData(), &bound) == 0)
        m_inode = bound.st_ino;
    m_thread = std::thread([this] { run(); });
}

WifiTestPeer::~WifiTestPeer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0) {
        ::close(m_fd);
        // A peer made in this one's place keeps its own socket.
        struct stat now {};
        if (::stat(m_path.constData(), &now) == 0 && now.st_ino == m_inode)
            ::unlink(m_path.constData());
    }
}

void WifiTestPeer::setReply(const QByteArray& command, const QByteArray& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.insert(command, reply);
}

void WifiTestPeer::setEventsBefore(const QByteArray& command, const QList<QByteArray>& events)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eventsBefore.insert(command, events);
}

QList<QByteArray> WifiTestPeer::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

void WifiTestPeer::clearCommands()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.clear();
}

bool WifiTestPeer::hasMonitor() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_monitors.isEmpty();
}

void WifiTestPeer::sendEvent(const QByteArray& event)
{
    QList<QByteArray> monitors;
    {
        // Copies the list so that no send happens with the mutex held.
        std::lock_guard<std::mutex> lock(m_mutex);
        monitors = m_monitors;
    }
    for (const QByteArray& peer : monitors) {
        ::sendto(m_fd, event.constData(), size_t(event.size()), 0, reinterpret_cast<const sockaddr*>(peer.constData()),
                 socklen_t(peer.size()));
    }
}

// The caller must hold m_mutex; locking it here again would deadlock.
QByteArray WifiTestPeer::replyFor(const QByteArray& command, QList<QByteArray>* events) const
{
    *events = m_eventsBefore.value(command);
    if (m_replies.contains(command))
        return m_replies.value(command);
    QByteArray best;
    QByteArray reply = "OK\n";
    // With keys "SET" and "SET 0", the command "SET 0 x" matches both and takes the reply of "SET
    // 0", the longer.
    for (auto it = m_replies.constBegin(); it != m_replies.constEnd(); ++it) {
        if (command.startsWith(it.key()) && it.key().size() > best.size()) {
            best = it.key();
            reply = it.value();
        }
    }
    return reply;
}

void WifiTestPeer::run()
{
    QByteArray buffer(kWifiTestPeerMaxDatagram, '\0');
    while (!m_stop) {
        pollfd watched{m_fd, POLLIN, 0};
        if (::poll(&watched, 1, kWifiTestPeerPollMs) <= 0)
            continue;
        sockaddr_un from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t got = ::recvfrom(m_fd, buffer.data(), size_t(buffer.size()), MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0)
            continue;
        const QByteArray command(buffer.constData(), int(got));
        // The raw address bytes serve as the client's identity: DETACH compares them, and
        // sendEvent() casts them back to a destination.
        const QByteArray peer(reinterpret_cast<const char*>(&from), int(fromLength));
        QByteArray reply = "OK\n";
        QList<QByteArray> events;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (command == "ATTACH") {
                m_monitors.append(peer);
            } else if (command == "DETACH") {
                // A client that attached twice is listed twice, so one DETACH drops both entries.
                m_monitors.removeAll(peer);
            } else {
                m_commands.append(command);
                reply = replyFor(command, &events);
            }
        }
        // Checked after the bookkeeping, so a silent peer still records commands and attaches
        // clients.
        if (m_silent)
            continue;
        for (const QByteArray& event : events)
            ::sendto(m_fd, event.constData(), size_t(event.size()), 0, reinterpret_cast<const sockaddr*>(&from), fromLength);
        ::sendto(m_fd, reply.constData(), size_t(reply.size()), 0, reinterpret_cast<const sockaddr*>(&from), fromLength);
    }
}
