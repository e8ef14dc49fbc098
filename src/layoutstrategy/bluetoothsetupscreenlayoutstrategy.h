#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// What one Bluetooth device's link carries: the port setup under the
// device's label. Opened from the device's menu on the Bluetooth settings.
class BluetoothSetupScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    BluetoothSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    void setDeviceLabel(const QString& label) { m_deviceLabel = label; }
    QString deviceLabel() const { return m_deviceLabel; }

private:
    QString m_deviceLabel;
};
