#include "hardware/serialgadget.h"

#include "hardware/kernelmoduleload.h"
#include "misc/backgroundprocess.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"

#include <QProcess>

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
    // A load in flight is cut off first, so that the unload below follows it.
    KernelModuleLoad::cancel(m_load);
    // At exit the module is unloaded without the program waiting for it,
    // also when its load is still being waited for.
    if (m_started || m_loading) {
        m_openTimer.stop();
        emit disconnectACMPort();
        KernelModuleLoad::startDetachedShellScript(QStringLiteral("rmmod %1").arg(QString::fromLatin1(kModuleName)));
    }
    INamingService::instance()->unbind(this);
}

void SerialGadget::start()
{
    if (m_started || m_loading || !m_context.isUsbMode(kSerialUsbMode))
        return;
    m_loading = true;
    // The event loop runs on while the module loads.
    m_load = KernelModuleLoad::loadThen(QString::fromLatin1(kModuleName), QStringList(), this, [this](bool loaded) {
        // A stop meanwhile cancelled it.
        if (!m_loading)
            return;
        m_loading = false;
        // A later start tries again.
        if (!loaded) {
            QLOG(Log::Error | Log::Msd) << "SerialGadget::start - the module" << kModuleName
                                        << "did not load: no serial port to a PC";
            return;
        }
        m_started = true;
        // The kernel needs a moment to make the device file.
        m_openTimer.start();
    });
}

void SerialGadget::stop()
{
    m_started = false;
    m_loading = false;
    // The load's end, which sees the stop, comes before the unload.
    KernelModuleLoad::finish(m_load);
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
