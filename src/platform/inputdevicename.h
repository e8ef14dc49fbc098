#pragma once

#include <QString>

// The name an input device reports: the kernel's EVIOCGNAME on the unit; on
// the simulated board, where a reader is a pipe, the name given when it was
// plugged ("<root>/sim/usb/reader-name"). False when there is none.
class InputDeviceName
{
public:
    static bool query(int fd, QString* name);
};
