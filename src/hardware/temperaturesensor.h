#pragma once

#include "hardware/activeobject.h"

class QTimerEvent;

// The temperature sensor on I2C bus 0 (address 0x48), read through its hwmon
// file every 5 seconds once started; each change of the reading is published.
class TemperatureSensor : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr const char* kHwmonFile = "/sys/bus/i2c/devices/0-0048/hwmon/hwmon0/temp1_input";
    static constexpr int kPeriodMs = 5000;
    // The reading of a sensor whose file cannot be read, and the start value.
    static constexpr double kNoReading = -99.9;

    explicit TemperatureSensor(QObject* parent);
    ~TemperatureSensor() override;

    double temperature() const { return m_temperature; }
    // One reading: emits temperatureChanged when it differs from the last.
    void takeReading();

signals:
    void temperatureChanged(double celsius);

public slots:
    void start() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int m_timerId = -1;
    double m_temperature = kNoReading;
};
