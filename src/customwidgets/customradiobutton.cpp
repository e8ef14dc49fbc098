#include "customwidgets/customradiobutton.h"

#include <QKeyEvent>

CustomRadioButton::CustomRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

CustomRadioButton::CustomRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

void CustomRadioButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setChecked(!isChecked());
        event->accept();
        return;
    default: QRadioButton::keyPressEvent(event);
    }
}
