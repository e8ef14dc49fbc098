#pragma once

#include <QString>

// The USB side of the simulated board. Under "<root>/sim/bin" it installs the
// stand-ins of "losetup", "mount", "umount", "sync", "eject", "ifconfig",
// "ps", "logger" and the configured DHCP server ("udhcpd -S"), the import
// script "/mnt/nand/extract_ramdisk.sh", the empty disk image and the USB
// controller's role file, and the control tool "usbsim":
//   usbsim pc-attach | pc-detach         a PC takes or leaves the USB port
//   usbsim stick-plug [nopart] [broken]   a memory stick comes in
//   usbsim stick-pull                     the stick goes
//   usbsim reader-plug NAME               a keyboard-type reader comes in
//   usbsim reader-type TEXT               the reader types the text
//   usbsim reader-pull                    the reader goes
// State lives under "<root>/sim/usb": "disk" (the file system of the disk
// image, which the PC reads and writes), "stick" (the stick's file system),
// "mounts", "usb0", "syslog", "ejected". A block device file ("/dev/sda",
// "/dev/sda1", "/dev/loop0") holds the folder its file system is. On the
// unit there is nothing to do.
class SimulatedUsb
{
public:
    static constexpr const char* kRoleFile = "/sys/bus/platform/devices/musb-hdrc.0/mode";

    // Writes the stand-ins and, unless they exist, the state files.
    static bool install();
    // "<root>/sim/usb" on the simulated board; empty on the unit.
    static QString stateDirectory();
    // Runs "usbsim" with the arguments; false when it fails.
    static bool control(const QStringList& arguments);
};
