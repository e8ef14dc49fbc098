#pragma once

#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"

#include <QByteArray>
#include <QFile>

namespace TestSupport {
// Programs bytes into the board's EEPROM image as a chip is programmed
// before it is fitted: beside the program's write path and its rules, for a
// fixture that sets up a record the program must meet (a trade record, a
// damaged one). Makes the image first when there is none. With terminate, a
// zero byte follows.
inline bool programEeprom(int offset, const QByteArray& bytes, bool terminate = true)
{
    if (!SimulatedEeprom::ensureImage())
        return false;
    const QString file = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QFile image(file);
    if (!image.open(QIODevice::ReadOnly))
        return false;
    QByteArray contents = image.readAll();
    image.close();
    const QByteArray written = terminate ? bytes + '\0' : bytes;
    if (offset < 0 || offset + written.size() > contents.size())
        return false;
    contents.replace(offset, written.size(), written);
    return SimulatedEeprom::writeImage(file, contents);
}
} // namespace TestSupport
