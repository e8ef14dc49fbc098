/*
 * Stubs: install() reports success, the state directory is empty and control() always fails.
 */
#include "platform/simulatedusb.h"

#include <QStringList>

bool SimulatedUsb::install()
{
    return true;
}

QString SimulatedUsb::stateDirectory()
{
    return QString();
}

bool SimulatedUsb::control(const QStringList& arguments)
{
    Q_UNUSED(arguments)
    return false;
}
