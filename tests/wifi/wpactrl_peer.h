#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

#include <sys/types.h>

// A scripted supplicant for the Wi-Fi tests: binds a real Unix datagram socket,
// records every command it receives and answers from a table (exact command
// first, then the longest matching prefix, else "OK\n"), from a thread of its
// own so that the program's blocking requests get their replies.
class WifiTestPeer
{
public:
    explicit WifiTestPeer(const QString& socketPath);
    ~WifiTestPeer();

    bool isListening() const { return m_fd >= 0; }
    void setReply(const QByteArray& command, const QByteArray& reply);
    // Sent to the attached clients just before the reply to this command.
    void setEventsBefore(const QByteArray& command, const QList<QByteArray>& events);
    // No replies at all (a supplicant that hangs).
    void setSilent(bool silent) { m_silent = silent; }
    // The commands received, without ATTACH and DETACH.
    QList<QByteArray> commands() const;
    void clearCommands();
    // To every attached client.
    void sendEvent(const QByteArray& event);
    bool hasMonitor() const;

private:
    void run();
    QByteArray replyFor(const QByteArray& command, QList<QByteArray>* events) const;

    QByteArray m_path;
    int m_fd = -1;
    ino_t m_inode = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_silent{false};
    mutable std::mutex m_mutex;
    QMap<QByteArray, QByteArray> m_replies;
    QMap<QByteArray, QList<QByteArray>> m_eventsBefore;
    QList<QByteArray> m_commands;
    QList<QByteArray> m_monitors;
    std::thread m_thread;
};
