#pragma once

#include "windowwidgets/basepage.h"

class PortSetupWidget;

// What one Bluetooth device's link carries, set up as a port named by the
// device's label; the manager applies it when the device's link comes up.
class BluetoothSetupWidget : public BasePage
{
    Q_OBJECT

public:
    BluetoothSetupWidget(const QVariant& data, QWidget* parent);

    PageType pageType() const override { return BluetoothSetupPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    PortSetupWidget* portSetupWidget() const { return m_portSetup; }

private:
    PortSetupWidget* m_portSetup = nullptr;
};
