#pragma once

class QByteArray;
class QString;

// Writes bytes into the board EEPROM's device file. On the unit that is the
// sysfs file of the chip, written in place; on the simulated board it is an
// image file, replaced power-safely.
class EepromDevice
{
public:
    EepromDevice() = delete;

    // False (with the reason) when the device cannot be opened or written.
    static bool write(const QString& fileName, int offset, const QByteArray& bytes, QString* error);
};
