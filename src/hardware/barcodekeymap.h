#pragma once

#include "hardware/keypadmap.h"

// The key table of keyboard-type USB readers: Linux key codes 0 to 86 to a
// Qt key and a character, without shift state (letters in upper case).
class BarcodeKeyMap
{
public:
    static constexpr int kHighestKeyCode = 86;

    // Codes outside 1 to 86 give the unknown key without a character.
    static KeyPadMapEntry getKeyMapEntryForBarCode(int keyCode);
};
