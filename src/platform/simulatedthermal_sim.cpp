/*
 * Carries one temperature from the state file into the two files that the sensor and the
 * thermistor are read from. update() does nothing unless the root is a simulated one and the state
 * file's first line is a number; otherwise both files keep their last text.
 */
#include "platform/simulatedthermal.h"

#include "hardware/temperaturesensor.h"
#include "hardware/thermistor.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/simulatediiochannels_sim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// Replaces a file only when its text changes, so that a reader never sees a
// half-written file and an unchanged temperature costs no write.
void simThermalWrite(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == text)
        return;
    file.close();
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SafeFileWriter::write(path, text, &error))
        QLOG(Log::Error | Log::Hw) << "SimulatedThermal::update - cannot write" << path << error;
}

} // namespace

int SimulatedThermal::thermistorCountForCelsius(double celsius)
{
    // The table's last entry is left out: ten entries would give eight steps, from entry 0 to
    // entry 8.
    const int steps = int(sizeof(Thermistor::kAdcTable) / sizeof(Thermistor::kAdcTable[0])) - 2;
    const double highest = Thermistor::kLowestDegrees + steps * Thermistor::kDegreesPerStep;
    const double t = qBound(double(Thermistor::kLowestDegrees), celsius, highest);
    // At the highest temperature the division gives steps itself; the limit keeps it in the last
    // segment, with a fraction of 1.
    const int segment = qMin(steps - 1, int((t - Thermistor::kLowestDegrees) / Thermistor::kDegreesPerStep));
    const double fraction = (t - Thermistor::kLowestDegrees - segment * Thermistor::kDegreesPerStep)
                            / Thermistor::kDegreesPerStep;
    const int adc1 = Thermistor::kAdcTable[segment];
    const int adc2 = Thermistor::kAdcTable[segment + 1];
    // Linear between two entries: 800 and 760 with a fraction of 0.25 give 790.
    return int(std::lround(adc1 - fraction * (adc1 - adc2)));
}

void SimulatedThermal::update()
{
    if (!BoardPaths::isSimulatedRoot())
        return;
    QFile state(BoardPaths::path(QString::fromLatin1(kTemperatureFile)));
    if (!state.open(QIODevice::ReadOnly))
        return;
    bool ok = false;
    const double celsius = QString::fromLatin1(state.readLine()).trimmed().toDouble(&ok);
    if (!ok)
        return;
    // The state file's 25.5 becomes 25500 here.
    simThermalWrite(BoardPaths::path(QString::fromLatin1(TemperatureSensor::kHwmonFile)),
                    QByteArray::number(qRound64(celsius * 1000)) + '\n');
    simThermalWrite(SimulatedIioChannels::channelFile(Thermistor::kAdcChannel),
                    QByteArray::number(thermistorCountForCelsius(celsius)) + '\n');
}
