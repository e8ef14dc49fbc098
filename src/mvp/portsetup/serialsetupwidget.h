#pragma once

#include "windowwidgets/basepage.h"

class ISerialPortManager;
class PortSetupWidget;

// The serial cable setup page: the two RS-232 ports, of which at most one
// prints labels.
class SerialSetupWidget : public BasePage
{
    Q_OBJECT

public:
    SerialSetupWidget(ISerialPortManager* manager, QWidget* parent);

    PageType pageType() const override { return SerialSetupPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    PortSetupWidget* port1Widget() const { return m_port1Widget; }
    PortSetupWidget* port2Widget() const { return m_port2Widget; }

private:
    ISerialPortManager* m_manager;
    QString m_port1;
    QString m_port2;
    PortSetupWidget* m_port1Widget;
    PortSetupWidget* m_port2Widget;
};
