/*
 * Wraps the session list widget as a page: focus and actions are passed on to the widget, and its
 * size follows the page.
 */
#include "mvp/sessionlist/sessionlistbasepagewidget.h"

#include "customwidgets/customlineedit.h"
#include "logging/debuglogger.h"
#include "mvp/sessionlist/sessionlistwidget.h"

#include <QLabel>

SessionListBasePageWidget::SessionListBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_sessionListWidget(new SessionListWidget(this))
{
    QV_ASSERT(m_sessionListWidget);
}

void SessionListBasePageWidget::setChildWidgetFocus()
{
    if (m_sessionListWidget)
        m_sessionListWidget->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> SessionListBasePageWidget::actionList() const
{
    return m_sessionListWidget ? m_sessionListWidget->actionList() : QList<QSharedPointer<AbstractContextAction>>();
}

QList<QWidget*> SessionListBasePageWidget::findAllObjectsToSave() const
{
    QList<QWidget*> objects = BasePage::findAllObjectsToSave();
    if (!m_sessionListWidget)
        return objects;
    // The search box and the label that has it as buddy are taken out of the base class's list, so
    // neither is saved.
    QWidget* search = m_sessionListWidget->searchBox();
    objects.removeAll(search);
    // Walking backwards keeps the remaining indexes valid: removing item 2 shifts only items
    // already visited.
    for (int i = objects.size() - 1; i >= 0; --i) {
        auto* label = qobject_cast<QLabel*>(objects.at(i));
        if (label && label->buddy() == search)
            objects.removeAt(i);
    }
    return objects;
}

void SessionListBasePageWidget::resizeEvent(QResizeEvent* event)
{
    // The widget is placed by hand to fill the page, so this call is what makes it follow a new
    // size.
    if (m_sessionListWidget)
        m_sessionListWidget->setGeometry(0, 0, width(), height());
    BasePage::resizeEvent(event);
}
