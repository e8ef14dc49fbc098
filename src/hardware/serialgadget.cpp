#include "hardware/serialgadget.h"

#include "logging/debuglogger.h"
#include "namingsevice/inamingservice.h"

SerialGadget::SerialGadget(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("SerialGadget"));
    m_openTimer.setSingleShot(true);
    m_openTimer.setInterval(kOpenDelayMs);
    connect(&m_openTimer, &QTimer::timeout, this, &SerialGadget::connectACMPort);
}

// At exit only a gadget that runs is taken down: the commands of one that
// never started would change nothing, and each costs a fork of the program.
SerialGadget::~SerialGadget()
{
    if (m_started)
        stop();
    INamingService::instance()->unbind(this);
}

void SerialGadget::start()
{
    if (m_started || !m_context.isUsbMode(kSerialUsbMode))
        return;
    const QString module = QString::fromLatin1(kModuleName);
    loadKernelModule(module);
    if (!isKernelModuleLoaded(module))
        return;
    m_started = true;
    // The kernel needs a moment to make the device file.
    m_openTimer.start();
}

void SerialGadget::stop()
{
    m_started = false;
    m_openTimer.stop();
    emit disconnectACMPort();
    unloadKernelModule(QString::fromLatin1(kModuleName));
}

void SerialGadget::eh_rawConnectionStatusChanged(bool connected)
{
    if (!m_context.isUsbMode(kSerialUsbMode))
        return;
    emit connectionStatusChanged(connected);
}
