#pragma once

#include "security/user.h"

#include <QWidget>

class CustomComboBox;
class CustomLineEdit;
class ISecurityManager;
class QLabel;

// The form of the user editor: name, password (masked) and role. It copies
// what is typed into the edited user unless the name belongs to another
// account, and says so with userUpdated.
class UserWidget : public QWidget
{
    Q_OBJECT

public:
    // What the password field shows in place of a stored password.
    static inline const QString kPasswordPlaceholder = QStringLiteral("********");

    UserWidget(ISecurityManager* securityManager, QWidget* parent);

    void setUser(const User& user);
    User getUser() const { return m_user; }
    // True while the typed name belongs to another account.
    bool nameTaken() const { return m_nameTaken; }

    CustomLineEdit* nameLineEdit() const { return m_name; }
    CustomLineEdit* passwordLineEdit() const { return m_password; }
    CustomComboBox* roleComboBox() const { return m_role; }
    QLabel* roleLabel() const { return m_roleLabel; }

signals:
    void userUpdated(User user);

public slots:
    void fieldUpdated();

private:
    bool currentUserMayChangePasswords() const;

    User m_user;
    bool m_nameTaken = false;
    CustomLineEdit* m_name;
    CustomLineEdit* m_password;
    CustomComboBox* m_role;
    QLabel* m_roleLabel;
    ISecurityManager* m_securityManager;
};
