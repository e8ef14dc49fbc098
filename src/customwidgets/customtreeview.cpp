/*
 * Turns the arrow keys into moves between the columns of a tree and leaves all other keys to
 * QTreeView. keyPressEvent picks a handler by the current column; the handler either takes one of
 * the steps or passes the key to the base class, which expands and collapses. Each step works out
 * a target index and hands it to moveTo, which ignores an invalid one, so a step past an edge
 * leaves the current item where it is.
 */
#include "customwidgets/customtreeview.h"

#include <QKeyEvent>

CustomTreeView::CustomTreeView(QWidget* parent)
    : QTreeView(parent)
{
}

bool CustomTreeView::currentIsUsable() const
{
    const QModelIndex current = currentIndex();
    return model() && current.isValid() && current.row() >= 0 && current.column() >= 0;
}

void CustomTreeView::moveTo(const QModelIndex& target)
{
    if (target.isValid())
        setCurrentIndex(target);
}

void CustomTreeView::toNextColumn()
{
    if (currentIsUsable())
        moveTo(currentIndex().siblingAtColumn(currentIndex().column() + 1));
}

void CustomTreeView::toPrevColumn()
{
    if (currentIsUsable())
        moveTo(currentIndex().siblingAtColumn(currentIndex().column() - 1));
}

void CustomTreeView::toParent()
{
    if (currentIsUsable())
        moveTo(currentIndex().parent());
}

void CustomTreeView::toAbove()
{
    if (currentIsUsable())
        moveTo(currentIndex().siblingAtRow(currentIndex().row() - 1));
}

void CustomTreeView::toBelow()
{
    if (currentIsUsable())
        moveTo(currentIndex().siblingAtRow(currentIndex().row() + 1));
}

void CustomTreeView::navigateInTreeColumn(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Right:
        // A leaf has nothing to expand, so Right leaves it at once; a collapsed parent takes two
        // presses, one to expand and one to move.
        if (!model()->hasChildren(current) || isExpanded(current)) {
            toNextColumn();
            event->accept();
        } else {
            QTreeView::keyPressEvent(event);
        }
        return;
    case Qt::Key_Left:
        if (isExpanded(current)) {
            QTreeView::keyPressEvent(event);
        } else {
            // On a top-level row the parent is invalid: the key is consumed but nothing moves.
            toParent();
            event->accept();
        }
        return;
    default: QTreeView::keyPressEvent(event);
    }
}

void CustomTreeView::navigateInLockColumn(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right: event->accept(); return;
    case Qt::Key_Left:
        toPrevColumn();
        event->accept();
        return;
    default: QTreeView::keyPressEvent(event);
    }
}

void CustomTreeView::keyPressEvent(QKeyEvent* event)
{
    // navigateInTreeColumn dereferences model(), so a view without one must not get that far.
    if (!model()) {
        QTreeView::keyPressEvent(event);
        return;
    }
    switch (currentIndex().column()) {
    case 0: navigateInTreeColumn(event); return;
    case 1: navigateInLockColumn(event); return;
    default: QTreeView::keyPressEvent(event);
    }
}
