#include "mvp/savetousbstick/savetousblistvieweventfilter.h"

#include <QEvent>
#include <QKeyEvent>

SaveToUsbListViewEventFilter::SaveToUsbListViewEventFilter(QObject* parent)
    : QObject(parent)
{
}

bool SaveToUsbListViewEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
