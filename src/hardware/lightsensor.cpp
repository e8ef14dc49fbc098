/*
 * Samples two light channels on a timer and publishes raw and smoothed lux. The constructor opens
 * the bus, switches the chip on and sets its gain; a failure on the way leaves the bus closed, and
 * readings then do nothing even if the timer runs. Each tick of the timer reads both channels,
 * converts them with the factor of the gain setting, filters the result and emits it. The status
 * text is built from what the last reading left in the members.
 */
#include "hardware/lightsensor.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"

#include <QDebug>
#include <QTimerEvent>

#include <cstdio>

namespace {

struct LightSensorGain
{
    int gain;
    double factor;
};
// Indexed by the gain setting. Each factor is 1 / (1.025 x gain), so lux stays comparable between
// gains: the default setting 1 means gain 2 and a factor of 1 / 2.05.
constexpr LightSensorGain kLightSensorGains[] = {
    {1, 1 / 1.025}, {2, 1 / 2.05}, {64, 1 / 65.6}, {128, 1 / 131.2}};
// For a setting outside the table; the negative factor flips the sign of a lux value computed with
// it.
constexpr LightSensorGain kLightSensorUnknownGain = {-1, -1 / 1.025};

// Illuminance bands by the ratio infrared / visible: below the limit, lux is
// visible x a - infrared x b (before the factor).
struct LightSensorBand
{
    double ratioBelow;
    double visible;
    double infrared;
};
// Must stay in ascending order of ratioBelow, because computeLux takes the first band whose limit
// exceeds the ratio.
constexpr LightSensorBand kLightSensorBands[] = {
    {0.26, 1.29, 2.733}, {0.55, 0.795, 0.859}, {1.09, 0.51, 0.345}, {2.13, 0.276, 0.13}};

LightSensorGain lightSensorGain(int setting)
{
    if (setting < 0 || setting >= int(sizeof(kLightSensorGains) / sizeof(kLightSensorGains[0])))
        return kLightSensorUnknownGain;
    return kLightSensorGains[setting];
}

} // namespace

LightSensor::LightSensor(QObject* parent)
    : ActiveObject(parent)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
    const QString device = QString::fromLatin1(kBusDevice);
    QString error;
    if (!m_bus.open(device, &error)) {
        QLOG(Log::Error | Log::Hw) << "LightSensor::LightSensor failed to open the I2C bus:" << device;
        return;
    }
    if (!m_bus.selectSlave(kSlaveAddress)) {
        QLOG(Log::Error | Log::Hw) << "LightSensor::LightSensor failed to acquire bus access and/or talk to slave.";
        // An open bus stands for a complete setup: later transfers and readings test just isOpen,
        // so each failed step has to close it.
        m_bus.close();
        return;
    }
    if (i2c_lightsensor_write(kRegisterControl, kPowerAndMeasurementOn) < 0) {
        m_bus.close();
        QLOG(Log::Error | Log::Hw) << "LightSensor::LightSensor failed to set Measurement mode, closing connection.";
        return;
    }
    if (i2c_lightsensor_write(kRegisterGain, m_gainSetting) < 0) {
        m_bus.close();
        QLOG(Log::Error | Log::Hw) << "LightSensor::LightSensor failed to set gain, closing connection.";
        return;
    }
    // Reached only after the whole setup; otherwise the factor stays -1, which no reading uses
    // because the bus is closed.
    m_factor = factorForSetting(m_gainSetting);
}

LightSensor::~LightSensor()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    qDebug() << "LightSensor::~LightSensor";
    if (m_bus.isOpen()) {
        qDebug() << "LightSensor::~LightSensor closing fd";
        m_bus.close();
    }
    if (m_timerId > 0)
        killTimer(m_timerId);
}

void LightSensor::start()
{
    QLOG(Log::Debug | Log::Hw) << "LightSensor starting";
    // Power savings starts it again on every wake-up: one timer at a time.
    if (m_timerId > 0)
        killTimer(m_timerId);
    m_timerId = startTimer(kPeriodMs);
}

void LightSensor::stop()
{
    QLOG(Log::Debug | Log::Hw) << "LightSensor stopping";
    if (m_timerId > 0)
        killTimer(m_timerId);
    // Zero marks the timer as gone, so that a later start or the destructor does not kill an id
    // that is no longer this object's.
    m_timerId = 0;
}

int LightSensor::gainForSetting(int setting)
{
    return lightSensorGain(setting).gain;
}

double LightSensor::factorForSetting(int setting)
{
    return lightSensorGain(setting).factor;
}

int LightSensor::i2c_lightsensor_write(int reg, int value)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.writeByteData(reg, value);
    if (result < 0) {
        std::printf("LightSensor failed to write byte data=[0x%X] to Register=[%u], result=[%i]\n", unsigned(value),
                    unsigned(reg), result);
        std::fflush(stdout);
        QLOG(Log::Error | Log::Hw)
            << QStringLiteral("LightSensor failed to write byte data=[0x%1] to Register=[%2], result=[%3]")
                   .arg(uint(value), 0, 16)
                   .arg(reg)
                   .arg(result);
    }
    return result;
}

int LightSensor::i2c_lightsensor_read(int reg)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.readByteData(reg);
    if (result < 0) {
        std::printf("LightSensor failed to read byte from Register=[%u], result=[%i]\n", unsigned(reg), result);
        std::fflush(stdout);
        QLOG(Log::Error | Log::Hw)
            << QStringLiteral("LightSensor failed to read byte from Register=[%1], result=[%2]").arg(reg).arg(result);
    }
    return result;
}

// The two bytes of a count arrive in separate transfers, and the count can change in between.
// Going from 255 to 256, an old low byte with a new high byte would give 255 + 256 = 511; the
// second pass then reads 256, the two differ and another attempt follows. When no attempt agrees,
// the first pair of the tenth is returned.
int LightSensor::readChannel(int lowRegister)
{
    int first = 0;
    for (int attempt = 0; attempt < kMaxChannelAttempts; ++attempt) {
        const int low1 = i2c_lightsensor_read(lowRegister);
        const int high1 = i2c_lightsensor_read(lowRegister + 1);
        first = low1 + 256 * high1;
        const int low2 = i2c_lightsensor_read(lowRegister);
        // A failed repeat read ends the attempts, and the first pair of this attempt is returned
        // unconfirmed.
        if (low2 < 0)
            break;
        const int high2 = i2c_lightsensor_read(lowRegister + 1);
        if (high2 < 0)
            break;
        if (low2 + 256 * high2 == first)
            break;
    }
    return first;
}

// With 1000 visible, 200 infrared and a factor of 1 / 2.05 the ratio is 0.2, so the first band
// applies: (1290 - 546.6) / 2.05 = 362.6, returned as 362.
int LightSensor::computeLux(int visible, int infrared, double factor)
{
    // No ratio can be formed without visible light, so the first band is used directly; 0 visible
    // with some infrared gives a result of zero or below.
    if (visible <= 0) {
        const LightSensorBand& band = kLightSensorBands[0];
        return int((band.visible * visible - band.infrared * infrared) * factor);
    }
    const double ratio = double(infrared) / visible;
    for (const LightSensorBand& band : kLightSensorBands) {
        if (ratio < band.ratioBelow)
            return int((band.visible * visible - band.infrared * infrared) * factor);
    }
    // Infrared at 2.13 times the visible count or more lies beyond the last band and counts as
    // darkness.
    return 0;
}

// Weights the new value by 1/n against the mean of the n stored ones. With four stored values of
// 100, a raw 200 gives (3 x 100 + 200) / 4 = 125. The first two readings pass unchanged, as fewer
// than two values are stored then.
int LightSensor::_iirFilter(int rawLux)
{
    int smoothed = rawLux;
    const int n = m_history.size();
    if (n >= 2) {
        double sum = 0;
        for (int value : qAsConst(m_history))
            sum += value;
        const double mean = sum / n;
        smoothed = int(((n - 1) * mean + rawLux) / n);
    }
    // The smoothed value is stored, not the raw one, so a jump keeps a fading influence even after
    // its own entry has left the history.
    m_history.append(smoothed);
    while (m_history.size() > kHistoryLength)
        m_history.removeFirst();
    return smoothed;
}

void LightSensor::takeReading()
{
    if (!m_bus.isOpen())
        return;
    m_visible = readChannel(kRegisterVisibleLow);
    m_infrared = readChannel(kRegisterInfraredLow);
    m_rawLux = computeLux(m_visible, m_infrared, m_factor);
    const int smoothed = _iirFilter(m_rawLux);
    emit lightLevelChanged(m_rawLux, smoothed);
}

void LightSensor::timerEvent(QTimerEvent* event)
{
    // Timers other than the reading timer belong to the base class.
    if (event->timerId() != m_timerId) {
        ActiveObject::timerEvent(event);
        return;
    }
    takeReading();
}

QString LightSensor::getLightLevel() const
{
    const QString ratio =
        m_visible > 0 ? QString::number(double(m_infrared) / m_visible, 'f', 2) : QStringLiteral("0.00");
    return QStringLiteral("V=%1,IR=%2,RawLux=%3,F.Lux=%4,Gain=%5,IR/V=%6")
        .arg(m_visible)
        .arg(m_infrared)
        .arg(m_rawLux)
        .arg(m_history.isEmpty() ? -1 : m_history.last())
        .arg(gainForSetting(m_gainSetting))
        .arg(ratio);
}
