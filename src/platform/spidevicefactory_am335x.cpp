/*
 * Gives the caller sole ownership of a new LinuxSpiDevice per call.
 */
#include "platform/ispidevice.h"
#include "platform/linuxspidevice.h"

std::unique_ptr<ISpiDevice> createSpiDevice()
{
    return std::make_unique<LinuxSpiDevice>();
}
