#pragma once

#include <QString>

// The Wi-Fi side of the simulated board: the radio script
// "/mnt/nand/wifi/wifi.sh" and the DHCP client script, the DHCP client
// "/sbin/udhcpc", and under "<root>/sim/bin" the stand-ins of "ip", "udhcpd",
// "dumpleases" and the supplicant, which act on the state under
// "<root>/sim/wifi": "networks" (the networks in reach, which a user edits),
// "phones" (the access point's simulated clients), "interface" (the PC's
// interface that stands for "wlan0"). On the unit there is nothing to do.
class SimulatedWiFi
{
public:
    // Writes the scripts and, unless they exist, the sample state files.
    static bool install();
    // "<root>/sim/wifi" on the simulated board; empty on the unit.
    static QString stateDirectory();
};
