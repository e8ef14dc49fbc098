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

private:
    static QSqlError s_last;
};
