#pragma once

#include "hardware/activeobject.h"
#include "hardware/usbcontext.h"

#include <QPointer>
#include <QTimer>

class BackgroundProcess;

// In USB mode "serial", loads the serial gadget's kernel module and tells the
// serial port manager when to open and drop the port "/dev/ttyGS0"; relays
// the link monitor's PC reports while that mode is active.
class SerialGadget : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr const char* kModuleName = "g_serial";
    static constexpr int kSerialUsbMode = 2;
    static constexpr int kOpenDelayMs = 1000;

    explicit SerialGadget(QObject* parent);
    ~SerialGadget() override;

    void setContext(const UsbContext& context) { m_context = context; }
    bool isStarted() const { return m_started; }

signals:
    void disconnectACMPort();
    void connectACMPort();
    void connectionStatusChanged(bool connected);

public slots:
    void start() override;
    // Its kernel module loads once the first screen is shown: starting the
    // module tool forks the whole program, which start-up cannot spare.
    bool startsAfterFirstScreen() const override { return true; }
    void stop() override;
    void eh_rawConnectionStatusChanged(bool connected);

private:
    UsbContext m_context;
    bool m_started = false;
    // Its module is being loaded (a stop cancels what follows).
    bool m_loading = false;
    QPointer<BackgroundProcess> m_load;
    // The pending open: cancelled by stop(), so that a stop within the delay
    // never leaves a port behind and a later start makes only one.
    QTimer m_openTimer;
};
