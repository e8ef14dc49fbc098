/*
 * Wraps the history widget as a page: construction creates and initialises it, and focus and the
 * action list are passed straight through to it.
 */
#include "animals/animalfullhistorybasepagewidget.h"

#include "animals/animalfullhistorywidget.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"

AnimalFullHistoryBasePageWidget::AnimalFullHistoryBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_animalFullHistoryWidget(new AnimalFullHistoryWidget(this))
{
    QV_ASSERT(m_animalFullHistoryWidget);
    m_animalFullHistoryWidget->initializeView();
}

void AnimalFullHistoryBasePageWidget::setChildWidgetFocus()
{
    m_animalFullHistoryWidget->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> AnimalFullHistoryBasePageWidget::actionList() const
{
    return m_animalFullHistoryWidget->actionList();
}

void AnimalFullHistoryBasePageWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    // The child starts below the offset and loses that much height: with an offset of 60, a page
    // 480 high gives it 420.
    const int top = StyleAttributeLibrary::current()->basePageVerticalOffset();
    m_animalFullHistoryWidget->setGeometry(0, top, width(), height() - top);
}
