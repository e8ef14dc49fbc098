#include "scp/crc16.h"

namespace {

constexpr quint16 kReflectedPolynomial = 0xA001;
constexpr quint16 kLargestShiftableWord = 0x0FFF;

constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = static_cast<quint16>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ kReflectedPolynomial) : static_cast<quint16>(crc >> 1);
        table[static_cast<size_t>(i)] = crc;
    }
    return table;
}

} // namespace

const std::array<quint16, 256> Crc16::crc16Table = makeTable();

void Crc16::crc16Accumulate(char c, quint16* crc)
{
    const quint8 index = static_cast<quint8>((*crc ^ static_cast<quint8>(c)) & 0xFF);
    *crc = static_cast<quint16>(crc16Table[index] ^ (*crc >> 8));
}

quint16 Crc16::crc16AccumulateString(const QString& s)
{
    quint16 crc = 0;
    const QByteArray bytes = s.toLatin1();
    for (const char c : bytes)
        crc16Accumulate(c, &crc);
    return crc;
}

QString Crc16::crc16AccumulateStringToString(const QString& s)
{
    return QStringLiteral("%1").arg(crc16AccumulateString(s), 4, 16, QLatin1Char('0')).toUpper();
}

QString Crc16::checkSumAccumulateString(const QString& s)
{
    quint8 sum = 0;
    const QByteArray bytes = s.toLatin1();
    for (const char c : bytes)
        sum = static_cast<quint8>(sum + static_cast<quint8>(c));
    return QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper();
}

bool Crc16::changeHexCharacterToValue(unsigned char* c)
{
    if (*c >= '0' && *c <= '9')
        *c = static_cast<unsigned char>(*c - '0');
    else if (*c >= 'a' && *c <= 'f')
        *c = static_cast<unsigned char>(*c - 'a' + 10);
    else if (*c >= 'A' && *c <= 'F')
        *c = static_cast<unsigned char>(*c - 'A' + 10);
    else
        return false;
    return true;
}

bool Crc16::accumulateHexWord(unsigned char c, quint16* value)
{
    if (*value > kLargestShiftableWord)
        return false;
    if (!changeHexCharacterToValue(&c))
        return false;
    *value = static_cast<quint16>(*value * 16 + c);
    return true;
}
