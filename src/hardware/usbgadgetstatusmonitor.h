#pragma once

#include "hardware/activeobject.h"

class QTimerEvent;

// Watches the USB controller's role and reports, once per change, whether a
// PC (a USB host) holds the port.
class UsbGadgetStatusMonitor : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr const char* kRoleFile = "/sys/bus/platform/devices/musb-hdrc.0/mode";
    static constexpr const char* kPeripheralRole = "b_peripheral";
    static constexpr int kPollPeriodMs = 850;

    explicit UsbGadgetStatusMonitor(QObject* parent);
    ~UsbGadgetStatusMonitor() override;

    bool connectionStatus() const override { return m_status; }
    int timerId() const { return m_timerId; }

signals:
    void connectionStatusChanged(bool connected);

public slots:
    void start() override;
    void stop() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int m_timerId = 0;
    bool m_status = false;
};
