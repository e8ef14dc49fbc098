/*
 * Polls the controller's role file on a timer and emits a signal when the peripheral role appears
 * in it or goes away. start() and stop() own the timer, and m_status holds the last state
 * reported.
 */
#include "hardware/usbgadgetstatusmonitor.h"

#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"

#include <QFile>
#include <QTextStream>
#include <QTimerEvent>

UsbGadgetStatusMonitor::UsbGadgetStatusMonitor(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("UsbGadgetStatusMonitor"));
}

UsbGadgetStatusMonitor::~UsbGadgetStatusMonitor()
{
    INamingService::instance()->unbind(this);
}

void UsbGadgetStatusMonitor::start()
{
    // A second start keeps the one timer.
    if (m_timerId != 0)
        return;
    m_timerId = startTimer(kPollPeriodMs);
}

void UsbGadgetStatusMonitor::stop()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
    // The state is cleared without a signal, so after a new start() a host that is still attached
    // is reported again as a change.
    m_status = false;
}

void UsbGadgetStatusMonitor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return;
    QFile file(BoardPaths::path(QString::fromLatin1(kRoleFile)));
    // An unreadable role file suspends reporting until it can be read again.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    // One line with the role's name anywhere in the file is enough.
    bool peripheral = false;
    while (!stream.atEnd()) {
        if (stream.readLine().contains(QLatin1String(kPeripheralRole)))
            peripheral = true;
    }
    if (peripheral == m_status)
        return;
    m_status = peripheral;
    emit connectionStatusChanged(peripheral);
}
