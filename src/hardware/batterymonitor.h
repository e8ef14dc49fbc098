#pragma once

#include "hardware/activeobject.h"
#include "mvp/generalsetup/igeneralsetupmodel.h"
#include "platform/i2cbus.h"

#include <QString>
#include <QVector>

#include <functional>

class QTimerEvent;

// One step of the top bar's battery bars: the lowest percent that shows it.
class BatteryLevel
{
public:
    enum ChargeLevel {
        Bars0 = 0,
        Bars1 = 1,
        Bars2 = 2,
        Bars3 = 3,
        Bars4 = 4,
    };

    BatteryLevel() = default;
    BatteryLevel(int thresholdPercent, BatteryLevel::ChargeLevel level);

    int m_thresholdPercent = 100;
    ChargeLevel m_level = Bars4;
};

// Turns the state of charge into 0 to 4 bars. A level is entered downward at
// its threshold (15, 30, 50, 80 percent); once the charge has been below a
// threshold, climbing back over it takes two points more, for good. Falling
// to no bars (or starting there) asks for the nearly-empty warning, once,
// until the bars have been full again.
class BatteryBarHysteresis
{
public:
    static constexpr int kHysteresisPercent = 2;
    // The thresholds of one to four bars.
    static const QVector<BatteryLevel>& levels();

    // The bar level for the percent; *aboutToDie is set when the warning is due.
    int update(int percent, bool* aboutToDie);

private:
    static constexpr int kUnknownLevel = 5;
    int m_lastLevel = kUnknownLevel;
    int m_extraThreeBars = 0;
    int m_extraTwoBars = 0;
    int m_extraOneBar = 0;
    int m_extraAboutToDie = 0;
};

// The battery fuel gauge (I2C bus 1, address 0x70): every five seconds it
// reads the battery's voltage, current, temperature and accumulated charge,
// turns the charge into a percent of the capacity and a bar level, warns once
// when the battery is nearly empty, asks for a shut-down at 2699 mV or less
// on battery, re-anchors its charge count when the charger reports a full
// battery and appends a line to the battery log. A voltage of 0 comes only
// from conversions that did not complete: it is no reading. Registered in the
// naming service as "BatteryMonitor".
class BatteryMonitor : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr const char* kBusDevice = "/dev/i2c-1";
    static constexpr int kSlaveAddress = 0x70;
    static constexpr int kPollMs = 5000;
    static constexpr const char* logFileName = "/tmp/logfiles/battery.log";
    static constexpr const char* kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";
    static constexpr qint64 kMaxLogBytes = 4194304;

    static constexpr int kRegisterMode = 0;
    static constexpr int kRegisterControl = 1;
    static constexpr int kRegisterCharge = 2;
    static constexpr int kRegisterCurrentLow = 6;
    static constexpr int kRegisterCurrentHigh = 7;
    static constexpr int kRegisterVoltageLow = 8;
    static constexpr int kRegisterVoltageHigh = 9;
    static constexpr int kRegisterTemperatureLow = 10;
    static constexpr int kRegisterTemperatureHigh = 11;
    static constexpr int kRegisterRam = 32;
    static constexpr int kModeGaugeRunning = 0x10;
    static constexpr int kControlAtStart = 0x00;
    static constexpr int kControlResetAccumulator = 0x02;
    static constexpr int kControlConversionDone = 0x08;

    static constexpr double kMillivoltsPerCount = 2.44;
    static constexpr double kMilliampsPerCount = 0.7846666666666666;
    static constexpr double kMilliampHoursPerCount = 0.44666666666666666;
    static constexpr double kDegreesPerCount = 0.125;

    static constexpr int kDefaultCapacityMAh = 10000;
    static constexpr int kMinCapacityMAh = 5001;
    static constexpr int kMaxCapacityMAh = 26999;
    // The charge code of a third of a 10000 mAh battery: the reference of a
    // chip that lost its count.
    static constexpr int kThirdChargeCode = 7462;
    // At or below this on battery the unit shuts down.
    static constexpr int kShutDownMillivolts = 2699;
    static constexpr int kMaxConversionConfidence = 2;
    static constexpr int kConsistentReadAttempts = 10;
    static constexpr int kTemperatureReadSleepMs = 5;

    explicit BatteryMonitor(QObject* parent);
    ~BatteryMonitor() override;

    // Stores a battery model in the EEPROM's battery record; does not re-read.
    void setCapacity(IGeneralSetupModel::BatteryModel model);

    // The last values: voltage in mV (0: no reading), current in mA, charge in
    // mAh and percent, bar level 0 to 4, temperature in degrees Celsius.
    int voltage() const { return m_voltage; }
    int current() const { return m_current; }
    int chargeMAh() const { return m_chargeMAh; }
    int chargeStatePercent() const { return m_chargeStatePercent; }
    int batteryLevel() const { return m_batteryLevel; }
    double temperature() const { return m_temperature; }
    double powerConsumption() const { return m_powerConsumption; }
    int capacityMAh() const { return m_capacityMAh; }
    int fullChargeStateCode() const { return m_fullChargeStateCode; }
    int referenceChargeCode() const { return m_referenceChargeCode; }
    bool isOpen() const { return m_bus.isOpen(); }
    // The id of the running 5-second timer, 0 before start() (tests drive it).
    int timerId() const { return m_timerId; }

    // The battery log's backlight and raw-lux columns; 0 without a source.
    static void setLogSources(std::function<int()> backLightPercent, std::function<double()> rawLux);

    int i2c_batteryMonitor_read_byte(int reg);
    int i2c_batteryMonitor_read_word(int reg);
    int i2c_batteryMonitor_write_byte(int reg, int value);
    int i2c_batteryMonitor_write_word(int reg, int value);

public slots:
    void start() override;
    // Re-reads the capacity from the EEPROM's battery record.
    void eh_batteryTypeChanged();

signals:
    void voltageChanged(int millivolts);
    void currentChanged(int milliamps);
    void tempChanged(double celsius);
    void chargeStatePercentChanged(int percent);
    void aboutToDie();
    void shutDown();
    void powerConsumptionChanged(double watts);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void monitoringCycle();
    void updateConversionConfidence();
    // A two-register value read until two reads agree.
    int readConsistentPair(int lowRegister, int highRegister, int highMask, bool temperature);
    void readVoltage();
    void readCurrent();
    void readTemperature();
    void determineBatteryStateOfCharge(bool updateIcon);
    void reanchorOrShutDown();
    void setReferenceChargeCode(int code);
    void resetChargeAccumulatorAndCounter();
    bool _savePowerLog();
    void checkReference();

    static std::function<int()> s_backLightPercent;
    static std::function<double()> s_rawLux;

    I2cBus m_bus;
    BatteryBarHysteresis m_bars;
    int m_timerId = 0;
    int m_capacityMAh = kDefaultCapacityMAh;
    int m_fullChargeStateCode = 22388;
    int m_voltage = 0;
    int m_current = 0;
    double m_temperature = 0.0;
    int m_chargeCode = 0;
    int m_referenceChargeCode = 0xFFFF;
    int m_chargeMAh = 0;
    int m_chargeStatePercent = 0;
    int m_batteryLevel = 0;
    int m_conversionValid = kMaxConversionConfidence;
    double m_powerConsumption = 0.0;
    // The log's serial number: the unit's fixed identity, read for the
    // first line only.
    QString m_logSerial;
};
