/*
 * Runs a test's SQL on Qt's default connection, which openConnection() registers and
 * closeConnection() removes. The helpers between them build a QSqlQuery without naming a
 * connection, so they work only while that one is open. Failures come back as false, an invalid
 * QVariant, an empty list or the error's text, so a test has to look at the result. onFile()
 * stands apart: it adds and removes a named connection within each call and leaves the default one
 * alone.
 */
#include "testsql.h"

#include "database/preparedstatements.h"
#include "namingservice/inamingservice.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
bool run(QSqlQuery& query, const QString& statement, const QList<QVariant>& values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}
} // namespace

bool TestSql::openConnection(const QString& fileName)
{
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    Settings::clearCache();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(fileName);
    return db.open();
}

void TestSql::closeConnection()
{
    Settings::clearCache();
    // Has to come before the removal below: queries still tied to a connection stop working once
    // it is removed.
    PreparedStatements::drop();
    {
        // The handle lives in its own block because removeDatabase() wants no QSqlDatabase copy of
        // the connection left; false keeps database() from opening a closed one.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

bool TestSql::exec(const QString& statement, const QList<QVariant>& values)
{
    QSqlQuery query;
    return run(query, statement, values);
}

QVariant TestSql::value(const QString& statement, const QList<QVariant>& values)
{
    QSqlQuery query;
    if (!run(query, statement, values) || !query.next())
        return QVariant();
    return query.value(0);
}

QStringList TestSql::column(const QString& statement, const QList<QVariant>& values)
{
    QStringList result;
    QSqlQuery query;
    if (run(query, statement, values)) {
        while (query.next())
            result << query.value(0).toString();
    }
    return result;
}

QString TestSql::animalLookupPlan(const QString& test)
{
    return plan(QStringLiteral("SELECT animalid FROM AnimalTable WHERE %1").arg(test));
}

QString TestSql::plan(const QString& statement)
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statement))
        return query.lastError().text();
    QStringList steps;
    // Column 3 of an EXPLAIN QUERY PLAN row is its detail text, after id, parent and an unused
    // column.
    while (query.next())
        steps << query.value(3).toString();
    return steps.join(QLatin1Char('\n'));
}

QStringList TestSql::onFile(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("testSqlOnFile");
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            values << QStringLiteral("failed: open ") + db.lastError().text();
        for (const QString& statement : statements) {
            // After a failed open, values already holds the error line, so no statement runs and
            // that line is returned.
            if (!values.isEmpty() && values.first().startsWith(QLatin1String("failed")))
                break;
            // Drops the rows of the statement before, so only the last one's are returned.
            values.clear();
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                values = QStringList{QStringLiteral("failed: ") + statement + QLatin1Char(' ') + query.lastError().text()};
                break;
            }
            while (query.next())
                values << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return values;
}
