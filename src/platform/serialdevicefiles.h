#pragma once

#include <QStringList>

class QObject;

// Makes the serial device files ("/dev/ttySP1", "/dev/ttySP0", "/dev/ttyGS0")
// ready before any port opens them: on the unit the kernel provides them, on
// the simulated board each is bridged to a far end under "<root>/sim/".
class SerialDeviceFiles
{
public:
    // Device names (under "/dev/") of the wired ports.
    static QStringList wiredDeviceNames();
    // False when the device files cannot be provided (logged).
    static bool prepare(QObject* parent);
};
