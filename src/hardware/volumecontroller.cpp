/*
 * Opens an I2C bus, selects one slave and writes a start value to it, all in the constructor. The
 * bus stays open for later writes until the destructor closes it. A bus that could not be set up
 * leaves the object usable, with its writes returning -1.
 */
#include "hardware/volumecontroller.h"

#include "logging/debuglogger.h"

#include <QDebug>

#include <cstdio>

VolumeController* VolumeController::m_instance = nullptr;

VolumeController* VolumeController::Initialise(QObject* parent)
{
    QV_ASSERT(VolumeController::m_instance == NULL);
    m_instance = new VolumeController(parent);
    return m_instance;
}

VolumeController::VolumeController(QObject* parent)
    : QObject(parent)
{
    const QString device = QString::fromLatin1(kBusDevice);
    QString error;
    if (!m_bus.open(device, &error)) {
        QLOG(Log::System) << "VolumeController::VolumeController failed to open the I2C bus:" << device;
        return;
    }
    if (!m_bus.selectSlave(kSlaveAddress)) {
        qDebug() << "VolumeController::VolumeController failed to acquire bus access and/or talk to slave.";
        // Closing the bus makes isOpen() false, so later writes stop at their first check and do
        // not go out with no slave selected.
        m_bus.close();
        return;
    }
    // A failed first write is reported inside the call and does not keep the object from being
    // made.
    i2c_volumeController_write(kStartWiper);
}

VolumeController::~VolumeController()
{
    qDebug() << "VolumeController::~VolumeController";
    if (m_bus.isOpen()) {
        qDebug() << "VolumeController::~VolumeController closing fd";
        m_bus.close();
    }
    // Clearing the pointer lets Initialise() pass its assertion again after the object is gone.
    if (m_instance == this)
        m_instance = nullptr;
}

int VolumeController::i2c_volumeController_write(unsigned char value)
{
    if (!m_bus.isOpen())
        return -1;
    const int result = m_bus.writeByteData(kWiperRegister, value);
    if (result < 0) {
        std::printf("MCP4018 failed to write byte data=[0x%X] to Register=[%u], result=[%i]\n", unsigned(value),
                    unsigned(kWiperRegister), result);
        std::fflush(stdout);
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("MCP4018 failed to write byte data=[0x%1] to Register=[%2], result=[%3]")
                   .arg(uint(value), 0, 16)
                   .arg(kWiperRegister)
                   .arg(result);
    }
    return result;
}
