/*
 * Translates stored port numbers through one fixed switch; the case values belong to documents
 * already written, so renumbering them would put old settings on the wrong ports.
 */
#include "serialport/serialportmanagercompatability.h"

#include "serialport/serialportmanager.h"

QString SerialPortManagerCompatability::portIndexToName(int index)
{
    switch (index) {
    case 0:
        return SerialPortManager::kSerial1Name;
    case 1:
        return SerialPortManager::kSerial2Name;
    case 2:
        return SerialPortManager::kSerialGadgetPortName;
    case 3:
        return SerialPortManager::kbtPort1FileName;
    case 4:
        return SerialPortManager::kbtPort2FileName;
    default:
        return QString();
    }
}
