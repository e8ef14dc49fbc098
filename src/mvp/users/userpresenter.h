#pragma once

#include "security/user.h"

#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class FinishCreateNewUserContextAction;
class ISecurityManager;
class UserWidget;

// Sets the editor's keys, enables Finish once name, password and role are
// set and the name is free, and saves the edited account through the
// security manager, which keeps its current user up to date.
class UserPresenter : public QObject
{
    Q_OBJECT

public:
    UserPresenter(UserWidget* widget, const User& user, ISecurityManager* securityManager, QObject* parent);
    // The editor of the first master account that a start with security
    // on and no master password opens: no Cancel; saving opens home.
    void setMasterPasswordStep(bool step) { m_masterPasswordStep = step; }
    bool masterPasswordStep() const { return m_masterPasswordStep; }

    void initializeView();
    // False when nothing was saved.
    bool saveUser();
    QSharedPointer<FinishCreateNewUserContextAction> finishAction() const { return m_finish; }

public slots:
    void userUpdated(const User& user);

private:
    User m_user;
    UserWidget* m_widget;
    ISecurityManager* m_securityManager;
    QSharedPointer<FinishCreateNewUserContextAction> m_finish;
    bool m_masterPasswordStep = false;
};
