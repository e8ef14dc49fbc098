#include "database/sqlrefusal.h"

#include "database/sqltransaction.h"

#include <sqlite3.h>

QSqlError SqlRefusal::s_last;

void SqlRefusal::note(const QSqlError& error)
{
    // Once SQLite has ended a transaction (a full database), every later
    // statement of its scope is refused as a constraint: the refusal that
    // ended it stays the one to tell.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (numeric && code == SQLITE_CONSTRAINT && SqlTransaction::endedByTheDatabase())
        return;
    s_last = error;
}

QSqlError SqlRefusal::last()
{
    return s_last;
}

void SqlRefusal::clear()
{
    s_last = QSqlError();
}
