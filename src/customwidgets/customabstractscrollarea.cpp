/*
 * Tells whether the vertical scroll bar is on screen and at which end it stands. The end test and
 * the jump to the top both go through the visibility test first, so neither acts on a hidden bar.
 */
#include "customwidgets/customabstractscrollarea.h"

#include <QScrollBar>

CustomAbstractScrollArea::CustomAbstractScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

bool CustomAbstractScrollArea::isVerticalScrollBarVisible() const
{
    const QScrollBar* bar = verticalScrollBar();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || !bar)
        return false;
    return bar->isVisible();
}

bool CustomAbstractScrollArea::isVerticalScrollBarVisibleAndReachOneEnd(bool top) const
{
    if (!isVerticalScrollBarVisible())
        return false;
    const QScrollBar* bar = verticalScrollBar();
    // Compares with the bar's own range, which need not start at 0.
    return top ? bar->value() == bar->minimum() : bar->value() == bar->maximum();
}

void CustomAbstractScrollArea::scrollToTheTop()
{
    if (isVerticalScrollBarVisible())
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}
