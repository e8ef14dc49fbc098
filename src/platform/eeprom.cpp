#include "platform/eeprom.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "platform/eepromdevice.h"

#include <QFile>
#include <QReadLocker>
#include <QWriteLocker>
#include <QStringList>

QByteArray Eeprom::m_securityBlock;
QReadWriteLock Eeprom::m_eepromLock;

namespace {

constexpr char kTerminator = '\x00';
constexpr char kErased = '\xFF';
constexpr int kSecurityParts = 2;
constexpr int kCalibrationLines = 2;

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

bool Eeprom::writeData(int bus, int address, int offset, const QByteArray& data, bool terminate) const
{
    QWriteLocker locker(&m_eepromLock);
    QByteArray bytes = data;
    if (terminate)
        bytes.append(kTerminator);
    QString error;
    if (!EepromDevice::write(buildFileName(bus, address), offset, bytes, &error)) {
        QLOG(Log::Error) << "Eeprom::writeData - cannot write" << data << error;
        return false;
    }
    QLOG(Log::Debug) << "Eeprom::writeData" << data << bytes.size();
    return true;
}

QList<int> Eeprom::readFactoryCalibration()
{
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kFactoryCalibrationOffset, kRecordLength));
    const QStringList lines = text.split(kDelimiter);
    QLOG(Log::Debug) << "Eeprom::readFactoryCalibration()" << lines << lines.size();
    QList<int> values;
    if (lines.size() < kCalibrationLines)
        return values;
    const QString labels[kCalibrationLines] = {kZeromVpVLabel, kTwoVpVLabel};
    const char* const errors[kCalibrationLines] = {"Eeprom::readFactoryCalibration() invalid 0mv/v:",
                                                   "Eeprom::readFactoryCalibration() invalid 2mv/v:"};
    for (int i = 0; i < kCalibrationLines; ++i) {
        if (!lines.at(i).startsWith(labels[i]))
            continue;
        bool ok = false;
        const int value = lines.at(i).mid(labels[i].size()).toInt(&ok, 10);
        if (ok)
            values.append(value);
        else
            QLOG(Log::Error) << errors[i] << lines.at(i);
    }
    return values;
}

bool Eeprom::saveFactoryCalibration(quint32 zero, quint32 span)
{
    const QString text = kZeromVpVLabel + QString::number(zero) + kDelimiter + kTwoVpVLabel + QString::number(span)
                         + kDelimiter;
    return writeData(kBus, kAddress, kFactoryCalibrationOffset, text.toLatin1(), true);
}

bool Eeprom::WandMRecord::complete() const
{
    for (bool ok : valid) {
        if (!ok)
            return false;
    }
    return present;
}

Eeprom::WandMRecord Eeprom::readWandMRecord()
{
    WandMRecord record;
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kWandMOffset, kRecordLength));
    record.present = !text.isEmpty();
    if (!record.present)
        return record;
    const QStringList lines = text.split(kDelimiter);
    for (int i = 0; i < kWandMValues; ++i) {
        const QString line = i < lines.size() ? lines.at(i) : QString();
        bool ok = line.startsWith(kWandMLabels.at(i));
        if (ok)
            record.values[i] = line.mid(kWandMLabels.at(i).size()).toInt(&ok, 10);
        record.valid[i] = ok;
        if (!ok)
            QLOG(Log::Error) << "Eeprom::readWandMSettings() invalid" << kWandMLabels.at(i) << line;
    }
    return record;
}

QList<int> Eeprom::readWandMSettings()
{
    const WandMRecord record = readWandMRecord();
    QList<int> values;
    if (!record.complete())
        return values;
    for (int value : record.values)
        values.append(value);
    return values;
}

bool Eeprom::saveWandMSettings(int mode, int calibrationCount, int configurationCount, bool powerUpZero,
                               int zeroTrack, bool highResolutionMode)
{
    const int values[kWandMValues] = {mode, calibrationCount, configurationCount, powerUpZero ? 1 : 0, zeroTrack,
                                      highResolutionMode ? 1 : 0};
    QString text;
    for (int i = 0; i < kWandMValues; ++i)
        text += kWandMLabels.at(i) + QString::number(values[i]) + kDelimiter;
    return writeData(kBus, kAddress, kWandMOffset, text.toLatin1(), true);
}

namespace {
// The battery record's two lines, empty lines left out.
QStringList eepromBatteryLines(const Eeprom& eeprom)
{
    const QString text = QString::fromLatin1(
        eeprom.readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kBatteryOffset, Eeprom::kRecordLength));
    return text.split(Eeprom::kDelimiter, Qt::SkipEmptyParts);
}
} // namespace

QString Eeprom::getBatteryType()
{
    const QStringList lines = eepromBatteryLines(*this);
    if (lines.size() < 2 || !lines.at(0).startsWith(k_Battery_Model))
        return QString();
    return lines.at(0).mid(k_Battery_Model.size());
}

int Eeprom::getCapacityMAh()
{
    const QStringList lines = eepromBatteryLines(*this);
    if (lines.size() < 2 || !lines.at(1).startsWith(k_Battery_Capacity_mAH))
        return 0;
    bool ok = false;
    const int capacity = lines.at(1).mid(k_Battery_Capacity_mAH.size()).toInt(&ok, 10);
    return ok ? capacity : 0;
}

void Eeprom::setBatterySettings(const QString& type, int capacityMAh)
{
    const QString text = k_Battery_Model + type + kDelimiter + k_Battery_Capacity_mAH + QString::number(capacityMAh)
                         + kDelimiter;
    writeData(kBus, kAddress, kBatteryOffset, text.toLatin1(), true);
}

bool Eeprom::readSerialTerminalEnabled()
{
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kSerialTerminalOffset, kRecordLength));
    QLOG(Log::Debug) << "Eeprom::readSerialTerminalEnabled():" << text;
    QString value = text;
    if (text.startsWith(kTermLabel))
        value = text.mid(kTermLabel.size()).trimmed();
    else
        QLOG(Log::Error) << "Eeprom::readSerialTerminalEnabled() invalid record:" << text;
    bool ok = false;
    return value.toInt(&ok, 10) == 1 && ok;
}

bool Eeprom::setSerialTerminalEnabled(bool on)
{
    const QString text = kTermLabel + (on ? QStringLiteral("1") : QStringLiteral("0"));
    return writeData(kBus, kAddress, kSerialTerminalOffset, text.toLatin1(), true);
}
