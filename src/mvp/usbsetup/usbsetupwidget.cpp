/*
 * Lays out the USB mode list, the scanner's port settings with the name of the attached device,
 * and the serial port's settings, then hands control to a presenter. The presenter is created
 * last, because initialiseView at once calls back into the setters that use these widgets. A
 * user's choice travels from the combo box through eh_UsbModeComboBoxIndexChanged to the
 * presenter, while modes coming the other way are set with the combo box's signals blocked, so
 * they are not taken for a choice.
 */
#include "mvp/usbsetup/usbsetupwidget.h"

#include "customwidgets/customcombobox.h"
#include "hardware/hidinput.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/portsetup/portsetupwidget.h"
#include "mvp/usbsetup/usbsetuppresenter.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kUsbSetupMargin = 5;
constexpr int kUsbSetupStripHeight = 5;
// The two stretches share the spare height 5 to 20: of 100 spare pixels about 20 go above the
// strip and 80 below the port settings.
constexpr int kUsbSetupUpperStretch = 5;
constexpr int kUsbSetupLowerStretch = 20;
constexpr int kUsbSetupComboTextOffset = 5;
constexpr int kUsbSetupComboArrowOffset = 10;
} // namespace

USBSetupWidget::USBSetupWidget(QWidget* parent)
    : BasePage(parent)
{
    AbstractFontFactory* fonts = FontFactory::current();
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kUsbSetupMargin, kUsbSetupMargin, kUsbSetupMargin, kUsbSetupMargin);

    auto* form = new QFormLayout;
    auto* modeLabel =
        new QLabel(QCoreApplication::translate("Settings_Service", "USB mode:", "Dropdown"), body);
    modeLabel->setFont(fonts->defaultSetupScreenLabelFont());
    m_usbMode = new CustomComboBox(nullptr, body, kUsbSetupComboTextOffset, false, false, false, true,
                                   kUsbSetupComboArrowOffset);
    m_usbMode->setFont(fonts->defaultSetupScreenFieldFont());
    m_usbMode->setToolTip(QCoreApplication::translate("Popups", "User facing USB mode on start up"));
    m_usbMode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_usbMode->setSizePolicy(QSizePolicy::Fixed, m_usbMode->sizePolicy().verticalPolicy());
    // QOverload picks the int version of the signal. The connection is made before the list is
    // filled, which is why the setters below block signals.
    connect(m_usbMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &USBSetupWidget::eh_UsbModeComboBoxIndexChanged);
    form->addRow(modeLabel, m_usbMode);
    layout->addLayout(form);
    layout->addStretch(kUsbSetupUpperStretch);

    auto* strip = new QFrame(body);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setStyleSheet(QStringLiteral("QFrame { background-color: white}"));
    strip->setMinimumHeight(kUsbSetupStripHeight);
    layout->addWidget(strip);

    // Without the application object both managers stay null; the page is still laid out, but it
    // gets no presenter.
    QuorvelApp* app = Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
    ISerialPortManager* ports = app ? app->serialPortManager() : nullptr;
    IFieldManager* fields = app ? app->fieldManager() : nullptr;
    m_scannerPort = new PortSetupWidget(SerialPortManager::kHIDName,
                                        QCoreApplication::translate("Popups", "USB Barcode Scanner Input"), ports,
                                        fields, PortSetupWidget::Input, body);
    layout->addWidget(m_scannerPort);
    m_connectedDevice = new QLabel(body);
    // It shows the scanner's own name: never read as markup.
    m_connectedDevice->setTextFormat(Qt::PlainText);
    m_connectedDevice->setFont(fonts->defaultSetupScreenFieldFont());
    // Stays hidden until setBarcodeScannerDeviceName brings a name that is not empty.
    m_connectedDevice->hide();
    layout->addWidget(m_connectedDevice);
    m_serialPort = new PortSetupWidget(
        SerialPortManager::kSerialGadgetPortName,
        QCoreApplication::translate("Settings_Connections", "USB Legacy Serial Port", "Serial Port, Label"), ports,
        fields, PortSetupWidget::OutputOnRecord, body);
    layout->addWidget(m_serialPort);
    layout->addStretch(kUsbSetupLowerStretch);
    setWidgetResizable(true);
    setWidget(body);

    auto* hid = INamingService::isActive()
                    ? qobject_cast<HidInput*>(INamingService::instance()->resolve(QStringLiteral("HidInput")))
                    : nullptr;
    if (app && hid) {
        // The page is both the view and the QObject parent, so the presenter is deleted with it
        // and needs no delete here.
        m_presenter = new USBSetupPresenter(fields, ports, app->generalSetupModel(), hid, this, this);
        m_presenter->initialiseView();
    } else {
        QLOG(Log::Error | Log::Gui) << "USBSetupWidget::USBSetupWidget - no USB reader or application object";
    }
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("usb setup screen loaded"));
}

void USBSetupWidget::setChildWidgetFocus()
{
    m_usbMode->setFocus(Qt::OtherFocusReason);
}

void USBSetupWidget::setBarcodeScannerDeviceName(const QString& name)
{
    // An empty name also clears the text, so the name of an earlier device is not left behind.
    if (name.isEmpty()) {
        m_connectedDevice->clear();
        m_connectedDevice->hide();
        return;
    }
    m_connectedDevice->setText(
        QCoreApplication::translate("Settings_Connections", "Connected device: ", "Barcode Scanner, Label") + name);
    m_connectedDevice->show();
}

void USBSetupWidget::populateUsbModeList(const QStringList& texts, const QList<QVariant>& values)
{
    // Adding the first item to an empty combo box makes it current and emits currentIndexChanged;
    // unblocked, filling the list would switch the mode to the first entry.
    const QSignalBlocker blocker(m_usbMode);
    m_usbMode->clear();
    for (int i = 0; i < texts.size(); ++i)
        m_usbMode->addItem(texts.at(i), values.value(i));
}

void USBSetupWidget::setUsbMode(int mode)
{
    // findData gives -1 for a mode that is not in the list; the selection then stays as it was.
    const int index = m_usbMode->findData(mode);
    if (index < 0)
        return;
    // Blocked so that a mode reported by the model is not sent back to it as a new choice.
    const QSignalBlocker blocker(m_usbMode);
    m_usbMode->setCurrentIndex(index);
}

void USBSetupWidget::eh_UsbModeComboBoxIndexChanged()
{
    const QVariant value = m_usbMode->currentData();
    // The value is invalid when the list has no current item, and the presenter is null when the
    // constructor could not create one; in both cases nothing is changed or recorded.
    if (!value.isValid() || value.toInt() == -1 || !m_presenter)
        return;
    // Picking the serial entry passes int(USB_Serial) on to the model. If the model signals the
    // change, setUsbMode selects the same entry with signals blocked, and the round ends there.
    m_presenter->changeUsbMode(value.toInt());
    if (Singleton<TelemetryLogger>::exists()) {
        TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
        telemetry.addData(QStringLiteral("usb_mode"), m_usbMode->currentText());
        telemetry.record(QStringLiteral("ports"), QStringLiteral("USB mode changed"));
    }
}
