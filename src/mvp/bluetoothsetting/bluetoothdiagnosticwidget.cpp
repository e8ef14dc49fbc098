/*
 * Builds a page from a single snapshot of the device, then keeps only the connection status text
 * live. The constructor starts the manager's signal quality timer for devices not connected over
 * Bluetooth Low Energy, and the manager's signal feeds new text through setDiagnosticInfo. The
 * destructor stops the timer, using the address kept since construction. The rows above the status
 * are not refreshed while the page is open.
 */
#include "mvp/bluetoothsetting/bluetoothdiagnosticwidget.h"

#include "customwidgets/customfocusablelabel.h"
#include "hardware/ibluetoothmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kDiagnosticStretch = 100;
constexpr int kDiagnosticMargin = 5;

// Adds the colon after translation, so the bare word can share its translation with other uses in
// the same context.
QString withColon(const char* text)
{
    return QCoreApplication::translate("Settings_Connections", text) + QLatin1Char(':');
}
} // namespace

// The page data carries the device's address, which is the key for all calls to the manager.
BluetoothDiagnosticWidget::BluetoothDiagnosticWidget(IBluetoothManager* manager, const QVariant& data,
                                                     QWidget* parent)
    : BasePage(data, parent)
    , m_BtManager(manager)
    , m_address(data.toString())
{
    QV_ASSERT(m_BtManager && "m_BtManager");
    // Stays at its default values when there is no manager, and the rows below then show those.
    IBluetoothManager::Device device;
    if (m_BtManager) {
        device = m_BtManager->getDevice(m_address);
        if (!device.connectedViaBle) {
            m_BtManager->setSignalQualityTimer(true, m_address);
            m_measuring = true;
            const bool ok = static_cast<bool>(connect(m_BtManager, &IBluetoothManager::signalQualityChanged, this,
                                                      &BluetoothDiagnosticWidget::eh_DiagnosticInfoChanged));
            QV_ASSERT(ok && "ok");
        }
    }

    AbstractFontFactory* fonts = FontFactory::current();
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kDiagnosticMargin, kDiagnosticMargin, kDiagnosticMargin, kDiagnosticMargin);
    m_form = new QFormLayout;
    _createAndAddWidgets(body, m_form, QCoreApplication::translate("Settings_Connections", "Device name:", "label"),
                         device.name);
    _createAndAddWidgets(body, m_form,
                         QCoreApplication::translate("Settings_Connections", "Bluetooth address:", "label"),
                         device.macAddress);
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup itself happens
    // in withColon when the page is built.
    _createAndAddWidgets(body, m_form, withColon(QT_TRANSLATE_NOOP("Settings_Connections", "Paired")), device.paired);
    // A Low Energy connection counts as available even when inRange is false.
    _createAndAddWidgets(body, m_form, withColon(QT_TRANSLATE_NOOP("Settings_Connections", "Available")), device.inRange || device.connectedViaBle);
    _createAndAddWidgets(body, m_form, withColon(QT_TRANSLATE_NOOP("Settings_Connections", "Auto-connect")), device.autoConnect);
    // A class of zero gets no row.
    if (device.classOfDevice != 0)
        _createAndAddWidgets(body, m_form, QCoreApplication::translate("Settings_Connections", "Class Of device:"),
                             QString::number(device.classOfDevice));
    layout->addLayout(m_form);

    // A field of zero size takes the keyboard focus for the page without being seen;
    // setChildWidgetFocus relies on it.
    m_focusHolder = new QLineEdit(body);
    m_focusHolder->setMaximumWidth(0);
    m_focusHolder->setMaximumHeight(0);
    layout->addWidget(m_focusHolder);

    auto* statusLabel = new QLabel(withColon(QT_TRANSLATE_NOOP("Settings_Connections", "Connection status")), body);
    statusLabel->setFont(fonts->defaultSetupScreenLabelFont());
    layout->addWidget(statusLabel);
    m_statusBox = new CustomFocusableLabel(body);
    m_statusBox->setFont(fonts->defaultSetupScreenLabelFont());
    m_statusBox->setStyleSheet(QStringLiteral(
        "border: 2px solid grey;border-radius: 3px;qproperty-alignment: AlignLeft;qproperty-wordWrap: true;"));
    // The tools' output and the device's name are shown as they are.
    m_statusBox->setTextFormat(Qt::PlainText);
    layout->addWidget(m_statusBox);
    layout->addStretch(kDiagnosticStretch);
    setWidgetResizable(true);
    setWidget(body);

    // The signal is not connected for a Low Energy device, so its text is set once here. Other
    // devices start with the result the manager already holds, until the first signal replaces it.
    if (device.connectedViaBle)
        setDiagnosticInfo(QCoreApplication::translate("Settings_Connections", "Connected via BLE"));
    else
        setDiagnosticInfo(m_BtManager ? m_BtManager->getSignalQualityResult() : QString());

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("bluetooth diagnostics screen loaded"));
}

// The manager is used here through a plain pointer, so it must outlive the page.
BluetoothDiagnosticWidget::~BluetoothDiagnosticWidget()
{
    if (m_BtManager)
        m_BtManager->setSignalQualityTimer(false, m_address);
}

void BluetoothDiagnosticWidget::_createAndAddWidgets(QWidget* parent, QFormLayout* form, const QString& label,
                                                     const QVariant& value)
{
    AbstractFontFactory* fonts = FontFactory::current();
    auto* labelWidget = new QLabel(label, parent);
    labelWidget->setFont(fonts->defaultSetupScreenLabelFont());
    QString text = value.toString();
    // A bool arrives as "true" or "false" after toString and is shown as a translated word, so a
    // paired device reads "Yes".
    if (value.canConvert<bool>()) {
        if (text == QLatin1String("true"))
            text = QCoreApplication::translate("Settings_Connections", "Yes");
        else if (text == QLatin1String("false"))
            text = QCoreApplication::translate("Settings_Connections", "No");
    }
    auto* valueWidget = new QLabel(text, parent);
    valueWidget->setFont(fonts->defaultSetupScreenFieldFont());
    // Names come from the devices: never read as markup.
    valueWidget->setTextFormat(Qt::PlainText);
    form->addRow(labelWidget, valueWidget);
}

// Needs the status box, so the constructor calls it only after creating that. Empty text hides the
// box, which avoids an empty border on the page, and later text shows it again.
void BluetoothDiagnosticWidget::setDiagnosticInfo(const QString& text)
{
    m_statusBox->setText(text);
    m_statusBox->setVisible(!text.isEmpty());
}

void BluetoothDiagnosticWidget::eh_DiagnosticInfoChanged(QString text)
{
    setDiagnosticInfo(text);
}

void BluetoothDiagnosticWidget::setChildWidgetFocus()
{
    if (m_focusHolder)
        m_focusHolder->setFocus(Qt::OtherFocusReason);
}
