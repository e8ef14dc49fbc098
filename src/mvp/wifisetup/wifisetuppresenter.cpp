#include "mvp/wifisetup/wifisetuppresenter.h"

#include "hardware/iwifimanager.h"
#include "logging/debuglogger.h"
#include "mvp/wifisetup/iwifisetupview.h"

WiFiSetupPresenter::WiFiSetupPresenter(IWiFiSetupView* view, IWiFiManager* wifiManager, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_wifiManager(wifiManager)
    , m_model(wifiManager)
{
    m_scanTimer.setSingleShot(false);
    bool ok = bool(connect(m_wifiManager, &IWiFiManager::modeChanged, this, &WiFiSetupPresenter::initialiseView));
    QV_ASSERT(ok);
    ok = bool(connect(m_wifiManager, &IWiFiManager::scanning, this, &WiFiSetupPresenter::eh_scanning));
    QV_ASSERT(ok);
    ok = bool(connect(m_wifiManager, &IWiFiManager::scanningFinished, this, &WiFiSetupPresenter::eh_scanComplete));
    QV_ASSERT(ok);
    ok = bool(connect(m_wifiManager, &IWiFiManager::accessPointDiscovered, &m_model,
                      &WiFiAccessPointsModel::eh_deviceDiscovered));
    QV_ASSERT(ok);
    ok = bool(connect(&m_scanTimer, &QTimer::timeout, this, &WiFiSetupPresenter::eh_startScanning));
    QV_ASSERT(ok);
}

void WiFiSetupPresenter::initialiseView()
{
    if (m_wifiManager->wiFiMode() != IWiFiManager::WIFI_STATION)
        return;
    m_model.reset();
    m_view->setAccessPointModel(&m_model);
    m_scanTimer.start(kScanIntervalMs);
}

void WiFiSetupPresenter::eh_startScanning()
{
    m_wifiManager->scanForAccessPoints();
}

void WiFiSetupPresenter::eh_scanning()
{
    m_view->startScanningProgressIndicator();
}

void WiFiSetupPresenter::eh_scanComplete()
{
    m_view->stopScanningProgressIndicator();
}
