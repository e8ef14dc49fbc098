#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QTimer>

class IBluetoothManager;

// "Bluetooth Search": scans for devices. The key is always shown, enabled
// only while Bluetooth is on and no scan runs, and follows a change within
// half a second.
class BluetoothScanForDevicesContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static constexpr int kBluetoothScanButtonStateIntervalMs = 500;

    explicit BluetoothScanForDevicesContextAction(IBluetoothManager* manager);

    ActionObject* actionImpl() const override;

private slots:
    void eh_triggered();
    void eh_updateButtonState() const;

private:
    IBluetoothManager* m_manager;
    QTimer m_timer;
    ActionObject* m_action;
};
