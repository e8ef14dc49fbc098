#pragma once

// One key of a key map: the Qt key code and the character it types.
struct KeyPadMapEntry
{
    // Qt's code for a key that does not exist; kNoCharacter: no character.
    static constexpr int kUnknownKey = 0x01FFFFFF;
    static constexpr int kNoCharacter = 0xFFFF;

    KeyPadMapEntry() = default;
    KeyPadMapEntry(int keycode, int unicode)
        : m_keycode(keycode)
        , m_unicode(unicode)
    {
    }

    int m_keycode = 0;
    int m_unicode = 0;
};

// The front panel's key matrix: the controller numbers a key row * 11 +
// column + 1 (rows R0 to R7, columns C0 to C10).
class KeyPadMap
{
public:
    static constexpr int kHighestKeyNumber = 88;

    // The entry of key numbers 1 to 88; any other number is the unknown key.
    static KeyPadMapEntry getKeyMapEntryForAdp5589(int keyNumber);
};
