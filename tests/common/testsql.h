#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The default SQLite connection of a test, on a file of its own board, and
// the statements a test runs on it past the program's own classes (set-up
// and checks). Fixtures derive from it, so tests call Fixture::exec() etc.
class TestSql
{
public:
    // Makes the naming service when nobody has yet, clears the settings
    // cache and opens the default connection on the file.
    static bool openConnection(const QString& fileName);
    // Clears the settings cache, then closes and removes the default connection.
    static void closeConnection();

    // Values are bound to the statement's "?" in order.
    static bool exec(const QString& statement, const QList<QVariant>& values = {});
    // First column of the first row, invalid when there is none.
    static QVariant value(const QString& statement, const QList<QVariant>& values = {});
    // First column of every row as text; empty when the statement fails.
    static QStringList column(const QString& statement, const QList<QVariant>& values = {});
    // How SQLite would find an animal by the given test of its ID columns, as
    // the web API's animal routes look one up: each step's detail, one a
    // line; the error's text when the plan cannot be made.
    static QString animalLookupPlan(const QString& test);
    // How SQLite would run the statement: each step's detail, one a line;
    // the error's text when the plan cannot be made.
    static QString plan(const QString& statement);

    // Runs the statements in turn on an SQLite file, in a connection of its
    // own, as another program (a PC, a process of the unit) does: the first
    // column of the last statement's rows as text (none for a write), or
    // one line "failed: ..." for the first statement that failed.
    static QStringList onFile(const QString& path, const QStringList& statements);
};

// While it lives, the default connection's database may grow by no more
// than the given pages: a write that needs more is refused as on a full
// NAND ("database or disk is full").
class TestSqlPageLimit
{
public:
    explicit TestSqlPageLimit(qint64 morePages)
        : m_before(TestSql::value(QStringLiteral("PRAGMA main.max_page_count")).toLongLong())
    {
        const qint64 limit = TestSql::value(QStringLiteral("PRAGMA main.page_count")).toLongLong() + morePages;
        m_set = TestSql::value(QStringLiteral("PRAGMA main.max_page_count = %1").arg(limit)).toLongLong() == limit;
    }
    ~TestSqlPageLimit() { TestSql::value(QStringLiteral("PRAGMA main.max_page_count = %1").arg(m_before)); }
    TestSqlPageLimit(const TestSqlPageLimit&) = delete;
    TestSqlPageLimit& operator=(const TestSqlPageLimit&) = delete;
    bool isSet() const { return m_set && m_before > 0; }

private:
    qint64 m_before;
    bool m_set = false;
};
