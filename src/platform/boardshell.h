#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment in which board tools and scripts run ("/bin/sh -c ...").
// On the simulated board the stand-in tools under "<root>/sim/bin" come first
// and the system's administration directories (sbin) are left out, so that a
// command meant for the unit's hardware never reaches the PC's own.
class BoardShell
{
public:
    static QProcessEnvironment environment();
    // "<root>/sim/bin" on the simulated board; empty on the unit.
    static QString toolDirectory();
    // A board tool started directly (without the shell): on the simulated
    // board its stand-in under "<root>/sim/bin" when there is one, else the
    // name as given.
    static QString program(const QString& name);
};
