#include "hardware/ethernetgadget.h"

#include "hardware/kernelmoduleload.h"
#include "logging/debuglogger.h"
#include "namingsevice/inamingservice.h"
#include "platform/boardpaths.h"

#include <QFile>
#include <QTimer>

EthernetGadget::EthernetGadget(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("EthernetGadget"));
}

// At exit only a gadget that runs is taken down: the commands of one that
// never started would change nothing, and each costs a fork of the program.
EthernetGadget::~EthernetGadget()
{
    // At exit the link goes down without the program waiting for it: the
    // same commands in the same order, in one shell that outlives it.
    if (m_started)
        KernelModuleLoad::startDetachedShellScript(QStringLiteral("kill $(cat %1); ifconfig usb0 down; rmmod %2")
                                     .arg(UsbContext::shellPath(QString::fromLatin1(kPidFile)),
                                          QString::fromLatin1(kModuleName)));
    INamingService::instance()->unbind(this);
}

void EthernetGadget::start()
{
    if (!m_context.isUsbMode(kEthernetUsbMode))
        return;
    m_started = true;
    const int load = ++m_load;
    // The event loop runs on while the module loads.
    KernelModuleLoad::loadThen(QString::fromLatin1(kModuleName), QStringList(), this, [this, load](bool loaded) {
        // Not after a stop, nor twice for one start.
        if (!loaded || load != m_load || !m_started)
            return;
        // The kernel needs a moment to make "usb0".
        QTimer::singleShot(kScriptDelayMs, this, &EthernetGadget::startDHCPServer);
    });
}

void EthernetGadget::stop()
{
    m_started = false;
    ++m_load;
    killDHCPServer();
    executeShellScript(QStringLiteral("ifconfig usb0 down"), kShellTimeoutMs);
    unloadKernelModule(QString::fromLatin1(kModuleName));
}

void EthernetGadget::eh_rawConnectionStatusChanged(bool connected)
{
    if (!m_context.isUsbMode(kEthernetUsbMode))
        return;
    emit connectionStatusChanged(connected);
}

void EthernetGadget::startDHCPServer()
{
    if (isRunning())
        return;
    QFile script(QString::fromLatin1(kScriptResource));
    if (!script.open(QIODevice::ReadOnly)) {
        QLOG(Log::Critical | Log::Msd) << "void EthernetGadget::startDHCPServer()"
                                       << " Unable to open script ethernet_gadget.sh";
        return;
    }
    QByteArray bytes = script.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // The script writes its paths after "$R", the board root ("" on the unit).
    QString root = BoardPaths::isSimulatedRoot() ? BoardPaths::root() : QString();
    root.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    const QString text = QStringLiteral("R='%1'\n").arg(root) + QString::fromLatin1(bytes);
    executeShellScript(text, kScriptTimeoutMs);
}

void EthernetGadget::killDHCPServer()
{
    executeShellScript(QStringLiteral("kill $(cat %1)").arg(UsbContext::shellPath(QString::fromLatin1(kPidFile))),
                       kShellTimeoutMs);
}

bool EthernetGadget::isRunning() const
{
    const QString output = executeShellScript(QStringLiteral("ps | grep [u]dhcpd_usb.conf | wc -l"), kShellTimeoutMs);
    QLOG(Log::Debug | Log::Msd) << "bool EthernetGadget::isRunning() const" << output;
    return output.startsWith(QLatin1Char('1'));
}
