#pragma once

#include <QString>

// What the network configuration presenter asks of its page.
class IWiFiAccessPointConfigureView
{
public:
    virtual ~IWiFiAccessPointConfigureView() = default;
    virtual QString networkESSID() const = 0;
    virtual void setNetworkESSID(const QString& name) = 0;
    virtual void setSecurity(const QString& security) = 0;
    virtual QString getSecurity() const = 0;
    // A passphrase is stored: shown as a masked placeholder, never read back.
    virtual void setHasPassword() = 0;
    virtual void setPassword(const QString& password) = 0;
    virtual QString password() const = 0;
    virtual void setPasswordEnable(bool enabled) = 0;
    virtual void setStatus(const QString& status) = 0;
};
