#pragma once

#include <QString>

// Decides whether the help key shows a QR code instead of the help manual,
// and which address it holds: only on the weighing screen's pages while the
// weight is over or under the scale's range.
class QrCodeHelpRouter
{
public:
    enum Route {
        NoQrHelp = 0,
        WeightOutOfRange = 1,
    };
    static constexpr const char* kOutOfRangePath = "/q/help-overload";

    static int getRoute();
    static bool isQrHelpSupported() { return getRoute() != NoQrHelp; }
    static QString getHelpUrl();
    // The address of a route; the host is a setting, HTTPS only.
    static QString helpUrlForRoute(int route);
};
