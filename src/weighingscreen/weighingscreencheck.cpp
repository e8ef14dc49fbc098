#include "weighingscreen/weighingscreencheck.h"

#include "layoutstrategy/abstractlayoutstrategy.h"

bool isOnWeighingScreen()
{
    // By class name, as a qobject_cast would test it, so that the message
    // and panel classes do not depend on the screen's own header.
    const QSharedPointer<AbstractLayoutStrategy> current = GetCurrentLayoutStrategy();
    return current && current->inherits("WeighingScreenLayoutStrategy");
}
