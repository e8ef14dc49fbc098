#pragma once

#include <QObject>
#include <QTimer>

class ISmartPhoneWiFiLinkView;

// Brings the access point up a second after the page appears, shows the
// network name a phone must join, and follows the web API's requests to
// show which phone is talking.
class SmartPhoneWiFiLinkPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStartDelayMs = 1000;

    SmartPhoneWiFiLinkPresenter(ISmartPhoneWiFiLinkView* view, QObject* parent);
    ~SmartPhoneWiFiLinkPresenter() override;

    // The unit's access point name: model name, "-", the MAC address's last
    // four hexadecimal digits.
    static QString workOutSsid();
    // Leaves the naming service while the page is cleared, joins it again
    // when shown.
    void registerName();
    void unregisterName();
    void pageCleared();

public slots:
    void eh_handlingRequest(const QString& client);
    void eh_requestHandled(const QString& client);
    void eh_clientDisconnected(const QString& client);
    void delayedInitialisation();

private:
    ISmartPhoneWiFiLinkView* m_view;
    QTimer m_startTimer;
};
