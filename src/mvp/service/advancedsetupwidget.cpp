/*
 * Builds the advanced service page and applies each change at once, with no confirming step. The
 * constructor creates the rows, fills them from the EEPROM, the serial port manager and the
 * general setup model, and connects the handlers; the order of filling and connecting decides
 * whether opening the page writes anything. The handlers look up the application and the monitors
 * anew on each call and do without them if absent. The USB mode travels both ways, from the page
 * to the model and back.
 */
#include "mvp/service/advancedsetupwidget.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/widgethelper.h"
#include "features/ifeaturesmodel.h"
#include "hardware/batterymonitor.h"
#include "hardware/usbgadgetstatusmonitor.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/generalsetup/generalsetupenumutils.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kAdvancedMargin = 10;
constexpr int kAdvancedComboTextOffset = 4;
constexpr int kAdvancedComboArrowOffset = 10;

// Does nothing without a telemetry logger, so the handlers can call it unconditionally.
void advancedTelemetry(const QString& key, const QVariant& value, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(key, value);
    telemetry.record(QStringLiteral("service setup"), action);
}

// Null while the application object does not exist, which callers have to check before using it.
QuorvelApp* advancedApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}
} // namespace

AdvancedSetupWidget::AdvancedSetupWidget(IFeaturesModel* features, QWidget* parent)
    : BasePage(parent)
    , m_features(features)
{
    const QFont labelFont = FontFactory::current()->defaultSetupScreenLabelFont();
    const QFont fieldFont = FontFactory::current()->defaultSetupScreenFieldFont();
    // The rows are children of this body and not of the page, which takes the body over through
    // setWidget() at the end.
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    master->setContentsMargins(kAdvancedMargin, kAdvancedMargin, kAdvancedMargin, 0);
    QFormLayout* form = WidgetHelper::createFormLayout(nullptr, Qt::AlignLeft | Qt::AlignTop);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    master->addLayout(form);
    master->addStretch(1);

    // This helper and the two below capture the constructor's locals by reference, so they must
    // not be kept or connected beyond it.
    const auto caption = [&](const QString& text) {
        auto* label = new QLabel(text, body);
        label->setFont(labelFont);
        return label;
    };
    const auto addSwitch = [&](const QString& text, const QString& name) {
        auto* box = new CustomCheckBox(body, true);
        box->setObjectName(name);
        QLabel* label = caption(text);
        label->setBuddy(box);
        form->addRow(label, box);
        return box;
    };
    const auto addSelector = [&](const QString& text, const QString& name, const QString& toolTip) {
        QLabel* label = caption(text);
        auto* finder = new LabelledComboBoxHeadingFinder(label, body);
        auto* selector = new CustomComboBox(finder, body, kAdvancedComboTextOffset, false, false, false, true,
                                            kAdvancedComboArrowOffset);
        selector->setObjectName(name);
        WidgetHelper::initCtrlProperties(selector, QSizePolicy::Fixed, fieldFont);
        selector->setToolTip(toolTip);
        selector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        // The stretch keeps the selector at its own width on the left. It also means that the
        // form's field is this layout and not the selector, which matters to showRow below.
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(selector);
        row->addStretch(1);
        form->addRow(label, row);
        return selector;
    };

    // Rows 1 to 4.
    m_serialConsole = addSwitch(
        QCoreApplication::translate("Settings_Service_Logging", "Enable Serial Console:", "Label"),
        QStringLiteral("serialConsole"));
    connect(m_serialConsole, &CustomCheckBox::toggled, this, &AdvancedSetupWidget::eh_terminalModeToggled);
    m_autoRouting = addSwitch(
        QCoreApplication::translate("Settings_Service_Logging", "Disable Auto routing of EID:", "Label"),
        QStringLiteral("autoRouting"));
    m_usbMode = addSelector(QCoreApplication::translate("Settings_Service", "USB mode:", "Dropdown"),
                            QStringLiteral("usbMode"),
                            QCoreApplication::translate("Popups", "USB mode on start up", "Popups"));
    // The mode travels as item data, so both USB handlers work by value and neither the order nor
    // the translated texts of the items matter to them.
    for (const auto mode : {IGeneralSetupModel::USB_MassStorage, IGeneralSetupModel::USB_Ethernet,
                            IGeneralSetupModel::USB_Serial})
        m_usbMode->addItem(GeneralSetupEnumUtils::usbModeEnumToStr(mode), int(mode));
    m_usbStatus = new QLabel(body);
    m_usbStatus->setObjectName(QStringLiteral("usbStatus"));
    m_usbStatus->setFont(fieldFont);
    form->addRow(caption(QCoreApplication::translate("Settings_Service", "USB status:", "label")), m_usbStatus);
    m_usbStatus->setText(_getUsbConnectionStatus());
    // Connected after the items are in: the first addItem() moves the index from -1 to 0 and
    // signals it, which would otherwise set the first mode in the model each time the page opens.
    connect(m_usbMode, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &AdvancedSetupWidget::eh_usbModeChangedFromView);
    QuorvelApp* app = advancedApp();
    if (app && app->generalSetupModel())
        connect(app->generalSetupModel(), &GeneralSetupModel::usbModeChanged, this,
                &AdvancedSetupWidget::eh_usbModeChangedFromModel);

    // Rows 5 to 7, each only where the unit offers that uploader.
    m_farlo = addSwitch(
        QCoreApplication::translate("Settings_Service_Logging", "Enable Farlo uploader:", "Label"),
        QStringLiteral("farloUploader"));
    m_lic = addSwitch(QCoreApplication::translate("Settings_Service_Logging", "Enable LIC uploader:", "Label"),
                      QStringLiteral("licUploader"));
    m_custom = addSwitch(
        QCoreApplication::translate("Settings_Service_Logging", "Enable Custom uploader:", "Label"),
        QStringLiteral("customUploader"));
    // Fits rows made by addSwitch, where the switch itself is the form's field. For a selector,
    // which sits inside a row layout, labelForField() would return null.
    const auto showRow = [form](QWidget* field, bool shown) {
        form->labelForField(field)->setVisible(shown);
        field->setVisible(shown);
    };
    showRow(m_farlo, m_features && m_features->farLoUploaderEnabled());
    showRow(m_lic, m_features && m_features->licUploaderEnabled());
    showRow(m_custom, m_features && m_features->customUploaderEnabled());

    // The label follows the connection only if the monitor is registered by now; otherwise it
    // keeps the text set above.
    if (INamingService::isActive()) {
        if (auto* monitor = qobject_cast<UsbGadgetStatusMonitor*>(
                INamingService::instance()->resolve(QStringLiteral("UsbGadgetStatusMonitor"))))
            connect(monitor, &UsbGadgetStatusMonitor::connectionStatusChanged, this,
                    &AdvancedSetupWidget::eh_connectionStatusChanged);
    }
    // Shows the current mode through the same slot that later changes use. The selector is
    // connected already, but the slot blocks its signals, so nothing is written back.
    eh_usbModeChangedFromModel();

    // The console switch's handler is connected already: a stored "on"
    // writes the flag again and is recorded, as every service switch.
    Eeprom eeprom;
    // A stored "off" causes no signal, since unchecking an unchecked box is no change.
    m_serialConsole->setChecked(eeprom.readSerialTerminalEnabled());
    // Null without an application; the auto routing and TSL UHF switches then show as off.
    SerialPortManager* ports = app ? app->serialPortManager() : nullptr;
    m_autoRouting->setChecked(ports && ports->byPassAutoRouting());
    const QFlags<IEEPROM::Uploader> uploaders = eeprom.uploadedsEnabled();
    m_farlo->setChecked(uploaders.testFlag(IEEPROM::FarloUploader));
    m_lic->setChecked(uploaders.testFlag(IEEPROM::LicUploader));
    m_custom->setChecked(uploaders.testFlag(IEEPROM::CustomUploader));
    // The uploader switches must be filled before they are connected, because their handlers flip
    // the stored bit. With the handler attached, showing a stored "on" would emit toggled and
    // switch that uploader off in the EEPROM.
    connect(m_autoRouting, &CustomCheckBox::toggled, this, &AdvancedSetupWidget::eh_disableAutoRoutingToggled);
    connect(m_farlo, &CustomCheckBox::toggled, this, &AdvancedSetupWidget::eh_farLoUploaderToggled);
    connect(m_lic, &CustomCheckBox::toggled, this, &AdvancedSetupWidget::eh_licUploaderToggled);
    connect(m_custom, &CustomCheckBox::toggled, this, &AdvancedSetupWidget::eh_customUploaderToggled);

    // Row 8: nothing is selected while the stored type matches no item.
    m_batteryType = addSelector(QCoreApplication::translate("Settings_Service", "Battery Type:", "Dropdown"),
                                QStringLiteral("batteryType"),
                                QCoreApplication::translate("Popups", "Choose main battery type", "Popups"));
    for (const auto model : {IGeneralSetupModel::BATTERY_BP100, IGeneralSetupModel::BATTERY_BP135})
        m_batteryType->addItem(GeneralSetupEnumUtils::batteryModelEnumToStr(model), int(model));
    // The EEPROM gives the type as text, so it is compared with the visible item texts. What
    // batteryModelEnumToStr() returns must equal the stored text exactly, including case.
    // findText() gives -1 when nothing matches, which clears the selection.
    m_batteryType->setCurrentIndex(m_batteryType->findText(eeprom.getBatteryType(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Connected after the selection is set, so opening the page does not set the battery capacity
    // again.
    connect(m_batteryType, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            &AdvancedSetupWidget::eh_batteryModelChangedFromView);
    if (INamingService::isActive()) {
        // The monitor listens to this page's signal, which eh_batteryModelChangedFromView() emits
        // after it has set the capacity.
        if (auto* monitor =
                qobject_cast<BatteryMonitor*>(INamingService::instance()->resolve(QStringLiteral("BatteryMonitor"))))
            connect(this, &AdvancedSetupWidget::batteryTypeChanged, monitor, &BatteryMonitor::eh_batteryTypeChanged);
    }

    // Row 9.
    m_tslUhf = addSwitch(QCoreApplication::translate("Settings_Service", "TSL UHF:", "Label"),
                         QStringLiteral("tslUhf"));
    // Has to come before the connection: the handler restarts the unit's program, so a stored "on"
    // would otherwise cause a restart each time the page opens.
    m_tslUhf->setChecked(ports && ports->tslUhfEnabled());
    connect(m_tslUhf, &CustomCheckBox::toggled, this, &AdvancedSetupWidget::eh_TslUhfToggled);

    setWidgetResizable(true);
    setWidget(body);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("advanced setup screen loaded"));
}

void AdvancedSetupWidget::setChildWidgetFocus()
{
    m_serialConsole->setFocus(Qt::OtherFocusReason);
}

void AdvancedSetupWidget::eh_terminalModeToggled()
{
    const bool checked = m_serialConsole->isChecked();
    Eeprom eeprom;
    // A failed store is only logged; the switch keeps the position the user gave it.
    if (!eeprom.setSerialTerminalEnabled(checked))
        QLOG(Log::Error | Log::Gui) << "AdvancedSetupWidget::eh_terminalModeToggled - serial console not stored";
    advancedTelemetry(QStringLiteral("serial_console"), checked, QStringLiteral("enable serial console changed"));
}

void AdvancedSetupWidget::eh_disableAutoRoutingToggled()
{
    const bool checked = m_autoRouting->isChecked();
    // The value is passed on as it is, without inversion: a checked box means that auto routing is
    // bypassed, as the label says "Disable".
    if (QuorvelApp* app = advancedApp())
        app->serialPortManager()->setByPassAutoRouting(checked);
    advancedTelemetry(QStringLiteral("disable_auto_routing_eid"), checked,
                      QStringLiteral("disable auto routing of EID changed"));
}

void AdvancedSetupWidget::eh_usbModeChangedFromView()
{
    const int index = m_usbMode->currentIndex();
    // An index of -1 means no selection. Its item data would convert to 0 and be passed on as if a
    // mode had been chosen.
    if (index < 0)
        return;
    // If the model answers with usbModeChanged, the slot below selects the same item with signals
    // blocked, so the two do not call each other in a loop.
    if (QuorvelApp* app = advancedApp())
        app->generalSetupModel()->setCustomUSBMode(IGeneralSetupModel::USBMode(m_usbMode->itemData(index).toInt()));
    advancedTelemetry(QStringLiteral("usb_mode"), m_usbMode->itemText(index), QStringLiteral("usb mode changed"));
}

void AdvancedSetupWidget::eh_usbModeChangedFromModel()
{
    QuorvelApp* app = advancedApp();
    if (!app || !app->generalSetupModel())
        return;
    // A mode that is not among the three items leaves the selection as it was.
    const int index = m_usbMode->findData(int(app->generalSetupModel()->usbMode()));
    if (index < 0)
        return;
    // A mode set elsewhere is only shown, never written back.
    const bool wasBlocked = m_usbMode->blockSignals(true);
    m_usbMode->setCurrentIndex(index);
    // Puts back the earlier state instead of plain false, so a block set by a caller stays in
    // force.
    m_usbMode->blockSignals(wasBlocked);
}

void AdvancedSetupWidget::eh_connectionStatusChanged()
{
    m_usbStatus->setText(_getUsbConnectionStatus());
}

// Without a monitor the text is the same as for an unplugged cable.
QString AdvancedSetupWidget::_getUsbConnectionStatus()
{
    const auto* monitor = INamingService::isActive()
        ? qobject_cast<UsbGadgetStatusMonitor*>(INamingService::instance()->resolve(QStringLiteral("UsbGadgetStatusMonitor")))
        : nullptr;
    return monitor && monitor->connectionStatus()
        ? QCoreApplication::translate("Settings_Service", "Connected", "USB connection status")
        : QCoreApplication::translate("Settings_Service", "Not connected", "USB connection status");
}

// Must run exactly once for each change of a switch, since it takes no on or off value: an extra
// or missed call would leave the switch and the stored bit opposed. The record is read again each
// time so that the bits of the other uploaders are kept.
void AdvancedSetupWidget::toggleUploader(int flag)
{
    // The stored bit is flipped: the switch was filled from the record.
    Eeprom eeprom;
    QFlags<IEEPROM::Uploader> flags = eeprom.uploadedsEnabled();
    // With Farlo and Custom stored, flipping Custom leaves Farlo alone, and flipping it again
    // brings both back.
    flags ^= IEEPROM::Uploader(flag);
    eeprom.setUploadersEnabled(flags);
}

void AdvancedSetupWidget::eh_farLoUploaderToggled()
{
    toggleUploader(IEEPROM::FarloUploader);
    advancedTelemetry(QStringLiteral("farlo_uploader"), m_farlo->isChecked(),
                      QStringLiteral("enable farlo uploader changed"));
}

void AdvancedSetupWidget::eh_licUploaderToggled()
{
    toggleUploader(IEEPROM::LicUploader);
}

void AdvancedSetupWidget::eh_customUploaderToggled()
{
    toggleUploader(IEEPROM::CustomUploader);
    advancedTelemetry(QStringLiteral("custom_uploader"), m_custom->isChecked(),
                      QStringLiteral("enable custom uploader changed"));
}

void AdvancedSetupWidget::eh_batteryModelChangedFromView()
{
    const int index = m_batteryType->currentIndex();
    // Without a selection there is no model to hand to the monitor, and its data would convert to
    // 0.
    if (index < 0)
        return;
    if (INamingService::isActive()) {
        if (auto* monitor =
                qobject_cast<BatteryMonitor*>(INamingService::instance()->resolve(QStringLiteral("BatteryMonitor")))) {
            monitor->setCapacity(IGeneralSetupModel::BatteryModel(m_batteryType->itemData(index).toInt()));
        }
    }
    // Comes after setCapacity(), so the monitor's slot runs when the new capacity has been handed
    // over.
    emit batteryTypeChanged();
    advancedTelemetry(QStringLiteral("battery_model"), m_batteryType->itemText(index),
                      QStringLiteral("battery model changed"));
}

void AdvancedSetupWidget::eh_TslUhfToggled()
{
    const bool checked = m_tslUhf->isChecked();
    // Recorded first, because the function may return early without an application and otherwise
    // ends in a restart.
    advancedTelemetry(QStringLiteral("tsl_uhf"), checked, QStringLiteral("TSL USF changed"));
    QuorvelApp* app = advancedApp();
    if (!app)
        return;
    // The order is set, save, restart: the new run can pick up the change only if the settings
    // were saved before it.
    app->serialPortManager()->setTslUhfEnabled(checked);
    if (!app->saveCurrentSettings())
        QLOG(Log::Error | Log::Gui) << "AdvancedSetupWidget::eh_TslUhfToggled - settings not saved";
    // The new reader set takes effect in a new run.
    app->powerSavings()->restart();
}
