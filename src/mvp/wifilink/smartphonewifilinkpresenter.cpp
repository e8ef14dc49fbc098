/*
 * Starts the access point after a delay and reports the network name and the phone in contact to
 * the view. The constructor connects to the web server found in the naming service and starts a
 * single-shot timer, whose timeout triggers the Wi-Fi action and replaces the placeholder name.
 * From then on the server's signals drive the view. Clearing the page stops the timer and gives up
 * the name in the naming service.
 */
#include "mvp/wifilink/smartphonewifilinkpresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/enablewificontextaction.h"
#include "features/ifeaturesmodel.h"
#include "hardware/am335x_mac_id.h"
#include "logging/debuglogger.h"
#include "mvp/wifilink/ismartphonewifilinkview.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "webapi/adswebserver.h"

#include <QCoreApplication>

namespace {
constexpr int kPhoneLinkSsidMacDigits = 4;

// Binds the object under its class name unless that name is taken.
void phoneLinkBind(QObject* object)
{
    if (!INamingService::isActive())
        return;
    const QString name = QString::fromLatin1(object->metaObject()->className());
    if (!INamingService::instance()->resolve(name))
        INamingService::instance()->bind(object);
}

void phoneLinkUnbind(QObject* object)
{
    if (!INamingService::isActive())
        return;
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // The name may belong to another object of the same class that was bound first; that entry
    // must stay.
    if (INamingService::instance()->resolve(name) == object)
        INamingService::instance()->unbind(object);
}
} // namespace

// The view is called from here, so it must be ready to take a network name before the presenter is
// created.
SmartPhoneWiFiLinkPresenter::SmartPhoneWiFiLinkPresenter(ISmartPhoneWiFiLinkView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    phoneLinkBind(this);
    // The server is looked up just this once. If it is not bound by now, the page still shows the
    // network name but no requests.
    ADSWebServer* server = INamingService::isActive()
                               ? qobject_cast<ADSWebServer*>(INamingService::instance()->resolve(QStringLiteral("ADSWebServer")))
                               : nullptr;
    if (server) {
        connect(server, &ADSWebServer::handlingRequest, this, &SmartPhoneWiFiLinkPresenter::eh_handlingRequest);
        connect(server, &ADSWebServer::requestHandled, this, &SmartPhoneWiFiLinkPresenter::eh_requestHandled);
        connect(server, &ADSWebServer::clientDisconnected, this, &SmartPhoneWiFiLinkPresenter::eh_clientDisconnected);
    } else {
        QLOG(Log::Warning | Log::Win) << "SmartPhoneWiFiLinkPresenter::SmartPhoneWiFiLinkPresenter - no web server";
    }
    m_view->setSSID(QCoreApplication::translate("WiFiLink", "Starting up"));
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &SmartPhoneWiFiLinkPresenter::delayedInitialisation);
    m_startTimer.start(kStartDelayMs);
}

SmartPhoneWiFiLinkPresenter::~SmartPhoneWiFiLinkPresenter()
{
    phoneLinkUnbind(this);
}

void SmartPhoneWiFiLinkPresenter::registerName()
{
    phoneLinkBind(this);
}

void SmartPhoneWiFiLinkPresenter::unregisterName()
{
    phoneLinkUnbind(this);
}

void SmartPhoneWiFiLinkPresenter::pageCleared()
{
    // A page left within its first second brings no access point up.
    m_startTimer.stop();
    unregisterName();
}

QString SmartPhoneWiFiLinkPresenter::workOutSsid()
{
    QString model;
    if (Singleton<QuorvelApp>::exists()) {
        if (IFeaturesModel* features = Singleton<QuorvelApp>::instance().featureModel())
            model = features->modelName();
    }
    // The colons go first, so that the last four characters are all digits: an address ending in
    // 3C:5A gives 3C5A, and model "M" gives "M-3C5A".
    const QString mac = AM335X_MAC_ID::readMac().replace(QLatin1Char(':'), QString());
    return model + QLatin1Char('-') + mac.right(kPhoneLinkSsidMacDigits);
}

void SmartPhoneWiFiLinkPresenter::delayedInitialisation()
{
    // The object that supplies the action stays in scope while the action is triggered. The name
    // is shown even when there is no action to trigger.
    EnableWiFiContextAction enable;
    if (ActionObject* action = enable.action())
        action->trigger();
    m_view->setSSID(workOutSsid());
}

void SmartPhoneWiFiLinkPresenter::eh_handlingRequest(const QString& client)
{
    m_view->commsChannelActive(true);
    m_view->setCurrentClient(client);
}

// The end of a request clears the activity but keeps the phone's name, so the page shows it as
// connected between requests. The name goes when the server reports the client as disconnected.
void SmartPhoneWiFiLinkPresenter::eh_requestHandled(const QString& client)
{
    m_view->commsChannelActive(false);
    m_view->setCurrentClient(client);
}

void SmartPhoneWiFiLinkPresenter::eh_clientDisconnected(const QString&)
{
    m_view->commsChannelActive(false);
    m_view->setCurrentClient(QString());
}
