#pragma once

#include "platform/i2cbus.h"

#include <QObject>

// The buzzer's loudness: a digital potentiometer on I2C bus 0 (address 0x2F)
// whose wiper is set to 0 once at start-up and never changed afterwards.
class VolumeController : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kBusDevice = "/dev/i2c-0";
    static constexpr int kSlaveAddress = 0x2F;
    static constexpr int kWiperRegister = 0;
    static constexpr unsigned char kStartWiper = 0;

    // Makes the one instance; a second call is fatal.
    static VolumeController* Initialise(QObject* parent);
    ~VolumeController() override;

    // Writes the wiper: 0 or more on success, negative on failure (printed
    // and logged), -1 without a bus.
    int i2c_volumeController_write(unsigned char value);

    static VolumeController* m_instance;

private:
    explicit VolumeController(QObject* parent);

    I2cBus m_bus;
};
