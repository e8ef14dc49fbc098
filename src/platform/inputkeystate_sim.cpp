#include "platform/inputkeystate.h"

#include "platform/boardpaths.h"

#include <QFile>

// The simulated board has one key outside the keypad: the power key.
bool InputKeyState::isKeyDown(const QString&, int)
{
    QFile file(BoardPaths::path(QString::fromLatin1(kPowerKeyStateFile)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(1) == "1";
}
