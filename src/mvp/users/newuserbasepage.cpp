/*
 * Builds the editor page for an account that does not exist yet: a UserWidget in a resizable body,
 * and a presenter that starts from a blank user.
 */
#include "mvp/users/newuserbasepage.h"

#include "layoutstrategy/userlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/users/userpresenter.h"
#include "mvp/users/userwidget.h"
#include "security/isecuritymanager.h"

#include <QVBoxLayout>

NewUserBasePage::NewUserBasePage(ISecurityManager* securityManager, const QVariant& argument, QWidget* parent)
    : BasePage(argument, parent)
    , m_widget(nullptr)
    , m_presenter(nullptr)
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_widget = new UserWidget(securityManager, body);
    layout->addWidget(m_widget);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);
    // Role id -1 stands for no role chosen; UserPresenter::userUpdated keeps Finish disabled while
    // the role has that id.
    m_presenter = new UserPresenter(m_widget, User(Role(-1, 0)), securityManager->model(), this);
    // Calls userUpdated directly for the starting user, so the first state of Finish does not
    // depend on the connection made below.
    m_presenter->initializeView();
    const bool ok = connect(m_widget, &UserWidget::userUpdated, m_presenter, &UserPresenter::userUpdated);
    QV_ASSERT(ok);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("new user screen loaded"));
}

void NewUserBasePage::setChildWidgetFocus()
{
    m_widget->setFocus(Qt::OtherFocusReason);
}
