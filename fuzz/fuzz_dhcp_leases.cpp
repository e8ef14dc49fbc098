// libFuzzer target: the DHCP lease lines the Wi-Fi manager reads: the lease
// listing of the access point's server (each client's MAC and IPv4 address,
// host name and the maker named by the MAC prefix) and the station's DHCP
// client output ("lease of" lines and their address).

#include "fuzzfixture.h"
#include "hardware/wifimanager.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {
WiFiManager* g_fuzzDhcpManager = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    g_fuzzDhcpManager = new WiFiManager();
    // The makers' table is read once, at the first lookup: a second or more
    // under the sanitizers, which an input must not be charged with.
    g_fuzzDhcpManager->loadMacAddressMap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), int(size));
    (void)g_fuzzDhcpManager->clientsFromLeases(text);
    for (const QString& line : text.split(QLatin1Char('\n')))
        (void)WiFiManager::leasedAddress(line);
    return 0;
}
