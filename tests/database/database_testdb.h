#pragma once

// A private board with the default connection open on its "db", for the
// database tests. The connection, the database object and the settings cache
// are gone again when the object is destroyed.

#include "database/database.h"
#include "namingsevice/inamingservice.h"
#include "settings/settings.h"
#include "testboard.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

class TestDb
{
public:
    TestDb()
    {
        if (!INamingService::isActive())
            createT<INamingService>(QCoreApplication::instance());
        Settings::clearCache();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_board.workDir() + QStringLiteral("/db"));
        m_open = db.open();
    }
    ~TestDb()
    {
        delete Database::m_instance;
        Settings::clearCache();
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    bool isOpen() const { return m_open; }
    const TestBoard& board() const { return m_board; }

    // Runs a statement that must succeed in the test's own set-up.
    static bool exec(const QString& statement)
    {
        QSqlQuery query;
        return query.exec(statement);
    }
    // First column of the first row, invalid when there is none.
    static QVariant value(const QString& statement)
    {
        QSqlQuery query;
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }
    static QStringList column(const QString& statement)
    {
        QStringList values;
        QSqlQuery query;
        if (query.exec(statement)) {
            while (query.next())
                values << query.value(0).toString();
        }
        return values;
    }

private:
    TestBoard m_board;
    bool m_open = false;
};
