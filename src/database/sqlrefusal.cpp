#include "database/sqlrefusal.h"

QSqlError SqlRefusal::s_last;

void SqlRefusal::note(const QSqlError& error)
{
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
