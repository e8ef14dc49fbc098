#pragma once

#include "platform/ieeprom.h"

#include <QByteArray>
#include <QReadWriteLock>
#include <QString>

// Reads the text records of the board EEPROM (I2C bus 0, address 0x50, seen
// as a sysfs file; on the simulated board a file under the board root). A
// record is read up to its first 0x00 or 0xFF byte. Carries no state of its
// own: the security record's cache and the device lock are process-wide.
class Eeprom : public IEEPROM
{
public:
    static constexpr int kBus = 0;
    static constexpr int kAddress = 0x50;
    static constexpr int kModelOffset = 0x400;
    static constexpr int kModelReadLength = 100;
    static constexpr int kUploadersOffset = 0x7400;
    static constexpr int kSecurityOffset = 0x7800;
    static constexpr int kRecordLength = 1024;
    // The device holds at least this many bytes (the last record is at 0x7C00).
    static constexpr int kDeviceSize = 0x8000;

    static inline const QString kModelLabel = QStringLiteral("model=");
    static inline const QString kSecurityLabel = QStringLiteral("security=");
    static inline const QString kUploadersLabel = QStringLiteral("uploaders=");

    // Reads the security record into the process-wide cache.
    Eeprom();

    // The model text after "model=", trimmed. A record without the label is
    // logged and returned as it is (empty when erased; the open error's text
    // when the device cannot be opened).
    QString readModel() override;
    bool securityFeatureEnabled() const override;
    bool securityEnabled() const override;
    QFlags<IEEPROM::Uploader> uploadedsEnabled() const override;

    // Up to length bytes at offset, cut before the first 0x00 or 0xFF; the
    // error text when the device cannot be opened or the offset not reached.
    QByteArray readData(int bus, int address, int offset, int length) const;
    // The device file of a chip, resolved against the board root.
    static QString buildFileName(int bus, int address);

private:
    static QByteArray m_securityBlock;
    static QReadWriteLock m_eepromLock;
};
