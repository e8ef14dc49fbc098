/*
 * Keeps the simulated ADC readings as decimal text files. ensureFiles() fills in the missing ones
 * through setReading(), which replaces a reading whether or not its file exists.
 */
#include "platform/simulatediiochannels_sim.h"

#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SimulatedIioChannels::channelFile(int channel)
{
    return BoardPaths::path(QStringLiteral("/sys/bus/iio/devices/iio:device0/in_voltage%1_raw").arg(channel));
}

bool SimulatedIioChannels::setReading(int channel, int reading)
{
    const QString file = channelFile(channel);
    QString error;
    // The directory must exist before the write; if making it fails, the write is skipped and the
    // logged error text is empty.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())
        || !SafeFileWriter::write(file, QByteArray::number(reading) + '\n', &error)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedIioChannels::setReading - cannot write" << file << error;
        return false;
    }
    return true;
}

bool SimulatedIioChannels::ensureFiles()
{
    const struct {
        int channel;
        int reading;
    } channels[] = {{kReferenceChannel, kReferenceReading}, {kUnitsChannel, kUnitsReading}, {kTensChannel, kTensReading},
                    {kThermistorChannel, kThermistorReading}, {kRevisionChannel, kRevisionReading}};
    bool ok = true;
    for (const auto& entry : channels) {
        // Existing files keep their readings. setReading() stands before "&& ok" so that one
        // failure does not stop the remaining channels from being written.
        if (!QFile::exists(channelFile(entry.channel)))
            ok = setReading(entry.channel, entry.reading) && ok;
    }
    return ok;
}
