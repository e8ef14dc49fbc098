/*
 * Swallows arrow keys that would go past the list's ends and reports focus changes as signals;
 * other keys reach the base class.
 */
#include "customwidgets/customlistview.h"

#include <QKeyEvent>

CustomListView::CustomListView(QWidget* parent)
    : QListView(parent)
{
}

void CustomListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: event->accept(); return;
    case Qt::Key_Up:
        if (currentIndex().row() == 0) {
            event->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        // With an empty model both sides are -1, so Down is swallowed there too.
        if (model() && currentIndex().row() == model()->rowCount() - 1) {
            event->accept();
            return;
        }
        break;
    default: break;
    }
    QAbstractItemView::keyPressEvent(event);
}

void CustomListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Emitted after the base class has done its own focus handling.
    emit focusGained();
}

void CustomListView::focusOutEvent(QFocusEvent* event)
{
    emit focusLost();
    QListView::focusOutEvent(event);
}
