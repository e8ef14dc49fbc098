#pragma once

#include "mvp/wifisetup/iwifiaccesspointconfigureview.h"
#include "windowwidgets/basepage.h"

class CustomComboBox;
class CustomLineEdit;
class IMainLayoutWindow;
class IWiFiManager;
class QLabel;
class QProgressIndicator;
class WiFiAccessPointConfigurePresenter;

// One network's configuration: its name (only for a network the scan does
// not show), its security and its password, which is never shown in clear.
class WiFiAccessPointConfigureWidget : public BasePage, public IWiFiAccessPointConfigureView
{
    Q_OBJECT

public:
    WiFiAccessPointConfigureWidget(IWiFiManager* wifiManager, const QString& ssid, IMainLayoutWindow* window,
                                   QWidget* parent);

    PageType pageType() const override { return WiFiAccessPointConfigurePage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    QString networkESSID() const override;
    void setNetworkESSID(const QString& name) override;
    void setSecurity(const QString& security) override;
    QString getSecurity() const override;
    void setHasPassword() override;
    void setPassword(const QString& password) override;
    QString password() const override;
    void setPasswordEnable(bool enabled) override;
    void setStatus(const QString& status) override;

private slots:
    void eh_securityModeChanged();
    void eh_passwordEditStart();

private:
    QLabel* m_networkLabel = nullptr;
    CustomLineEdit* m_essidEdit = nullptr;
    QLabel* m_securityLabel = nullptr;
    CustomComboBox* m_securityComboBox = nullptr;
    QLabel* m_passwordLabel = nullptr;
    CustomLineEdit* m_passwordEdit = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_longStatusLabel = nullptr;
    QProgressIndicator* m_progressIndicator = nullptr;
    WiFiAccessPointConfigurePresenter* m_presenter = nullptr;
};
