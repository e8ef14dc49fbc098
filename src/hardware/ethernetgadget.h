#pragma once

#include "hardware/activeobject.h"
#include "hardware/usbcontext.h"

#include <QPointer>

#include <functional>

class BackgroundProcess;

// In USB mode "Ethernet", offers the unit to a PC as a network adapter: loads
// the gadget module, gives "usb0" the unit's address and runs a DHCP server
// that hands the PC an address on the same small network (the compiled-in
// script ":/runtime_scripts/ethernet_gadget.sh").
class EthernetGadget : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr int kEthernetUsbMode = 1;
    static constexpr int kScriptDelayMs = 1000;
    static constexpr int kShellTimeoutMs = 1000;
    // The link script writes files and starts a server: cut off part-way it
    // would leave a link without its server, and nothing retries.
    static constexpr int kScriptTimeoutMs = 5000;
    // The server's start runs while the event loop runs on, right after the
    // program's start when the radios come up too: its check and script get
    // what a unit that busy needs. A check cut off counts as no server, and
    // the script cut off part-way leaves the link without one.
    static constexpr int kStartCheckBoundMs = 10000;
    static constexpr int kStartScriptBoundMs = 30000;
    static constexpr const char* kModuleName = "g_ether";
    static constexpr const char* kScriptResource = ":/runtime_scripts/ethernet_gadget.sh";
    static constexpr const char* kConfigurationFile = "/etc/udhcpd_usb.conf";
    static constexpr const char* kPidFile = "/var/run/udhcpd_usb.pid";
    // Prints "1" while the server of this link runs.
    static constexpr const char* kRunningCheck = "ps | grep [u]dhcpd_usb.conf | wc -l";

    explicit EthernetGadget(QObject* parent);
    ~EthernetGadget() override;

    void setContext(const UsbContext& context) { m_context = context; }
    // Whether the DHCP server of this link runs.
    bool isRunning() const;

signals:
    void connectionStatusChanged(bool connected);

public slots:
    void start() override;
    // Its kernel module loads once the first screen is shown: starting the
    // module tool forks the whole program, which start-up cannot spare.
    bool startsAfterFirstScreen() const override { return true; }
    void stop() override;
    void eh_rawConnectionStatusChanged(bool connected);

protected slots:
    void startDHCPServer();
    void killDHCPServer();

private:
    // Runs the command line through the board's shell without blocking the
    // event loop; done gets its output (standard error merged) once it ends,
    // or is killed at timeoutMs; not when a stop or the gadget's end comes
    // first.
    void runShellScript(const QString& command, int timeoutMs, std::function<void(const QString&)> done);
    // Waits for the shell step in flight, if any, so that a stop's commands
    // follow everything the start did.
    void finishShellScript();

    UsbContext m_context;
    // The server's check or its script while one runs.
    QPointer<BackgroundProcess> m_shell;
    // Started in its USB mode and not stopped since: only then is there
    // anything to take down at exit.
    bool m_started = false;
    // The module load in flight: a stop or a later start makes an earlier
    // one's end do nothing.
    int m_load = 0;
    QPointer<BackgroundProcess> m_loading;
};
