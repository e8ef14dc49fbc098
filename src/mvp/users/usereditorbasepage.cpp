/*
 * Builds the user editor for both a new and an existing account, with the page type choosing where
 * the starting user comes from. The constructor hands a UserWidget and the security manager to a
 * UserPresenter, and lets the presenter fill the widget last. From then on edits reach the
 * presenter through userUpdated.
 */
#include "mvp/users/usereditorbasepage.h"

#include "layoutstrategy/userlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/users/userpresenter.h"
#include "mvp/users/userwidget.h"
#include "security/isecuritymanager.h"

#include <QVBoxLayout>

UserEditorBasePage::UserEditorBasePage(PageType type, ISecurityManager* securityManager, const QVariant& argument,
                                       QWidget* parent)
    : BasePage(argument, parent)
    , m_pageType(type)
    , m_widget(nullptr)
    , m_presenter(nullptr)
{
    QV_ASSERT(type == NewUserPage || type == ModifyUserPage);
    const bool modify = type == ModifyUserPage;
    // For ModifyUserPage an argument of 7 loads the account with id 7. A new account starts with
    // role id -1 instead, which keeps Finish disabled until a role is chosen.
    const User user = modify ? securityManager->getUser(argument.value<qint64>()) : User(Role(-1, 0));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_widget = new UserWidget(securityManager, body);
    m_presenter = new UserPresenter(m_widget, user, securityManager, this);
    // Must come before initializeView, which picks Cancel or a placeholder key from this flag.
    // With no such strategy it stays false.
    if (QSharedPointer<UserLayoutStrategy> screen = GetCurrentLayoutStrategy<UserLayoutStrategy>())
        m_presenter->setMasterPasswordStep(screen->masterPasswordStep());
    layout->addWidget(m_widget);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);
    const bool ok = connect(m_widget, &UserWidget::userUpdated, m_presenter, &UserPresenter::userUpdated);
    QV_ASSERT(ok);
    m_presenter->initializeView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      modify ? QStringLiteral("modify user screen loaded")
                                                             : QStringLiteral("new user screen loaded"));
}

void UserEditorBasePage::setChildWidgetFocus()
{
    m_widget->setFocus(Qt::OtherFocusReason);
}
