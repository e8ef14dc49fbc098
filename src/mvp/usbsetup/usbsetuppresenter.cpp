/*
 * Sits between the USB setup view and the general setup model: the model's mode fills and selects
 * the view's list, and a choice in the view goes back to the model. Changes signalled by the model
 * or the HID input are passed on to the view. The constructor only connects, so initialiseView
 * must be called once the view can take calls.
 */
#include "mvp/usbsetup/usbsetuppresenter.h"

#include "hardware/hidinput.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupenumutils.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/usbsetup/iusbsetupview.h"
#include "startup/quorvelapp.h"

USBSetupPresenter::USBSetupPresenter(IFieldManager* fieldManager, ISerialPortManager* serialPortManager,
                                     IGeneralSetupModel* generalSetupModel, HidInput* hidInput,
                                     IUSBSetupView* view, QObject* parent)
    : QObject(parent)
    , m_fieldManager(fieldManager)
    , m_serialPortManager(serialPortManager)
    , m_generalSetupModel(generalSetupModel)
    , m_hidInput(hidInput)
    , m_view(view)
{
    QV_ASSERT(m_fieldManager);
    QV_ASSERT(m_serialPortManager);
    QV_ASSERT(m_generalSetupModel);
    QV_ASSERT(m_hidInput);
    QV_ASSERT(m_view);
    connect(m_hidInput, &HidInput::deviceNameChanged, this, &USBSetupPresenter::eh_barcodeScannerNameChanged);
    // The signal belongs to the concrete class, not to the interface; with another implementation,
    // later mode changes do not reach the view.
    if (auto* model = dynamic_cast<GeneralSetupModel*>(m_generalSetupModel))
        connect(model, &GeneralSetupModel::usbModeChanged, this, &USBSetupPresenter::eh_usbModeChangedFromModel);
}

USBSetupPresenter::~USBSetupPresenter()
{
    // Leaving the screen keeps the chosen mode and the ports' settings.
    if (Singleton<QuorvelApp>::exists() && !Singleton<QuorvelApp>::instance().saveCurrentSettings())
        QLOG(Log::Error | Log::Gui) << "USBSetupPresenter::~USBSetupPresenter - the settings could not be saved";
}

void USBSetupPresenter::initialiseView()
{
    const IGeneralSetupModel::USBMode mode = m_generalSetupModel->usbMode();
    QStringList texts;
    // Entry i of values belongs to entry i of texts. With Ethernet in use, a user-facing mode,
    // both hold two entries, Ethernet then serial; a mode that is not user-facing puts mass
    // storage in front, making three.
    QList<QVariant> values;
    // Mass storage is no user-facing mode: it is offered only while in use.
    if (!m_generalSetupModel->isUserFacingUsbMode(mode)) {
        texts << GeneralSetupEnumUtils::usbModeEnumToStr(IGeneralSetupModel::USB_MassStorage);
        values << int(IGeneralSetupModel::USB_MassStorage);
    }
    for (IGeneralSetupModel::USBMode offered : {IGeneralSetupModel::USB_Ethernet, IGeneralSetupModel::USB_Serial}) {
        texts << GeneralSetupEnumUtils::usbModeEnumToStr(offered);
        values << int(offered);
    }
    // The list is filled before the mode is set, since the view looks the mode up among its
    // entries.
    m_view->populateUsbModeList(texts, values);
    m_view->setUsbMode(int(mode));
    m_view->setBarcodeScannerDeviceName(m_hidInput->getDeviceName());
}

void USBSetupPresenter::changeUsbMode(int mode)
{
    QLOG(Log::Info | Log::Gui) << "USBSetupPresenter::changeUsbMode" << mode;
    // The cast checks nothing, so callers must pass one of the values given to
    // populateUsbModeList.
    m_generalSetupModel->setCustomUSBMode(IGeneralSetupModel::USBMode(mode));
}

void USBSetupPresenter::eh_barcodeScannerNameChanged(const QString& name)
{
    m_view->setBarcodeScannerDeviceName(name);
}

void USBSetupPresenter::eh_usbModeChangedFromModel()
{
    m_view->setUsbMode(int(m_generalSetupModel->usbMode()));
}
