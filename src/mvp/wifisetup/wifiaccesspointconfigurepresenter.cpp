#include "mvp/wifisetup/wifiaccesspointconfigurepresenter.h"

#include "contextaction/contextactionutils.h"
#include "contextaction/signalemittercontextaction.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/wifisetup/iwifiaccesspointconfigureview.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QTimer>

namespace {
const QString kApConfigureWpa = QStringLiteral("WPA/WPA2");
const QString kApConfigureWep = QStringLiteral("WEP");
const QString kApConfigureKeyMgmtPsk = QStringLiteral("WPA-PSK");
const QString kApConfigureKeyMgmtNone = QStringLiteral("NONE");
// The supplicant holds a passphrase for the network.
const QString kApConfigureStoredKey = QStringLiteral("*");

QString apConfigurePresenterTr(const char* text)
{
    return QCoreApplication::translate("Settings_Connections", text);
}
} // namespace

WiFiAccessPointConfigurePresenter::WiFiAccessPointConfigurePresenter(const QString& ssid,
                                                                     IWiFiAccessPointConfigureView* view,
                                                                     IWiFiManager* wifiManager,
                                                                     IMainLayoutWindow* window, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_wifiManager(wifiManager)
    , m_accessPoint(wifiManager->accessPoint(ssid))
    , m_window(window)
{
    eh_testFinished();
    connect(m_wifiManager, &IWiFiManager::connectingToAP, this, &WiFiAccessPointConfigurePresenter::eh_testInProgress);
    m_testFinishedConnection = connect(m_wifiManager, &IWiFiManager::noLongerConnecting, this,
                                       &WiFiAccessPointConfigurePresenter::eh_testFinished);
    connect(m_wifiManager, &IWiFiManager::leaseReceived, this, &WiFiAccessPointConfigurePresenter::eh_connected);
    connect(m_wifiManager, &IWiFiManager::invalidKey, this, &WiFiAccessPointConfigurePresenter::eh_invalidKey);
    // The time-out is the concrete manager's own signal, found by its name.
    const QMetaObject* meta = m_wifiManager->metaObject();
    const int timeout = meta->indexOfSignal("connectToAPTimeout()");
    if (timeout >= 0) {
        connect(m_wifiManager, meta->method(timeout), this,
                metaObject()->method(metaObject()->indexOfSlot("eh_connectToAPTimeout()")));
    }
}

void WiFiAccessPointConfigurePresenter::initialiseView()
{
    m_view->setNetworkESSID(m_accessPoint.ssid);
    QString security = m_accessPoint.keyManagement;
    if (security.isEmpty() && !m_accessPoint.securityModes.isEmpty())
        security = m_accessPoint.securityModes.first();
    if (security.contains(kApConfigureKeyMgmtPsk))
        security = kApConfigureWpa;
    else if (security == kApConfigureKeyMgmtNone)
        security = m_accessPoint.wep ? kApConfigureWep : apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "None"));
    m_view->setSecurity(security);
    m_view->setPasswordEnable(security != apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "None")));
    if (m_accessPoint.key == kApConfigureStoredKey)
        m_view->setHasPassword();
    m_view->setStatus(QString());
}

QString WiFiAccessPointConfigurePresenter::updateWiFiConfiguration()
{
    m_accessPoint.ssid = m_view->networkESSID();
    const QString password = m_view->password();
    const QString choice = m_view->getSecurity();
    if (choice == kApConfigureWpa) {
        m_accessPoint.keyManagement = kApConfigureKeyMgmtPsk;
        m_accessPoint.key = password;
    } else if (choice == kApConfigureWep) {
        m_accessPoint.wep = true;
        m_accessPoint.keyManagement = kApConfigureKeyMgmtNone;
        m_accessPoint.key = password;
    } else if (choice == apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "None"))) {
        // An open network: no WEP key stays behind in the record.
        m_accessPoint.keyManagement = kApConfigureKeyMgmtNone;
        m_accessPoint.wep = false;
        m_accessPoint.key.clear();
    }
    // The manager refuses values the supplicant cannot take at once, with
    // its reason as diagnostic text.
    QString refusal;
    const QMetaObject::Connection listening = connect(m_wifiManager, &IWiFiManager::diagnosticText, this,
                                                      [&refusal](const QString& text) { refusal = text; });
    m_wifiManager->configureAP(m_accessPoint);
    disconnect(listening);
    return refusal;
}

void WiFiAccessPointConfigurePresenter::eh_testAP()
{
    m_view->setStatus(apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "Connecting to Wi-Fi network")));
    const QString refusal = updateWiFiConfiguration();
    if (!refusal.isEmpty()) {
        m_view->setStatus(refusal);
        return;
    }
    m_wifiManager->testAP(m_accessPoint);
}

void WiFiAccessPointConfigurePresenter::eh_testInProgress()
{
    m_view->setStatus(apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "Connecting to network")));
    setJoiningKeys();
}

void WiFiAccessPointConfigurePresenter::eh_testFinished()
{
    QLOG(Log::System) << "void WiFiAccessPointConfigurePresenter::eh_testFinished()";
    setIdleKeys();
}

void WiFiAccessPointConfigurePresenter::eh_connected()
{
    m_view->setStatus(apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "Connected to Wi-Fi network")));
    disconnect(m_testFinishedConnection);
    QTimer::singleShot(kPopDelayMs, this, &WiFiAccessPointConfigurePresenter::eh_popScreen);
}

void WiFiAccessPointConfigurePresenter::eh_invalidKey()
{
    m_view->setStatus(apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "Invalid password")));
}

void WiFiAccessPointConfigurePresenter::eh_connectToAPTimeout()
{
    m_view->setStatus(apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "Unable to join the network, press \"Finish\" to retry.")));
}

void WiFiAccessPointConfigurePresenter::eh_popScreen()
{
    MainWindow* window = INamingService::isActive()
                             ? asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                             : nullptr;
    if (!window)
        return;
    const int setup = window->layoutStrategyDepth(QStringLiteral("WiFiSetupScreenLayoutStrategy"));
    const int upload = window->layoutStrategyDepth(QStringLiteral("UploadLayoutStrategy"));
    const bool underUpload = setup > 0 && upload > 0 && setup == upload + 1;
    window->popSavedLayoutStrategy(underUpload ? 2 : 1);
}

void WiFiAccessPointConfigurePresenter::setIdleKeys()
{
    if (!m_window)
        return;
    auto finish = QSharedPointer<SignalEmitterContextAction>::create(apConfigurePresenterTr(QT_TRANSLATE_NOOP("Settings_Connections", "Finish")));
    connect(finish.data(), &SignalEmitterContextAction::triggered, this, &WiFiAccessPointConfigurePresenter::eh_testAP);
    m_window->setSoftKeyActions({placeholderAction(),
                                 popScreenAction(QCoreApplication::translate("Common", "Cancel")),
                                 placeholderAction(), placeholderAction(), finish},
                                true);
}

void WiFiAccessPointConfigurePresenter::setJoiningKeys()
{
    if (!m_window)
        return;
    auto cancel = QSharedPointer<SignalEmitterContextAction>::create(QCoreApplication::translate("Common", "Cancel"));
    connect(cancel.data(), &SignalEmitterContextAction::triggered, m_wifiManager, &IWiFiManager::cancelConnect);
    m_window->setSoftKeyActions({placeholderAction(), placeholderAction(), cancel, placeholderAction(),
                                 placeholderAction()},
                                true);
}
