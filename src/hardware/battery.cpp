#include "hardware/battery.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <cstdio>

namespace {

constexpr int kBatteryStateShift = 5;
constexpr int kBatteryStateMask = 0x07;
constexpr int kBatteryExternalPowerBit = 0x80;

// Battery temperature in degrees Celsius for each NTC code 0 to 127.
constexpr double kBatteryNtcTemperatures[Battery::kNtcCodes] = {
    86.1,  83.9,  81.9,  79.9,  78.1,  76.4,  74.7,  73.2,  71.6,  70.2,  68.8,  67.4,  66.1,  64.8,  63.6,  62.4,
    61.2,  60.1,  59.0,  58.0,  56.9,  55.9,  54.9,  53.9,  53.0,  52.0,  51.1,  50.2,  49.4,  48.5,  47.7,  46.8,
    46.0,  45.2,  44.4,  43.6,  42.9,  42.1,  41.4,  40.6,  39.9,  39.2,  38.5,  37.8,  37.1,  36.4,  35.7,  35.0,
    34.3,  33.7,  33.0,  32.4,  31.7,  31.1,  30.4,  29.8,  29.2,  28.6,  27.9,  27.3,  26.7,  26.1,  25.5,  24.9,
    24.3,  23.7,  23.1,  22.5,  21.9,  21.3,  20.7,  20.1,  19.5,  18.9,  18.3,  17.7,  17.1,  16.6,  16.0,  15.4,
    14.8,  14.2,  13.6,  13.0,  12.4,  11.8,  11.2,  10.6,  10.0,  9.45,  8.84,  8.23,  7.62,  7.0,   6.38,  5.75,
    5.12,  4.48,  3.84,  3.2,   2.55,  1.89,  1.22,  0.55,  -0.1,  -0.8,  -1.5,  -2.2,  -2.9,  -3.6,  -4.3,  -5.1,
    -5.8,  -6.6,  -7.4,  -8.2,  -9.0,  -9.9,  -10.7, -11.6, -12.5, -13.5, -14.4, -15.4, -16.4, -17.5, -18.6, -19.7,
};

} // namespace

Battery::BoardTemperatureSource Battery::s_boardTemperatureSource = nullptr;

Battery::Battery(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("Battery"));

    const QString device = QString::fromLatin1(kBusDevice);
    QString error;
    if (!m_bus.open(device, &error)) {
        QLOG(Log::Debug | Log::Hw) << "Battery::Battery() failed to open the I2C bus:" << device << error;
        return;
    }
    if (!m_bus.selectSlave(kSlaveAddress)) {
        QLOG(Log::Debug | Log::Hw) << "Battery::Battery() failed to acquire bus access and/or talk to slave.";
        m_bus.close();
        return;
    }
    if (i2c_battery_write(kRegisterChargeControl, kChargeControlNormal) < 0
        || i2c_battery_write(kRegisterControl, kControlAtStart) < 0) {
        m_bus.close();
        QLOG(Log::Debug | Log::Hw) << "Battery::Battery failed to communicate with the LTC4156, closing ...";
    }
}

Battery::~Battery()
{
    INamingService::instance()->unbind(this);
    if (m_timerId > 0)
        killTimer(m_timerId);
}

void Battery::setBoardTemperatureSource(BoardTemperatureSource source)
{
    s_boardTemperatureSource = source;
}

bool Battery::charging() const
{
    return m_chargingStatus == LowBatteryVoltage || m_chargingStatus == ConstantCurrent
           || m_chargingStatus == ConstantVoltage;
}

QString Battery::chargingStatusEnumToStringr(Battery::ChargingStatus status)
{
    switch (status) {
    case NotCharging:
        return QCoreApplication::translate("Settings_Service", "Not Charging", "Label");
    case LowBatteryVoltage:
        return QCoreApplication::translate("Settings_Service", "Low Battery Voltage", "Label");
    case ConstantCurrent:
        return QCoreApplication::translate("Settings_Service", "Constant Current", "Label");
    case ConstantVoltage:
        return QCoreApplication::translate("Settings_Service", "Constant Voltage", "Label");
    case FullyCharged:
        return QCoreApplication::translate("Settings_Service", "Fully Charged", "Label");
    case NtcTooCold:
        return QCoreApplication::translate("Settings_Service", "NTC Too Cold, Charging Paused", "Label");
    case NtcHotFault:
        return QCoreApplication::translate("Settings_Service", "NTC Hot Fault, Charging Paused", "Label");
    case UnknownStatus:
        break;
    }
    return QCoreApplication::translate("Settings_Service", "Unknown", "Label");
}

double Battery::ntcTemperatureForCode(int code)
{
    return kBatteryNtcTemperatures[qBound(0, code, kNtcCodes - 1)];
}

int Battery::i2c_battery_read(int reg)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.readByteData(reg);
    if (result < 0) {
        std::printf("LTC4156 failed to read byte from Register=[%u], result=[%i]\n", unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("LTC4156 failed to read byte from Register=[%1], result=[%2]").arg(reg & 0xFF).arg(result);
    }
    return result;
}

int Battery::i2c_battery_write(int reg, int value)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.writeByteData(reg, value);
    if (result < 0) {
        std::printf("LTC4156 failed to write byte data=[0x%X] to Register=[%u], result=[%i]\n", unsigned(value & 0xFF),
                    unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("LTC4156 failed to write byte data=[0x%1] to Register=[%2], result=[%3]")
                   .arg(value & 0xFF, 0, 16)
                   .arg(reg & 0xFF)
                   .arg(result);
    }
    return result;
}

void Battery::start()
{
    if (m_timerId == 0)
        m_timerId = startTimer(kPollMs);
}

void Battery::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        ActiveObject::timerEvent(event);
        return;
    }
    poll();
}

void Battery::poll()
{
    if (!m_bus.isOpen())
        return;
    updateExternalPower();
    updateChargerState();
    updateNtcTemperature();
    guardBoardTemperature();
    // The top bar's plug and charging icons; the icon bar may not exist yet.
    if (QObject* icons = INamingService::isActive()
            ? INamingService::instance()->resolve(QStringLiteral("IconBarPresenter"))
            : nullptr) {
        QMetaObject::invokeMethod(icons, "setBatteryfullycharged", Q_ARG(bool, m_fullyCharged));
        QMetaObject::invokeMethod(icons, "setExternalPowerConnected", Q_ARG(bool, m_externalPower));
    }
}

void Battery::updateExternalPower()
{
    const int result = i2c_battery_read(kRegisterExternalPower);
    if (result < 0) {
        if (m_externalPower) {
            m_externalPower = false;
            m_fullyCharged = false;
            emit externalPowerChanged(false);
        }
        return;
    }
    const bool connected = (result & kBatteryExternalPowerBit) != 0;
    if (connected == m_externalPower)
        return;
    m_externalPower = connected;
    QLOG(Log::Debug | Log::Hw) << "Battery::updateExternalPower - external power:" << connected;
    if (connected) {
        // A battery reported full before the plug came in stays full only
        // when the charger still says so (or has gone idle).
        if (m_chargingStatus == FullyCharged)
            m_fullyCharged = true;
        else if (m_chargingStatus != NotCharging)
            m_fullyCharged = false;
    } else {
        m_fullyCharged = false;
    }
    emit externalPowerChanged(connected);
}

void Battery::updateChargerState()
{
    const int result = i2c_battery_read(kRegisterChargerState);
    const auto state = static_cast<ChargingStatus>(result < 0 ? 0 : (result >> kBatteryStateShift) & kBatteryStateMask);
    if (state == m_chargingStatus)
        return;
    m_chargingStatus = state;
    if (!m_externalPower)
        m_fullyCharged = false;
    else if (state == FullyCharged)
        m_fullyCharged = true;
    else if (state != NotCharging)
        m_fullyCharged = false;
    emit chargerStatusChanged(int(state));
}

void Battery::updateNtcTemperature()
{
    const int result = i2c_battery_read(kRegisterNtc);
    const double celsius = result < 0 ? 0.0 : ntcTemperatureForCode((result >> 1) & 0x7F);
    if (qFuzzyCompare(celsius + 1000.0, m_ntcTemperature + 1000.0))
        return;
    m_ntcTemperature = celsius;
    emit ntcTemperatureChanged(celsius);
}

void Battery::guardBoardTemperature()
{
    const bool due = m_guardTick == 0;
    m_guardTick = (m_guardTick + 1) % kTemperatureGuardTicks;
    if (!due || !s_boardTemperatureSource)
        return;
    const int celsius = s_boardTemperatureSource();
    if (celsius >= kBoardColdLimitCelsius && celsius <= kBoardHotLimitCelsius) {
        if (i2c_battery_read(kRegisterChargeControl) != kChargeControlNormal)
            i2c_battery_write(kRegisterChargeControl, kChargeControlNormal);
    } else {
        i2c_battery_write(kRegisterChargeControl, kChargeControlLimited);
    }
}
