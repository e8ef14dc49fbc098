#pragma once

class ISerialPortScanner;
class ISerialPortScannerAttribute;

// First stage of a port's input chain, to which a second stage can be fitted.
class INextScannerSwitchable
{
public:
    virtual ~INextScannerSwitchable() = default;

    // Destroys the current second stage and takes ownership of next (may be null).
    virtual void setNextScanner(ISerialPortScanner* next) = 0;
    virtual ISerialPortScannerAttribute* getNextScannerAttribute() const = 0;
    // When set, no EID is looked for and every line goes to the second stage.
    virtual void setBypassScanner(bool bypass) = 0;
};
