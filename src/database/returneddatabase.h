#pragma once

#include <QString>

class QSqlDatabase;

// A database that came back from outside the unit (the USB disk a PC had)
// before it takes the place of the unit's own. Whatever the PC did to it,
// the accounts and roles stay the unit's: its "UserTable" and "RoleTable"
// are dropped (with whatever stands under those names) and made again from
// the unit's own tables, rows and all; and any trigger the unit's database
// does not hold word for word is dropped, since a trigger could rewrite the
// accounts later, on the unit. Everything else is the PC's to change.
class ReturnedDatabase
{
public:
    ReturnedDatabase() = delete;

    // Does the above to the database file at returnedPath in one
    // transaction, reading the unit's database at unitPath without writing
    // to it. False, with SQLite's reason, when any step failed: the file
    // is then as it came and must not be taken.
    static bool keepUnitAccounts(const QString& returnedPath, const QString& unitPath, QString* reason);

private:
    static bool replaceAccounts(QSqlDatabase& db, QString* reason);
};
