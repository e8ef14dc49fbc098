/*
 * Hands the board's own interface name back unchanged.
 */
#include "platform/wifiinterface.h"

QString WiFiInterface::name(const QString& boardName)
{
    return boardName;
}
