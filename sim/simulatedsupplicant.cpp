// Stand-in Wi-Fi supplicant of the simulated board: answers the control
// commands the program sends on a Unix datagram socket, keeps its networks in
// a configuration file, and plays scans and associations against a file of
// networks "in reach" that a user edits, one per line, tab-separated:
//   BSSID  frequency  level  flags  SSID  key
// The right key gives the association events, a wrong one "reason=WRONG_KEY".
// It ends when its socket file is removed (the board root went away) or on
// SIGTERM.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <botan/pwdhash.h>

#include <csignal>
#include <functional>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kDefaultEventDelayMs = 300;
constexpr int kAliveCheckMs = 100;
constexpr size_t kPskIterations = 4096;
constexpr int kPskBytes = 32;
constexpr int kMaxDatagram = 65536;
constexpr mode_t kUnitUmask = 022;

struct InReach
{
    QByteArray bssid;
    int frequency = 0;
    int level = 0;
    QByteArray flags;
    QByteArray ssid;
    QByteArray key;
};

struct Network
{
    int id = 0;
    QByteArray ssid; // raw bytes
    QByteArray keyMgmt = "WPA-PSK";
    QByteArray psk; // 64 hexadecimal digits
    QByteArray wepKey0; // hexadecimal digits
    QByteArray wepTxKeyIdx;
    QByteArray scanSsid;
    bool disabled = false;
};

QByteArray escaped(const QByteArray& raw)
{
    QByteArray out;
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\033': out += "\\e"; break;
        default:
            if (byte < 0x20 || byte >= 0x7f)
                out += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    return out;
}

bool isHex(const QByteArray& text)
{
    if (text.isEmpty() || text.size() % 2)
        return false;
    for (const char c : text) {
        if (!isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// A value as the protocol writes it: "text" in quotes or hexadecimal digits.
bool parseValue(const QByteArray& value, QByteArray* raw)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
        *raw = value.mid(1, value.size() - 2);
        return true;
    }
    if (!isHex(value))
        return false;
    *raw = QByteArray::fromHex(value);
    return true;
}

QByteArray derivePsk(const QByteArray& passphrase, const QByteArray& ssid)
{
    uint8_t key[kPskBytes] = {};
    Botan::PasswordHashFamily::create_or_throw("PBKDF2(SHA-1)")
        ->from_params(kPskIterations)
        ->derive_key(key, sizeof(key), passphrase.constData(), size_t(passphrase.size()),
                     reinterpret_cast<const uint8_t*>(ssid.constData()), size_t(ssid.size()));
    return QByteArray(reinterpret_cast<const char*>(key), kPskBytes).toHex();
}

volatile sig_atomic_t stopRequested = 0;
void onStopSignal(int)
{
    stopRequested = 1;
}

class Supplicant : public QObject
{
public:
    Supplicant(const QString& ctrlPath, const QString& configPath, const QString& reachPath, int delayMs,
               int listDelayMs)
        : m_ctrlPath(ctrlPath)
        , m_configPath(configPath)
        , m_reachPath(reachPath)
        , m_delayMs(delayMs)
        , m_listDelayMs(listDelayMs)
    {
    }

    bool start()
    {
        loadConfig();
        QDir().mkpath(QFileInfo(m_ctrlPath).absolutePath());
        const QByteArray path = QFile::encodeName(m_ctrlPath);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= int(sizeof(address.sun_path)))
            return false;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ::unlink(path.constData());
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            return false;
        m_socketIdentity = socketIdentity(path);
        auto* notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { readCommand(); });
        auto* alive = new QTimer(this);
        connect(alive, &QTimer::timeout, this, [this] {
            // Like the real supplicant, it tells the attached clients that it ends.
            if (stopRequested)
                sendEvent("<3>CTRL-EVENT-TERMINATING");
            if (stopRequested || !QFileInfo::exists(m_ctrlPath))
                QCoreApplication::quit();
        });
        alive->start(kAliveCheckMs);
        return true;
    }

    ~Supplicant() override
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            // A supplicant started in its place may have bound the path anew,
            // and its socket may have been given this one's inode number.
            const QByteArray path = QFile::encodeName(m_ctrlPath);
            if (!m_socketIdentity.isEmpty() && socketIdentity(path) == m_socketIdentity)
                ::unlink(path.constData());
        }
    }

private:
    // A file made in place of another may get its inode number again, not
    // its time of change.
    static QByteArray socketIdentity(const QByteArray& path)
    {
        struct stat info {};
        if (::stat(path.constData(), &info) != 0)
            return QByteArray();
        return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino)) + ':'
            + QByteArray::number(qint64(info.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_ctim.tv_nsec));
    }

    void readCommand()
    {
        QByteArray buffer(kMaxDatagram, '\0');
        sockaddr_un from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t got = ::recvfrom(m_fd, buffer.data(), size_t(buffer.size()), MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0)
            return;
        buffer.truncate(int(got));
        const QByteArray peer(reinterpret_cast<const char*>(&from), int(fromLength));
        // A busy unit's supplicant can take seconds to list its networks;
        // the list is the one it holds when it answers.
        if (m_listDelayMs > 0 && buffer.startsWith("LIST_NETWORKS")) {
            QTimer::singleShot(m_listDelayMs, this, [this, peer] { reply(peer, listNetworks()); });
            return;
        }
        reply(peer, handle(buffer, peer));
    }

    void reply(const QByteArray& peer, const QByteArray& text)
    {
        ::sendto(m_fd, text.constData(), size_t(text.size()), 0, reinterpret_cast<const sockaddr*>(peer.constData()),
                 socklen_t(peer.size()));
    }

    void sendEvent(const QByteArray& text)
    {
        for (const QByteArray& peer : qAsConst(m_monitors)) {
            ::sendto(m_fd, text.constData(), size_t(text.size()), 0,
                     reinterpret_cast<const sockaddr*>(peer.constData()), socklen_t(peer.size()));
        }
    }

    void later(std::function<void()> action, int steps = 1)
    {
        QTimer::singleShot(m_delayMs * steps, this, std::move(action));
    }

    Network* network(const QByteArray& idText)
    {
        bool ok = false;
        const int id = idText.toInt(&ok);
        if (!ok)
            return nullptr;
        for (Network& candidate : m_networks) {
            if (candidate.id == id)
                return &candidate;
        }
        return nullptr;
    }

    QByteArray handle(const QByteArray& command, const QByteArray& peer)
    {
        const QList<QByteArray> words = command.split(' ');
        const QByteArray verb = words.value(0);
        if (verb == "PING")
            return "PONG\n";
        if (verb == "ATTACH") {
            if (!m_monitors.contains(peer))
                m_monitors.append(peer);
            return "OK\n";
        }
        if (verb == "DETACH") {
            m_monitors.removeAll(peer);
            return "OK\n";
        }
        if (verb == "SCAN") {
            later([this] { sendEvent("<2>CTRL-EVENT-SCAN-RESULTS "); });
            return "OK\n";
        }
        if (verb == "SCAN_RESULTS")
            return scanResults();
        if (verb == "ADD_NETWORK") {
            Network added;
            added.id = m_nextId++;
            added.disabled = true;
            m_networks.append(added);
            return QByteArray::number(added.id) + '\n';
        }
        if (verb == "LIST_NETWORKS")
            return listNetworks();
        if (verb == "STATUS")
            return status();
        if (verb == "SAVE_CONFIG")
            return saveConfig() ? "OK\n" : "FAIL\n";
        Network* target = network(words.value(1));
        if (!target)
            return verb.endsWith("NETWORK") ? "FAIL\n" : "UNKNOWN COMMAND\n";
        if (verb == "REMOVE_NETWORK") {
            const int id = target->id;
            if (m_current == id)
                dropAssociation();
            for (int i = 0; i < m_networks.size(); ++i) {
                if (m_networks.at(i).id == id)
                    m_networks.removeAt(i);
            }
            return "OK\n";
        }
        if (verb == "SELECT_NETWORK") {
            for (Network& other : m_networks)
                other.disabled = other.id != target->id;
            if (m_current >= 0 && m_current != target->id)
                dropAssociation();
            associateSoon();
            return "OK\n";
        }
        if (verb == "ENABLE_NETWORK") {
            target->disabled = false;
            associateSoon();
            return "OK\n";
        }
        if (verb == "DISABLE_NETWORK") {
            target->disabled = true;
            if (m_current == target->id)
                dropAssociation();
            return "OK\n";
        }
        if (verb == "SET_NETWORK" && words.size() >= 4)
            return setNetwork(target, words.at(2), words.mid(3).join(' ')) ? "OK\n" : "FAIL\n";
        if (verb == "GET_NETWORK" && words.size() == 3)
            return getNetwork(*target, words.at(2));
        return "UNKNOWN COMMAND\n";
    }

    bool setNetwork(Network* target, const QByteArray& field, const QByteArray& value)
    {
        if (field == "ssid")
            return parseValue(value, &target->ssid) && !target->ssid.isEmpty() && target->ssid.size() <= 32;
        if (field == "psk") {
            QByteArray passphrase;
            if (value.size() == 64 && isHex(value)) {
                target->psk = value.toLower();
                return true;
            }
            if (!parseValue(value, &passphrase) || passphrase.size() < 8 || passphrase.size() > 63)
                return false;
            target->psk = derivePsk(passphrase, target->ssid);
            return true;
        }
        if (field == "key_mgmt") {
            target->keyMgmt = value;
            return true;
        }
        if (field == "wep_key0") {
            QByteArray raw;
            if (!parseValue(value, &raw))
                return false;
            target->wepKey0 = raw.toHex();
            return true;
        }
        if (field == "wep_tx_keyidx") {
            target->wepTxKeyIdx = value;
            return true;
        }
        if (field == "scan_ssid") {
            target->scanSsid = value;
            return true;
        }
        return false;
    }

    QByteArray getNetwork(const Network& target, const QByteArray& field) const
    {
        if (field == "ssid") {
            if (target.ssid.isEmpty())
                return "FAIL\n";
            return escaped(target.ssid) == target.ssid ? '"' + target.ssid + '"' : target.ssid.toHex();
        }
        if (field == "psk")
            return target.psk.isEmpty() ? "FAIL\n" : "*";
        if (field == "wep_key0")
            return target.wepKey0.isEmpty() ? "FAIL\n" : "*";
        if (field == "key_mgmt")
            return target.keyMgmt;
        if (field == "scan_ssid")
            return target.scanSsid.isEmpty() ? "0" : target.scanSsid;
        return "FAIL\n";
    }

    QList<InReach> inReach() const
    {
        QList<InReach> result;
        QFile file(m_reachPath);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        while (!file.atEnd()) {
            // Only the line end goes: a key is every byte up to it, as the
            // network in the air knows it, spaces at either end included.
            QByteArray line = file.readLine();
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (line.trimmed().isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() < 5)
                continue;
            InReach entry;
            entry.bssid = fields.at(0);
            entry.frequency = fields.at(1).toInt();
            entry.level = fields.at(2).toInt();
            entry.flags = fields.at(3);
            entry.ssid = fields.at(4);
            entry.key = fields.value(5);
            result.append(entry);
        }
        return result;
    }

    QByteArray scanResults() const
    {
        QByteArray reply = "bssid / frequency / signal level / flags / ssid\n";
        for (const InReach& entry : inReach()) {
            reply += entry.bssid + '\t' + QByteArray::number(entry.frequency) + '\t' + QByteArray::number(entry.level)
                + '\t' + entry.flags + '\t' + escaped(entry.ssid) + '\n';
        }
        return reply;
    }

    QByteArray listNetworks() const
    {
        QByteArray reply = "network id / ssid / bssid / flags\n";
        for (const Network& entry : m_networks) {
            QByteArray flags = entry.disabled ? "[DISABLED]" : "";
            if (entry.id == m_current)
                flags = "[CURRENT]";
            reply += QByteArray::number(entry.id) + '\t' + escaped(entry.ssid) + "\tany\t" + flags + '\n';
        }
        return reply;
    }

    QByteArray status() const
    {
        if (m_current < 0)
            return "wpa_state=DISCONNECTED\n";
        return "bssid=" + m_currentBssid + "\nid=" + QByteArray::number(m_current)
            + "\nmode=station\nwpa_state=COMPLETED\n";
    }

    bool keyFits(const Network& entry, const InReach& reach) const
    {
        if (entry.keyMgmt == "NONE") {
            if (!entry.wepKey0.isEmpty())
                return entry.wepKey0 == (isHex(reach.key) && (reach.key.size() == 10 || reach.key.size() == 26)
                                             ? reach.key.toLower() : reach.key.toHex());
            return reach.key.isEmpty();
        }
        return !entry.psk.isEmpty() && !reach.key.isEmpty() && entry.psk == derivePsk(reach.key, reach.ssid);
    }

    void associateSoon()
    {
        if (m_current >= 0 || m_associating)
            return;
        m_associating = true;
        later([this] { associate(); });
    }

    void associate()
    {
        m_associating = false;
        if (m_current >= 0)
            return;
        const QList<InReach> reach = inReach();
        for (const Network& entry : qAsConst(m_networks)) {
            if (entry.disabled)
                continue;
            for (const InReach& candidate : reach) {
                if (candidate.ssid != entry.ssid)
                    continue;
                const int id = entry.id;
                const QByteArray bssid = candidate.bssid;
                sendEvent("<3>Trying to associate with " + bssid + " (SSID='" + escaped(entry.ssid)
                          + "' freq=" + QByteArray::number(candidate.frequency) + " MHz)");
                if (keyFits(entry, candidate)) {
                    later([this, id, bssid] {
                        m_current = id;
                        m_currentBssid = bssid;
                        sendEvent("<3>CTRL-EVENT-CONNECTED - Connection to " + bssid + " completed [id="
                                  + QByteArray::number(id) + " id_str=]");
                    });
                } else {
                    const QByteArray ssid = escaped(entry.ssid);
                    later([this, id, ssid] {
                        if (Network* wrong = network(QByteArray::number(id)))
                            wrong->disabled = true;
                        sendEvent("<3>CTRL-EVENT-SSID-TEMP-DISABLED id=" + QByteArray::number(id) + " ssid=\"" + ssid
                                  + "\" auth_failures=1 duration=10 reason=WRONG_KEY");
                    });
                }
                return;
            }
        }
    }

    void dropAssociation()
    {
        if (m_current < 0)
            return;
        const QByteArray bssid = m_currentBssid;
        m_current = -1;
        m_currentBssid.clear();
        sendEvent("<3>CTRL-EVENT-DISCONNECTED bssid=" + bssid + " reason=3 locally_generated=1");
    }

    void loadConfig()
    {
        QFile file(m_configPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        Network* current = nullptr;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line == "network={") {
                Network entry;
                entry.id = m_nextId++;
                m_networks.append(entry);
                current = &m_networks.last();
                continue;
            }
            if (line == "}") {
                current = nullptr;
                continue;
            }
            const int equals = line.indexOf('=');
            if (!current || equals < 0)
                continue;
            const QByteArray key = line.left(equals);
            const QByteArray value = line.mid(equals + 1);
            if (key == "disabled")
                current->disabled = value == "1";
            else
                setNetwork(current, key, value);
        }
    }

    bool saveConfig() const
    {
        QByteArray text = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
        for (const Network& entry : m_networks) {
            text += "\nnetwork={\n";
            if (!entry.ssid.isEmpty())
                text += "\tssid=" + entry.ssid.toHex() + '\n';
            text += "\tkey_mgmt=" + entry.keyMgmt + '\n';
            if (!entry.psk.isEmpty())
                text += "\tpsk=" + entry.psk + '\n';
            if (!entry.wepKey0.isEmpty())
                text += "\twep_key0=" + entry.wepKey0 + '\n';
            if (!entry.wepTxKeyIdx.isEmpty())
                text += "\twep_tx_keyidx=" + entry.wepTxKeyIdx + '\n';
            if (!entry.scanSsid.isEmpty())
                text += "\tscan_ssid=" + entry.scanSsid + '\n';
            if (entry.disabled)
                text += "\tdisabled=1\n";
            text += "}\n";
        }
        // As the real supplicant does: a new file made under the process's
        // umask, renamed over the old one, whose mode it does not keep.
        const QString temporary = m_configPath + QStringLiteral(".tmp");
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const bool written = file.write(text) == text.size() && file.flush();
        ::fsync(file.handle());
        file.close();
        return written && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_configPath).constData()) == 0;
    }

    QString m_ctrlPath;
    QString m_configPath;
    QString m_reachPath;
    int m_delayMs;
    int m_listDelayMs;
    int m_fd = -1;
    QByteArray m_socketIdentity;
    QList<QByteArray> m_monitors;
    QList<Network> m_networks;
    int m_nextId = 0;
    int m_current = -1;
    QByteArray m_currentBssid;
    bool m_associating = false;
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString ctrl, config, reach, pidFile;
    int delayMs = kDefaultEventDelayMs;
    int listDelayMs = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& option = args.at(i);
        const QString& value = args.at(i + 1);
        if (option == QLatin1String("--ctrl"))
            ctrl = value;
        else if (option == QLatin1String("--config"))
            config = value;
        else if (option == QLatin1String("--networks"))
            reach = value;
        else if (option == QLatin1String("--pid-file"))
            pidFile = value;
        else if (option == QLatin1String("--event-delay-ms"))
            delayMs = value.toInt();
        else if (option == QLatin1String("--list-delay-ms"))
            listDelayMs = value.toInt();
    }
    if (ctrl.isEmpty() || config.isEmpty() || reach.isEmpty()) {
        fprintf(stderr, "usage: %s --ctrl SOCKET --config FILE --networks FILE [--pid-file FILE] [--event-delay-ms N]"
                "\n       [--list-delay-ms N]\n",
                argv[0]);
        return 2;
    }
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    // The umask the unit's start scripts give the real supplicant, whatever
    // the umask of whoever started this one.
    ::umask(kUnitUmask);
    Supplicant supplicant(ctrl, config, reach, delayMs, listDelayMs);
    if (!supplicant.start()) {
        fprintf(stderr, "simulated supplicant: cannot bind %s\n", qPrintable(ctrl));
        return 1;
    }
    if (!pidFile.isEmpty()) {
        QFile pid(pidFile);
        if (pid.open(QIODevice::WriteOnly | QIODevice::Truncate))
            pid.write(QByteArray::number(qint64(::getpid())) + '\n');
    }
    const int result = app.exec();
    // The pid file may already name a supplicant started in this one's place.
    if (!pidFile.isEmpty()) {
        QFile pid(pidFile);
        if (pid.open(QIODevice::ReadOnly) && pid.readAll().trimmed().toLongLong() == qint64(::getpid())) {
            pid.close();
            pid.remove();
        }
    }
    return result;
}
