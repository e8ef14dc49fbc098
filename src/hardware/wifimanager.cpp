/*
 * Switches the radio between off, access point and station by running a shell script, and in
 * station mode drives a supplicant object and a DHCP client process. Each switch first waits for
 * the initialisation script. Supplicant events arrive at the eh_ slots, which pass them on as the
 * manager's own signals; a connection starts the DHCP client, and a lease in its output stops the
 * connect timer. m_accessPoints is the registry of known networks by SSID, m_configured the list
 * of those the supplicant stores. m_connectAttempt tells a late answer that its join was
 * cancelled.
 */
#include "hardware/wifimanager.h"

#include "hardware/activeobject.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/backgroundprocess.h"
#include "misc/firstscreenhold.h"
#include "misc/groupedprocess.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/wifiinterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTextStream>


namespace {
constexpr int kWiFiMacPrefixLength = 6;
constexpr int kWiFiMacVendorColumn = 7;
constexpr int kWiFiKillWaitMs = 1000;
constexpr const char* kWiFiTelemetryType = "wifi";
constexpr const char* kWiFiEssidKey = "wifi_essid";

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and gives the source text back.
QString wifiTr(const char* text)
{
    return QCoreApplication::translate("Settings_Connections", text);
}

// A board path as one word of a shell command line.
QString wifiShellQuoted(const QString& path)
{
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString wifiBoardPath(const char* path)
{
    return BoardPaths::path(QString::fromLatin1(path));
}
} // namespace

WiFiManager::WiFiManager()
    : WiFiManager(Timing())
{
}

WiFiManager::WiFiManager(const Timing& timing)
    : m_timing(timing)
    , m_supplicant(nullptr, timing.supplicantReplyMs)
{
    // Qt finds the argument types of queued signals by name at run time; an unregistered type
    // would make such a delivery fail.
    qRegisterMetaType<IWiFiManager::AccessPoint>("IWiFiManager::AccessPoint");
    qRegisterMetaType<IWiFiManager::Client>("IWiFiManager::Client");
    qRegisterMetaType<IWiFiManager::WiFiMode>("IWiFiManager::WiFiMode");

    m_initProcess = new BackgroundProcess(this);
    // In a process group of its own (GroupedProcess), so that stopping the
    // DHCP client also stops the script it runs for a lease: a script left
    // running would set the address again after it was flushed.
    m_dhcpProcess = new GroupedProcess;
    // With the channels merged, eh_dhclient_stdout() sees what the client writes to its error
    // output as well.
    m_dhcpProcess->setProcessChannelMode(QProcess::MergedChannels);
    m_dhcpProcess->setReadChannel(QProcess::StandardOutput);
    m_dhcpProcess->setProcessEnvironment(BoardShell::environment());
    // The timer repeats, so its handler has to stop it.
    m_connectTimer.setSingleShot(false);

    connect(m_initProcess, &BackgroundProcess::finished, this,
            &WiFiManager::eh_processFinished, Qt::DirectConnection);
    connect(m_initProcess, &BackgroundProcess::errorOccurred, this, &WiFiManager::eh_processError, Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::scanResultsAvailable, this, &WiFiManager::eh_wpa_scanResultsAvailable,
            Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::networkDiscovered, this, &WiFiManager::eh_wpa_apFound, Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::scanComplete, this, &WiFiManager::eh_wpa_scanComplete, Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::connecting, this, &WiFiManager::eh_networkConnecting, Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::connected, this, &WiFiManager::eh_networkConnected, Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::disconnected, this, &WiFiManager::eh_networkDisconnected,
            Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::wrongKey, this, &WiFiManager::eh_wrongNetworkKey, Qt::DirectConnection);
    connect(m_dhcpProcess, &QProcess::readyRead, this, &WiFiManager::eh_dhclient_stdout, Qt::DirectConnection);
    connect(&m_connectTimer, &QTimer::timeout, this, &WiFiManager::eh_connectTimeout, Qt::DirectConnection);
    connect(&m_supplicant, &WPASupplicant::lost, this, &WiFiManager::eh_supplicantLost);
    connect(&m_supplicant, &WPASupplicant::reattached, this, &WiFiManager::eh_supplicantReattached);
    m_supplicantReturnTimer.setSingleShot(true);
    m_supplicantReturnTimer.setInterval(m_timing.supplicantReturnMs);
    connect(&m_supplicantReturnTimer, &QTimer::timeout, this, &WiFiManager::eh_supplicantGone);

    setDiagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Initializing WiFi...")));
    m_initProcess->setProcessEnvironment(BoardShell::environment());
    // At the program's start the script waits until the first screen is
    // shown, unless a mode is asked for before (the start-up gate).
    FirstScreenHold::whenShown(this, [this] { _startInitScript(); });
}

void WiFiManager::_startInitScript()
{
    // Both the first-screen hook and _startupGate() come here; whichever is first starts the
    // script and the other finds the flag set.
    if (m_initStarted)
        return;
    m_initStarted = true;
    m_initProcess->start(wifiBoardPath(kWiFiScript), QStringList());
    FirstScreenHold::occupiedBy(m_initProcess);
    // The exit does not wait for the radio's bring-up (the next start runs it
    // again): the script is killed, and counts as failed so that no mode runs
    // on a radio it left half set up.
    FirstScreenHold::atExit(this, [this] {
        if (m_initProcess->state() == QProcess::NotRunning)
            return;
        // The slots are disconnected before the kill, so that the script's end does not reach them
        // and change the flags or emit initialised(). The flags are then set by hand: finished, so
        // that _startupGate() does not wait, and not succeeded, so that _runWiFiCommand() refuses.
        m_initProcess->disconnect(this);
        m_initProcess->kill();
        m_initFinished = true;
        m_initSucceeded = false;
    });
}

WiFiManager::~WiFiManager()
{
    m_connectTimer.stop();
    _stopDhcpClient();
    // Made without a parent, so it is deleted here, after the client has been stopped.
    delete m_dhcpProcess;
}

void WiFiManager::eh_processFinished()
{
    QLOG(Log::System | Log::Hw) << "WiFi initialised";
    m_initFinished = true;
    m_initSucceeded = true;
    setDiagnosticText(QString::fromLocal8Bit(m_initProcess->readAll()));
    emit initialised();
}

void WiFiManager::eh_processError()
{
    // A start-up gate that ran out of time is no failure of the script.
    if (m_initProcess->error() == QProcess::Timedout)
        return;
    m_initFinished = true;
    setDiagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Error initializing WiFi.")));
}

void WiFiManager::setDiagnosticText(const QString& text)
{
    // This only logs. Text meant for listeners goes out through the diagnosticText signal, which
    // is emitted separately.
    QLOG(Log::Warning | Log::Hw) << text;
}

void WiFiManager::_recordTelemetry(const QString& action, const QString& essid, bool withEssid)
{
    if (!TelemetryLogger::exists())
        return;
    // The name is added before record(), so that it is there when the entry is made.
    if (withEssid)
        TelemetryLogger::instance().addData(QString::fromLatin1(kWiFiEssidKey), essid);
    TelemetryLogger::instance().record(QString::fromLatin1(kWiFiTelemetryType), action);
}

void WiFiManager::setWiFiMode(WiFiMode mode, QString file, QString function)
{
    if (m_mode != WIFI_OFF && mode != WIFI_OFF)
        QLOG(Log::System) << "setWiFiMode" << "From " << int(m_mode) << " ==> " << int(mode) << file << ":" << function;
    if (mode == m_mode)
        return;
    // Announces the attempt before its outcome is known; modeChanged() follows only from a step
    // that succeeded. After a failed step m_mode keeps its old value, so the same request can be
    // made again and is not taken for a repeat.
    emit modeChanging(mode);
    const QString turning = wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Turning WiFi "));
    switch (mode) {
    case WIFI_ACCESS_POINT:
        setDiagnosticText(turning + wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "on AP")) + QStringLiteral("..."));
        _stepAccessPoint();
        _recordTelemetry(QStringLiteral("wifi mode: access point"));
        break;
    case WIFI_OFF:
        setDiagnosticText(turning + wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "off")) + QStringLiteral("..."));
        _stepOff();
        _recordTelemetry(QStringLiteral("wifi mode: off"));
        break;
    case WIFI_STATION:
        setDiagnosticText(turning + wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "on station")) + QStringLiteral("..."));
        _stepStation();
        _recordTelemetry(QStringLiteral("wifi mode: station"));
        break;
    }
}

bool WiFiManager::_startupGate()
{
    // Covers a mode asked for before the first screen is shown: the script is started now and
    // waited for, which blocks the caller for up to startupGateMs. The steps ignore the result,
    // because _runWiFiCommand() checks m_initSucceeded itself.
    _startInitScript();
    if (!m_initFinished)
        m_initSucceeded = m_initProcess->waitForFinished(m_timing.startupGateMs);
    return m_initSucceeded;
}

bool WiFiManager::_stepOff()
{
    _startupGate();
    // This must come before the supplicant is disconnected and m_configured is cleared, since it
    // needs both to disable the stored networks.
    disconnectFromAP();
    // The networks' disabling goes out without waiting for the supplicant.
    m_supplicant.disconnect();
    m_configured.clear();
    m_networksListed = false;
    m_pendingAdds.clear();
    // Makes any join still waiting for its network to be added out of date; see connectToAP().
    ++m_connectAttempt;
    m_supplicantReturnTimer.stop();
    if (!_runWiFiCommand(QStringLiteral("off")))
        return false;
    m_mode = WIFI_OFF;
    emit modeChanged();
    emit wifiTurnedOff();
    return true;
}

bool WiFiManager::_stepAccessPoint()
{
    _startupGate();
    m_supplicant.disconnect();
    m_configured.clear();
    m_networksListed = false;
    m_pendingAdds.clear();
    ++m_connectAttempt;
    m_supplicantReturnTimer.stop();
    if (!_runWiFiCommand(QStringLiteral("on"))) {
        // Drops the vendor table, which loadMacAddressMap() fills again when it is next needed.
        m_macVendors.clear();
        return false;
    }
    m_mode = WIFI_ACCESS_POINT;
    emit modeChanged();
    // Loaded ahead of the first client listing; macAddressToVendor() would otherwise load it at
    // that point.
    loadMacAddressMap();
    return true;
}

bool WiFiManager::_stepStation()
{
    _startupGate();
    // The supplicant is only contacted once the script has succeeded.
    if (!_runWiFiCommand(QStringLiteral("station")) || !m_supplicant.connect())
        return false;
    m_mode = WIFI_STATION;
    m_networksListed = false;
    emit modeChanged();
    // The answer can come after this method has returned, so the step's success does not mean that
    // the stored networks are known; networksListed() tells that.
    _refreshConfiguredNetworks();
    return true;
}

bool WiFiManager::_runWiFiCommand(const QString& argument)
{
    if (!m_initSucceeded) {
        QLOG(Log::System) << "Error initializing WiFi";
        setDiagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Error initializing WiFi.")));
        return false;
    }
    // A script that overran its bound is killed with what it started: left
    // running, it could still switch the radio after the failure is shown.
    GroupedProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BoardShell::environment());
    // The shell splits this string, so the script receives the word as its first argument. The
    // steps pass off, on or station.
    const QStringList arguments{QStringLiteral("-c"), wifiBoardPath(kWiFiScript) + QLatin1Char(' ') + argument};
    QLOG(Log::System) << "_runWiFiCommand" << "Running wifi cmd:" << arguments;
    process.start(QStringLiteral("/bin/sh"), arguments, QIODevice::ReadWrite);
    const bool finished = process.waitForFinished(m_timing.radioScriptMs);
    const QString output = QString::fromLocal8Bit(process.readAll());
    // A script that reports an error has not changed the radio.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        QLOG(Log::System) << "WiFi cmd output:" << output.simplified();
        setDiagnosticText(output);
        return true;
    }
    QLOG(Log::System) << "WiFi cmd output failed:" << output.simplified() << "exit code" << process.exitCode();
    setDiagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "WiFi setting failed.")));
    // Still running here means that the time ran out; a script that ended with an error skips the
    // kill.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kWiFiKillWaitMs);
    }
    return false;
}

QString WiFiManager::_interfaceName() const
{
    return WiFiInterface::name(QString::fromLatin1(kInterface));
}

QString WiFiManager::getMacAddress()
{
    const QString name = _interfaceName();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        if (interface.name() == name)
            return interface.hardwareAddress();
    }
    // An interface that does not exist gives a null string.
    return QString();
}

QHostAddress WiFiManager::getIPAddress()
{
    const QString name = _interfaceName();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        // Only the first address counts. An interface without one is passed over, which ends in a
        // null QHostAddress.
        if (interface.name() == name && !entries.isEmpty())
            return entries.first().ip();
    }
    return QHostAddress();
}

// ---- access-point clients

QList<IWiFiManager::Client> WiFiManager::clients() const
{
    // The pid file stands for a running DHCP server; without it there are no clients to ask for
    // and no shell is started.
    const QString pidFile = wifiBoardPath(kApServerPidFile);
    if (!QFile::exists(pidFile))
        return QList<Client>();
    // Signal 10, SIGUSR1 on ARM and x86 Linux, asks BusyBox's udhcpd to write its leases to the
    // file, which dumpleases then prints. The && skips the listing when the signal could not be
    // sent. Both paths go into one arg() call, so a percent sign in the first is not taken for a
    // place marker.
    const QString command = QStringLiteral("kill -10 $(cat %1) && dumpleases -f %2")
                                .arg(wifiShellQuoted(pidFile), wifiShellQuoted(wifiBoardPath(kApLeaseFile)));
    return clientsFromLeases(ActiveObject::executeShellScript(command, m_timing.shellCommandMs));
}

QList<IWiFiManager::Client> WiFiManager::clientsFromLeases(const QString& listing) const
{
    // A line needs a MAC address followed by an IPv4 address, so headings and empty lines drop
    // out. What follows the host name is matched but not used.
    static const QRegularExpression kWiFiLeasePattern(QStringLiteral(
        "((?:[0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2})\\s*((?:[0-9]{1,3}\\.){3}[0-9]{1,3})\\s*([^\\s]*)\\s*(.*)$"));
    QList<Client> result;
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        QLOG(Log::Debug | Log::Msd) << "Lease:" << line;
        const QRegularExpressionMatch match = kWiFiLeasePattern.match(line);
        if (!match.hasMatch())
            continue;
        Client client;
        client.macAddress = match.captured(1);
        client.ipAddress = match.captured(2);
        client.hostName = match.captured(3);
        client.vendor = macAddressToVendor(client.macAddress);
        QLOG(Log::Debug | Log::Msd) << "Client:" << client.macAddress << "," << client.ipAddress << ","
                                    << client.hostName << "," << client.vendor;
        result.append(client);
    }
    return result;
}

IWiFiManager::Client WiFiManager::client(const QString& ipAddress) const
{
    // Each lookup runs the shell command again, so calling this in a loop is slow; use clients()
    // once instead.
    const QList<Client> all = clients();
    for (const Client& candidate : all) {
        if (candidate.ipAddress == ipAddress)
            return candidate;
    }
    return Client();
}

QString WiFiManager::macAddressToVendor(const QString& macAddress) const
{
    loadMacAddressMap();
    // The key is the first six hex digits in upper case: ab:cd:ef:01:02:03 gives ABCDEF. The
    // table's keys are stored as the resource spells them, so they must be upper case too. An
    // unknown prefix gives an empty string.
    QString key = macAddress;
    key.remove(QLatin1Char(':'));
    key = key.toUpper().left(kWiFiMacPrefixLength);
    return m_macVendors.value(key);
}

void WiFiManager::loadMacAddressMap() const
{
    // The table is filled once and kept. While it is empty, as after a failed open, each call
    // tries again.
    if (!m_macVendors.isEmpty())
        return;
    QFile file(QString::fromLatin1(kMacPrefixResource));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QLOG(Log::Error | Log::Hw) << "WiFiManager::loadMacAddressMap - cannot open" << file.fileName();
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString line;
    while (stream.readLineInto(&line)) {
        // The prefix takes columns 0 to 5, a separator column 6, and the name starts at column 7.
        // Shorter lines and those starting with # are skipped.
        if (line.startsWith(QLatin1Char('#')) || line.size() < kWiFiMacVendorColumn)
            continue;
        m_macVendors.insert(line.left(kWiFiMacPrefixLength), line.mid(kWiFiMacVendorColumn));
    }
}

// ---- station

int WiFiManager::strengthFromLevel(int level)
{
    // Maps the level linearly to percent: -99 gives 2, -75 gives 50 and -51 gives 98. Below -99 it
    // is 0, from -50 upwards 100.
    if (level < -99)
        return 0;
    if (level <= -51)
        return 2 * (level + 100);
    return 100;
}

bool WiFiManager::stationModeConfigured()
{
    // The list is filled by an answer from the supplicant, so this can be false for a while after
    // station mode has started.
    return m_supplicant.isConnected() && !m_configured.isEmpty();
}

void WiFiManager::resetListOfAccessPoints()
{
    m_accessPoints.clear();
}

IWiFiManager::AccessPoint WiFiManager::accessPoint(const QString& ssid)
{
    // Finds the entry or makes one. The caller gets a copy, so a change to it has to be inserted
    // into m_accessPoints again, as the methods below do.
    const auto found = m_accessPoints.constFind(ssid);
    if (found != m_accessPoints.constEnd())
        return found.value();
    AccessPoint ap;
    ap.ssid = ssid;
    ap.scanSsid = true;
    m_accessPoints.insert(ssid, ap);
    return ap;
}

void WiFiManager::scanForAccessPoints()
{
    if (!m_supplicant.isConnected())
        return;
    // The networks then arrive one by one at eh_wpa_apFound(), and eh_wpa_scanComplete() reports
    // the end.
    emit scanning();
    m_supplicant.initiateNetworkScan();
}

QList<IWiFiManager::AccessPoint> WiFiManager::configuredAccessPoints()
{
    if (!m_supplicant.isConnected())
        return QList<AccessPoint>();
    // Back into the registry, which a reset of the list emptied: a network's
    // configuration opened from the list finds its stored key settings.
    QList<AccessPoint> configured;
    for (const AccessPoint& listed : qAsConst(m_configured)) {
        // Starting from the registry's entry keeps what a scan found, such as the signal strength;
        // only the stored settings are taken from m_configured.
        AccessPoint ap = accessPoint(listed.ssid);
        ap.id = listed.id;
        ap.key = listed.key;
        ap.keyManagement = listed.keyManagement;
        ap.wep = listed.wep;
        ap.configured = true;
        m_accessPoints.insert(ap.ssid, ap);
        configured.append(ap);
    }
    return configured;
}

// Lists the supplicant's networks and reads each one's key settings; the
// list answers configuredAccessPoints() from then on.
void WiFiManager::_refreshConfiguredNetworks()
{
    m_supplicant.networks([this](bool answered, const WPASupplicant::Networks& networks) {
        if (!answered) {
            // A failed listing still counts as done and is announced, so that a listener does not
            // wait for ever; m_configured keeps its earlier content.
            m_networksListed = true;
            emit networksListed();
            return;
        }
        QList<AccessPoint> listed;
        for (const auto& network : networks) {
            AccessPoint ap = accessPoint(network.second);
            ap.id = network.first;
            ap.configured = true;
            m_accessPoints.insert(ap.ssid, ap);
            listed.append(ap);
        }
        // The list is replaced before the key questions go out, because their answers are filed
        // through _updateConfigured(), which searches it by id.
        m_configured = listed;
        m_networksListed = true;
        for (const AccessPoint& ap : listed) {
            // The id is captured by value, since the loop's entry may be gone when the answer
            // comes.
            const int id = ap.id;
            m_supplicant.hasNetworkPSK(id, [this, id](bool psk) {
                // The key itself is not fetched: "*" only marks that there is one.
                _updateConfigured(id, [psk](AccessPoint& entry) { entry.key = psk ? QStringLiteral("*") : QString(); });
            });
            m_supplicant.networkKeyMgmt(id, [this, id](const QString& keyManagement) {
                _updateConfigured(id, [keyManagement](AccessPoint& entry) { entry.keyManagement = keyManagement; });
            });
            m_supplicant.hasWEPKey(id, [this, id](bool wep) {
                _updateConfigured(id, [wep](AccessPoint& entry) { entry.wep = wep; });
            });
        }
        // This does not wait for the key settings asked for above, which may still be filled in
        // afterwards.
        emit networksListed();
    });
}

void WiFiManager::_updateConfigured(int id, const std::function<void(AccessPoint&)>& change)
{
    // Changes the entry in both the list and the registry. An id no longer in the list, such as
    // that of a network forgotten while the question was out, is ignored.
    for (AccessPoint& entry : m_configured) {
        if (entry.id != id)
            continue;
        change(entry);
        m_accessPoints.insert(entry.ssid, entry);
        return;
    }
}

void WiFiManager::_reportRefusal(const QString& text)
{
    QLOG(Log::Error | Log::Hw) << "WiFiManager::configureAP -" << text;
    emit diagnosticText(text);
}

// A copy taken before the supplicant gave the network its id: the id is the
// manager's.
int WiFiManager::_knownId(const AccessPoint& ap) const
{
    // The caller's own id wins, then the registry's, then the stored list's. The last is needed
    // because resetListOfAccessPoints() empties the registry but not m_configured.
    if (ap.id >= 0)
        return ap.id;
    const int recorded = m_accessPoints.value(ap.ssid).id;
    if (recorded >= 0)
        return recorded;
    for (const AccessPoint& configured : m_configured) {
        if (configured.ssid == ap.ssid)
            return configured.id;
    }
    return -1;
}

void WiFiManager::_withConfiguration(const AccessPoint& ap, std::function<void(int id)> then,
                                     std::function<void()> otherwise)
{
    // Calls one of the two functions with the network's id or without one, adding the network to
    // the supplicant if needed. An id that is already known is used at once, before this method
    // returns; a new one only when the supplicant has answered. Callers must therefore capture
    // copies and not references. An empty name without an id cannot be added and counts as a
    // failure.
    if (ap.id != -1 || ap.ssid.isEmpty()) {
        if (ap.id >= 0)
            then(ap.id);
        else if (otherwise)
            otherwise();
        return;
    }
    const int known = _knownId(ap);
    if (known >= 0) {
        then(known);
        return;
    }
    if (!WPASupplicant::ssidError(ap.ssid).isEmpty()) {
        _reportRefusal(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "The network name is not valid")));
        if (otherwise)
            otherwise();
        return;
    }
    // One network per name, however many callers ask before it exists.
    const bool adding = m_pendingAdds.contains(ap.ssid);
    // The first caller for a name sends the request and later ones only join its queue. The entry
    // goes in before the request, so that the answer finds it.
    m_pendingAdds[ap.ssid].append(PendingAdd{std::move(then), std::move(otherwise)});
    if (adding)
        return;
    m_supplicant.addNetwork([this, ap](int id) {
        // Taking the queue out first means that a callback asking for the same name again starts a
        // new entry and does not change the list being walked.
        const QList<PendingAdd> waiting = m_pendingAdds.take(ap.ssid);
        if (id < 0) {
            for (const PendingAdd& next : waiting) {
                if (next.otherwise)
                    next.otherwise();
            }
            return;
        }
        AccessPoint added = accessPoint(ap.ssid);
        added.id = id;
        m_accessPoints.insert(added.ssid, added);
        AccessPoint configured = added;
        configured.configured = true;
        // Entered here without waiting for a new listing, so that disconnectFromAP() and
        // _knownId() already see the network.
        m_configured.append(configured);
        // The name is set before the callbacks run, so their key settings apply to a network that
        // has one.
        m_supplicant.setNetworkSSID(id, ap.ssid);
        m_supplicant.save();
        for (const PendingAdd& next : waiting)
            next.then(id);
    });
}

void WiFiManager::configureAP(AccessPoint& ap)
{
    // Chooses between three cases: WPA-PSK, WEP, and neither. An empty WPA key passes the check
    // below; a WEP key is checked even when empty.
    const bool psk = ap.keyManagement == QLatin1String("WPA-PSK");
    // A key the supplicant cannot take is refused before anything is sent.
    if (psk && !ap.key.isEmpty() && !WPASupplicant::passphraseError(ap.key).isEmpty()) {
        _reportRefusal(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "The network key is not valid")));
        return;
    }
    if (!psk && ap.wep && !WPASupplicant::wepKeyError(ap.key).isEmpty()) {
        _reportRefusal(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "The network key is not valid")));
        return;
    }
    // The answer may come after the caller's object has changed or gone, so the settings are
    // copied.
    const AccessPoint settings = ap;
    _withConfiguration(ap, [this, settings, psk](int id) {
        m_supplicant.setNetworkKeyMgmt(id, settings.keyManagement);
        if (psk) {
            m_supplicant.setNetworkPSK(id, settings.key, settings.ssid);
        } else if (settings.wep) {
            // The key goes into slot 0, and slot 0 is then named as the one to send with; the two
            // numbers must agree.
            m_supplicant.setWEPKey(id, 0, settings.key);
            m_supplicant.setWEPKeyTx(id, 0);
        }
        m_supplicant.setAutoScan(id, settings.scanSsid);
        // Once saved, the list shows the network as the supplicant has it.
        m_supplicant.request(QStringLiteral("SAVE_CONFIG"), [this](bool answered, const QString&) {
            if (answered)
                _refreshConfiguredNetworks();
        });
    });
}

void WiFiManager::forgetAP(AccessPoint& ap)
{
    const int id = _knownId(ap);
    if (id >= 0) {
        m_supplicant.deleteNetwork(id);
        // Going backwards, a removal does not shift the entries still to be looked at.
        for (int i = m_configured.size() - 1; i >= 0; --i) {
            if (m_configured.at(i).id == id)
                m_configured.removeAt(i);
        }
        // A listing already under way may still hold it: one more after the removal.
        if (m_supplicant.isConnected())
            _refreshConfiguredNetworks();
    }
    // The caller's object is reset as well, and the registry keeps the network without an id: it
    // stays known but is no longer stored, and a later join would add it anew.
    ap.configured = false;
    ap.id = -1;
    ap.wep = false;
    ap.keyManagement.clear();
    m_accessPoints.insert(ap.ssid, ap);
}

void WiFiManager::connectToAP(AccessPoint& ap)
{
    const AccessPoint target = ap;
    // The number is remembered to recognise a late answer. If it is 4 here and cancelConnect()
    // raises it to 5 while the network is being added, the callback sees the difference and does
    // not join.
    const int attempt = m_connectAttempt;
    _withConfiguration(ap, [this, target, attempt](int id) {
        // Cancelled, or the radio switched, while the network was being added.
        if (m_mode != WIFI_STATION || attempt != m_connectAttempt)
            return;
        AccessPoint joined = target;
        joined.id = id;
        // Listeners can get this signal twice for one join: here, and from eh_networkConnecting()
        // once the supplicant reports it.
        emit connectingToAP(joined);
        emit diagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Connecting to %1")).arg(joined.ssid));
        m_supplicant.selectNetwork(id);
        // The time covers the whole way to an address, not just the association:
        // eh_dhclient_stdout() stops the timer when a lease is reported.
        m_connectTimer.start(m_timing.connectTimeoutMs);
        QLOG(Log::System) << "Connecting to " << joined.ssid << " Allow up to 1 minute";
    });
}

void WiFiManager::testAP(AccessPoint& ap)
{
    // A test joins the network, waits for a lease and then disconnects again. eh_dhclient_stdout()
    // ends it on success, cancelConnect() on a time-out, a wrong key or a cancel.
    if (ap.ssid.isEmpty() && ap.id < 0)
        return;
    // A test is under way from here, also while the supplicant adds the network.
    m_testAP = ap;
    _withConfiguration(
        ap,
        [this](int id) {
            // The test may have been cancelled while the network was being added.
            if (!isTesting())
                return;
            // With the id filled in, connectToAP() goes ahead at once and does not ask for the
            // network to be added again.
            m_testAP.id = id;
            connectToAP(m_testAP);
        },
        [this] { m_testAP = AccessPoint(); });
}

void WiFiManager::_finishWiFiTest()
{
    QLOG(Log::System) << "Stopping timer";
    m_connectTimer.stop();
    // An empty entry is what marks that no test is running.
    m_testAP = AccessPoint();
}

void WiFiManager::connectToAnyAP()
{
    if (m_supplicant.isConnected()) {
        m_supplicant.networks([this](bool answered, const WPASupplicant::Networks& networks) {
            if (!answered)
                return;
            // One look at the association serves every network.
            m_supplicant.request(QStringLiteral("STATUS"), [this, networks](bool, const QString& status) {
                for (const auto& network : networks) {
                    QLOG(Log::System) << "Enable Network:" << network;
                    // A network that the status reply matches is disabled first and then enabled
                    // again like the others.
                    if (WPASupplicant::isStationModeReply(status, network.first))
                        m_supplicant.disableNetwork(network.first);
                    m_supplicant.enableNetwork(network.first);
                }
            });
        });
    } else {
        QLOG(Log::System) << "Warning Supplicant is NOT connected";
    }
    // Started without a supplicant too, so the caller still gets connectToAPTimeout() as an end to
    // the attempt.
    m_connectTimer.start(m_timing.connectTimeoutMs);
}

void WiFiManager::disconnectFromAP()
{
    // The networks the supplicant was last seen to hold: the disabling is
    // queued at once, so that a radio switched off right after still sends it.
    if (m_supplicant.isConnected()) {
        for (const AccessPoint& ap : qAsConst(m_configured))
            m_supplicant.disableNetwork(ap.id);
    }
    if (m_dhcpProcess->state() != QProcess::NotRunning) {
        _stopDhcpClient();
        // What the client had already written is thrown away, so that an old lease line is not
        // read later as a new one.
        m_dhcpProcess->readAll();
        // The killed client has no chance to take its address off the interface, so that is done
        // here. It must follow the kill.
        const QString flush = QStringLiteral("ip addr flush %1").arg(QString::fromLatin1(kInterface));
        ActiveObject::executeShellScript(flush, m_timing.shellCommandMs);
    }
    // Emitted even if nothing was connected.
    emit noLongerConnecting();
}

void WiFiManager::_stopDhcpClient()
{
    if (m_dhcpProcess->state() == QProcess::NotRunning)
        return;
    // Blocks for up to a second, until the client has really ended; the address flush in
    // disconnectFromAP() relies on that.
    m_dhcpProcess->kill();
    m_dhcpProcess->waitForFinished(kWiFiKillWaitMs);
}

void WiFiManager::cancelConnect()
{
    QLOG(Log::System) << "WiFiManager::cancelConnect";
    // Raised first, so that a join still waiting for its network is already out of date when the
    // steps below run.
    ++m_connectAttempt;
    emit diagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Connection cancelled")));
    // No late time-out for an attempt that is over.
    m_connectTimer.stop();
    disconnectFromAP();
    // Asked last, because the disconnect above is needed with or without a test.
    if (isTesting())
        _finishWiFiTest();
    _recordTelemetry(QStringLiteral("connection cancelled"));
}

IWiFiManager::AccessPoint WiFiManager::_accessPointFromBSSID(const QString& bssid) const
{
    // The registry is keyed by SSID, so a BSSID has to be searched for. If it is not found, as
    // after a reset of the list, the result is a default entry and the messages carry an empty
    // name.
    for (const AccessPoint& ap : m_accessPoints) {
        if (ap.bssid == bssid)
            return ap;
    }
    return AccessPoint();
}

// Nothing to do: the networks come one by one through networkDiscovered.
void WiFiManager::eh_wpa_scanResultsAvailable() {}

void WiFiManager::eh_wpa_apFound(QString bssid, int frequency, int strength, QStringList securityModes, QString ssid)
{
    // The scan's values are laid over the existing entry, so a stored network keeps its id and key
    // settings. Of several senders with one name, the last one reported is kept.
    AccessPoint ap = accessPoint(ssid);
    ap.bssid = bssid;
    ap.frequency = frequency;
    ap.signalLevel = strength;
    ap.securityModes = securityModes;
    ap.strength = strengthFromLevel(strength);
    m_accessPoints.insert(ap.ssid, ap);
    emit accessPointDiscovered(ap);
}

void WiFiManager::eh_wpa_scanComplete()
{
    emit scanningFinished();
}

void WiFiManager::eh_networkConnecting(QString bssid)
{
    const AccessPoint ap = _accessPointFromBSSID(bssid);
    emit diagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Connecting to %1")).arg(ap.ssid));
    emit connectingToAP(ap);
    _recordTelemetry(QStringLiteral("connecting to wifi network"), ap.ssid, true);
}

void WiFiManager::eh_networkConnected(QString bssid)
{
    const AccessPoint ap = _accessPointFromBSSID(bssid);
    emit diagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Connected to network %1")).arg(ap.ssid));
    emit connectedToAP(ap);
    // A client still running from an earlier association is left to carry on, so there is one at
    // most.
    if (m_dhcpProcess->state() == QProcess::NotRunning) {
        m_dhcpProcess->start(wifiBoardPath(kDhcpClient),
                             {QStringLiteral("-s"), wifiBoardPath(kDhcpClientScript),
                              QStringLiteral("-i") + QString::fromLatin1(kInterface)},
                             QIODevice::ReadWrite);
    }
    _recordTelemetry(QStringLiteral("connected to wifi network"), ap.ssid, true);
}

void WiFiManager::eh_networkDisconnected(QString bssid)
{
    // Only reports the loss: the DHCP client and the connect timer are left as they are.
    const AccessPoint ap = _accessPointFromBSSID(bssid);
    emit diagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Disconnected from network")));
    emit disconnectedFromAP(ap);
}

void WiFiManager::eh_wrongNetworkKey(QString ssid)
{
    QLOG(Log::System) << "WiFiManager::eh_wrongNetworkKey" << ssid;
    // Sent before the cancel, so that listeners know the reason when the cancel's own signals
    // arrive.
    emit invalidKey();
    cancelConnect();
}

QString WiFiManager::leasedAddress(const QString& line)
{
    static const QRegularExpression kWiFiAddressPattern(QStringLiteral("((?:[0-9]{1,3}\\.){3}[0-9]{1,3})"));
    // Takes the address from a line such as "lease of a.b.c.d obtained"; other lines give an empty
    // string. The pattern checks the form only, four groups of one to three digits, and not their
    // range.
    if (!line.contains(QLatin1String("lease of "), Qt::CaseInsensitive))
        return QString();
    return kWiFiAddressPattern.match(line).captured(1);
}

void WiFiManager::eh_dhclient_stdout()
{
    // Only whole lines are read; the start of a line stays buffered until the rest has come.
    while (m_dhcpProcess->canReadLine()) {
        QString line = QString::fromLocal8Bit(m_dhcpProcess->readLine());
        line.remove(QLatin1Char('\n'));
        QLOG(Log::System) << "eh_dhclient_stdout" << line;
        if (line.contains(QLatin1String("sending discover"), Qt::CaseInsensitive)) {
            emit diagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Awaiting IP address")));
            continue;
        }
        const QString address = leasedAddress(line);
        if (address.isEmpty())
            continue;
        emit diagnosticText(wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Assigned IP address:%1")).arg(address));
        // The line only says that a lease was granted. The client's script has yet to set the
        // address on the interface, where getIPAddress() reads it, so the signal is put off.
        QTimer::singleShot(m_timing.leaseSignalDelayMs, this, &WiFiManager::eh_delayEmitLeaseReceived);
        m_connectTimer.stop();
        if (isTesting()) {
            // For a test the lease is proof enough, so the connection is taken down again. When
            // the client is still running, this also empties the buffer that the loop reads from.
            // The leaseReceived() set up above still follows.
            disconnectFromAP();
            _finishWiFiTest();
        }
    }
}

void WiFiManager::eh_delayEmitLeaseReceived()
{
    // Gives a client that is still running up to dhcpClientWaitMs to end, then reads the address
    // whether it has ended or not; without one a null address is sent.
    if (m_dhcpProcess->state() != QProcess::NotRunning)
        m_dhcpProcess->waitForFinished(m_timing.dhcpClientWaitMs);
    QLOG(Log::System) << "emit leaseReceived";
    emit leaseReceived(getIPAddress());
}

void WiFiManager::eh_connectTimeout()
{
    QLOG(Log::System) << "WiFiManager::eh_connectTimeout" << " timed out";
    m_connectTimer.stop();
    cancelConnect();
    // Sent after the cancel has cleared everything up, so a listener may start a new attempt from
    // here.
    emit connectToAPTimeout();
}

// ---- a supplicant that stops

void WiFiManager::eh_supplicantLost(QString reason)
{
    // In the other modes the supplicant is not needed, so its loss means nothing.
    if (m_mode != WIFI_STATION)
        return;
    m_supplicantLostReason = reason;
    QLOG(Log::System | Log::Hw) << "WiFiManager::eh_supplicantLost -" << reason << "- waiting"
                                << m_timing.supplicantReturnMs << "ms for it to come back";
    // A second report does not restart the wait: the time counts from the first loss, while the
    // reason kept is the latest.
    if (!m_supplicantReturnTimer.isActive())
        m_supplicantReturnTimer.start();
}

void WiFiManager::eh_supplicantReattached()
{
    m_supplicantReturnTimer.stop();
    QLOG(Log::System | Log::Hw) << "WiFiManager::eh_supplicantReattached - the supplicant is back";
    // The stored networks are read again, since the list held here dates from before the loss.
    _refreshConfiguredNetworks();
}

void WiFiManager::eh_supplicantGone()
{
    // The mode may have been switched, or the supplicant may have come back, by the time the timer
    // fires.
    if (m_mode != WIFI_STATION || m_supplicant.isConnected())
        return;
    const QString text = wifiTr(QT_TRANSLATE_NOOP("Settings_Connections", "Wi-Fi station mode ended: the supplicant stopped (%1)")).arg(m_supplicantLostReason);
    QLOG(Log::System | Log::Hw) << "WiFiManager::eh_supplicantGone -" << text;
    setWiFiMode(WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("eh_supplicantGone"));
    // Sent after the switch, so that the reason follows the signals the switch itself emits.
    emit diagnosticText(text);
}
