/*
 * Focus that lands on the label moves straight on to its buddy; once the buddy is destroyed the
 * weak pointer reads as null and the event is ignored instead.
 */
#include "customwidgets/customfocusablelabel.h"

#include <QFocusEvent>

CustomFocusableLabel::CustomFocusableLabel(QWidget* parent)
    : QLabel(parent)
{
}

CustomFocusableLabel::CustomFocusableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void CustomFocusableLabel::setBuddyWidgetToReceiveFocus(QWidget* buddy)
{
    if (!buddy)
        return;
    m_buddy = buddy;
    setFocusPolicy(Qt::StrongFocus);
}

void CustomFocusableLabel::focusInEvent(QFocusEvent* event)
{
    if (!m_buddy) {
        event->ignore();
        return;
    }
    m_buddy->setFocus(Qt::OtherFocusReason);
}
