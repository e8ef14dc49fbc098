#pragma once

#include <QObject>
#include <QString>

class HidInput;
class IFieldManager;
class IGeneralSetupModel;
class ISerialPortManager;
class IUSBSetupView;

// Offers the USB device modes the user may choose (mass storage only while
// it is the mode in use), switches the running gadget on a choice, follows
// mode changes made elsewhere and the attached keyboard-type reader, and
// saves the settings when the screen is left.
class USBSetupPresenter : public QObject
{
    Q_OBJECT

public:
    USBSetupPresenter(IFieldManager* fieldManager, ISerialPortManager* serialPortManager,
                      IGeneralSetupModel* generalSetupModel, HidInput* hidInput, IUSBSetupView* view,
                      QObject* parent);
    ~USBSetupPresenter() override;

    void initialiseView();
    void changeUsbMode(int mode);

private slots:
    void eh_barcodeScannerNameChanged(const QString& name);
    void eh_usbModeChangedFromModel();

private:
    IFieldManager* m_fieldManager;
    ISerialPortManager* m_serialPortManager;
    IGeneralSetupModel* m_generalSetupModel;
    HidInput* m_hidInput;
    IUSBSetupView* m_view;
};
