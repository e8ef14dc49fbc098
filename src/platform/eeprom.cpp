/*
 * Keeps the board's settings as labelled text records at fixed offsets of one EEPROM and guards
 * the two metrological ones. Reads go through readData(), which shares the lock and cuts the text
 * at its end byte. Writes from writeData() first meet the installed seal check, while
 * saveFactoryCalibration() and saveWandMSettings() skip it; both ways end in writeBytes(), which
 * holds the lock exclusively, judges a changed weights-and-measures record against the stored one
 * and passes the bytes to EepromDevice. The security flags are answered from a process-wide cache
 * that each construction refills and the two security setters update.
 */
#include "platform/eeprom.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "platform/eepromdevice.h"

#include <QDebug>
#include <QFile>
#include <QReadLocker>
#include <QWriteLocker>
#include <QStringList>

// Holds the record's text with its label, so every user strips kSecurityLabel before splitting the
// flags.
QByteArray Eeprom::m_securityBlock;
QReadWriteLock Eeprom::m_eepromLock;
Eeprom::SealCheck Eeprom::s_sealCheck = nullptr;

namespace {

constexpr char kTerminator = '\x00';
// Declared as char like the bytes it is compared with, so the match holds whether the platform's
// char is signed or unsigned.
constexpr char kErased = '\xFF';
constexpr int kSecurityParts = 2;
constexpr int kCalibrationLines = 2;
// Positions in kWandMLabels and in the values and valid arrays of WandMRecord; they must follow
// the order of the record's lines.
constexpr int kWandMModeValue = 0;
constexpr int kWandMCalibrationValue = 1;
constexpr int kWandMConfigurationValue = 2;
constexpr int kFirstTradeMode = 1;
constexpr int kLastTradeMode = 4;

// A record's text: its bytes up to the first 0x00 or 0xFF.
QByteArray eepromRecordText(const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == kTerminator || bytes.at(i) == kErased)
            return bytes.left(i);
    }
    // No end byte was found, as when the read length cut the text short, so all the bytes count as
    // text.
    return bytes;
}

// The weights-and-measures record's room as the device holds it (erased
// bytes where the device ends first); false when it cannot be read.
bool eepromReadRecord(const QString& fileName, QByteArray* record)
{
    // Takes no lock itself: writeBytes() calls it while holding the write lock, and going through
    // readData() there would deadlock on the same non-recursive lock.
    QFile device(fileName);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !device.seek(Eeprom::kWandMOffset))
        return false;
    *record = device.read(Eeprom::kRecordLength);
    // The padding gives the record its full 1024 bytes, so the caller can overlay new bytes at any
    // position in it. If the device ends after 1000 bytes of the record, 24 erased bytes are
    // added, and eepromRecordText() stops at the first of them.
    record->append(QByteArray(Eeprom::kRecordLength - record->size(), kErased));
    return true;
}

// The two security flags; empty unless the record holds exactly two.
QStringList securityParts(const QByteArray& record)
{
    if (record.isEmpty())
        return {};
    // For "security=1,0" the nine label characters are dropped and "1,0" splits into "1" and "0".
    // A non-empty result therefore lets callers index both flags without a further check.
    const QStringList parts = QString::fromLatin1(record.mid(Eeprom::kSecurityLabel.size())).split(QLatin1Char(','));
    return parts.size() == kSecurityParts ? parts : QStringList();
}

QString eepromFlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Eeprom::Eeprom()
{
    // Reads the chip again for every object constructed, replacing what the cache held for all of
    // them.
    m_securityBlock = readData(kBus, kAddress, kSecurityOffset, kRecordLength);
}

QString Eeprom::buildFileName(int bus, int address)
{
    // The address is written as two hexadecimal digits after "00": bus 0 and address 0x50 give
    // "/sys/bus/i2c/devices/0-0050/eeprom" below the board root.
    return BoardPaths::path(QStringLiteral("/sys/bus/i2c/devices/%1-00%2/eeprom")
                                .arg(bus)
                                .arg(address, 2, 16, QLatin1Char('0')));
}

QByteArray Eeprom::readData(int bus, int address, int offset, int length) const
{
    QReadLocker locker(&m_eepromLock);
    QFile device(buildFileName(bus, address));
    // Failures come back as message text in place of data, so a caller recognises a real record by
    // its label and not by the result being non-empty.
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return device.errorString().toLatin1();
    if (offset < 0 || offset >= device.size() || !device.seek(offset))
        return QByteArrayLiteral("Error: offset parameter incorrect.");
    return eepromRecordText(device.read(length));
}

QString Eeprom::readModel()
{
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kModelOffset, kModelReadLength));
    QLOG(Log::Debug) << "Eeprom::readModel(): raw" << text;
    // The read stops at 100 bytes, of which the label takes six, so at most 94 characters of a
    // model name come back.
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

void Eeprom::setSealCheck(SealCheck check)
{
    // A null pointer takes the check out again; writeData() then goes straight on to writeBytes().
    s_sealCheck = check;
}

bool Eeprom::reachesMetrologicalRecord(int bus, int address, int offset, int length)
{
    if (bus != kBus || address != kAddress || length <= 0)
        return false;
    // Widened to 64 bits so that a large offset plus length cannot overflow before the comparison.
    const qint64 first = offset;
    const qint64 end = first + length;
    for (const int record : {kFactoryCalibrationOffset, kWandMOffset}) {
        // Half-open ranges overlap when each starts before the other ends. One byte at 0x7FF ends
        // at 0x800 and misses the factory calibration record; two bytes there end at 0x801 and
        // reach it.
        if (first < record + kRecordLength && end > record)
            return true;
    }
    return false;
}

bool Eeprom::writeData(int bus, int address, int offset, const QByteArray& data, bool terminate) const
{
    // The terminator counts as a written byte, since it alone may land on the first byte of a
    // metrological record.
    const int length = data.size() + (terminate ? 1 : 0);
    // The order matters: the check is called only for bytes that reach a metrological record, and
    // before writeBytes() takes the lock, so a check that itself reads the EEPROM does not block
    // on it.
    if (s_sealCheck && reachesMetrologicalRecord(bus, address, offset, length) && s_sealCheck()) {
        QLOG(Log::Warning | Log::Hw) << "Eeprom::writeData - refused: the unit is sealed for trade use and the bytes"
                                     << "reach a metrological record, offset" << offset << "length" << length;
        return false;
    }
    return writeBytes(bus, address, offset, data, terminate);
}

bool Eeprom::writeBytes(int bus, int address, int offset, const QByteArray& data, bool terminate,
                        WandMCause cause) const
{
    // Held from reading the stored record to the end of the write, so no other write through this
    // class can change the counters between the judgement and the write.
    QWriteLocker locker(&m_eepromLock);
    QByteArray bytes = data;
    if (terminate)
        bytes.append(kTerminator);
    // The terminator is already appended here, so the text itself may have at most 1023 bytes when
    // one is asked for.
    if (bytes.size() > kRecordLength) {
        QLOG(Log::Error) << "Eeprom::writeData - longer than a record, not written:" << data << bytes.size();
        return false;
    }
    const QString fileName = buildFileName(bus, address);
    // True when at least one byte falls within 0xC00 to 0xFFF of the board EEPROM. Any write that
    // touches the record is judged, not just one that starts at its first byte.
    const bool wandM = bus == kBus && address == kAddress && qint64(offset) < kWandMOffset + kRecordLength
                       && qint64(offset) + bytes.size() > kWandMOffset;
    WandMRecord before;
    WandMRecord after;
    if (wandM) {
        QByteArray record;
        if (!eepromReadRecord(fileName, &record)) {
            QLOG(Log::Error | Log::Hw) << "Eeprom::writeData - weights-and-measures record not written: the record"
                                       << "as it stands cannot be read";
            return false;
        }
        before = parseWandMRecord(eepromRecordText(record), false);
        // Only the overlapping part is laid over the stored record. Four bytes written at 0xBFE
        // give from 0xC00 and to 0xC02, so the last two of them replace the first two bytes of the
        // record.
        const int from = qMax(offset, kWandMOffset);
        const int to = qMin(offset + bytes.size(), kWandMOffset + kRecordLength);
        record.replace(from - kWandMOffset, to - from, bytes.mid(from - offset, to - from));
        // Parsed from the merged bytes, so the judgement sees the whole record as later reads will
        // see it. A 0x00 put in front of the counters cuts them off here and is refused as a lost
        // count.
        after = parseWandMRecord(eepromRecordText(record), false);
        const QString refusal = wandMWriteRefusal(before, after);
        if (!refusal.isEmpty()) {
            QLOG(Log::Warning | Log::Hw) << "Eeprom::writeData - weights-and-measures record not written:" << refusal
                                         << "(" << wandMAuditText(before) << "->" << wandMAuditText(after) << ")";
            return false;
        }
    }
    QString error;
    qint64 written = -1;
    switch (EepromDevice::write(fileName, offset, bytes, &written, &error)) {
    case EepromDevice::CannotOpen:
        qDebug() << "Eeprom::writeData - cannot open the device:" << error;
        return false;
    case EepromDevice::OutsideDevice:
        QLOG(Log::Error) << "Eeprom::writeData - outside the device, not written:" << data << offset << bytes.size();
        return false;
    case EepromDevice::WriteFailed:
        QLOG(Log::Error) << "Eeprom::writeData - write failed:" << data << written << error;
        return false;
    case EepromDevice::Written:
        break;
    }
    // False does not mean that nothing changed: with 40 of 60 bytes reported, those 40 have been
    // accepted by the device.
    if (written < bytes.size()) {
        QLOG(Log::Error) << "Eeprom::writeData - short write:" << data << written << "of" << bytes.size();
        return false;
    }
    qDebug() << "Eeprom::writeData" << data << written;
    // The audit an inspector reads the record's history from.
    if (wandM)
        QLOG(Log::System | Log::Hw).noquote()
            << QStringLiteral("Eeprom::writeData - weights-and-measures record written: %1 before: %2 cause: %3")
                   .arg(wandMAuditText(after), wandMAuditText(before), wandMCauseText(cause));
    return true;
}

QList<int> Eeprom::readFactoryCalibration()
{
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kFactoryCalibrationOffset, kRecordLength));
    const QStringList lines = text.split(kDelimiter);
    QLOG(Log::Debug) << "Eeprom::readFactoryCalibration()" << lines << lines.size();
    QList<int> values;
    // Text such as "zero=100\nspan=2000\n" splits into three pieces, the last one empty; only the
    // first two are looked at.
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
    // The list closes up over a left-out line, so a single value does not tell which of the two it
    // is. Callers need to check for two values before using positions.
    return values;
}

bool Eeprom::saveFactoryCalibration(quint32 zero, quint32 span)
{
    const QString text = kZeromVpVLabel + QString::number(zero) + kDelimiter + kTwoVpVLabel + QString::number(span)
                         + kDelimiter;
    // Calls writeBytes() directly because writeData() would refuse this record on a sealed unit.
    return writeBytes(kBus, kAddress, kFactoryCalibrationOffset, text.toLatin1(), true);
}

bool Eeprom::WandMRecord::complete() const
{
    for (bool ok : valid) {
        if (!ok)
            return false;
    }
    return present;
}

bool Eeprom::WandMRecord::tradeMode() const
{
    // The mode's validity is tested first, because an unreadable mode leaves a number in values
    // that means nothing.
    return present && valid[kWandMModeValue] && values[kWandMModeValue] >= kFirstTradeMode
           && values[kWandMModeValue] <= kLastTradeMode;
}

Eeprom::WandMRecord Eeprom::parseWandMRecord(const QByteArray& bytes, bool log)
{
    WandMRecord record;
    const QString text = QString::fromLatin1(bytes);
    record.present = !text.isEmpty();
    if (!record.present)
        return record;
    const QStringList lines = text.split(kDelimiter);
    for (int i = 0; i < kWandMValues; ++i) {
        // A missing line is treated as an empty one, which cannot start with its label and so
        // becomes invalid. "m_mode=3\nCalibCount=x" gives a valid mode 3 and five invalid values.
        const QString line = i < lines.size() ? lines.at(i) : QString();
        bool ok = line.startsWith(kWandMLabels.at(i));
        // A failed conversion stores 0, so a value may be used only after its valid flag has been
        // checked.
        if (ok)
            record.values[i] = line.mid(kWandMLabels.at(i).size()).toInt(&ok, 10);
        record.valid[i] = ok;
        if (!ok && log)
            QLOG(Log::Error) << "Eeprom::readWandMSettings() invalid" << kWandMLabels.at(i) << line;
    }
    return record;
}

Eeprom::WandMRecord Eeprom::readWandMRecord()
{
    return parseWandMRecord(readData(kBus, kAddress, kWandMOffset, kRecordLength), true);
}

QString Eeprom::wandMWriteRefusal(const WandMRecord& before, const WandMRecord& after)
{
    // A blank record has no evidence to lose, so its first write may hold anything, a trade mode
    // included.
    if (!before.present)
        return QString();
    for (const int counter : {kWandMCalibrationValue, kWandMConfigurationValue}) {
        // A counter that is unreadable in the stored record cannot be compared, so a write may
        // give it any value and thereby repair it.
        if (!before.valid[counter])
            continue;
        if (!after.valid[counter])
            return QStringLiteral("it would lose the count %1%2").arg(kWandMLabels.at(counter)).arg(before.values[counter]);
        // An equal count passes, which lets plain settings be saved without counting. From
        // CalibCount=4, writing 4 or 5 is accepted and 3 is refused.
        if (after.values[counter] < before.values[counter])
            return QStringLiteral("it would lower %1%2 to %3")
                .arg(kWandMLabels.at(counter))
                .arg(before.values[counter])
                .arg(after.values[counter]);
    }
    // Coming into a trade mode (from none, or from a mode unknown) is a
    // configuration the counter counts. A count the record lost (-1) stays
    // unknown and has nothing to count on.
    if (after.tradeMode() && !before.tradeMode() && before.valid[kWandMConfigurationValue]
        && before.values[kWandMConfigurationValue] >= 0
        && !(after.values[kWandMConfigurationValue] > before.values[kWandMConfigurationValue]))
        return QStringLiteral("it would set the trade mode %1 without counting it").arg(after.values[kWandMModeValue]);
    return QString();
}

QString Eeprom::wandMAuditText(const WandMRecord& record)
{
    if (!record.present)
        return QStringLiteral("blank");
    QStringList parts;
    for (const int value : {kWandMModeValue, kWandMCalibrationValue, kWandMConfigurationValue})
        parts << kWandMLabels.at(value)
                     + (record.valid[value] ? QString::number(record.values[value]) : QStringLiteral("?"));
    return parts.join(QLatin1Char(' '));
}

QString Eeprom::wandMCauseText(WandMCause cause)
{
    // There is no default case, so a compiler that checks enum switches can point out a cause
    // added without a text.
    switch (cause) {
    case WandMCause::Setting:
        return QStringLiteral("a setting, not counted");
    case WandMCause::CountedDialog:
        return QStringLiteral("counted by the warning dialog");
    case WandMCause::TradeModeSet:
        return QStringLiteral("counted as the trade mode set");
    case WandMCause::SerialCalibration:
        return QStringLiteral("counted as a serial calibration");
    case WandMCause::RawBytes:
        break;
    }
    return QStringLiteral("bytes written at the record");
}

QList<int> Eeprom::readWandMSettings()
{
    const QString text = QString::fromLatin1(readData(kBus, kAddress, kWandMOffset, kRecordLength));
    const QStringList lines = text.split(kDelimiter);
    QLOG(Log::Debug) << "Eeprom::readWandMSettings()" << lines << lines.size();
    QList<int> values;
    // The trailing newline makes a seventh, empty piece, so the test is for too few lines and not
    // for exactly six.
    if (lines.size() < kWandMValues)
        return values;
    const char* const errors[kWandMValues] = {"Eeprom::readWandMSettings() invalid mode:",
                                              "Eeprom::readWandMSettings() invalid Calibration Count:",
                                              "Eeprom::readWandMSettings() invalid Configuration Count:",
                                              "Eeprom::readWandMSettings() invalid Power up Zero:",
                                              "Eeprom::readWandMSettings() invalid Zero Track:",
                                              "Eeprom::readWandMSettings() invalid High Resolution Mode:"};
    for (int i = 0; i < kWandMValues; ++i) {
        if (!lines.at(i).startsWith(kWandMLabels.at(i)))
            continue;
        bool ok = false;
        const int value = lines.at(i).mid(kWandMLabels.at(i).size()).toInt(&ok, 10);
        if (ok)
            values.append(value);
        else
            QLOG(Log::Error) << errors[i] << lines.at(i);
    }
    // A skipped value would move the later ones forward, and a caller reading by position would
    // take one setting for another. The list is therefore complete or empty.
    if (values.size() != kWandMValues)
        values.clear();
    return values;
}

bool Eeprom::saveWandMSettings(int mode, int calibrationCount, int configurationCount, bool powerUpZero,
                               int zeroTrack, bool highResolutionMode)
{
    // The order must match kWandMLabels, since the overload below pairs labels and values by
    // index.
    const int values[kWandMValues] = {mode, calibrationCount, configurationCount, powerUpZero ? 1 : 0, zeroTrack,
                                      highResolutionMode ? 1 : 0};
    return saveWandMSettings(values, WandMCause::Setting);
}

bool Eeprom::saveWandMSettings(const int (&values)[kWandMValues], WandMCause cause)
{
    QString text;
    for (int i = 0; i < kWandMValues; ++i)
        text += kWandMLabels.at(i) + QString::number(values[i]) + kDelimiter;
    // This passes the seal check by, but writeBytes() still refuses a lowered or lost counter and
    // an uncounted trade mode, so false can mean a refusal as well as a device error.
    return writeBytes(kBus, kAddress, kWandMOffset, text.toLatin1(), true, cause);
}

void Eeprom::writeModel(const QString& model)
{
    // The terminator hides what is left of a longer name: writing "model=A" over "model=ABC"
    // leaves the old "C" behind the 0x00, where reads do not reach.
    writeData(kBus, kAddress, kModelOffset, (kModelLabel + model.trimmed()).toLatin1(), true);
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
    // Compared as a number, so "term=1" and "term=01" are on, while "term=2" and "term=x" are off.
    return value.toInt(&ok, 10) == 1 && ok;
}

bool Eeprom::setSerialTerminalEnabled(bool on)
{
    return writeData(kBus, kAddress, kSerialTerminalOffset, (kTermLabel + eepromFlagText(on)).toLatin1(), true);
}

void Eeprom::setSecurityFeatureEnabled(bool on)
{
    // Starts from the cached text and not from the chip, so the other flag is kept as this process
    // last knew it.
    QStringList parts = QString::fromLatin1(m_securityBlock.mid(kSecurityLabel.size())).split(QLatin1Char(','));
    if (parts.size() == kSecurityParts) {
        parts[0] = eepromFlagText(on);
    } else {
        // Pieces of a damaged record move behind the two inserted flags and are dropped, as only
        // the first two are written. An empty cache splits into one empty piece and gives
        // "security=1,0" when on is true.
        parts.insert(0, eepromFlagText(on));
        parts.insert(1, QStringLiteral("0"));
    }
    const QByteArray text = (kSecurityLabel + parts.at(0) + QLatin1Char(',') + parts.at(1)).toLatin1();
    writeData(kBus, kAddress, kSecurityOffset, text, true);
    m_securityBlock = text;
}

void Eeprom::setSecurityEnabled(bool on)
{
    QStringList parts = QString::fromLatin1(m_securityBlock.mid(kSecurityLabel.size())).split(QLatin1Char(','));
    if (parts.size() == kSecurityParts) {
        parts[1] = eepromFlagText(on);
    } else {
        // A blank or damaged record: the feature flag is not known, so it is
        // written as unavailable, as the sibling setter does for this flag.
        parts = QStringList{QStringLiteral("0"), eepromFlagText(on)};
    }
    const QByteArray text = (kSecurityLabel + parts.at(0) + QLatin1Char(',') + parts.at(1)).toLatin1();
    writeData(kBus, kAddress, kSecurityOffset, text, true);
    // Updated here so that the getters, which do not read the chip, answer with the new flags at
    // once.
    m_securityBlock = text;
}

void Eeprom::setUploadersEnabled(QFlags<IEEPROM::Uploader> flags)
{
    writeData(kBus, kAddress, kUploadersOffset, (kUploadersLabel + QString::number(int(flags))).toLatin1(), true);
}

QString Eeprom::getBatteryType()
{
    const QStringList parts = QString::fromLatin1(readData(kBus, kAddress, kBatteryOffset, kRecordLength))
                                  .split(kDelimiter, Qt::SkipEmptyParts);
    // Both lines must be there even though only the first is used: a record with just the model
    // line gives no type.
    if (parts.size() < 2 || !parts.at(0).startsWith(k_Battery_Model))
        return QString();
    return parts.at(0).mid(k_Battery_Model.size());
}

int Eeprom::getCapacityMAh()
{
    const QStringList parts = QString::fromLatin1(readData(kBus, kAddress, kBatteryOffset, kRecordLength))
                                  .split(kDelimiter, Qt::SkipEmptyParts);
    // The capacity is looked for on the second non-empty line only; with the two lines swapped the
    // result is 0.
    if (parts.size() < 2 || !parts.at(1).startsWith(k_Battery_Capacity_mAH))
        return 0;
    bool ok = false;
    const int capacity = parts.at(1).mid(k_Battery_Capacity_mAH.size()).toInt(&ok, 10);
    return ok ? capacity : 0;
}

void Eeprom::setBatterySettings(const QString& type, int capacityMAh)
{
    // The type must not contain a newline. It would push the capacity to a later line, and
    // getCapacityMAh() would then return 0.
    const QString text =
        k_Battery_Model + type + kDelimiter + k_Battery_Capacity_mAH + QString::number(capacityMAh) + kDelimiter;
    writeData(kBus, kAddress, kBatteryOffset, text.toLatin1(), true);
}
