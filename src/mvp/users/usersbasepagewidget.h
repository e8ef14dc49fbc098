/*
 * Declares the page that holds a UsersView and keeps it the size of the viewport; the security
 * manager is passed on to the view, not stored.
 */
#pragma once

#include "windowwidgets/basepage.h"

class ISecurityManager;
class UsersView;

// The users setup page: the security switch and the accounts.
class UsersBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    UsersBasePageWidget(ISecurityManager* securityManager, const QVariant& argument, QWidget* parent);

    PageType pageType() const override { return UsersPage; }
    void setChildWidgetFocus() override;
    UsersView* view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    UsersView* m_view;
};
