/*
 * Talks to the supplicant over Unix datagram sockets, in two ways. request(), attach() and
 * detach() send a command and block in wpaCtrlExchange() until its reply or a timeout, while
 * send() and readDatagram() return at once and leave pairing replies with commands to the caller.
 * open() makes the connection that the other calls take, and close() ends and frees it. Received
 * text goes through decode() first; unescape() is for single fields, after a reply has been split.
 */
#include "mvp/wifilink/wpactrl.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>

// One connection: the socket and the path of its own end, removed on close.
struct wpa_ctrl
{
    int fd = -1;
    QByteArray localPath;
};

namespace {
constexpr const char* kWpaCtrlLocalDirectory = "/tmp";
constexpr int kWpaCtrlMaxReplyBytes = 256 * 1024;
// Together with the process id this gives each connection its own local path, so several can be
// open at once.
std::atomic<int> wpaCtrlConnectionCounter{0};

// False for an empty path or one that leaves no room for the closing zero: sun_path holds 108
// bytes on Linux, so 107 is the longest path accepted.
bool wpaCtrlFillAddress(sockaddr_un* address, const QByteArray& path)
{
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= int(sizeof(address->sun_path)))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Reads one whole datagram without waiting; its size is learnt first, so that
// nothing of a long reply is cut. Negative when none could be read.
int wpaCtrlReadDatagram(int fd, QByteArray* datagram)
{
    char probe = 0;
    // MSG_TRUNC makes recv return the datagram's full length although the buffer takes one byte,
    // and MSG_PEEK leaves it queued for the real read below.
    const ssize_t size = ::recv(fd, &probe, 1, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
    if (size < 0)
        return -1;
    datagram->resize(int(qMin<ssize_t>(size, kWpaCtrlMaxReplyBytes)));
    const ssize_t got = ::recv(fd, datagram->data(), size_t(qMax(datagram->size(), 1)), MSG_DONTWAIT);
    if (got < 0)
        return -1;
    datagram->resize(int(qMin<ssize_t>(got, datagram->size())));
    return 0;
}

// Waits up to timeoutMs for a datagram; true when one is waiting.
bool wpaCtrlWaitReadable(int fd, int timeoutMs)
{
    pollfd watched{fd, POLLIN, 0};
    int result = 0;
    do {
        result = ::poll(&watched, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    return result > 0 && (watched.revents & POLLIN);
}

// Sends the command and waits for the first datagram that is not an event
// message; event messages meanwhile go to the callback. 0, -1 or -2.
int wpaCtrlExchange(wpa_ctrl* ctrl, const QByteArray& command, QByteArray* reply, IWPACtrl::MessageCallback callback,
                    int timeoutMs)
{
    if (!ctrl || ctrl->fd < 0)
        return -1;
    if (::send(ctrl->fd, command.constData(), size_t(command.size()), 0) < 0)
        return -1;
    for (;;) {
        // The timeout starts afresh for each datagram, so event messages arriving in between
        // lengthen the total wait.
        if (!wpaCtrlWaitReadable(ctrl->fd, timeoutMs))
            return -2;
        QByteArray datagram;
        if (wpaCtrlReadDatagram(ctrl->fd, &datagram) < 0)
            return -1;
        // Events begin with their priority, as in "<3>CTRL-EVENT-..."; that first character is all
        // that tells them from the reply.
        if (datagram.startsWith('<')) {
            if (callback)
                callback(datagram.data(), unsigned(datagram.size()));
            continue;
        }
        *reply = datagram;
        return 0;
    }
}

// Hexadecimal byte at a fixed offset of the text; 0 where it is no number or
// lies past the end.
int wpaCtrlEscapedByte(const QString& text, int offset)
{
    if (offset >= text.size())
        return 0;
    bool ok = false;
    const int value = text.mid(offset, 2).toInt(&ok, 16);
    return ok ? value : 0;
}
} // namespace

WPACtrl::WPACtrl(int replyTimeoutMs)
    : m_replyTimeoutMs(replyTimeoutMs)
{
}

// Gives null on failure, after undoing the steps already taken; a connection returned is the
// caller's to pass to close().
wpa_ctrl* WPACtrl::open(const QString& path)
{
    sockaddr_un remote{};
    if (!wpaCtrlFillAddress(&remote, path.toLatin1()))
        return nullptr;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    auto* ctrl = new wpa_ctrl;
    ctrl->fd = fd;
    // The socket needs a name of its own, since the supplicant sends replies to the sender's
    // address. Process 812 opening its first connection gets a file named wpa_ctrl_812-1; a
    // leftover of that name would make bind() fail and is unlinked first.
    ctrl->localPath = QStringLiteral("%1/wpa_ctrl_%2-%3")
                          .arg(BoardPaths::path(QString::fromLatin1(kWpaCtrlLocalDirectory)))
                          .arg(::getpid())
                          .arg(++wpaCtrlConnectionCounter)
                          .toLocal8Bit();
    sockaddr_un local{};
    bool ready = wpaCtrlFillAddress(&local, ctrl->localPath);
    if (ready) {
        ::unlink(ctrl->localPath.constData());
        ready = ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0;
        // Not bound means the file is not ours, so close() must not unlink it.
        if (!ready)
            ctrl->localPath.clear();
    } else {
        ctrl->localPath.clear();
    }
    ready = ready && ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) == 0;
    // Non-blocking from here on, so a full queue makes a send fail instead of holding up the
    // caller.
    ready = ready && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0;
    if (!ready) {
        close(ctrl);
        return nullptr;
    }
    return ctrl;
}

// Accepts null and half-built connections, which is how open() cleans up after a failed step.
void WPACtrl::close(wpa_ctrl* ctrl)
{
    if (!ctrl)
        return;
    if (ctrl->fd >= 0)
        ::close(ctrl->fd);
    if (!ctrl->localPath.isEmpty())
        ::unlink(ctrl->localPath.constData());
    delete ctrl;
}

// Blocks up to the reply timeout for each datagram. On failure *reply is emptied and the result is
// -1 for a socket error or -2 for a timeout.
int WPACtrl::request(wpa_ctrl* ctrl, const QString& command, QString* reply, MessageCallback callback)
{
    QByteArray bytes;
    const int result = wpaCtrlExchange(ctrl, command.toUtf8(), &bytes, callback, m_replyTimeoutMs);
    QLOG(Log::Warning | Log::Data).noquote() << "WPA Request:" << loggedCommand(command);
    *reply = result == 0 ? _processResponse(bytes.data(), bytes.size()) : QString();
    QLOG(Log::Warning | Log::Data).noquote() << "WPA Response:" << *reply;
    return result;
}

int WPACtrl::send(wpa_ctrl* ctrl, const QString& command)
{
    if (!ctrl || ctrl->fd < 0)
        return -1;
    const QByteArray bytes = command.toUtf8();
    return ::send(ctrl->fd, bytes.constData(), size_t(bytes.size()), MSG_DONTWAIT) < 0 ? -1 : 0;
}

int WPACtrl::readDatagram(wpa_ctrl* ctrl, QByteArray* datagram)
{
    datagram->clear();
    return ctrl ? wpaCtrlReadDatagram(ctrl->fd, datagram) : -1;
}

// Event messages that arrive before the reply are discarded here, as no callback is passed. A
// reply other than OK gives -1.
int WPACtrl::attach(wpa_ctrl* ctrl)
{
    QByteArray reply;
    const int result = wpaCtrlExchange(ctrl, QByteArrayLiteral("ATTACH"), &reply, nullptr, m_replyTimeoutMs);
    if (result != 0)
        return result;
    return reply.startsWith("OK") ? 0 : -1;
}

int WPACtrl::detach(wpa_ctrl* ctrl)
{
    QByteArray reply;
    const int result = wpaCtrlExchange(ctrl, QByteArrayLiteral("DETACH"), &reply, nullptr, m_replyTimeoutMs);
    if (result != 0)
        return result;
    return reply.startsWith("OK") ? 0 : -1;
}

int WPACtrl::receive(wpa_ctrl* ctrl, QString* message)
{
    QByteArray bytes;
    const int result = ctrl ? wpaCtrlReadDatagram(ctrl->fd, &bytes) : -1;
    *message = result == 0 ? _processResponse(bytes.data(), bytes.size()) : QString();
    return result;
}

int WPACtrl::pending(wpa_ctrl* ctrl)
{
    if (!ctrl)
        return 0;
    return wpaCtrlWaitReadable(ctrl->fd, 0) ? 1 : 0;
}

int WPACtrl::getFd(wpa_ctrl* ctrl)
{
    return ctrl ? ctrl->fd : -1;
}

QString WPACtrl::_processResponse(char* data, int length)
{
    return decode(data, length);
}

// Byte escapes are joined before being read as UTF-8, because one character may be spread over
// several: "\xc3\xa9" becomes the single character é.
QString WPACtrl::decode(const char* data, int length)
{
    const QString text = QString::fromUtf8(data, qMax(length, 0));
    QString result;
    result.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            result.append(c);
            ++i;
            continue;
        }
        // Another escape is kept whole: the backslash of "\\x41" escapes the
        // next backslash, not the "x".
        if (text.at(i + 1) != QLatin1Char('x')) {
            result.append(c);
            result.append(text.at(i + 1));
            i += 2;
            continue;
        }
        const int first = wpaCtrlEscapedByte(text, i + 2);
        int sequenceLength = 0;
        if (first >= 0x01 && first <= 0x7E) {
            result.append(QChar(first));
        } else if (first >= 0xC0 && first <= 0xDF) {
            sequenceLength = 2;
        } else if (first >= 0xE0 && first <= 0xEF) {
            sequenceLength = 3;
        } else if (first >= 0xF0 && first <= 0xF7) {
            sequenceLength = 4;
        }
        // Covers the single character just appended as well as a byte that can start no sequence,
        // such as 0x80, which is dropped; either way one four-character escape is passed.
        if (sequenceLength == 0) {
            i += 4;
            continue;
        }
        // The digits of byte k stand at i + 2 + 4 * k: for "\xc3\xa9" at offset 0 they are read at
        // 2 and 6, and i moves on by 8.
        QByteArray sequence;
        for (int k = 0; k < sequenceLength; ++k)
            sequence.append(char(wpaCtrlEscapedByte(text, i + 2 + 4 * k)));
        result.append(QString::fromUtf8(sequence));
        i += 4 * sequenceLength;
    }
    if (result.startsWith(QLatin1Char('<'))) {
        const int end = result.indexOf(QLatin1Char('>'));
        if (end >= 0)
            result.remove(0, end + 1);
    }
    return result;
}

// Must run on a field already split off: a network name holding an escaped tab would otherwise
// turn into two columns.
QString WPACtrl::unescape(const QString& field)
{
    QString plain;
    plain.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != QLatin1Char('\\')) {
            plain.append(c);
            continue;
        }
        if (++i >= field.size())
            break;
        switch (field.at(i).unicode()) {
        case 'n': plain.append(QLatin1Char('\n')); break;
        case 'r': plain.append(QLatin1Char('\r')); break;
        case 't': plain.append(QLatin1Char('\t')); break;
        case 'e': plain.append(QChar(0x1B)); break;
        case 'x': {
            // decode() has taken the byte escapes it could; one left here
            // stands for a single character.
            bool ok = false;
            const int value = field.mid(i + 1, 2).toInt(&ok, 16);
            if (ok && field.mid(i + 1, 2).size() == 2) {
                plain.append(QChar(value));
                i += 2;
            }
            break;
        }
        default:
            // "\\", "\"" and any other escaped character stand for themselves.
            plain.append(field.at(i));
            break;
        }
    }
    return plain;
}

// Only a SET_NETWORK command with a value can be hidden: "SET_NETWORK 0 psk 1a2b" is logged as
// "SET_NETWORK 0 psk [hidden]". Keeping just the first three words also covers a value that
// contains spaces.
QString WPACtrl::loggedCommand(const QString& command)
{
    const QStringList words = command.split(QLatin1Char(' '));
    if (words.size() < 4 || words.at(0) != QLatin1String("SET_NETWORK"))
        return command;
    const QString& setting = words.at(2);
    const bool secret = setting == QLatin1String("psk") || setting == QLatin1String("password")
        || (setting.startsWith(QLatin1String("wep_key")) && setting != QLatin1String("wep_tx_keyidx"));
    if (!secret)
        return command;
    return QStringList(words.mid(0, 3)).join(QLatin1Char(' ')) + QStringLiteral(" [hidden]");
}
