#pragma once

#include "serialport/iserialportscannerattribute.h"

class QByteArray;

// Second stage of a port's input chain: takes the raw bytes of the lines in
// which the first stage found no EID.
class ISerialPortScanner : public ISerialPortScannerAttribute
{
public:
    virtual void eh_dataAvailable(const QByteArray& bytes) = 0;
};
