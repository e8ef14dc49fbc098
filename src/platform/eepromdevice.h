#pragma once

#include <QtGlobal>

class QByteArray;
class QString;

// Writes bytes into the board EEPROM's device file. On the unit that is the
// sysfs file of the chip, written in place; on the simulated board it is an
// image file, replaced power-safely. Bytes that would reach past the end of
// the device are not written at all.
class EepromDevice
{
public:
    enum Status {
        Written,       // *written holds the count the write call reported (maybe short)
        CannotOpen,    // the device file cannot be opened for writing
        OutsideDevice, // the offset, or offset plus length, lies outside the device
        WriteFailed,   // the write call failed
    };

    EepromDevice() = delete;

    // *error says why when the status is not Written.
    static Status write(const QString& fileName, int offset, const QByteArray& bytes, qint64* written,
                        QString* error);
};
