#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

class QSqlQuery;

// Statements kept prepared on a connection from one write to the next: a
// record write that prepared its statements afresh spent more on preparing
// them than on running them.
//
// A statement is lent for one use: the caller binds, runs and finishes it
// before it calls anything that may write again. The statements are kept
// per connection name and belong to the connection they were prepared on:
// when that connection was closed (its driver then finalizes them) or another
// was opened under the name, they are dropped at the next look-up, never run.
// A change of the schema needs nothing: SQLite prepares them again itself.
class PreparedStatements
{
public:
    // The statement prepared on the connection; nullptr when it could not be
    // prepared (logged with the caller's name).
    static QSqlQuery* get(const char* caller, const QString& text,
                          const QString& connection = QLatin1String(QSqlDatabase::defaultConnection));
    // Changes whenever the statements of a connection were dropped: what a
    // user read from the schema along with them is to be read again.
    static quint64 generation();
    // Drops the statements of the connection (before it is closed).
    static void drop(const QString& connection = QLatin1String(QSqlDatabase::defaultConnection));
};
