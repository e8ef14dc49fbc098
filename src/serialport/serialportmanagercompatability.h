#pragma once

#include <QString>

// Port numbers of old settings and field-layout documents, as port names.
class SerialPortManagerCompatability
{
public:
    SerialPortManagerCompatability() = delete;

    // 0 port 1, 1 port 2, 2 the USB serial gadget, 3 and 4 the first two
    // Bluetooth links; any other number gives an empty name.
    static QString portIndexToName(int index);
};
