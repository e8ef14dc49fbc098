/*
 * Restores the cut connection at scope end, guarded by isSet().
 */
#include "misc/scopeddisconnector.h"

ScopedDisconnector::~ScopedDisconnector()
{
    if (m_disconnector.isSet())
        m_disconnector.reconnect();
}
