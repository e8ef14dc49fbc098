#include "mvp/wifilink/wpasupplicant.h"

#include "logging/debuglogger.h"
#include "mvp/wifilink/wpactrl.h"
#include "platform/boardpaths.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <botan/pwdhash.h>

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString WPASupplicant::kCommandInterface = QStringLiteral("/var/run/wpa_supplicant/wlan0");
const QString WPASupplicant::kConfigFile = QStringLiteral("/etc/wpa_supplicant.conf");

namespace {
constexpr int kWpaSsidMaxBytes = 32;
constexpr int kWpaPassphraseMinLength = 8;
constexpr int kWpaPassphraseMaxLength = 63;
constexpr int kWpaPskHexDigits = 64;
constexpr int kWpaPskBytes = 32;
constexpr size_t kWpaPskIterations = 4096;
constexpr int kWpaWepShortChars = 5;
constexpr int kWpaWepLongChars = 13;
constexpr int kWpaScanResultFields = 5;
constexpr int kWpaListNetworkFields = 4;
constexpr const char* kWpaEmptyConfig = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
// The configuration holds the networks' keys: owner-only.
constexpr mode_t kWpaConfigMode = 0600;

// The supplicant whose command waits for its reply, to keep the event
// messages that arrive meanwhile.
WPASupplicant* wpaSupplicantHolder = nullptr;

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
    QStringList lines = reply.split(QLatin1Char('\n'));
    if (!lines.isEmpty())
        lines.removeLast();
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}
} // namespace

WPASupplicant::WPASupplicant(IWPACtrl* ctrl)
    : m_channel(ctrl ? ctrl : new WPACtrl)
{
}

WPASupplicant::~WPASupplicant()
{
    if (wpaSupplicantHolder == this)
        wpaSupplicantHolder = nullptr;
    if (m_ctrl)
        m_channel->close(m_ctrl);
    delete m_notifier;
    delete m_channel;
}

bool WPASupplicant::connect()
{
    m_ctrl = m_channel->open(BoardPaths::path(kCommandInterface));
    if (!m_ctrl) {
        QLOG(Log::System) << "WPASupplicant::connect" << "Failed to open IWPACtrl";
        return false;
    }
    m_notifier = new QSocketNotifier(m_channel->getFd(m_ctrl), QSocketNotifier::Read);
    m_channel->attach(m_ctrl);
    const bool wired = bool(QObject::connect(m_notifier, &QSocketNotifier::activated, this, &WPASupplicant::fdActivated));
    m_notifier->setEnabled(true);
    QLOG(Log::System) << "WPASupplicant::connect" << "Connected to WPA control interface" << wired;
    return true;
}

void WPASupplicant::disconnect()
{
    if (!m_ctrl)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    m_channel->detach(m_ctrl);
    m_channel->close(m_ctrl);
    m_ctrl = nullptr;
    m_heldMessages.clear();
}

QString WPASupplicant::_request(const QString& command) const
{
    QString reply;
    if (!m_ctrl)
        return reply;
    auto* self = const_cast<WPASupplicant*>(this);
    WPASupplicant* outer = wpaSupplicantHolder;
    wpaSupplicantHolder = self;
    m_channel->request(m_ctrl, command, &reply, &WPASupplicant::_holdMessage);
    wpaSupplicantHolder = outer;
    if (!m_heldMessages.isEmpty() && !m_handlingHeld)
        QMetaObject::invokeMethod(self, [self] { self->_handleHeldMessages(); }, Qt::QueuedConnection);
    return reply;
}

void WPASupplicant::_holdMessage(char* data, unsigned int length)
{
    if (wpaSupplicantHolder)
        wpaSupplicantHolder->m_heldMessages.append(QByteArray(data, int(length)));
}

void WPASupplicant::_configure(const QString& command)
{
    if (!m_ctrl)
        return;
    _request(command);
    _saveConfig();
}

void WPASupplicant::_saveConfig()
{
    if (!m_ctrl)
        return;
    _request(QStringLiteral("SAVE_CONFIG"));
    // The supplicant writes a new file under its own umask (world-readable
    // under the usual 022), and the file holds the keys derived from the
    // passphrases: owner-only again after every save.
    const QByteArray path = QFile::encodeName(BoardPaths::path(kConfigFile));
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::_saveConfig - no configuration file" << path;
        return;
    }
    if ((info.st_mode & 0777) != kWpaConfigMode && ::chmod(path.constData(), kWpaConfigMode) != 0)
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::_saveConfig - cannot make" << path << "owner-only:"
                                   << qt_error_string(errno);
}

void WPASupplicant::initiateNetworkScan()
{
    _request(QStringLiteral("SCAN"));
}

void WPASupplicant::save()
{
    _saveConfig();
}

int WPASupplicant::addNetwork()
{
    if (!m_ctrl)
        return -1;
    const QString reply = _request(QStringLiteral("ADD_NETWORK"));
    _saveConfig();
    bool ok = false;
    const int id = reply.trimmed().toInt(&ok);
    if (!ok || id < 0) {
        QLOG(Log::Error | Log::Hw) << "WPASupplicant::addNetwork - the supplicant added no network:" << reply.trimmed();
        return -1;
    }
    return id;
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
    _configure(QStringLiteral("SET_NETWORK %1 ssid %2").arg(id).arg(QString::fromLatin1(ssid.toUtf8().toHex())));
    return true;
}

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

void WPASupplicant::setAutoScan(int id, bool on)
{
    _configure(QStringLiteral("SET_NETWORK %1 scan_ssid %3").arg(id).arg(on ? 1 : 0));
}

QString WPASupplicant::networkKeyMgmt(int id)
{
    return _request(QStringLiteral("GET_NETWORK %1 key_mgmt").arg(id));
}

bool WPASupplicant::hasNetworkPSK(int id)
{
    return _request(QStringLiteral("GET_NETWORK %1 psk").arg(id)).startsWith(QLatin1Char('*'));
}

bool WPASupplicant::hasWEPKey(int id)
{
    return _request(QStringLiteral("GET_NETWORK %1 wep_key0").arg(id)).startsWith(QLatin1Char('*'));
}

QString WPASupplicant::networkSSID(int id)
{
    const QString reply = _request(QStringLiteral("GET_NETWORK %1 ssid").arg(id));
    if (reply.size() <= kWpaSsidMaxBytes)
        return reply;
    QByteArray bytes = QByteArray::fromHex(reply.toUtf8());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

bool WPASupplicant::isStationMode(int id)
{
    if (!m_ctrl)
        return false;
    const QString reply = _request(QStringLiteral("STATUS"));
    QLOG(Log::System) << "WPASupplicant::isStationMode" << id << reply;
    bool station = false;
    bool sameId = false;
    const QString idLine = QStringLiteral("id=%1").arg(id);
    for (const QString& line : reply.split(QLatin1Char('\n'))) {
        station = station || line.compare(QLatin1String("mode=station"), Qt::CaseInsensitive) == 0;
        sameId = sameId || line.compare(idLine, Qt::CaseInsensitive) == 0;
    }
    return station && sameId;
}

QList<QPair<int, QString>> WPASupplicant::networks() const
{
    QList<QPair<int, QString>> result;
    if (!m_ctrl)
        return result;
    for (const QString& line : wpaReplyLines(_request(QStringLiteral("LIST_NETWORKS")))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != kWpaListNetworkFields)
            continue;
        const int id = fields.at(0).toInt();
        const QString ssid = fields.at(1).isEmpty()
            ? QCoreApplication::translate("Settings_Connections", "[Hidden SSID]")
            : fields.at(1);
        result.append(qMakePair(id, ssid));
    }
    return result;
}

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

void WPASupplicant::fdActivated(int)
{
    _handleHeldMessages();
    if (!m_ctrl)
        return;
    QString message;
    const int result = m_channel->receive(m_ctrl, &message);
    if (result < 0)
        return;
    QLOG(Log::System) << "WPASupplicant::fdActivated" << result << "Unsolicated WPA Response:" << message;
    _handleMessage(message);
}

void WPASupplicant::_handleHeldMessages()
{
    if (m_handlingHeld)
        return;
    m_handlingHeld = true;
    while (m_ctrl && !m_heldMessages.isEmpty()) {
        const QByteArray bytes = m_heldMessages.takeFirst();
        const QString message = WPACtrl::decode(bytes.constData(), bytes.size());
        QLOG(Log::System) << "WPASupplicant::fdActivated" << 0 << "Unsolicated WPA Response:" << message;
        _handleMessage(message);
    }
    m_handlingHeld = false;
}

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
}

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
    for (const QString& word : message.split(QLatin1Char(' '))) {
        if (word.startsWith(QLatin1String("ssid="))) {
            ssid = word.mid(5);
        } else if (word.startsWith(QLatin1String("reason="))) {
            if (word.mid(7) == QLatin1String("WRONG_KEY"))
                emit wrongKey(ssid);
        }
    }
}

void WPASupplicant::_readScanResults()
{
    emit scanResultsAvailable();
    const QString reply = _request(QStringLiteral("SCAN_RESULTS"));
    for (const QString& line : wpaReplyLines(reply)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != kWpaScanResultFields)
            continue;
        const QString& flags = fields.at(3);
        QStringList modes;
        if (flags.contains(QLatin1String("WPA-PSK")) || flags.contains(QLatin1String("WPA2-PSK")))
            modes << QStringLiteral("WPA/WPA2");
        if (flags.contains(QLatin1String("WEP")))
            modes << QStringLiteral("WEP");
        modes << QStringLiteral("None");
        emit networkDiscovered(fields.at(0), fields.at(1).toInt(), fields.at(2).toInt(), modes, fields.at(4));
    }
    emit scanComplete();
}
