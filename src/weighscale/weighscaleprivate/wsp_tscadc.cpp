#include "weighscale/weighscaleprivate/wsp_tscadc.h"

#include "platform/boardpaths.h"

#include <QDebug>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace WeighScalePortPrivate {

namespace {
constexpr int kAttempts = 3;
constexpr unsigned long kSettleMilliSeconds = 1;
constexpr qint64 kMaxTextBytes = 15;
} // namespace

QString TscAdc::channelFilename(int channel)
{
    return QStringLiteral("/sys/bus/iio/devices/iio:device0/in_voltage%1_raw").arg(channel);
}

int TscAdc::openChannel(int channel)
{
    if (channel < 0 || channel >= kNumberOfChannels) {
        qDebug() << "TscAdc::readAdc channel out of range " << channel;
        return -1;
    }
    // Plain POSIX calls: the cell identification reads nine of these a second
    // on the GUI thread.
    const QByteArray path = QFile::encodeName(BoardPaths::path(channelFilename(channel)));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        qDebug() << "TscAdc::readAdc failed to open " << path;
    return fd;
}

int TscAdc::readOpenChannel(int fd)
{
    // From the start of the file each time: the driver converts anew on every
    // read from offset 0.
    char text[kMaxTextBytes + 1] = {};
    const ssize_t got = ::pread(fd, text, kMaxTextBytes, 0);
    // A failed or empty read is no reading (a zero there would look like one).
    if (got <= 0)
        return kReadFailed;
    text[got] = '\0';
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text)
        return kReadFailed;
    if (value > kMaxReading || value < -1)
        return kOutOfRange;
    return int(value);
}

int TscAdc::readOnce(int channel)
{
    const int fd = openChannel(channel);
    if (fd < 0)
        return kReadFailed;
    const int result = readOpenChannel(fd);
    ::close(fd);
    return result;
}

int TscAdc::readAdc(int channel)
{
    int result = kReadFailed;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QThread::msleep(kSettleMilliSeconds);
        result = readOnce(channel);
        if (result >= 0)
            return result;
        QThread::msleep(static_cast<unsigned long>(attempt));
    }
    return result;
}

int TscAdc::readMedianAdc(int channel)
{
    const int a = readAdc(channel);
    const int b = readAdc(channel);
    const int c = readAdc(channel);
    return a + b + c - std::min({a, b, c}) - std::max({a, b, c});
}

} // namespace WeighScalePortPrivate
