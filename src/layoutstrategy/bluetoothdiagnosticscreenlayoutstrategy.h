#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// What the Bluetooth manager knows of one device, with its live link text
// while the screen is shown. Opened from the device's menu.
class BluetoothDiagnosticScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    BluetoothDiagnosticScreenLayoutStrategy(const QString& address, IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    QString address() const { return m_address; }

private:
    QString m_address;
};
