/*
 * Relays battery, power and Bluetooth reports to the icon bar view and drops them when there is no
 * view. It binds itself in the service locator under a fixed name. Bluetooth alone needs state of
 * its own, because several links share one icon.
 */
#include "topbar/iconbarpresenter.h"

#include "hardware/batterymonitor.h"
#include "namingservice/inamingservice.h"
#include "topbar/iiconbarview.h"

IconBarPresenter::IconBarPresenter(IIconBarView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("IconBarPresenter"));
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("IconBarPresenter"));
}

IconBarPresenter::~IconBarPresenter()
{
    // Unbinds only if the name still leads to this object, so a presenter bound later under the
    // same name stays registered.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("IconBarPresenter")) == this)
        INamingService::instance()->unbind(QStringLiteral("IconBarPresenter"));
}

void IconBarPresenter::initialView()
{
    if (!m_view || !INamingService::isActive())
        return;
    // Fetches the level known so far; without a monitor the view keeps its own starting value.
    if (auto* monitor
        = qobject_cast<BatteryMonitor*>(INamingService::instance()->resolve(QStringLiteral("BatteryMonitor"))))
        m_view->setBatteryLevel(monitor->batteryLevel());
}

void IconBarPresenter::setBatteryLevel(int level)
{
    if (m_view)
        m_view->setBatteryLevel(level);
}

void IconBarPresenter::setBatteryfullycharged(bool full)
{
    if (m_view)
        m_view->setBatteryfullycharged(full);
}

void IconBarPresenter::setBatteryCharging(bool charging)
{
    if (m_view)
        m_view->setBatteryCharging(charging);
}

void IconBarPresenter::setExternalPowerConnected(bool connected)
{
    if (m_view)
        m_view->setExternalPower(connected);
}

void IconBarPresenter::setBluetoothIconVisibility(QString name, bool connected)
{
    if (!m_view)
        return;
    // A repeated name overwrites its old state. With links A and B connected, a report that A is
    // gone leaves the icon on; it goes off once B is reported gone too.
    m_bluetoothLinks.insert(name, connected);
    bool anyConnected = false;
    for (bool linkConnected : qAsConst(m_bluetoothLinks))
        anyConnected = anyConnected || linkConnected;
    m_view->setBluetoothIconVisibility(anyConnected);
}
