#include "weighscale/weighscaleprivate/wsp_tscadc.h"

#include "platform/boardpaths.h"

#include <QDebug>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdlib>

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

int TscAdc::readOnce(int channel)
{
    if (channel < 0 || channel >= kNumberOfChannels) {
        qDebug() << "TscAdc::readAdc channel out of range " << channel;
        return kReadFailed;
    }
    const QString path = BoardPaths::path(channelFilename(channel));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "TscAdc::readAdc failed to open " << path;
        return kReadFailed;
    }
    const QByteArray text = file.read(kMaxTextBytes);
    file.close();
    // A failed or empty read is no reading (a zero there would look like one).
    const QByteArray number = text.trimmed();
    if (number.isEmpty())
        return kReadFailed;
    char* end = nullptr;
    const long value = std::strtol(number.constData(), &end, 10);
    if (end == number.constData())
        return kReadFailed;
    if (value > kMaxReading || value < -1)
        return kOutOfRange;
    return int(value);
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
