#pragma once

#include "hardware/activeobject.h"
#include "platform/i2cbus.h"

#include <QList>
#include <QString>

class QTimerEvent;

// The ambient light sensor on I2C bus 0 (address 0x29): once started it reads
// the visible and infrared channels every second, turns them into lux,
// smooths the value and publishes both.
class LightSensor : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr const char* kBusDevice = "/dev/i2c-0";
    static constexpr int kSlaveAddress = 0x29;
    static constexpr int kPeriodMs = 1000;
    static constexpr int kRegisterControl = 0x80;
    static constexpr int kRegisterGain = 0x87;
    static constexpr int kRegisterVisibleLow = 0x94;
    static constexpr int kRegisterInfraredLow = 0x96;
    static constexpr int kPowerAndMeasurementOn = 3;
    static constexpr int kGainSetting = 1;
    static constexpr int kMaxChannelAttempts = 10;
    static constexpr int kHistoryLength = 4;

    explicit LightSensor(QObject* parent);
    ~LightSensor() override;

    // "V=%1,IR=%2,RawLux=%3,F.Lux=%4,Gain=%5,IR/V=%6" from the last reading;
    // reads nothing from the chip.
    QString getLightLevel() const;
    // The last illuminance before smoothing; -1 before the first reading.
    int rawLux() const { return m_rawLux; }
    // The reading timer, 0 while stopped.
    int timerId() const { return m_timerId; }

    // One SMBus byte transfer each: the byte read or the result of the
    // write, negative on failure (printed and logged); -1 while closed.
    int i2c_lightsensor_write(int reg, int value);
    int i2c_lightsensor_read(int reg);

    // One reading, as each timer event makes it: read both channels, compute
    // and smooth the lux, emit lightLevelChanged. Nothing while closed.
    void takeReading();
    bool isOpen() const { return m_bus.isOpen(); }

    // Lux of two channel counts with an illuminance factor, truncated.
    static int computeLux(int visible, int infrared, double factor);
    // The gain and the illuminance factor of a gain setting.
    static int gainForSetting(int setting);
    static double factorForSetting(int setting);

signals:
    void lightLevelChanged(int rawLux, int filteredLux);

public slots:
    void start() override;
    void stop() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // The channel's count from its low and high registers, read twice until
    // both reads agree.
    int readChannel(int lowRegister);
    int _iirFilter(int rawLux);

    I2cBus m_bus;
    int m_timerId = 0;
    int m_visible = -1;
    int m_infrared = -1;
    int m_rawLux = -1;
    int m_gainSetting = kGainSetting;
    double m_factor = -1.0;
    QList<int> m_history;
};
