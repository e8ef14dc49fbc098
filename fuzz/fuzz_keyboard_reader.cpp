// libFuzzer target: the key stream of a keyboard-type USB reader. The input's
// bytes are input event records as the reader's event device gives them
// (made up to whole records with zero bytes, which read as sync records); the
// reader's own read path turns them into characters, and these go on to the
// first stage of a port's input chain, the EID scanner, as on the unit.

#include "hardware/hidinput.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "serialport/electronicidscanner.h"
#include "fuzzfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
HidInput* g_fuzzKeysReader = nullptr;
ElectronicIDScanner* g_fuzzKeysScanner = nullptr;
int g_fuzzKeysWriter = -1;
constexpr int kFuzzKeysOpenWaitMs = 10 * HidInput::kPollPeriodMs;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    // The reader registers under its name, as every active object does.
    createT<INamingService>(QCoreApplication::instance());
    // The reader's event device: a pipe whose writing end the target holds.
    const QString device = BoardPaths::path(HidInput::kHidDeviceFileNameOnAM335x);
    QDir().mkpath(QFileInfo(device).absolutePath());
    if (::mkfifo(QFile::encodeName(device).constData(), 0600) != 0)
        qFatal("fuzz_keyboard_reader: no event device");
    g_fuzzKeysWriter = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (g_fuzzKeysWriter < 0)
        qFatal("fuzz_keyboard_reader: event device not opened");
    ::fcntl(g_fuzzKeysWriter, F_SETPIPE_SZ, 1024 * 1024);
    g_fuzzKeysReader = new HidInput(nullptr);
    g_fuzzKeysScanner = new ElectronicIDScanner(nullptr);
    QObject::connect(g_fuzzKeysReader, &HidInput::readyForward, g_fuzzKeysScanner,
                     &ElectronicIDScanner::eh_DataAvailable);
    g_fuzzKeysReader->start();
    QElapsedTimer waited;
    waited.start();
    while (!g_fuzzKeysReader->isDeviceOpen() && waited.elapsed() < kFuzzKeysOpenWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!g_fuzzKeysReader->isDeviceOpen())
        qFatal("fuzz_keyboard_reader: the reader did not open its device");
    // Reads come from the target from here on.
    g_fuzzKeysReader->stop();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kRecord = sizeof(input_event);
    QByteArray records(reinterpret_cast<const char*>(data), int(size));
    records.append(QByteArray(int((kRecord - size % kRecord) % kRecord), '\0'));
    for (int at = 0; at < records.size();) {
        const ssize_t written = ::write(g_fuzzKeysWriter, records.constData() + at, size_t(records.size() - at));
        if (written <= 0)
            break;
        at += int(written);
        while (g_fuzzKeysReader->isDeviceOpen()) {
            int waiting = 0;
            if (::ioctl(g_fuzzKeysWriter, FIONREAD, &waiting) != 0 || waiting < int(kRecord))
                break;
            g_fuzzKeysReader->eh_readKeycode();
        }
    }
    return 0;
}
