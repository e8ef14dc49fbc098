#pragma once

#include "mvp/bluetoothsetting/bluetoothdevicesmodel.h"

#include <QObject>
#include <QTimer>

class IBluetoothManager;
class IBluetoothSettingView;

// Between the Bluetooth settings page and the manager: the on/off choice,
// scans, the devices model, a device status refresh every 3 s and the
// auto-connect countdown every half second. Leaving the page stops a scan.
class BluetoothSettingPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStatusRefreshMs = 3000;
    static constexpr int kCountdownRefreshMs = 500;

    BluetoothSettingPresenter(IBluetoothSettingView* view, IBluetoothManager* manager, QObject* parent);
    ~BluetoothSettingPresenter() override;

    void initialiseView(bool startScan);
    // The user's choice: switches, keeps it as the state to bring back after
    // Wi-Fi, saves the settings, scans or stops scanning and updates the keys.
    void enableBluetooth(bool on);
    void restartAutoConnect();

    BluetoothDevicesModel* devicesModel() { return &m_model; }

private slots:
    void eh_managerStatusChanged();
    void eh_updateStatus();
    void eh_updateAutoConnectStatus();
    void eh_scanningStarted();
    void eh_scanningFinished();

private:
    void _updatedSoftKeyContextAction();

    IBluetoothManager* m_manager;
    IBluetoothSettingView* m_view;
    BluetoothDevicesModel m_model;
    QTimer m_statusTimer;
    QTimer m_countdownTimer;
};
