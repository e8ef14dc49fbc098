/*
 * Fills the page with a UsersView, passes focus on to it and fits it to the viewport on each
 * resize.
 */
#include "mvp/users/usersbasepagewidget.h"

#include "logging/telemetrylogger.h"
#include "mvp/users/usersview.h"

#include <QResizeEvent>

UsersBasePageWidget::UsersBasePageWidget(ISecurityManager* securityManager, const QVariant& argument,
                                         QWidget* parent)
    : BasePage(argument, parent)
    , m_view(nullptr)
{
    m_view = new UsersView(securityManager, this);
    setWidgetResizable(true);
    setWidget(m_view);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("users screen loaded"));
}

void UsersBasePageWidget::setChildWidgetFocus()
{
    m_view->setFocus();
}

void UsersBasePageWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so the view takes the viewport size left after its handling, not
    // the size in the event.
    BasePage::resizeEvent(event);
    m_view->resize(viewport()->size());
}
