#pragma once

#include "windowwidgets/basepage.h"

class ISecurityManager;
class UserPresenter;
class UserWidget;

// The user editor's page for a new account.
class NewUserBasePage : public BasePage
{
    Q_OBJECT

public:
    NewUserBasePage(ISecurityManager* securityManager, const QVariant& argument, QWidget* parent);

    PageType pageType() const override { return NewUserPage; }
    void setChildWidgetFocus() override;
    // A typed password is never put into a memento.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    UserWidget* userWidget() const { return m_widget; }
    UserPresenter* presenter() const { return m_presenter; }

private:
    UserWidget* m_widget;
    UserPresenter* m_presenter;
};
