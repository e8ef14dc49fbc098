#pragma once

#include "mvp/wifisetup/iwifisetupview.h"
#include "windowwidgets/basepage.h"

class IWiFiManager;
class QProgressIndicator;
class WiFiAccessPointsTableDelegate;
class WiFiAccessPointsTableView;
class WiFiSetupPresenter;

// The Wi-Fi setup page: the networks in reach and the configured ones, with
// a busy indicator while a scan runs.
class WiFiSetupWidget : public BasePage, public IWiFiSetupView
{
    Q_OBJECT

public:
    WiFiSetupWidget(IWiFiManager* wifiManager, QWidget* parent);

    PageType pageType() const override { return WiFiSetupPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    void startScanningProgressIndicator() override;
    void stopScanningProgressIndicator() override;
    void setAccessPointModel(QAbstractTableModel* model) override;

    WiFiAccessPointsTableView* tableView() const { return m_tableView; }
    QProgressIndicator* progressIndicator() const { return m_progressIndicator; }
    WiFiSetupPresenter* presenter() const { return m_presenter; }

private:
    QProgressIndicator* m_progressIndicator = nullptr;
    WiFiAccessPointsTableView* m_tableView = nullptr;
    WiFiSetupPresenter* m_presenter = nullptr;
    IWiFiManager* m_wifiManager;
    WiFiAccessPointsTableDelegate* m_delegate = nullptr;
};
