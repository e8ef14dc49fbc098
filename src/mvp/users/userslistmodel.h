#pragma once

#include "security/user.h"

#include <QAbstractTableModel>
#include <QList>

class ISecurityManager;

// The accounts as a table of name and role, read once when made, in
// ascending id. Accounts of a role that ranks above the current user's are
// shown but cannot be picked; the current user's row is bold.
class UsersListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        UserNameColumn = 0,
        RoleColumn = 1,
    };

    UsersListModel(ISecurityManager* securityManager, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    User userAt(int row) const;

    ISecurityManager* m_securityManager;
    QList<User> m_users;
};
