/*
 * Passes the parent on to BasePage and adds nothing else.
 */
#include "windowwidgets/dummywidget.h"

DummyWidget::DummyWidget(QWidget* parent)
    : BasePage(parent)
{
}
