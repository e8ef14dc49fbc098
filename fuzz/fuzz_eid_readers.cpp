// libFuzzer target: the byte stream of an EID reader or another reader on a
// serial port, in the pieces a port hands over (see fuzzchunks.h), through
// both stages of the port's input chain: the EID scanner (lines, an EID at
// a line's end) and the second stage the port's device type gets from the
// scanner factory: the TSL UHF reply scanner or the field scanner with a
// device type's pattern. Bits of the first byte choose the second stage and
// whether the first stage passes every line on.

#include "fuzzchunks.h"
#include "serialport/electronicidscanner.h"
#include "serialport/iserialportscanner.h"
#include "serialport/serialportmanager.h"
#include "serialport/serialportscannerfactory.h"
#include "fuzzfixture.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The patterns of the reader types that a port can be set to.
    static const QStringList kPatterns {QStringLiteral("^.*$"), QStringLiteral("(.{1})$"), QStringLiteral("\\d+"),
                                        QStringLiteral("(\\d{3})\\s?(\\d{12})")};
    const bool uhf = (data[0] >> 6) & 1;
    const bool bypass = (data[0] >> 7) & 1;
    const QString pattern = kPatterns.at((data[0] >> 4) % 4);
    ElectronicIDScanner first(nullptr);
    first.setBypassScanner(bypass);
    ISerialPortScanner* second = SerialPortScannerFactory::createSerialPortScanner(
        QStringLiteral("vid"), pattern, uhf ? SerialPortManager::kTslUhfDeviceID : SerialPortManager::kGenericDeviceID);
    first.setNextScanner(second);
    for (const QByteArray& chunk : FuzzChunks::split(data, size))
        first.eh_DataAvailable(chunk);
    return 0;
}
