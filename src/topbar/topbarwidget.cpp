/*
 * Stretches its one child, the message bar, over its own full area on each resize, without a
 * layout.
 */
#include "topbar/topbarwidget.h"

#include "topbar/messagebarwidget.h"

TopBarWidget::TopBarWidget(IMainWindowForSettingDefaultFocus* mainWindow, QWidget* parent)
    : QWidget(parent)
    , m_messageBar(new MessageBarWidget(mainWindow, this))
{
}

void TopBarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_messageBar->setGeometry(0, 0, width(), height());
}
