// libFuzzer target: what a phone writes to the unit's BLE UART, through the
// peripheral's receive characteristic (WriteValue with its options), the
// BLE manager's held-back bytes and the BLE command engine with the
// program's whole command table, on the program's start-up objects and with
// the web API (which the stateful commands ask) on a loopback port. Each
// write is one piece of the input (see fuzzchunks.h); the first byte's top
// bits also subscribe the phone to the replies and read the transmit value
// back at an offset, as a phone does.

#include "fuzzchunks.h"
#include "fuzzwebapi.h"
#include "hardware/blemanager.h"
#include "hardware/dbus/implementations/gattcharacteristic.h"
#include "hardware/dbus/implementations/gattservice.h"
#include "scpapp/nonstatefulscphandler.h"
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"

#include <QDBusObjectPath>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

namespace {
// Kept for the whole run, as the manager keeps it while BlueZ is there.
GattService* g_fuzzBleService = nullptr;
GattCharacteristic* g_fuzzBleRx = nullptr;
GattCharacteristic* g_fuzzBleTx = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QObject* program = FuzzFixture::program(argc, argv, "fuzz_ble_writes");
    ADSWebServer* server = FuzzWebApi::server(program, "fuzz_ble_writes");
    StatefulSCPHandler::instance()->requester()->setPort(server->serverPort());
    NonStatefulSCPHandler::instance()->requester()->setPort(server->serverPort());
    // The service as the manager makes it once BlueZ is there; here without
    // a bus, called as BlueZ calls it.
    g_fuzzBleService = Singleton<QuorvelApp>::instance().bleManager()->createNusService();
    for (GattCharacteristic* characteristic : g_fuzzBleService->characteristicObjects()) {
        if (characteristic->uuid() == BleManager::kNusServiceRxCharUUID)
            g_fuzzBleRx = characteristic;
        else if (characteristic->uuid() == BleManager::kNusServiceTxCharUUID)
            g_fuzzBleTx = characteristic;
    }
    if (!g_fuzzBleRx || !g_fuzzBleTx)
        qFatal("fuzz_ble_writes: no UART characteristics");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool subscribed = data[0] & 0x80;
    if (subscribed)
        g_fuzzBleTx->StartNotify();
    QVariantMap options;
    options.insert(QStringLiteral("device"),
                   QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/bluez/hci0/dev_4C_57_CA_10_20_30"))));
    for (const QByteArray& chunk : FuzzChunks::split(data, size))
        g_fuzzBleRx->WriteValue(chunk, options);
    if (data[0] & 0x40) {
        QVariantMap read;
        read.insert(QStringLiteral("offset"), int(size) - int(data[0] & 0x3f));
        (void)g_fuzzBleTx->ReadValue(read);
    }
    if (subscribed)
        g_fuzzBleTx->StopNotify();
    // What the commands left for the event loop (deferred replies, saves).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
