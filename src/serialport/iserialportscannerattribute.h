#pragma once

#include <QString>

// What a second-stage scanner tells about itself: the database column it fills.
class ISerialPortScannerAttribute
{
public:
    virtual ~ISerialPortScannerAttribute() = default;

    virtual QString dbColumnName() const = 0;
};
