/*
 * Turns the controller's key numbers into Qt key codes and characters. Compact rows list just the
 * columns that carry keys; the first lookup with a number in range expands them into a table
 * indexed by key number, and later lookups read that table.
 */
#include "hardware/keypadmap.h"

#include <QVector>

namespace {

constexpr int kKeyPadMapColumns = 9; // C0 to C8 carry keys; C9 and C10 are outputs
constexpr int kKeyPadMapRowStride = 11;

constexpr int kKeyPadEscape = 0x01000000;
constexpr int kKeyPadBackspace = 0x01000003;
constexpr int kKeyPadEnter = 0x01000005;
constexpr int kKeyPadLeft = 0x01000012;
constexpr int kKeyPadUp = 0x01000013;
constexpr int kKeyPadRight = 0x01000014;
constexpr int kKeyPadDown = 0x01000015;
constexpr int kKeyPadShift = 0x01000020;
constexpr int kKeyPadScrollLock = 0x01000026;
constexpr int kKeyPadF1 = 0x01000030;
constexpr int kKeyPadNone = KeyPadMapEntry::kUnknownKey;

// A cell below 0x100 is a printable key whose Qt code is its character.
constexpr int kKeyPadF(int n)
{
    // F keys have consecutive codes, so kKeyPadF(10) is 0x01000030 + 9 = 0x01000039.
    return kKeyPadF1 + n - 1;
}

struct KeyPadMapRow
{
    // Number of the row's key in column C0, row * 11 + 1: row R4 starts at 45, so its Down key in
    // column C7 is number 52.
    int firstNumber;
    int cells[kKeyPadMapColumns];
};

constexpr KeyPadMapRow kKeyPadMapRows[] = {
    {1, {kKeyPadF(8), kKeyPadF(7), kKeyPadF(6), kKeyPadF(5), 'U', 'J', 'M', kKeyPadEnter, kKeyPadNone}},
    {12, {'Q', 'A', kKeyPadShift, kKeyPadF(4), 'I', 'K', kKeyPadBackspace, '0', kKeyPadNone}},
    {23, {'W', 'S', 'Z', kKeyPadF(10), 'O', 'L', '7', '.', kKeyPadNone}},
    {45, {'E', 'D', 'X', '/', 'P', '4', '8', kKeyPadDown, kKeyPadF(3)}},
    {56, {'R', 'F', 'C', '-', '1', '5', '9', kKeyPadEnter, kKeyPadScrollLock}},
    {67, {'T', 'G', 'V', ' ', '2', '6', kKeyPadRight, kKeyPadLeft, kKeyPadF(11)}},
    {78, {'Y', 'H', 'B', 'N', '3', kKeyPadEscape, kKeyPadUp, kKeyPadF(1), kKeyPadF(9)}},
};

// The cell's size decides whether it types: 'Q' gives 0x51 as both key code and character, while
// Enter, and likewise an empty cell, gets kNoCharacter.
KeyPadMapEntry keyPadMapEntryForCell(int cell)
{
    if (cell < 0x100)
        return KeyPadMapEntry(cell, cell);
    return KeyPadMapEntry(cell, KeyPadMapEntry::kNoCharacter);
}

} // namespace

KeyPadMapEntry KeyPadMap::getKeyMapEntryForAdp5589(int keyNumber)
{
    static QVector<KeyPadMapEntry> table;
    static bool doneInit = false;
    if (keyNumber < 1 || keyNumber > kHighestKeyNumber)
        return KeyPadMapEntry(KeyPadMapEntry::kUnknownKey, KeyPadMapEntry::kNoCharacter);
    if (!doneInit) {
        // Row R3 is the buzzer's output: its numbers keep the default entry.
        table = QVector<KeyPadMapEntry>(kHighestKeyNumber + 1);
        // The table has one entry more than there are keys so that a key number is its own index;
        // entry 0 is just the filler, since the range check turns 0 away.
        table[0] = KeyPadMapEntry(KeyPadMapEntry::kUnknownKey, KeyPadMapEntry::kNoCharacter);
        for (const KeyPadMapRow& row : kKeyPadMapRows) {
            for (int column = 0; column < kKeyPadMapRowStride; ++column) {
                // Columns C9 and C10 have no cell in the row and must not be read from it; they
                // become unknown keys. The last row ends at 78 + 10 = 88, the table's last index.
                const int cell = column < kKeyPadMapColumns ? row.cells[column] : kKeyPadNone;
                table[row.firstNumber + column] = keyPadMapEntryForCell(cell);
            }
        }
        doneInit = true;
    }
    return table.at(keyNumber);
}
