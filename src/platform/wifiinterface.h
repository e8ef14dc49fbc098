#pragma once

#include <QString>

// The network interface that stands for the radio's "wlan0" in address
// queries: "wlan0" itself on the unit; on the simulated board an interface the
// PC has, named in "<root>/sim/wifi/interface" ("lo" when that file is absent).
class WiFiInterface
{
public:
    static QString name(const QString& boardName);
};
