/*
 * Installing a tool reports failure here, while preparing the board succeeds without touching
 * anything.
 */
#include "platform/simulatedboard.h"

bool SimulatedBoard::installTool(const char*, const char*)
{
    return false;
}

bool SimulatedBoard::prepare()
{
    return true;
}
