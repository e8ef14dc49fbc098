#pragma once

#include <QString>

#include <array>

// The two checks of the serial command protocol: CRC-16/ARC (reflected
// polynomial 0xA001, start 0) and the 8-bit additive sum, as upper-case hex.
class Crc16
{
public:
    static const std::array<quint16, 256> crc16Table;

    // One CRC step: crc = table[(crc ^ c) & 0xFF] ^ (crc >> 8).
    static void crc16Accumulate(char c, quint16* crc);
    // CRC of the Latin-1 bytes of s, starting from 0.
    static quint16 crc16AccumulateString(const QString& s);
    // The CRC of s as exactly 4 upper-case hex digits.
    static QString crc16AccumulateStringToString(const QString& s);
    // The sum of the Latin-1 values of s modulo 256 as exactly 2 upper-case hex digits.
    static QString checkSumAccumulateString(const QString& s);

    // Replaces a hex digit character in place by its value; false (and c
    // unchanged) for any other character.
    static bool changeHexCharacterToValue(unsigned char* c);
    // value = value * 16 + digit; false for a non-hex character or when value
    // is already above 0xFFF (the result would not fit 16 bits).
    static bool accumulateHexWord(unsigned char c, quint16* value);
};
