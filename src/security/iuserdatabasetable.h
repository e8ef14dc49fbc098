#pragma once

#include "database/idatabasetable.h"

#include <QList>
#include <QString>

// "UserTable": the generic table operations and the user rows' own. The
// writes below leave no copy of the old values (a password's hash or older
// digest) in the freed space of the database file.
class IUserDatabaseTable : public virtual IDatabaseTable
{
public:
    ~IUserDatabaseTable() override = default;

    // A new row without name, password or role; its id, or -1 on failure.
    virtual qint64 addRecord() = 0;
    // The role id of the user; -1 when the row or the value is missing.
    virtual qint64 roleIdOfUser(qint64 id) const = 0;
    // The ids of the users whose name equals the text ignoring letter case,
    // ascending. The name is a bound value: "%" and "_" are plain characters.
    virtual QList<qint64> lookupByUserName(const QString& name) const = 0;
    // False at once for a negative id.
    virtual bool deleteRecord(qint64 id) = 0;
    // updateOneRow, overwriting the old values.
    virtual bool overwriteRow(qint64 id, const AVMap& values) = 0;
    // Puts the replacement in place of the stored password while the row
    // still holds the expected one; false when it does not or the write failed.
    virtual bool replacePassword(qint64 id, const QString& expected, const QString& replacement) = 0;
};
