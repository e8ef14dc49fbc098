/*
 * Succeeds without touching the file system, and names no state directory.
 */
#include "platform/simulatedwifi.h"

bool SimulatedWiFi::install()
{
    return true;
}

QString SimulatedWiFi::stateDirectory()
{
    return QString();
}
