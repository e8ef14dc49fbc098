#include "windowwidgets/tooltipmanager.h"

#include <QHelpEvent>

QHelpEvent* ToolTipManager::createHelpEvent()
{
    return new QHelpEvent(QEvent::ToolTip, QPoint(0, 0), QPoint(kHelpEventMarker, kHelpEventMarker));
}

bool ToolTipManager::isCustomHelpEvent(const QEvent* event)
{
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    return static_cast<const QHelpEvent*>(event)->globalPos() == QPoint(kHelpEventMarker, kHelpEventMarker);
}
