#include "database/sqlrefusal.h"

#include "database/databaselending.h"
#include "database/sqltransaction.h"

#include <sqlite3.h>

QSqlError SqlRefusal::s_last;

void SqlRefusal::note(const QSqlError& error)
{
    // Once SQLite has ended a transaction (a full database), every later
    // statement of its scope is refused as a constraint: the refusal that
    // ended it stays the one to tell.
    if (primaryCode(error) == SQLITE_CONSTRAINT && SqlTransaction::endedByTheDatabase())
        return;
    // A statement the lending refused fails again at its execution, with
    // the driver's words only: the lending stays the reason to tell.
    if (DatabaseLending::isLent() && DatabaseLending::isRefusal(s_last))
        return;
    s_last = error;
}

int SqlRefusal::primaryCode(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return numeric ? code & 0xff : -1;
}

bool SqlRefusal::isDatabaseFailure(const QSqlError& error)
{
    switch (primaryCode(error)) {
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
        return true;
    default:
        return false;
    }
}

QSqlError SqlRefusal::last()
{
    return s_last;
}

void SqlRefusal::clear()
{
    s_last = QSqlError();
}
