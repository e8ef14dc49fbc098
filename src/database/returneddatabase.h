#pragma once

#include <QString>

#include <functional>

class QSqlDatabase;

// A database that came back from outside the unit (the USB disk a PC had)
// before it takes the place of the unit's own. Whatever the PC did to it,
// the accounts and roles stay the unit's: its "UserTable" and "RoleTable"
// are dropped (with whatever stands under those names) and made again from
// the unit's own tables, rows and all; and any trigger the unit's database
// does not hold word for word is dropped, since a trigger could rewrite the
// accounts later, on the unit. Everything else is the PC's to change; on
// a trade unit the weighings are not (keepsWeighings), and a file that
// changes them is not taken at all.
class ReturnedDatabase
{
public:
    ReturnedDatabase() = delete;

    // Does the above to the database file at returnedPath in one
    // transaction, reading the unit's database at unitPath without writing
    // to it. False, with SQLite's reason, when any step failed: the file
    // is then as it came and must not be taken.
    static bool keepUnitAccounts(const QString& returnedPath, const QString& unitPath, QString* reason);

    // Whether the returned database holds the unit's weighings as they are:
    // every record of the unit's that holds a weight, with that weight, and
    // no other record that holds one (a weight is anything but 0 or NULL; a
    // record's other values are not compared). False when a record was
    // added, changed or removed (reason names one and says how), or
    // when the files could not be compared (SQLite's reason). Neither file
    // is written.
    static bool keepsWeighings(const QString& returnedPath, const QString& unitPath, QString* reason);

private:
    // Opens the returned file with the unit's database attached read-only
    // and runs work on it; false, with the reason, when the files could not
    // be opened or work failed.
    static bool withUnitAttached(const QString& returnedPath, const QString& unitPath, bool readOnly,
                                 QString* reason, const std::function<bool(QSqlDatabase&)>& work);
    static bool replaceAccounts(QSqlDatabase& db, QString* reason);
};
