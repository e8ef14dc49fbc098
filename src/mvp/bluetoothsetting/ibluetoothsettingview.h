#pragma once

class QAbstractTableModel;

// What the Bluetooth settings presenter asks of its page.
class IBluetoothSettingView
{
public:
    virtual ~IBluetoothSettingView() = default;

    // Shows the on or the off state, without calling back.
    virtual void setBluetoothSettingEnabled(bool on) = 0;
    virtual bool isBluetoothSettingEnabled() const = 0;
    virtual void scanStarted() = 0;
    virtual void scanFinished() = 0;
    virtual void setBluetoothDevicesModel(QAbstractTableModel* model) = 0;
    // The auto-connect countdown, or the auto-connect check box at 0.
    virtual void setAutoConnectSecondsLeft(int seconds) = 0;
};
