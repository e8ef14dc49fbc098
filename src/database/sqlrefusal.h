#pragma once

#include <QSqlError>

// The last statement or commit that the database refused, kept for whoever
// tells the user why an action failed: the layers in between return only
// false. GUI thread, default connection.
class SqlRefusal
{
public:
    SqlRefusal() = delete;

    static void note(const QSqlError& error);
    // The last refusal noted; an empty error when none since clear().
    static QSqlError last();
    // Before an action whose refusal is to be told.
    static void clear();

    // SQLite's primary result code of the error (an extended code carries it
    // in its low byte); -1 when the error has none.
    static int primaryCode(const QSqlError& error);
    // Whether the database itself failed (an I/O error, a read-only, damaged
    // or unopenable file, no memory), not the statement or its values.
    static bool isDatabaseFailure(const QSqlError& error);

private:
    static QSqlError s_last;
};
