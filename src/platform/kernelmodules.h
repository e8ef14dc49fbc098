#pragma once

#include <QByteArray>

// The kernel's list of loaded modules as "lsmod" prints it, one line per
// module ("name size users deps state address"), read without running a
// program: on the unit the kernel's own list ("/proc/modules"), on the
// simulated board the list its stand-in tools keep. Empty when it cannot be
// read.
class KernelModules
{
public:
    static QByteArray list();
};
