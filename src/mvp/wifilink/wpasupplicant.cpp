/*
 * Drives the supplicant without blocking: commands wait in m_queue and go out one at a time, since
 * a reply does not say which command it answers. Data comes in through the socket notifier;
 * eh_readable() passes event messages to _handleMessage(), which turns them into signals, and
 * passes each reply to the handler of the command in flight. A timeout, a failed send or a
 * vanished socket ends in _lose(), and the directory watcher leads to attaching again once a new
 * socket appears. connect() has to succeed first, as requests made without a connection are not
 * kept for later.
 */
#include "mvp/wifilink/wpasupplicant.h"

#include "logging/debuglogger.h"
#include "mvp/wifilink/wpactrl.h"
#include "platform/boardpaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <botan/pwdhash.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The directory has to agree with ctrl_interface in kWpaEmptyConfig; the supplicant names the
// socket in it after the network interface.
const QString WPASupplicant::kCommandInterface = QStringLiteral("/var/run/wpa_supplicant/wlan0");
const QString WPASupplicant::kConfigFile = QStringLiteral("/etc/wpa_supplicant.conf");

namespace {
// Counted in UTF-8 bytes, not characters: a name of 17 two-byte letters is already too long.
constexpr int kWpaSsidMaxBytes = 32;
constexpr int kWpaPassphraseMinLength = 8;
constexpr int kWpaPassphraseMaxLength = 63;
constexpr int kWpaPskHexDigits = 64;
constexpr int kWpaPskBytes = 32;
// Fixed by the WPA standard; another count would give a key the access point does not share.
constexpr size_t kWpaPskIterations = 4096;
constexpr int kWpaWepShortChars = 5;
constexpr int kWpaWepLongChars = 13;
constexpr int kWpaScanResultFields = 5;
constexpr int kWpaListNetworkFields = 4;
// Without update_config=1 the supplicant refuses SAVE_CONFIG, and networks added here could not be
// stored.
constexpr const char* kWpaEmptyConfig = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
// The configuration holds the networks' keys: owner-only.
constexpr mode_t kWpaConfigMode = 0600;

bool wpaIsHexDigits(const QString& text)
{
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

bool wpaIsPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// Lines of a reply after its heading line; a last line without its line feed
// is incomplete and left out.
QStringList wpaReplyLines(const QString& reply)
{
    // "heading\nA\nB\n" splits into four parts, the last one empty; dropping the last and the
    // first leaves A and B. An empty reply gives no lines.
    QStringList lines = reply.split(QLatin1Char('\n'));
    if (!lines.isEmpty())
        lines.removeLast();
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}
} // namespace

// Takes ownership of ctrl, which the destructor deletes; null means a WPACtrl of our own.
WPASupplicant::WPASupplicant(IWPACtrl* ctrl, int replyTimeoutMs)
    : m_channel(ctrl ? ctrl : new WPACtrl)
{
    m_replyTimer.setSingleShot(true);
    m_replyTimer.setInterval(replyTimeoutMs);
    QObject::connect(&m_replyTimer, &QTimer::timeout, this, &WPASupplicant::eh_replyTimeout);
    QObject::connect(&m_socketWatcher, &QFileSystemWatcher::directoryChanged, this,
                     &WPASupplicant::eh_socketDirectoryChanged);
}

// Handlers still waiting are dropped without a call. The connection is closed before the channel
// is deleted, because _close() needs the channel.
WPASupplicant::~WPASupplicant()
{
    m_wanted = false;
    m_queue.clear();
    _close();
    delete m_channel;
}

QString WPASupplicant::_socketPath() const
{
    return BoardPaths::path(kCommandInterface);
}

// Tells one socket file from a later one at the same path. Empty when nothing is there or it is no
// socket.
QByteArray WPASupplicant::_socketIdentity() const
{
    struct stat info {};
    if (::stat(QFile::encodeName(_socketPath()).constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return QByteArray();
    // A file made in place of another may get its inode number again, not
    // its time of change.
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino)) + ':'
        + QByteArray::number(qint64(info.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_ctim.tv_nsec));
}

// True means only that the socket is open; the answer to ATTACH arrives later. A second call on an
// open connection does nothing.
bool WPASupplicant::connect()
{
    if (m_ctrl)
        return true;
    if (!_open()) {
        QLOG(Log::System) << "WPASupplicant::connect" << "Failed to open IWPACtrl";
        return false;
    }
    // Set only after a success, so a failed first connect() does not lead to attaching unasked
    // later.
    m_wanted = true;
    // The directory is watched rather than the socket, as the socket file can disappear with its
    // supplicant and a new one be made in its place.
    const QString directory = QFileInfo(_socketPath()).absolutePath();
    if (!m_socketWatcher.directories().contains(directory) && !m_socketWatcher.addPath(directory))
        QLOG(Log::Warning | Log::Hw) << "WPASupplicant::connect - cannot watch" << directory;
    _attach(false);
    return true;
}

bool WPASupplicant::_open()
{
    m_ctrl = m_channel->open(_socketPath());
    if (!m_ctrl)
        return false;
    m_socketIdentity = _socketIdentity();
    m_notifier = new QSocketNotifier(m_channel->getFd(m_ctrl), QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &WPASupplicant::eh_readable);
    return true;
}

// ATTACH subscribes to the event messages, without which _handleMessage() would have nothing to
// do. It is the first command of a connection, the queue being empty whenever there is none. Only
// a renewed attachment emits reattached().
void WPASupplicant::_attach(bool again)
{
    request(QStringLiteral("ATTACH"), [this, again](bool answered, const QString& reply) {
        if (!answered)
            return;
        QLOG(Log::System) << "WPASupplicant::connect" << "Connected to WPA control interface"
                          << reply.startsWith(QLatin1String("OK"));
        if (again)
            emit reattached();
    });
}

// Forgets the command in flight without calling its handler, so a caller that still owes an
// answer, as _lose() does, must copy the handler first. The queue and m_socketIdentity are left
// alone.
void WPASupplicant::_close()
{
    m_replyTimer.stop();
    m_inFlight = false;
    m_current = Pending();
    // Closing may happen inside the notifier's own signal.
    if (m_notifier) {
        // Disabled at once, since deleteLater() leaves the object alive until the event loop runs
        // and the descriptor is closed just below.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
    }
    m_notifier = nullptr;
    if (m_ctrl)
        m_channel->close(m_ctrl);
    m_ctrl = nullptr;
}

// Clears m_wanted and the watched directories first, so nothing reopens the connection. Handlers
// of queued commands and of the one in flight are not called.
void WPASupplicant::disconnect()
{
    m_wanted = false;
    if (!m_socketWatcher.directories().isEmpty())
        m_socketWatcher.removePaths(m_socketWatcher.directories());
    if (!m_ctrl) {
        m_queue.clear();
        return;
    }
    // What is queued still goes (a radio switched off leaves its networks
    // disabled), but nothing waits for the supplicant any longer.
    for (const Pending& pending : qAsConst(m_queue)) {
        QLOG(Log::Warning | Log::Data).noquote() << "WPA Request:" << WPACtrl::loggedCommand(pending.command);
        m_channel->send(m_ctrl, pending.command);
    }
    m_queue.clear();
    m_channel->send(m_ctrl, QStringLiteral("DETACH"));
    _close();
}

// The handler never runs inside this call: it runs when the reply is read, or from a timer if
// there is no connection or it is lost.
void WPASupplicant::request(const QString& command, ReplyHandler handler)
{
    if (!m_ctrl) {
        _fail(std::move(handler));
        return;
    }
    m_queue.append(Pending{command, std::move(handler)});
    _sendNext();
}

void WPASupplicant::_fail(ReplyHandler handler)
{
    if (handler)
        QTimer::singleShot(0, this, [handler] { handler(false, QString()); });
}

void WPASupplicant::_sendNext()
{
    if (m_inFlight || m_queue.isEmpty() || !m_ctrl)
        return;
    m_current = m_queue.takeFirst();
    // Set before sending, because _lose() collects the current handler only while m_inFlight is
    // true.
    m_inFlight = true;
    QLOG(Log::Warning | Log::Data).noquote() << "WPA Request:" << WPACtrl::loggedCommand(m_current.command);
    if (m_channel->send(m_ctrl, m_current.command) != 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        _lose(QStringLiteral("the command could not be sent (%1)").arg(error));
        return;
    }
    m_replyTimer.start();
}

void WPASupplicant::eh_readable()
{
    // Drains the socket, and checks m_ctrl on every round because a handler or an event such as
    // CTRL-EVENT-TERMINATING may close the connection.
    while (m_ctrl) {
        QByteArray datagram;
        if (m_channel->readDatagram(m_ctrl, &datagram) < 0)
            break;
        const QString text = WPACtrl::decode(datagram.constData(), datagram.size());
        if (datagram.startsWith('<')) {
            QLOG(Log::System) << "WPASupplicant::fdActivated" << "Unsolicated WPA Response:" << text;
            _handleMessage(text);
            continue;
        }
        if (!m_inFlight) {
            QLOG(Log::Warning | Log::Hw) << "WPASupplicant::eh_readable - a reply no command waits for:" << text;
            continue;
        }
        m_replyTimer.stop();
        // Copied and cleared before the handler runs, so that a request() made inside it finds
        // nothing in flight and can send the next queued command straight away; the _sendNext()
        // afterwards then finds one in flight and returns.
        const Pending done = m_current;
        m_current = Pending();
        m_inFlight = false;
        QLOG(Log::Warning | Log::Data).noquote() << "WPA Response:" << text;
        if (done.handler)
            done.handler(true, text);
        _sendNext();
    }
}

void WPASupplicant::eh_replyTimeout()
{
    if (!m_inFlight)
        return;
    _lose(QStringLiteral("no reply to %1 within %2 ms")
              .arg(WPACtrl::loggedCommand(m_current.command))
              .arg(m_replyTimer.interval()));
}

// The connection is closed at once; the handlers waiting on it and the
// signal follow through the event loop, never inside the caller's request.
void WPASupplicant::_lose(const QString& reason)
{
    QLOG(Log::System | Log::Hw) << "WPASupplicant - the supplicant is lost:" << reason;
    QList<ReplyHandler> handlers;
    if (m_inFlight && m_current.handler)
        handlers << m_current.handler;
    for (const Pending& pending : qAsConst(m_queue)) {
        if (pending.handler)
            handlers << pending.handler;
    }
    m_queue.clear();
    const QByteArray lostIdentity = m_socketIdentity;
    _close();
    QTimer::singleShot(0, this, [this, handlers, reason, lostIdentity] {
        for (const ReplyHandler& handler : handlers)
            handler(false, QString());
        emit lost(reason);
        // A socket already there in place of the lost one is a supplicant
        // started again.
        const QByteArray now = _socketIdentity();
        if (m_wanted && !m_ctrl && !now.isEmpty() && now != lostIdentity)
            eh_socketDirectoryChanged();
    });
}

// Runs for any change in the directory, so it compares identities. With a connection open, a
// different or missing socket means it is lost; without one, a socket other than the last one
// known is opened.
void WPASupplicant::eh_socketDirectoryChanged()
{
    const QByteArray now = _socketIdentity();
    if (m_ctrl) {
        if (now != m_socketIdentity)
            _lose(now.isEmpty() ? QStringLiteral("its control socket was removed")
                                : QStringLiteral("its control socket was replaced"));
        return;
    }
    // The socket that failed stays what it was until a supplicant makes a
    // new one: only a new socket is worth attaching to.
    if (now.isEmpty())
        m_socketIdentity.clear();
    if (!m_wanted || now.isEmpty() || now == m_socketIdentity)
        return;
    QLOG(Log::System | Log::Hw) << "WPASupplicant - the control socket is back, attaching again";
    if (_open())
        _attach(true);
    else
        m_socketIdentity = now;
}

// Each setting is followed by its own SAVE_CONFIG, so a change needs no separate save(). Without a
// connection the change is silently skipped, which is why the setters that return bool check
// m_ctrl themselves.
void WPASupplicant::_configure(const QString& command)
{
    if (!m_ctrl)
        return;
    request(command);
    _saveConfig();
}

void WPASupplicant::_saveConfig()
{
    // The supplicant writes a new file under its own umask (world-readable
    // under the usual 022), and the file holds the keys derived from the
    // passphrases: owner-only again after every save.
    request(QStringLiteral("SAVE_CONFIG"), [](bool, const QString&) {
        const QByteArray path = QFile::encodeName(BoardPaths::path(kConfigFile));
        struct stat info {};
        if (::stat(path.constData(), &info) != 0) {
            QLOG(Log::Error | Log::Hw) << "WPASupplicant::_saveConfig - no configuration file" << path;
            return;
        }
        if ((info.st_mode & 0777) != kWpaConfigMode && ::chmod(path.constData(), kWpaConfigMode) != 0)
            QLOG(Log::Error | Log::Hw) << "WPASupplicant::_saveConfig - cannot make" << path << "owner-only:"
                                       << qt_error_string(errno);
    });
}

void WPASupplicant::initiateNetworkScan()
{
    request(QStringLiteral("SCAN"));
}

void WPASupplicant::save()
{
    _saveConfig();
}

// done receives the new network's number, or -1 when there is no connection, no answer or a reply
// such as FAIL. It may be left empty, and like a request's handler it never runs inside this call.
void WPASupplicant::addNetwork(std::function<void(int id)> done)
{
    if (!m_ctrl) {
        if (done)
            QTimer::singleShot(0, this, [done] { done(-1); });
        return;
    }
    request(QStringLiteral("ADD_NETWORK"), [done](bool answered, const QString& reply) {
        bool ok = false;
        const int id = reply.trimmed().toInt(&ok);
        if (!answered || !ok || id < 0) {
            QLOG(Log::Error | Log::Hw) << "WPASupplicant::addNetwork - the supplicant added no network:"
                                       << reply.trimmed();
            if (done)
                done(-1);
            return;
        }
        if (done)
            done(id);
    });
    // Queued before done can run, so settings made from done come after this save and bring their
    // own.
    _saveConfig();
}

void WPASupplicant::deleteNetwork(int id)
{
    _configure(QStringLiteral("REMOVE_NETWORK %1").arg(id));
}

void WPASupplicant::enableNetwork(int id)
{
    _configure(QStringLiteral("ENABLE_NETWORK %1").arg(id));
}

void WPASupplicant::selectNetwork(int id)
{
    _configure(QStringLiteral("SELECT_NETWORK %1").arg(id));
}

void WPASupplicant::disableNetwork(int id)
{
    _configure(QStringLiteral("DISABLE_NETWORK %1").arg(id));
}

// Empty when the name can be used, otherwise the reason for refusing it, as in the two checks that
// follow.
QString WPASupplicant::ssidError(const QString& ssid)
{
    if (ssid.isEmpty())
        return QStringLiteral("the network name is empty");
    if (ssid.toUtf8().size() > kWpaSsidMaxBytes)
        return QStringLiteral("the network name is longer than 32 bytes");
    for (const QChar c : ssid) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("the network name holds a control character");
    }
    return QString();
}

// The length decides the kind: 64 characters are taken as the finished key in hexadecimal, which
// cannot be confused with a passphrase since those end at 63.
QString WPASupplicant::passphraseError(const QString& passphrase)
{
    if (passphrase.size() == kWpaPskHexDigits)
        return wpaIsHexDigits(passphrase) ? QString() : QStringLiteral("a 64-character key must be hexadecimal");
    if (passphrase.size() < kWpaPassphraseMinLength || passphrase.size() > kWpaPassphraseMaxLength)
        return QStringLiteral("a passphrase has 8 to 63 characters");
    if (!wpaIsPrintableAscii(passphrase))
        return QStringLiteral("a passphrase holds only printable ASCII characters");
    return QString();
}

QString WPASupplicant::wepKeyError(const QString& key)
{
    if (key.size() == kWpaWepShortChars || key.size() == kWpaWepLongChars)
        return wpaIsPrintableAscii(key) ? QString() : QStringLiteral("a WEP key holds only printable ASCII characters");
    if (key.size() == 2 * kWpaWepShortChars || key.size() == 2 * kWpaWepLongChars)
        return wpaIsHexDigits(key) ? QString() : QStringLiteral("a WEP key of 10 or 26 characters must be hexadecimal");
    return QStringLiteral("a WEP key has 5 or 13 characters or 10 or 26 hexadecimal digits");
}

// The network name is the salt, so one passphrase gives a different key for each name, and a
// renamed network needs its key derived again. The result is 64 hexadecimal digits. The passphrase
// must have passed passphraseError(), as toLatin1() cannot carry every character.
QString WPASupplicant::derivePsk(const QString& passphrase, const QString& ssid)
{
    const QByteArray secret = passphrase.toLatin1();
    const QByteArray salt = ssid.toUtf8();
    uint8_t key[kWpaPskBytes] = {};
    auto family = Botan::PasswordHashFamily::create_or_throw("PBKDF2(SHA-1)");
    family->from_params(kWpaPskIterations)
        ->derive_key(key, sizeof(key), secret.constData(), size_t(secret.size()),
                     reinterpret_cast<const uint8_t*>(salt.constData()), size_t(salt.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(key), kWpaPskBytes).toHex());
}

bool WPASupplicant::setNetworkSSID(int id, const QString& ssid)
{
    const QString error = ssidError(ssid);
    if (!error.isEmpty()) {
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::setNetworkSSID - refused:" << error;
        return false;
    }
    if (!m_ctrl)
        return false;
    // Sent as hexadecimal without quotes, so no character of the name can disturb the command:
    // Barn becomes 4261726e.
    _configure(QStringLiteral("SET_NETWORK %1 ssid %2").arg(id).arg(QString::fromLatin1(ssid.toUtf8().toHex())));
    return true;
}

// Accepts capitals, digits, underscores and hyphens in words parted by single spaces, such as
// "WPA-PSK WPA-EAP"; a lower-case word is refused.
bool WPASupplicant::setNetworkKeyMgmt(int id, const QString& keyMgmt)
{
    static const QRegularExpression kWpaKeyMgmtPattern(QStringLiteral("^[A-Z0-9_-]+( [A-Z0-9_-]+)*$"));
    if (!kWpaKeyMgmtPattern.match(keyMgmt).hasMatch()) {
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::setNetworkKeyMgmt - refused key management" << keyMgmt;
        return false;
    }
    if (!m_ctrl)
        return false;
    _configure(QStringLiteral("SET_NETWORK %1 key_mgmt %2").arg(id).arg(keyMgmt));
    return true;
}

// An empty passphrase is no error: nothing is sent and the result is true, even without a
// connection.
bool WPASupplicant::setNetworkPSK(int id, const QString& passphrase, const QString& ssid)
{
    if (passphrase.isEmpty())
        return true;
    QString error = passphraseError(passphrase);
    if (error.isEmpty() && passphrase.size() != kWpaPskHexDigits)
        error = ssidError(ssid);
    if (!error.isEmpty()) {
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::setNetworkPSK - refused:" << error;
        return false;
    }
    if (!m_ctrl)
        return false;
    const QString psk = passphrase.size() == kWpaPskHexDigits ? passphrase.toLower() : derivePsk(passphrase, ssid);
    _configure(QStringLiteral("SET_NETWORK %1 psk %2").arg(id).arg(psk));
    return true;
}

// The length tells text from hexadecimal. Text is sent as its bytes, so "abcde" becomes
// 6162636465, and both kinds reach the supplicant unquoted.
bool WPASupplicant::setWEPKey(int id, int keyIndex, const QString& key)
{
    const QString error = wepKeyError(key);
    if (!error.isEmpty()) {
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::setWEPKey - refused:" << error;
        return false;
    }
    if (!m_ctrl)
        return false;
    const bool text = key.size() == kWpaWepShortChars || key.size() == kWpaWepLongChars;
    const QString value = text ? QString::fromLatin1(key.toLatin1().toHex()) : key.toLower();
    _configure(QStringLiteral("SET_NETWORK %1 wep_key%2 %3").arg(id).arg(keyIndex).arg(value));
    return true;
}

void WPASupplicant::setWEPKeyTx(int id, int keyIndex)
{
    _configure(QStringLiteral("SET_NETWORK %1 wep_tx_keyidx %2").arg(id).arg(keyIndex));
}

// scan_ssid 1 makes the supplicant probe for the network by name, which is how one that hides its
// name is found.
void WPASupplicant::setAutoScan(int id, bool on)
{
    _configure(QStringLiteral("SET_NETWORK %1 scan_ssid %3").arg(id).arg(on ? 1 : 0));
}

// done must be set, here and in the queries below, as it is called unchecked. Without an answer it
// receives an empty string here.
void WPASupplicant::networkKeyMgmt(int id, std::function<void(const QString&)> done)
{
    request(QStringLiteral("GET_NETWORK %1 key_mgmt").arg(id),
            [done](bool, const QString& reply) { done(reply); });
}

// The supplicant does not give the key out; it answers "*" where one is set. No answer therefore
// counts as no key.
void WPASupplicant::hasNetworkPSK(int id, std::function<void(bool)> done)
{
    request(QStringLiteral("GET_NETWORK %1 psk").arg(id),
            [done](bool, const QString& reply) { done(reply.startsWith(QLatin1Char('*'))); });
}

void WPASupplicant::hasWEPKey(int id, std::function<void(bool)> done)
{
    request(QStringLiteral("GET_NETWORK %1 wep_key0").arg(id),
            [done](bool, const QString& reply) { done(reply.startsWith(QLatin1Char('*'))); });
}

void WPASupplicant::networkSSID(int id, std::function<void(const QString&)> done)
{
    request(QStringLiteral("GET_NETWORK %1 ssid").arg(id),
            [done](bool, const QString& reply) { done(ssidFromReply(reply)); });
}

// Up to 32 characters are returned as they stand. Anything longer is read as hexadecimal, so 34
// digits give a name of 17 bytes, cut at the first zero byte.
QString WPASupplicant::ssidFromReply(const QString& reply)
{
    if (reply.size() <= kWpaSsidMaxBytes)
        return reply;
    QByteArray bytes = QByteArray::fromHex(reply.toUtf8());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

void WPASupplicant::isStationMode(int id, std::function<void(bool)> done)
{
    request(QStringLiteral("STATUS"), [id, done](bool, const QString& reply) {
        QLOG(Log::System) << "WPASupplicant::isStationMode" << id << reply;
        done(isStationModeReply(reply, id));
    });
}

// Both lines have to be present, in any order. Whole lines are compared, so id=1 does not match
// id=12.
bool WPASupplicant::isStationModeReply(const QString& status, int id)
{
    bool station = false;
    bool sameId = false;
    const QString idLine = QStringLiteral("id=%1").arg(id);
    for (const QString& line : status.split(QLatin1Char('\n'))) {
        station = station || line.compare(QLatin1String("mode=station"), Qt::CaseInsensitive) == 0;
        sameId = sameId || line.compare(idLine, Qt::CaseInsensitive) == 0;
    }
    return station && sameId;
}

void WPASupplicant::networks(std::function<void(bool answered, const Networks&)> done)
{
    request(QStringLiteral("LIST_NETWORKS"),
            [done](bool answered, const QString& reply) { done(answered, networksFromReply(reply)); });
}

WPASupplicant::Networks WPASupplicant::networksFromReply(const QString& reply)
{
    Networks result;
    for (const QString& line : wpaReplyLines(reply)) {
        // The line is split at tabs while the name is still escaped, so a tab inside a name cannot
        // add a column; lines without exactly four columns are skipped.
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != kWpaListNetworkFields)
            continue;
        const int id = fields.at(0).toInt();
        // The name as the supplicant escaped it ("\\"", "\\\\" ...) made plain.
        const QString ssid = fields.at(1).isEmpty()
            ? QCoreApplication::translate("Settings_Connections", "[Hidden SSID]")
            : WPACtrl::unescape(fields.at(1));
        result.append(qMakePair(id, ssid));
    }
    return result;
}

// Creates the file only where none exists: O_EXCL makes open() fail with EEXIST otherwise, and
// that case returns quietly with the file untouched.
void WPASupplicant::writeEmptyConfigFile()
{
    const QByteArray path = BoardPaths::path(kConfigFile).toLocal8Bit();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kWpaConfigMode);
    if (fd < 0) {
        if (errno != EEXIST)
            QLOG(Log::Error | Log::Hw) << "WPASupplicant::writeEmptyConfigFile - cannot create" << path;
        return;
    }
    const QByteArray contents(kWpaEmptyConfig);
    const bool written = ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
    ::fsync(fd);
    ::close(fd);
    if (!written)
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::writeEmptyConfigFile - cannot write" << path;
}

// The text has lost its priority prefix by now. The first match wins, and a message that fits none
// is ignored.
void WPASupplicant::_handleMessage(const QString& message)
{
    if (message == QLatin1String("CTRL-EVENT-SCAN-RESULTS "))
        _readScanResults();
    else if (message.contains(QLatin1String("Trying to associate with ")))
        _emitAssociation(message, &WPASupplicant::connecting);
    else if (message.contains(QLatin1String("CTRL-EVENT-CONNECTED ")))
        _emitAssociation(message, &WPASupplicant::connected);
    else if (message.contains(QLatin1String("CTRL-EVENT-DISCONNECTED ")))
        _emitAssociation(message, &WPASupplicant::disconnected);
    else if (message.contains(QLatin1String("CTRL-EVENT-SSID-TEMP-DISABLED ")))
        _checkWrongKey(message);
    else if (message.startsWith(QLatin1String("CTRL-EVENT-TERMINATING")))
        _lose(QStringLiteral("the supplicant is ending"));
}

// Emits the given signal with the first hardware address in the message; a message without one
// emits nothing.
void WPASupplicant::_emitAssociation(const QString& message, void (WPASupplicant::*signal)(QString))
{
    static const QRegularExpression kWpaMacPattern(QStringLiteral("((?:[0-9a-fA-F]{2}[:-]){5}[0-9a-fA-F]{2})"));
    QLOG(Log::System) << "WPASupplicant::_emitAssociation" << message;
    const QRegularExpressionMatch match = kWpaMacPattern.match(message);
    if (match.hasMatch())
        emit(this->*signal)(match.captured(1));
}

void WPASupplicant::_checkWrongKey(const QString& message)
{
    QLOG(Log::System) << "WPASupplicant::_checkWrongKey" << message;
    QString ssid;
    // The words are taken in order, so ssid= has to come before reason= for the name to be known
    // when wrongKey() is emitted. Another reason emits nothing.
    for (const QString& word : message.split(QLatin1Char(' '))) {
        if (word.startsWith(QLatin1String("ssid="))) {
            ssid = word.mid(5);
        } else if (word.startsWith(QLatin1String("reason="))) {
            if (word.mid(7) == QLatin1String("WRONG_KEY"))
                emit wrongKey(ssid);
        }
    }
}

// scanResultsAvailable() comes first, before the results have been asked for; the networks and
// scanComplete() follow with the reply, and not at all if there is none.
void WPASupplicant::_readScanResults()
{
    emit scanResultsAvailable();
    request(QStringLiteral("SCAN_RESULTS"), [this](bool answered, const QString& reply) {
        if (answered)
            _announceScanResults(reply);
    });
}

void WPASupplicant::_announceScanResults(const QString& reply)
{
    for (const QString& line : wpaReplyLines(reply)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != kWpaScanResultFields)
            continue;
        // Flags of "[WPA2-PSK-CCMP][ESS]" give "WPA/WPA2" and "None". "None" closes the list for
        // every network, secured or not, and both tests can succeed for one network.
        const QString& flags = fields.at(3);
        QStringList modes;
        if (flags.contains(QLatin1String("WPA-PSK")) || flags.contains(QLatin1String("WPA2-PSK")))
            modes << QStringLiteral("WPA/WPA2");
        if (flags.contains(QLatin1String("WEP")))
            modes << QStringLiteral("WEP");
        modes << QStringLiteral("None");
        // The name as the supplicant escaped it ("\"", "\\" ...) made plain.
        emit networkDiscovered(fields.at(0), fields.at(1).toInt(), fields.at(2).toInt(), modes,
                               WPACtrl::unescape(fields.at(4)));
    }
    emit scanComplete();
}
