#pragma once

#include "windowwidgets/basepage.h"

class ISecurityManager;
class UserPresenter;
class UserWidget;

// The user editor's page: a new account (NewUserPage) or the existing account
// whose id is the page argument (ModifyUserPage).
class UserEditorBasePage : public BasePage
{
    Q_OBJECT

public:
    UserEditorBasePage(PageType type, ISecurityManager* securityManager, const QVariant& argument, QWidget* parent);

    PageType pageType() const override { return m_pageType; }
    void setChildWidgetFocus() override;
    // A typed password is never put into a memento.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    UserWidget* userWidget() const { return m_widget; }
    UserPresenter* presenter() const { return m_presenter; }

private:
    const PageType m_pageType;
    UserWidget* m_widget;
    UserPresenter* m_presenter;
};
