#include "platform/eeprom.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QFile>
#include <QReadLocker>
#include <QStringList>

QByteArray Eeprom::m_securityBlock;
QReadWriteLock Eeprom::m_eepromLock;

namespace {

constexpr char kTerminator = '\x00';
constexpr char kErased = '\xFF';
constexpr int kSecurityParts = 2;

// The two security flags; empty unless the record holds exactly two.
QStringList securityParts(const QByteArray& record)
{
    if (record.isEmpty())
        return {};
    const QStringList parts = QString::fromLatin1(record.mid(Eeprom::kSecurityLabel.size())).split(QLatin1Char(','));
    return parts.size() == kSecurityParts ? parts : QStringList();
}

} // namespace

Eeprom::Eeprom()
{
    m_securityBlock = readData(kBus, kAddress, kSecurityOffset, kRecordLength);
}

QString Eeprom::buildFileName(int bus, int address)
{
    return BoardPaths::path(QStringLiteral("/sys/bus/i2c/devices/%1-00%2/eeprom")
                                .arg(bus)
                                .arg(address, 2, 16, QLatin1Char('0')));
}

QByteArray Eeprom::readData(int bus, int address, int offset, int length) const
{
    QReadLocker locker(&m_eepromLock);
    QFile device(buildFileName(bus, address));
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return device.errorString().toLatin1();
    if (!device.seek(offset))
        return QByteArrayLiteral("Error: offset parameter incorrect.");
    QByteArray data = device.read(length);
    for (int i = 0; i < data.size(); ++i) {
        if (data.at(i) == kTerminator || data.at(i) == kErased) {
            data.truncate(i);
            break;
        }
    }
    return data;
}

QString Eeprom::readModel()
{
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kModelOffset, kModelReadLength));
    QLOG(Log::Debug) << "Eeprom::readModel(): raw" << text;
    if (text.startsWith(kModelLabel))
        return text.mid(kModelLabel.size()).trimmed();
    QLOG(Log::Error) << "Eeprom::readModel() invalid Model:" << text;
    return text;
}

bool Eeprom::securityFeatureEnabled() const
{
    const QStringList parts = securityParts(m_securityBlock);
    return !parts.isEmpty() && parts.at(0) == QLatin1String("1");
}

bool Eeprom::securityEnabled() const
{
    const QStringList parts = securityParts(m_securityBlock);
    return !parts.isEmpty() && parts.at(1) == QLatin1String("1");
}

QFlags<IEEPROM::Uploader> Eeprom::uploadedsEnabled() const
{
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kUploadersOffset, kRecordLength));
    bool ok = false;
    const uint flags = text.mid(kUploadersLabel.size()).toUInt(&ok, 16);
    return ok ? QFlags<IEEPROM::Uploader>(static_cast<int>(flags)) : QFlags<IEEPROM::Uploader>();
}
