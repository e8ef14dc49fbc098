/*
 * Wraps a port setup form in a page for one Bluetooth device, with the device's label, taken from
 * the page data, as the port name and as part of the title.
 */
#include "mvp/bluetoothsetting/bluetoothsetupwidget.h"

#include "field/ifieldmanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/portsetup/portsetupwidget.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {
constexpr int kBluetoothSetupMargin = 5;
} // namespace

BluetoothSetupWidget::BluetoothSetupWidget(const QVariant& data, QWidget* parent)
    : BasePage(data, parent)
{
    // The label comes as a string in the variant; data that cannot be converted gives an empty
    // label.
    const QString label = data.toString();
    const QString title =
        QCoreApplication::translate("Settings_Connections", "Connection to %1", "Serial Port, Label").arg(label);
    // The application object has to exist here, since both managers come from it; only the
    // telemetry logger further down is optional.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    auto* body = new QWidget(this);
    m_portSetup = new PortSetupWidget(label, title, app.serialPortManager(), app.fieldManager(),
                                      PortSetupWidget::Input | PortSetupWidget::OutputOnId
                                          | PortSetupWidget::OutputOnRecord,
                                      body);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kBluetoothSetupMargin, kBluetoothSetupMargin, kBluetoothSetupMargin,
                               kBluetoothSetupMargin);
    layout->addWidget(m_portSetup);
    // The stretch takes the spare height, so the form keeps to the top of the page.
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("bluetooth setup screen loaded"));
}

void BluetoothSetupWidget::setChildWidgetFocus()
{
    // The form is created in the constructor, so it needs no null check here.
    m_portSetup->setFocus(Qt::OtherFocusReason);
}
