#pragma once

#include "hardware/activeobject.h"
#include "platform/i2cbus.h"

class QTimerEvent;

// The battery charger (I2C bus 1, address 0x09): once a second it learns
// whether external power is connected, the charger's state and the battery
// temperature at the charger's NTC input, keeps a fully-charged flag that
// survives the charger's return to idle, and limits charging while the board
// is too cold or too hot. Registered in the naming service as "Battery".
class Battery : public ActiveObject
{
    Q_OBJECT
public:
    // The charger's 3-bit state.
    enum ChargingStatus {
        NotCharging = 0,
        LowBatteryVoltage = 1,
        ConstantCurrent = 2,
        ConstantVoltage = 3,
        FullyCharged = 4,
        UnknownStatus = 5,
        NtcTooCold = 6,
        NtcHotFault = 7,
    };
    Q_ENUM(ChargingStatus)

    static constexpr const char* kBusDevice = "/dev/i2c-1";
    static constexpr int kSlaveAddress = 0x09;
    static constexpr int kPollMs = 1000;
    static constexpr int kRegisterControl = 0;
    static constexpr int kRegisterChargeControl = 2;
    static constexpr int kRegisterChargerState = 3;
    static constexpr int kRegisterExternalPower = 4;
    static constexpr int kRegisterNtc = 5;
    static constexpr int kControlAtStart = 0x80;
    // Full charge current, and the limit while the board is too cold or hot.
    static constexpr int kChargeControlNormal = 0x98;
    static constexpr int kChargeControlLimited = 0x08;
    static constexpr int kBoardColdLimitCelsius = -10;
    static constexpr int kBoardHotLimitCelsius = 60;
    // The board temperature is checked on every this many ticks.
    static constexpr int kTemperatureGuardTicks = 12;
    static constexpr int kNtcCodes = 128;

    // The board's own temperature in whole degrees Celsius.
    using BoardTemperatureSource = int (*)();

    explicit Battery(QObject* parent);
    ~Battery() override;

    bool externalPower() const { return m_externalPower; }
    bool fullyCharged() const { return m_fullyCharged; }
    // Low Battery Voltage, Constant Current or Constant Voltage.
    bool charging() const;
    ChargingStatus chargingStatus() const { return m_chargingStatus; }
    double ntcTemperature() const { return m_ntcTemperature; }
    bool isOpen() const { return m_bus.isOpen(); }
    // The id of the running poll timer, 0 before start() (tests drive it).
    int timerId() const { return m_timerId; }

    // The translated text of a state for the service screen.
    static QString chargingStatusEnumToStringr(Battery::ChargingStatus status);
    // Degrees Celsius of an NTC code 0 to 127 (clamped).
    static double ntcTemperatureForCode(int code);

    // The source of the board temperature for the charge-current guard;
    // without one the guard keeps the start-up setting.
    static void setBoardTemperatureSource(BoardTemperatureSource source);

    // One SMBus byte transfer: its result, -1 without a transfer when closed.
    int i2c_battery_read(int reg);
    int i2c_battery_write(int reg, int value);

public slots:
    void start() override;

signals:
    void externalPowerChanged(bool connected);
    void chargerStatusChanged(int status);
    void ntcTemperatureChanged(double celsius);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void poll();
    void updateExternalPower();
    void updateChargerState();
    void updateNtcTemperature();
    void guardBoardTemperature();

    static BoardTemperatureSource s_boardTemperatureSource;

    I2cBus m_bus;
    int m_timerId = 0;
    int m_guardTick = 0;
    ChargingStatus m_chargingStatus = NotCharging;
    bool m_externalPower = false;
    bool m_fullyCharged = false;
    double m_ntcTemperature = 0.0;
};
