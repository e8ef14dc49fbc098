#pragma once

#include <QString>

// What the phone link presenter asks of its page.
class ISmartPhoneWiFiLinkView
{
public:
    // The phone now in contact; empty for none.
    virtual void setCurrentClient(const QString& client) = 0;
    // A request is being answered at this moment.
    virtual void commsChannelActive(bool active) = 0;
    virtual void setSSID(const QString& ssid) = 0;
    virtual ~ISmartPhoneWiFiLinkView() = default;
};
