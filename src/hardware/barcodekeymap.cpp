#include "hardware/barcodekeymap.h"

#include <Qt>

#include <vector>

namespace {
constexpr int kBarcodeNone = KeyPadMapEntry::kNoCharacter;

std::vector<KeyPadMapEntry> barcodeKeyTable()
{
    std::vector<KeyPadMapEntry> table(BarcodeKeyMap::kHighestKeyCode + 1);
    const auto set = [&table](int code, int key, int character) { table[size_t(code)] = {key, character}; };
    set(0, Qt::Key_unknown, kBarcodeNone);
    set(1, Qt::Key_Escape, kBarcodeNone);
    for (int digit = 1; digit <= 9; ++digit)
        set(digit + 1, Qt::Key_0 + digit, '0' + digit);
    set(11, Qt::Key_0, '0');
    set(12, Qt::Key_Minus, '-');
    set(13, Qt::Key_Equal, '=');
    set(14, Qt::Key_Backspace, kBarcodeNone);
    // The reader's line ends: Tab and Enter both end a reading.
    set(15, Qt::Key_Tab, '\n');
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const int rowStarts[] = {16, 30, 44};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; rows[row][i] != '\0'; ++i)
            set(rowStarts[row] + i, Qt::Key_A + (rows[row][i] - 'A'), rows[row][i]);
    }
    set(26, Qt::Key_BraceLeft, '{');
    set(27, Qt::Key_BraceRight, '}');
    set(28, Qt::Key_Return, '\n');
    set(29, Qt::Key_Control, kBarcodeNone);
    set(39, Qt::Key_Semicolon, ';');
    set(40, Qt::Key_Apostrophe, '\'');
    set(41, Qt::Key_QuoteLeft, kBarcodeNone);
    set(42, Qt::Key_Shift, kBarcodeNone);
    set(43, Qt::Key_Backslash, kBarcodeNone);
    set(51, Qt::Key_Comma, ',');
    set(52, Qt::Key_Period, '.');
    set(53, Qt::Key_Slash, '/');
    set(54, Qt::Key_Shift, kBarcodeNone);
    set(55, Qt::Key_Asterisk, kBarcodeNone);
    set(56, Qt::Key_Alt, kBarcodeNone);
    set(57, Qt::Key_Space, ' ');
    set(58, Qt::Key_CapsLock, kBarcodeNone);
    for (int f = 0; f < 10; ++f)
        set(59 + f, Qt::Key_F1 + f, kBarcodeNone);
    set(69, Qt::Key_NumLock, kBarcodeNone);
    set(70, Qt::Key_ScrollLock, kBarcodeNone);
    const int keypad[] = {7, 8, 9, -1, 4, 5, 6, -2, 1, 2, 3, 0};
    for (int i = 0; i < 12; ++i) {
        const int code = 71 + i;
        if (keypad[i] == -1)
            set(code, Qt::Key_Minus, '-');
        else if (keypad[i] == -2)
            set(code, Qt::Key_Plus, '+');
        else
            set(code, Qt::Key_0 + keypad[i], '0' + keypad[i]);
    }
    set(83, Qt::Key_Period, '.');
    // 84 is no Linux key: its entry stays unfilled, with character 0.
    set(85, Qt::Key_unknown, kBarcodeNone);
    set(86, Qt::Key_unknown, kBarcodeNone);
    return table;
}
} // namespace

KeyPadMapEntry BarcodeKeyMap::getKeyMapEntryForBarCode(int keyCode)
{
    if (keyCode < 1 || keyCode > kHighestKeyCode)
        return {Qt::Key_unknown, KeyPadMapEntry::kNoCharacter};
    static const std::vector<KeyPadMapEntry> kTable = barcodeKeyTable();
    return kTable[size_t(keyCode)];
}
