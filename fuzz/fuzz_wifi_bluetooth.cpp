// libFuzzer target: what the Wi-Fi supplicant and the Bluetooth tools print.
// The first byte chooses the reader:
// - even: datagrams from the supplicant's control socket (each one a length
//   byte and that many bytes), read by the real control-socket client, which
//   has queued the commands whose replies it reads (ATTACH, LIST_NETWORKS,
//   STATUS, GET_NETWORK ...); a datagram that starts with "<" is an event
//   message ("<3>CTRL-EVENT-SCAN-RESULTS " asks for SCAN_RESULTS, whose
//   reply the next datagram is);
// - odd: "hcitool scan", "hcitool con" and "rfcomm show all" output through
//   the discovery agent's, the automatic connection's and the serial link's
//   readers.

#include "hardware/bluetoothautoconnect.h"
#include "hardware/bluetoothdiscoveryagent.h"
#include "mvp/wifilink/iwpactrl.h"
#include "mvp/wifilink/wpactrl.h"
#include "mvp/wifilink/wpasupplicant.h"
#include "serialport/bluetoothport.h"
#include "fuzzfixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQueue>

#include <cstddef>
#include <cstdint>

#include <unistd.h>

namespace {
BluetoothDiscoveryAgent* g_fuzzWifiAgent = nullptr;
int g_fuzzWifiPipe[2] = {-1, -1};

// The supplicant's side of the control socket: hands over the fuzz input's
// datagrams, one per read, and takes every command.
class FuzzWpaChannel : public IWPACtrl
{
public:
    explicit FuzzWpaChannel(QQueue<QByteArray> datagrams)
        : m_datagrams(std::move(datagrams))
    {
    }
    wpa_ctrl* open(const QString&) override { return reinterpret_cast<wpa_ctrl*>(this); }
    void close(wpa_ctrl*) override {}
    int request(wpa_ctrl*, const QString&, QString* reply, MessageCallback) override
    {
        if (m_datagrams.isEmpty())
            return -1;
        const QByteArray datagram = m_datagrams.dequeue();
        *reply = WPACtrl::decode(datagram.constData(), datagram.size());
        return 0;
    }
    int send(wpa_ctrl*, const QString&) override { return 0; }
    int readDatagram(wpa_ctrl*, QByteArray* datagram) override
    {
        if (m_datagrams.isEmpty())
            return -1;
        *datagram = m_datagrams.dequeue();
        return datagram->size();
    }
    int attach(wpa_ctrl*) override { return 0; }
    int detach(wpa_ctrl*) override { return 0; }
    int receive(wpa_ctrl* ctrl, QString* message) override
    {
        QByteArray datagram;
        if (readDatagram(ctrl, &datagram) < 0)
            return -1;
        *message = WPACtrl::decode(datagram.constData(), datagram.size());
        return 0;
    }
    int pending(wpa_ctrl*) override { return m_datagrams.isEmpty() ? 0 : 1; }
    // A descriptor that never becomes readable: the test reads by hand.
    int getFd(wpa_ctrl*) override { return g_fuzzWifiPipe[0]; }

private:
    QQueue<QByteArray> m_datagrams;
};

void fuzzWifiSupplicant(const QByteArray& stream)
{
    QQueue<QByteArray> datagrams;
    for (int at = 0; at < stream.size();) {
        const int length = quint8(stream.at(at));
        datagrams.enqueue(stream.mid(at + 1, length));
        at += 1 + length;
    }
    {
        WPASupplicant supplicant(new FuzzWpaChannel(datagrams), 1000);
        if (!supplicant.connect())
            return;
        supplicant.networks([](bool, const WPASupplicant::Networks&) {});
        supplicant.isStationMode(0, [](bool) {});
        supplicant.networkSSID(0, [](const QString&) {});
        supplicant.networkKeyMgmt(0, [](const QString&) {});
        supplicant.hasNetworkPSK(0, [](bool) {});
        supplicant.addNetwork([](int) {});
        for (int i = 0; i <= datagrams.size() && supplicant.isConnected(); ++i)
            QMetaObject::invokeMethod(&supplicant, "eh_readable", Qt::DirectConnection);
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QByteArray& datagram : qAsConst(datagrams))
        (void)WPACtrl::unescape(WPACtrl::decode(datagram.constData(), datagram.size()));
}

void fuzzBluetoothToolOutput(const QByteArray& stream)
{
    const QStringList lines = QString::fromLocal8Bit(stream).split(QLatin1Char('\n'));
    IBluetoothManager::Device device;
    device.macAddress = QStringLiteral("00:11:22:33:44:55");
    for (const QString& line : lines) {
        IBluetoothManager::Device scanned;
        (void)g_fuzzWifiAgent->_parseScanLine(&scanned, line);
        (void)g_fuzzWifiAgent->_parseRfCommShowAllLine(&device, line);
        (void)g_fuzzWifiAgent->_parseRfCommShowAllLine(&device, QStringLiteral("rfcomm0"), line);
        QStringList words;
        QString address;
        QString state;
        (void)BluetoothAutoConnect::readBindingLine(line, &words, &address, &state);
    }
    // The serial link's readers take the whole listing.
    const QString text = QString::fromLocal8Bit(stream);
    (void)BluetoothPort::rfcommLinkState(text, QStringLiteral("rfcomm0"));
    (void)BluetoothPort::listsConnection(text);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    if (::pipe(g_fuzzWifiPipe) != 0)
        qFatal("fuzz_wifi_bluetooth: no pipe");
    g_fuzzWifiAgent = new BluetoothDiscoveryAgent(QCoreApplication::instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if (data[0] % 2 == 0)
        fuzzWifiSupplicant(stream);
    else
        fuzzBluetoothToolOutput(stream);
    return 0;
}
