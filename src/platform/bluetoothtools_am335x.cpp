#include "platform/bluetoothtools.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QDBusConnection>

#include <cerrno>
#include <cstdint>
#include <vector>

#include <sys/ioctl.h>
#include <sys/klog.h>
#include <sys/socket.h>
#include <unistd.h>

// BlueZ provides the tools and the device files on the unit.

namespace {
// The kernel's RFCOMM control interface, as the "rfcomm" tool uses it.
constexpr int kAddressFamilyBluetooth = 31;
constexpr int kProtocolRfcomm = 3;
constexpr int kMaxRfcommDevices = 256;
constexpr unsigned long kRfcommGetDeviceList = _IOR('R', 211, int);
constexpr uint32_t kFlagReuseDlc = 1u << 0;
constexpr uint32_t kFlagReleaseOnHangup = 1u << 1;
constexpr uint32_t kFlagTtyAttached = 1u << 3;

struct __attribute__((packed)) BluetoothAddress
{
    uint8_t bytes[6];
};

struct RfcommDeviceInfo
{
    int16_t id;
    uint32_t flags;
    uint16_t state;
    BluetoothAddress source;
    BluetoothAddress destination;
    uint8_t channel;
};

struct RfcommDeviceListHeader
{
    uint16_t count;
};

// The state names the tool prints, by the kernel's connection state.
const char* const kRfcommStateNames[] = {"unknown",    "connected",  "clean",  "bound",         "listening",
                                         "connecting", "connecting", "config", "disconnecting", "closed"};

QString addressText(const BluetoothAddress& address)
{
    QString text;
    for (int i = 5; i >= 0; --i) {
        text += QStringLiteral("%1").arg(address.bytes[i], 2, 16, QLatin1Char('0')).toUpper();
        if (i > 0)
            text += QLatin1Char(':');
    }
    return text;
}

bool isAnyAddress(const BluetoothAddress& address)
{
    for (uint8_t byte : address.bytes) {
        if (byte != 0)
            return false;
    }
    return true;
}

// One line as "rfcomm show" prints it.
QString statusLine(const RfcommDeviceInfo& info)
{
    const QString address = isAnyAddress(info.source)
        ? addressText(info.destination)
        : addressText(info.source) + QStringLiteral(" -> ") + addressText(info.destination);
    const size_t stateCount = sizeof kRfcommStateNames / sizeof kRfcommStateNames[0];
    const char* state = info.state < stateCount ? kRfcommStateNames[info.state] : kRfcommStateNames[0];
    QString flags;
    if (info.flags != 0) {
        flags = QStringLiteral("[");
        if (info.flags & kFlagReuseDlc)
            flags += QStringLiteral("reuse-dlc ");
        if (info.flags & kFlagReleaseOnHangup)
            flags += QStringLiteral("release-on-hup ");
        if (info.flags & kFlagTtyAttached)
            flags += QStringLiteral("tty-attached");
        flags += QLatin1Char(']');
    }
    return QStringLiteral("rfcomm%1: %2 channel %3 %4 %5\n")
        .arg(info.id)
        .arg(address)
        .arg(info.channel)
        .arg(QLatin1String(state), flags);
}
} // namespace

QByteArray BluetoothTools::kernelLog(bool* ok)
{
    // The "dmesg" tool's calls: the buffer's size, then all of it.
    constexpr int kSyslogActionReadAll = 3;
    constexpr int kSyslogActionSizeBuffer = 10;
    const int size = ::klogctl(kSyslogActionSizeBuffer, nullptr, 0);
    QByteArray text(qMax(size, 0), '\0');
    const int read = size > 0 ? ::klogctl(kSyslogActionReadAll, text.data(), size) : -1;
    if (ok)
        *ok = read >= 0;
    if (read < 0) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::kernelLog - the kernel's messages cannot be read, errno" << errno;
        return QByteArray();
    }
    text.truncate(read);
    return text;
}

QString BluetoothTools::rfcommStatus(bool* ok)
{
    static bool failureLogged = false;
    if (ok)
        *ok = false;
    const int control = ::socket(kAddressFamilyBluetooth, SOCK_RAW | SOCK_CLOEXEC, kProtocolRfcomm);
    if (control < 0) {
        if (!failureLogged)
            QLOG(Log::Error | Log::Bt) << "BluetoothTools::rfcommStatus - no RFCOMM control socket, errno" << errno;
        failureLogged = true;
        return QString();
    }
    // The header is followed by the entries, aligned as the kernel lays them out.
    constexpr size_t kEntriesOffset = alignof(RfcommDeviceInfo) > sizeof(RfcommDeviceListHeader)
        ? alignof(RfcommDeviceInfo)
        : sizeof(RfcommDeviceListHeader);
    std::vector<uint8_t> buffer(kEntriesOffset + kMaxRfcommDevices * sizeof(RfcommDeviceInfo));
    auto* header = reinterpret_cast<RfcommDeviceListHeader*>(buffer.data());
    header->count = kMaxRfcommDevices;
    const int result = ::ioctl(control, kRfcommGetDeviceList, buffer.data());
    const int error = errno;
    ::close(control);
    if (result < 0) {
        if (!failureLogged)
            QLOG(Log::Error | Log::Bt) << "BluetoothTools::rfcommStatus - cannot read the RFCOMM device list, errno"
                                       << error;
        failureLogged = true;
        return QString();
    }
    failureLogged = false;
    if (ok)
        *ok = true;
    const auto* entries = reinterpret_cast<const RfcommDeviceInfo*>(buffer.data() + kEntriesOffset);
    QString text;
    for (int i = 0; i < header->count && i < kMaxRfcommDevices; ++i)
        text += statusLine(entries[i]);
    return text;
}

bool BluetoothTools::prepare(QObject*)
{
    return true;
}

void BluetoothTools::startServices()
{
}

bool BluetoothTools::installTools()
{
    return true;
}

QString BluetoothTools::bindingFile(const QString&)
{
    return QString();
}

QDBusConnection BluetoothTools::systemBus()
{
    // A connection of our own: the shared system-bus connection cannot be
    // made again once the bus has dropped it.
    const QString name = QStringLiteral("quorvel-system-bus");
    QDBusConnection existing(name);
    if (existing.isConnected())
        return existing;
    QDBusConnection::disconnectFromBus(name);
    return QDBusConnection::connectToBus(QDBusConnection::SystemBus, name);
}

QString BluetoothTools::simulatedBusAddress()
{
    return QString();
}

QString BluetoothTools::systemBusSocketPath()
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    const QString prefix = QStringLiteral("unix:path=");
    if (address.startsWith(prefix))
        return address.mid(prefix.size()).section(QLatin1Char(','), 0, 0);
    return BoardPaths::path(QStringLiteral("/var/run/dbus/system_bus_socket"));
}

bool BluetoothTools::addRfcommLine(SimulatedSerialPorts*, const QString&)
{
    return true;
}
