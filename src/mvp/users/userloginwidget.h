#pragma once

#include "windowwidgets/basepage.h"

class CustomComboBox;
class CustomLineEdit;
class ISecurityManager;
class QLabel;

// The log-on page: the accounts to choose from, the password (masked) and
// the warning after a failed attempt. Keeps no memento, so a typed password
// is never stored.
class UserLoginWidget : public BasePage
{
    Q_OBJECT

public:
    UserLoginWidget(ISecurityManager* securityManager, QWidget* parent);
    ~UserLoginWidget() override;

    PageType pageType() const override { return UserLoginPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    // Logs the chosen account on with the typed password; false with the
    // warning shown when that failed, or without trying while wrong
    // attempts hold log-on back.
    bool verifyPassword();
    void setWarningMessage(const QString& text);

    CustomComboBox* usersComboBox() const { return m_users; }
    CustomLineEdit* passwordLineEdit() const { return m_password; }
    QString warningMessage() const;

public slots:
    void clearWarningMessage();

private:
    ISecurityManager* m_securityManager;
    CustomComboBox* m_users;
    CustomLineEdit* m_password;
    QLabel* m_warning;
};
