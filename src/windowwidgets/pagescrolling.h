#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWidget>

namespace pagescrolling {

// For a page whose readings lie above or below the rows the focus reaches:
// Up from the topmost of those rows scrolls the page to its top, Down from
// the lowest to its bottom. False when the focus moves on instead, or the
// page is already there.
inline bool scrollBeyondFocusRows(QAbstractScrollArea* page, QWidget* content, bool up)
{
    QWidget* focused = QApplication::focusWidget();
    QScrollBar* bar = page->verticalScrollBar();
    if (!content || !focused || !content->isAncestorOf(focused)
        || (up ? bar->value() <= bar->minimum() : bar->value() >= bar->maximum()))
        return false;
    const int top = focused->mapTo(content, QPoint(0, 0)).y();
    const int bottom = top + focused->height();
    for (const QWidget* other : content->findChildren<QWidget*>()) {
        if (other == focused || !other->isVisible() || !other->isEnabled() || other->focusPolicy() == Qt::NoFocus)
            continue;
        const int y = other->mapTo(content, QPoint(0, 0)).y();
        // A row beyond takes the focus instead.
        if (up ? y + other->height() <= top : y >= bottom)
            return false;
    }
    bar->setValue(up ? bar->minimum() : bar->maximum());
    return true;
}

} // namespace pagescrolling
