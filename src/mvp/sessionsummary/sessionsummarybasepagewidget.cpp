/*
 * Wraps one SessionSummaryWidget as a page: focus, actions and the list of objects to save are
 * passed straight to it, and the page itself only keeps it at full size.
 */
#include "mvp/sessionsummary/sessionsummarybasepagewidget.h"

#include "logging/debuglogger.h"
#include "mvp/sessionsummary/sessionsummarywidget.h"

SessionSummaryBasePageWidget::SessionSummaryBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_sessionSummaryWidget(new SessionSummaryWidget(this))
{
    if (!m_sessionSummaryWidget)
        DebugLogger::assertFail("m_sessionSummaryWidget", __FILE__, __LINE__);
}

void SessionSummaryBasePageWidget::setChildWidgetFocus()
{
    m_sessionSummaryWidget->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> SessionSummaryBasePageWidget::actionList() const
{
    return m_sessionSummaryWidget->actionList();
}

QList<QWidget*> SessionSummaryBasePageWidget::findAllObjectsToSave() const
{
    return m_sessionSummaryWidget->findAllObjectsToSave();
}

void SessionSummaryBasePageWidget::resizeEvent(QResizeEvent* event)
{
    // The child is resized by hand to the page's new size; without this it would keep its old
    // geometry when the page changes.
    m_sessionSummaryWidget->setGeometry(0, 0, width(), height());
    BasePage::resizeEvent(event);
}
