#include "mvp/portsetup/serialsetupwidget.h"

#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/portsetup/portsetupwidget.h"
#include "serialport/iserialportmanager.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {
constexpr int kSerialSetupMargin = 5;
constexpr int kSerialSetupPortSpacing = 50;
} // namespace

SerialSetupWidget::SerialSetupWidget(ISerialPortManager* manager, QWidget* parent)
    : BasePage(parent)
    , m_manager(manager)
    , m_port1Widget(nullptr)
    , m_port2Widget(nullptr)
{
    QV_ASSERT(m_manager);
    const QStringList names = m_manager->serialPortNames(ISerialPortManager::SERIAL_RS232);
    if (names.size() >= 2) {
        m_port1 = names.at(1);
        m_port2 = names.at(0);
    }

    auto* body = new QWidget(this);
    const PortSetupWidget::UIParts all =
        PortSetupWidget::Input | PortSetupWidget::OutputOnId | PortSetupWidget::OutputOnRecord;
    m_port1Widget = new PortSetupWidget(
        m_port1,
        QCoreApplication::translate("Settings_Connections", "Port 1 - Requires optional serial adaptor cable",
                                    "Serial Port, Label"),
        m_manager, nullptr, all, body);
    m_port2Widget = new PortSetupWidget(
        m_port2,
        QCoreApplication::translate("Settings_Connections",
                                    "Port 2 - Requires two port adaptor available as optional accessory",
                                    "Serial Port, Label"),
        m_manager, nullptr, all, body);
    // Labels are printed on one port at most.
    connect(m_port1Widget, &PortSetupWidget::barcodeSelected, m_port2Widget, &PortSetupWidget::clearBarcodeSelection);
    connect(m_port2Widget, &PortSetupWidget::barcodeSelected, m_port1Widget, &PortSetupWidget::clearBarcodeSelection);

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kSerialSetupMargin, kSerialSetupMargin, kSerialSetupMargin, kSerialSetupMargin);
    layout->addWidget(m_port1Widget);
    layout->addSpacing(kSerialSetupPortSpacing);
    layout->addWidget(m_port2Widget);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("serial setup screen loaded"));
}

void SerialSetupWidget::setChildWidgetFocus()
{
    m_port1Widget->setFocus(Qt::OtherFocusReason);
}
