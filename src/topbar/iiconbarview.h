#pragma once

// The icon bar as its presenter sees it.
class IIconBarView
{
public:
    virtual ~IIconBarView() = default;
    virtual void setBluetoothIconVisibility(bool visible) = 0;
    virtual void setBatteryCharging(bool charging) = 0;
    virtual void setExternalPower(bool connected) = 0;
    virtual void setBatteryfullycharged(bool full) = 0;
    virtual void setBatteryLevel(int level) = 0;
};
