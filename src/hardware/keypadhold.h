#pragma once

#include <QPointer>

class KeyPad;

// Holds the program's keypad (KeyPad::hold) for its lifetime; nothing
// without one.
class KeyPadHold
{
public:
    KeyPadHold();
    ~KeyPadHold();
    KeyPadHold(const KeyPadHold&) = delete;
    KeyPadHold& operator=(const KeyPadHold&) = delete;

private:
    QPointer<KeyPad> m_keyPad;
};
