#include "hardware/batterymonitor.h"

#include "hardware/am335x_mac_id.h"
#include "hardware/battery.h"
#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupenumutils.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/eeprom.h"
#include "platform/systemclock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimerEvent>

#include <cstdio>

namespace {

constexpr int kBatteryMonitorBP135CapacityMAh = 13500;
constexpr int kBatteryMonitorBP100CapacityMAh = 10000;
constexpr int kBatteryMonitorMacTail = 8;

// Charge code of a full battery of that capacity.
int batteryMonitorFullChargeCode(int capacityMAh)
{
    return int(capacityMAh * 15.0 / 6.7);
}

} // namespace

BatteryLevel::BatteryLevel(int thresholdPercent, BatteryLevel::ChargeLevel level)
    : m_thresholdPercent(thresholdPercent)
    , m_level(level)
{
}

const QVector<BatteryLevel>& BatteryBarHysteresis::levels()
{
    static const QVector<BatteryLevel> battLevels = {BatteryLevel(15, BatteryLevel::Bars0),
                                                     BatteryLevel(30, BatteryLevel::Bars1),
                                                     BatteryLevel(50, BatteryLevel::Bars2),
                                                     BatteryLevel(80, BatteryLevel::Bars3)};
    return battLevels;
}

int BatteryBarHysteresis::update(int percent, bool* aboutToDie)
{
    *aboutToDie = false;
    const QVector<BatteryLevel>& thresholds = levels();
    if (percent >= thresholds.at(3).m_thresholdPercent + m_extraThreeBars) {
        m_lastLevel = BatteryLevel::Bars4;
        return BatteryLevel::Bars4;
    }
    if (percent >= thresholds.at(2).m_thresholdPercent + m_extraTwoBars) {
        if (m_lastLevel == kUnknownLevel || m_lastLevel == BatteryLevel::Bars4) {
            m_lastLevel = BatteryLevel::Bars3;
            m_extraThreeBars = kHysteresisPercent;
        }
        return BatteryLevel::Bars3;
    }
    if (percent >= thresholds.at(1).m_thresholdPercent + m_extraOneBar) {
        if (m_lastLevel == kUnknownLevel || m_lastLevel == BatteryLevel::Bars3) {
            m_lastLevel = BatteryLevel::Bars2;
            m_extraTwoBars = kHysteresisPercent;
        }
        return BatteryLevel::Bars2;
    }
    if (percent >= thresholds.at(0).m_thresholdPercent + m_extraAboutToDie) {
        if (m_lastLevel == kUnknownLevel || m_lastLevel == BatteryLevel::Bars2) {
            m_lastLevel = BatteryLevel::Bars1;
            m_extraOneBar = kHysteresisPercent;
        }
        return BatteryLevel::Bars1;
    }
    if (m_lastLevel == kUnknownLevel || m_lastLevel == BatteryLevel::Bars1) {
        m_lastLevel = BatteryLevel::Bars0;
        m_extraAboutToDie = kHysteresisPercent;
        *aboutToDie = true;
    }
    return BatteryLevel::Bars0;
}

std::function<int()> BatteryMonitor::s_backLightPercent;
std::function<double()> BatteryMonitor::s_rawLux;

BatteryMonitor::BatteryMonitor(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("BatteryMonitor"));

    const QString device = QString::fromLatin1(kBusDevice);
    QString error;
    if (!m_bus.open(device, &error)) {
        QLOG(Log::Debug | Log::Hw) << "BatteryMonitor::BatteryMonitor() failed to open the I2C bus:" << device << error;
        return;
    }
    if (!m_bus.selectSlave(kSlaveAddress)) {
        QLOG(Log::Debug | Log::Hw) << "BatteryMonitor::BatteryMonitor() failed to acquire bus access and/or talk to slave.";
        m_bus.close();
        return;
    }
    if (i2c_batteryMonitor_write_byte(kRegisterControl, kControlAtStart) < 0
        || i2c_batteryMonitor_write_byte(kRegisterMode, kModeGaugeRunning) < 0) {
        m_bus.close();
        QLOG(Log::Debug | Log::Hw) << "BatteryMonitor::BatteryMonitor failed to communicate with the STC3100, closing ...";
        return;
    }
    eh_batteryTypeChanged();
    checkReference();
    if (m_bus.isOpen()) {
        determineBatteryStateOfCharge(false);
        QLOG(Log::Debug | Log::Hw) << "BatteryMonitor::BatteryMonitor() initialise OK.";
    }
}

BatteryMonitor::~BatteryMonitor()
{
    QLOG(Log::Debug | Log::Hw) << "BatteryMonitor::~BatteryMonitor()";
    INamingService::instance()->unbind(this);
    if (m_bus.isOpen()) {
        QLOG(Log::Debug | Log::Hw) << "BatteryMonitor::~BatteryMonitor() closing fd";
        m_bus.close();
    }
    if (m_timerId > 0)
        killTimer(m_timerId);
}

void BatteryMonitor::setLogSources(std::function<int()> backLightPercent, std::function<double()> rawLux)
{
    s_backLightPercent = std::move(backLightPercent);
    s_rawLux = std::move(rawLux);
}

// The chip keeps the reference in its RAM while it stays powered, so the
// count carries over a restart of the program; a chip that lost power (or a
// failed read) starts again from a third of a battery.
void BatteryMonitor::checkReference()
{
    const int stored = i2c_batteryMonitor_read_word(kRegisterRam);
    m_referenceChargeCode = stored;
    if (stored == m_fullChargeStateCode || stored == 0 || stored == kThirdChargeCode)
        return;
    setReferenceChargeCode(kThirdChargeCode);
    resetChargeAccumulatorAndCounter();
}

void BatteryMonitor::setCapacity(IGeneralSetupModel::BatteryModel model)
{
    const bool large = model == IGeneralSetupModel::BATTERY_BP135;
    Eeprom().setBatterySettings(GeneralSetupEnumUtils::batteryModelEnumToStr(large ? IGeneralSetupModel::BATTERY_BP135
                                                                                   : IGeneralSetupModel::BATTERY_BP100),
                                large ? kBatteryMonitorBP135CapacityMAh : kBatteryMonitorBP100CapacityMAh);
}

void BatteryMonitor::eh_batteryTypeChanged()
{
    int capacity = Eeprom().getCapacityMAh();
    if (capacity <= 0) {
        setCapacity(LcdDisplay::detectLcdType() == LcdDisplay::Screen800by480 ? IGeneralSetupModel::BATTERY_BP135
                                                                              : IGeneralSetupModel::BATTERY_BP100);
        capacity = Eeprom().getCapacityMAh();
    }
    if (capacity >= kMinCapacityMAh && capacity <= kMaxCapacityMAh)
        m_capacityMAh = capacity;
    m_fullChargeStateCode = batteryMonitorFullChargeCode(m_capacityMAh);
    QLOG(Log::System | Log::Hw).noquote()
        << "eh_batteryTypeChanged"
        << QStringLiteral("Capacity=%1mAH,fullChargeStateCode=%2").arg(m_capacityMAh).arg(m_fullChargeStateCode);
}

int BatteryMonitor::i2c_batteryMonitor_read_byte(int reg)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.readByteData(reg);
    if (result < 0) {
        std::printf("STC3100 failed to read byte from Register=[%u], result=[%i]\n", unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("STC3100 failed to read byte from Register=[%1], result=[%2]").arg(reg & 0xFF).arg(result);
    }
    return result;
}

int BatteryMonitor::i2c_batteryMonitor_read_word(int reg)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.readWordData(reg);
    if (result < 0) {
        std::printf("STC3100 failed to read word from Register=[%u], result=[%i]\n", unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("STC3100 failed to read word from Register=[%1], result=[%2]").arg(reg & 0xFF).arg(result);
    }
    return result;
}

int BatteryMonitor::i2c_batteryMonitor_write_byte(int reg, int value)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.writeByteData(reg, value);
    if (result < 0) {
        std::printf("STC3100 failed to write byte data=[0x%X] to Register=[%u], result=[%i]\n", unsigned(value & 0xFF),
                    unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("STC3100 failed to write byte data=[0x%1] to Register=[%2], result=[%3]")
                   .arg(value & 0xFF, 0, 16)
                   .arg(reg & 0xFF)
                   .arg(result);
    }
    return result;
}

int BatteryMonitor::i2c_batteryMonitor_write_word(int reg, int value)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.writeWordData(reg, value);
    if (result < 0) {
        std::printf("STC3100 failed to write word data=[0x%X] to Register=[%u], result=[%i]\n", unsigned(value & 0xFFFF),
                    unsigned(reg & 0xFF), result);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("STC3100 failed to write word data=[0x%1] to Register=[%2], result=[%3]")
                   .arg(value & 0xFFFF, 0, 16)
                   .arg(reg & 0xFF)
                   .arg(result);
    }
    return result;
}

void BatteryMonitor::start()
{
    if (m_timerId == 0)
        m_timerId = startTimer(kPollMs);
}

void BatteryMonitor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        ActiveObject::timerEvent(event);
        return;
    }
    if (m_bus.isOpen())
        monitoringCycle();
}

void BatteryMonitor::monitoringCycle()
{
    updateConversionConfidence();
    readTemperature();
    determineBatteryStateOfCharge(true);
    reanchorOrShutDown();
    m_powerConsumption = double(m_voltage) * double(m_current) / 1000000.0;
    emit powerConsumptionChanged(m_powerConsumption);
    if (!_savePowerLog())
        QLOG(Log::System | Log::Hw) << "timerEvent" << "Battery log is full! "
                                    << BoardPaths::path(QString::fromLatin1(logFileName));
}

void BatteryMonitor::updateConversionConfidence()
{
    const int control = i2c_batteryMonitor_read_byte(kRegisterControl);
    if (control >= 0 && (control & kControlConversionDone))
        m_conversionValid = qMin(m_conversionValid + 1, kMaxConversionConfidence);
    else
        m_conversionValid = qMax(m_conversionValid - 1, 0);
}

int BatteryMonitor::readConsistentPair(int lowRegister, int highRegister, int highMask, bool temperature)
{
    int value = 0;
    for (int attempt = 0; attempt < kConsistentReadAttempts; ++attempt) {
        if (temperature)
            QThread::msleep(kTemperatureReadSleepMs);
        const int low1 = i2c_batteryMonitor_read_byte(lowRegister);
        if (temperature)
            QThread::msleep(kTemperatureReadSleepMs);
        const int high1 = i2c_batteryMonitor_read_byte(highRegister);
        const int low2 = i2c_batteryMonitor_read_byte(lowRegister);
        if (temperature)
            QThread::msleep(kTemperatureReadSleepMs);
        const int high2 = i2c_batteryMonitor_read_byte(highRegister);
        const bool firstOk = temperature ? low1 >= 0 : (low1 >= 0 && high1 >= 0);
        const bool secondOk = temperature ? low2 >= 0 : (low2 >= 0 && high2 >= 0);
        if (firstOk)
            value = (low1 & 0xFF) + (high1 & highMask) * 256;
        if (secondOk && (low2 & 0xFF) + (high2 & highMask) * 256 == value)
            break;
    }
    return value;
}

void BatteryMonitor::readVoltage()
{
    int millivolts = 0;
    if (m_conversionValid >= 1)
        millivolts = int(readConsistentPair(kRegisterVoltageLow, kRegisterVoltageHigh, 0x0F, false) * kMillivoltsPerCount);
    if (millivolts != m_voltage) {
        m_voltage = millivolts;
        emit voltageChanged(millivolts);
    }
}

void BatteryMonitor::readCurrent()
{
    int milliamps = 0;
    if (m_conversionValid >= 1) {
        int value = readConsistentPair(kRegisterCurrentLow, kRegisterCurrentHigh, 0xFF, false);
        if (value & 0x2000)
            value = (value & 0x1FFF) - 8192;
        else
            value &= 0x1FFF;
        milliamps = int(value * kMilliampsPerCount);
    }
    if (milliamps != m_current) {
        m_current = milliamps;
        emit currentChanged(milliamps);
    }
}

void BatteryMonitor::readTemperature()
{
    double celsius = 0.0;
    if (m_conversionValid >= 1) {
        int value = readConsistentPair(kRegisterTemperatureLow, kRegisterTemperatureHigh, 0x0F, true) & 0x7FF;
        if (value & 0x400)
            value = (value & 0x3FF) - 0x400;
        celsius = value * kDegreesPerCount;
    }
    if (!qFuzzyCompare(celsius + 1000.0, m_temperature + 1000.0)) {
        m_temperature = celsius;
        emit tempChanged(celsius);
    }
}

void BatteryMonitor::determineBatteryStateOfCharge(bool updateIcon)
{
    readVoltage();
    readCurrent();
    int charge = i2c_batteryMonitor_read_word(kRegisterCharge);
    if (charge < 0)
        charge = 0;
    if (charge & 0x8000)
        charge -= 0x10000;
    m_chargeCode = charge + m_referenceChargeCode;
    m_chargeMAh = int(m_chargeCode * kMilliampHoursPerCount);
    const int percent = qBound(0, (m_capacityMAh / 2 + m_chargeMAh * 100) / m_capacityMAh, 100);
    if (percent != m_chargeStatePercent) {
        m_chargeStatePercent = percent;
        emit chargeStatePercentChanged(percent);
    }
    bool warn = false;
    const int level = m_bars.update(percent, &warn);
    if (warn)
        emit aboutToDie();
    if (level != m_batteryLevel) {
        m_batteryLevel = level;
        QObject* icons = updateIcon && INamingService::isActive()
            ? INamingService::instance()->resolve(QStringLiteral("IconBarPresenter"))
            : nullptr;
        if (icons)
            QMetaObject::invokeMethod(icons, "setBatteryLevel", Q_ARG(int, level));
    }
}

void BatteryMonitor::reanchorOrShutDown()
{
    const auto* charger = qobject_cast<Battery*>(INamingService::instance()->resolve(QStringLiteral("Battery")));
    const bool externalPower = charger && charger->externalPower();
    const Battery::ChargingStatus state = charger ? charger->chargingStatus() : Battery::NotCharging;
    if (m_voltage > kShutDownMillivolts || externalPower) {
        if (state == Battery::FullyCharged) {
            setReferenceChargeCode(m_fullChargeStateCode);
            resetChargeAccumulatorAndCounter();
            m_chargeStatePercent = 100;
            emit chargeStatePercentChanged(100);
        } else if (state == Battery::NotCharging && m_chargeStatePercent == 0) {
            setReferenceChargeCode(0);
            resetChargeAccumulatorAndCounter();
        }
        return;
    }
    // 0 mV comes only from conversions that did not complete: without a
    // reading nothing is known about the battery, so nothing shuts down.
    if (m_voltage <= 0)
        return;
    m_chargeStatePercent = 0;
    setReferenceChargeCode(0);
    resetChargeAccumulatorAndCounter();
    QLOG(Log::System | Log::Hw).noquote() << QStringLiteral("Shutting down due to Vb < %1 mv").arg(kShutDownMillivolts + 1);
    emit shutDown();
}

void BatteryMonitor::setReferenceChargeCode(int code)
{
    m_referenceChargeCode = code;
    if (i2c_batteryMonitor_write_word(kRegisterRam, code) < 0) {
        m_bus.close();
        QLOG(Log::Debug | Log::Hw)
            << "BatteryMonitor::setReferenceChargeCode() failed to communicate with the STC3100, closing ...";
    }
}

void BatteryMonitor::resetChargeAccumulatorAndCounter()
{
    if (i2c_batteryMonitor_write_byte(kRegisterControl, kControlResetAccumulator) < 0) {
        m_bus.close();
        QLOG(Log::Debug | Log::Hw)
            << "BatteryMonitor::resetChargeAccumulatorAndCounter() failed to communicate with the STC3100, closing ...";
    }
}

bool BatteryMonitor::_savePowerLog()
{
    const QString path = BoardPaths::path(QString::fromLatin1(logFileName));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return false;
    if (file.size() >= kMaxLogBytes) {
        file.close();
        file.remove();
        return false;
    }
    QByteArray text;
    if (file.size() == 0)
        text = "Time,%,mAh,mV,mA,BackLight%,RawLux,Serial#\n";
    if (m_logSerial.isEmpty())
        m_logSerial = AM335X_MAC_ID::readMac().right(kBatteryMonitorMacTail).toUpper();
    const QString& mac = m_logSerial;
    const QStringList fields = {SystemClock::now().toString(QString::fromLatin1(kDateTimeFormat)),
                                QString::number(m_chargeStatePercent),
                                QString::number(m_chargeMAh),
                                QString::number(m_voltage),
                                QString::number(m_current),
                                QString::number(s_backLightPercent ? s_backLightPercent() : 0),
                                QString::number(s_rawLux ? s_rawLux() : 0.0),
                                mac};
    text += fields.join(QLatin1Char(',')).toLatin1() + '\n';
    const bool written = file.write(text) == text.size();
    file.close();
    return written;
}
