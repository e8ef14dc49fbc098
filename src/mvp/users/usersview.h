/*
 * Declares the widget that is both the page shown and the interface its presenter talks to, so the
 * presenter needs no knowledge of the table or check box.
 */
#pragma once

#include "mvp/users/iusersview.h"

#include <QModelIndex>
#include <QWidget>

class CustomCheckBox;
class CustomRowSelectableTableView;
class ISecurityManager;
class QLabel;
class UsersPresenter;

// The users screen's content: the security switch above the table of
// accounts.
class UsersView : public QWidget, public IUsersView
{
    Q_OBJECT

public:
    UsersView(ISecurityManager* securityManager, QWidget* parent);

    void setChildWidgetFocus();
    // Hides QWidget's function, which is not virtual: a call through a QWidget pointer follows the
    // focus proxy to the check box, not the table.
    void setFocus();
    QModelIndex currentIndex() const;

    void setUsersModel(QAbstractTableModel* model) override;
    void setSecurityModeEnabled(bool on) override;
    User getSelectedUser() override;

    CustomRowSelectableTableView* table() const { return m_table; }
    CustomCheckBox* securityCheckBox() const { return m_security; }
    UsersPresenter* presenter() const { return m_presenter; }

private slots:
    void eh_currentIndexChangedInTable();

private:
    CustomRowSelectableTableView* m_table;
    CustomCheckBox* m_security;
    UsersPresenter* m_presenter;
    ISecurityManager* m_securityManager;
};
