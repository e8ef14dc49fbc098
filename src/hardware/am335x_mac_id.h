#pragma once

#include <QString>

// Reads the processor's factory MAC address from the control module through
// "/dev/mem": the unit's fixed identity.
class AM335X_MAC_ID
{
public:
    static constexpr const char* kMemoryDevice = "/dev/mem";
    static constexpr quint32 kControlModuleBase = 0x44E10000;
    static constexpr quint32 kMapSize = 4096;
    static constexpr quint32 kMacIdLowOffset = 0x630;
    static constexpr quint32 kMacIdHighOffset = 0x634;

    AM335X_MAC_ID() = default;

    // "%1:%2:%3:%4:%5:%6" in lower-case hexadecimal, or empty when the
    // memory device cannot be opened or mapped. Reads the hardware every call.
    static QString readMac();
};
