#pragma once

#include "security/user.h"

#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class ConfirmationScreenContextAction;
class ISecurityManager;
class IUsersView;
class UsersListModel;

// The users screen's keys and security switch: New, Modify and Delete
// (never on one's own account, nor on the last master account while
// security is on), and switching security on or off.
class UsersPresenter : public QObject
{
    Q_OBJECT

public:
    UsersPresenter(IUsersView* view, ISecurityManager* securityManager, QObject* parent);

    UsersListModel* getModel() const { return m_model; }
    void initialiseView();
    void selectedUserChangedFromView(const User& user);
    void updateSoftKeyContextActions();

public slots:
    void enableSecurityMode(bool on);

private:
    ISecurityManager* m_securityManager;
    IUsersView* m_view;
    UsersListModel* m_model;
    QSharedPointer<AbstractContextAction> m_newUser;
    QSharedPointer<AbstractContextAction> m_modifyUser;
    QSharedPointer<ConfirmationScreenContextAction> m_deleteUser;
};
