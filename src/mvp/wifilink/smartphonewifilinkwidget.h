#pragma once

#include "mvp/wifilink/ismartphonewifilinkview.h"
#include "windowwidgets/basepage.h"

#include <QPixmap>

class QLabel;
class SmartPhoneWiFiLinkPresenter;

// The phone link page: the network name a phone must join, which phone is
// talking to the web API, and whether a request is being answered.
class SmartPhoneWifiLinkWidget : public BasePage, public ISmartPhoneWiFiLinkView
{
    Q_OBJECT

public:
    explicit SmartPhoneWifiLinkWidget(QWidget* parent);
    ~SmartPhoneWifiLinkWidget() override;

    PageType pageType() const override { return SmartPhoneWifiLinkPage; }

    void setCurrentClient(const QString& client) override;
    void commsChannelActive(bool active) override;
    void setSSID(const QString& ssid) override;

    SmartPhoneWiFiLinkPresenter* presenter() const { return m_presenter; }

protected:
    // Cleared pages leave the naming service at once, before their deferred
    // deletion, so that the next page can register.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The status line's width changed: the client's name is cut again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerName();
    void unregisterName();
    // The status line, the client's name cut short with an ellipsis where
    // the whole line would not fit the label.
    void showStatus();

    SmartPhoneWiFiLinkPresenter* m_presenter = nullptr;
    QPixmap m_activePixmap;
    QPixmap m_inactivePixmap;
    QLabel* m_phoneLabel = nullptr;
    QLabel* m_linkIconLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_ssidLabel = nullptr;
    // The client named on the status line; empty while none.
    QString m_client;
};
