#pragma once

#include "windowwidgets/basepage.h"

class ISecurityManager;
class UserPresenter;
class UserWidget;

// The user editor's page for an existing account, the page argument's id.
class ModifyUserBasePage : public BasePage
{
    Q_OBJECT

public:
    ModifyUserBasePage(ISecurityManager* securityManager, const QVariant& argument, QWidget* parent);

    PageType pageType() const override { return ModifyUserPage; }
    void setChildWidgetFocus() override;
    // A typed password is never put into a memento.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    UserWidget* userWidget() const { return m_widget; }
    UserPresenter* presenter() const { return m_presenter; }

private:
    UserWidget* m_widget;
    UserPresenter* m_presenter;
};
