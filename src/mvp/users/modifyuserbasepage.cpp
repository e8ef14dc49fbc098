/*
 * Builds the editor page for an existing account: a UserWidget in a resizable body, with a
 * presenter beside it. The widget reports edits through userUpdated, and the presenter reacts to
 * them.
 */
#include "mvp/users/modifyuserbasepage.h"

#include "layoutstrategy/userlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/users/userpresenter.h"
#include "mvp/users/userwidget.h"
#include "security/isecuritymanager.h"

#include <QVBoxLayout>

ModifyUserBasePage::ModifyUserBasePage(ISecurityManager* securityManager, const QVariant& argument, QWidget* parent)
    : BasePage(argument, parent)
    , m_widget(nullptr)
    , m_presenter(nullptr)
{
    // An argument that cannot be converted to qint64 yields 0, which is then the id looked up.
    const User user = securityManager->getUser(argument.value<qint64>());
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_widget = new UserWidget(securityManager, body);
    m_presenter = new UserPresenter(m_widget, user, securityManager->model(), this);
    // Must be set before initializeView, which reads the flag to choose between Cancel and a
    // placeholder key.
    if (QSharedPointer<UserLayoutStrategy> screen = GetCurrentLayoutStrategy<UserLayoutStrategy>())
        m_presenter->setMasterPasswordStep(screen->masterPasswordStep());
    layout->addWidget(m_widget);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);
    // Connected before initializeView, so that a change signalled while the widget is filled
    // already reaches the presenter.
    const bool ok = connect(m_widget, &UserWidget::userUpdated, m_presenter, &UserPresenter::userUpdated);
    QV_ASSERT(ok);
    m_presenter->initializeView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("modify user screen loaded"));
}

void ModifyUserBasePage::setChildWidgetFocus()
{
    m_widget->setFocus(Qt::OtherFocusReason);
}
