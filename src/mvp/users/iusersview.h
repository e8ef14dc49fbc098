#pragma once

#include "security/user.h"

class QAbstractTableModel;

// What the users presenter asks of the users page.
class IUsersView
{
public:
    virtual ~IUsersView() = default;

    virtual void setUsersModel(QAbstractTableModel* model) = 0;
    virtual void setSecurityModeEnabled(bool on) = 0;
    // The account of the table's current row; an invalid user when none.
    virtual User getSelectedUser() = 0;
};
