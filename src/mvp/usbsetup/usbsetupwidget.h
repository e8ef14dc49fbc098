#pragma once

#include "mvp/usbsetup/iusbsetupview.h"
#include "windowwidgets/basepage.h"

class CustomComboBox;
class PortSetupWidget;
class QLabel;
class USBSetupPresenter;

// The USB setup page: the device mode offered to a PC at start-up, the
// keyboard-type barcode scanner's input with the name of the reader
// attached, and the legacy USB serial port's output.
class USBSetupWidget : public BasePage, public IUSBSetupView
{
    Q_OBJECT

public:
    explicit USBSetupWidget(QWidget* parent);

    PageType pageType() const override { return USBSetupPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    // IUSBSetupView
    void setBarcodeScannerDeviceName(const QString& name) override;
    void populateUsbModeList(const QStringList& texts, const QList<QVariant>& values) override;
    void setUsbMode(int mode) override;

    CustomComboBox* usbModeComboBox() const { return m_usbMode; }
    PortSetupWidget* scannerPortWidget() const { return m_scannerPort; }
    PortSetupWidget* serialPortWidget() const { return m_serialPort; }
    QLabel* connectedDeviceLabel() const { return m_connectedDevice; }

private slots:
    void eh_UsbModeComboBoxIndexChanged();

private:
    CustomComboBox* m_usbMode = nullptr;
    PortSetupWidget* m_scannerPort = nullptr;
    PortSetupWidget* m_serialPort = nullptr;
    QLabel* m_connectedDevice = nullptr;
    USBSetupPresenter* m_presenter = nullptr;
};
