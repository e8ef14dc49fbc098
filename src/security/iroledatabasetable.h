#pragma once

#include "database/idatabasetable.h"

// "RoleTable": the generic table operations and adding a role by its id.
class IRoleDatabaseTable : public virtual IDatabaseTable
{
public:
    ~IRoleDatabaseTable() override = default;

    // Inserts an empty row with the id; false when it exists already or the
    // insert failed.
    virtual bool addRecord(qint64 roleID) = 0;
};
