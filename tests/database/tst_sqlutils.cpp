/*
 * Tests the SQL helpers, the transaction scope and the sliced work scope against a real SQLite
 * database. A new database with one empty table T is set up for each test function and each of its
 * data rows, so no test sees rows left by another. Tests write through SqlUtils or a scope object
 * and then read back through TestDb, which makes the stored rows the measure and not just the
 * return values. Tests of transactions also ask SQLite itself whether one is open, since a scope
 * object can hold another view of that than the database.
 */
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include "database_testdb.h"

#include <QThread>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

// Collects what the debug logger writes to standard error while it lives,
// with DEBUG switched on.
class LogCapture
{
public:
    // The log word is saved before DEBUG goes on, so the destructor can put back exactly what was
    // set. The temporary file must be open before handle() gives a usable descriptor. Flushing
    // before dup2 keeps text written earlier out of the capture.
    LogCapture()
    {
        m_previousWord = Singleton<DebugLogger>::instance().logOn();
        Singleton<DebugLogger>::instance().enableSeverity(Log::Debug, true);
        m_file.open();
        fflush(stderr);
        m_savedStderr = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    // Flushes first, so that pending text still lands in the file, then points standard error back
    // at the saved descriptor and closes the duplicate. Running this in a destructor matters: a
    // failing QVERIFY returns from the test at once, and later output must not go on vanishing
    // into the file.
    ~LogCapture()
    {
        fflush(stderr);
        dup2(m_savedStderr, STDERR_FILENO);
        close(m_savedStderr);
        Singleton<DebugLogger>::instance().setLogOn(m_previousWord);
    }
    QString text()
    {
        fflush(stderr);
        // A second QFile opened by name has its own read position. Reading through m_file would
        // move the offset that standard error writes at, as both descriptors share it.
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll());
    }

private:
    // Destroyed, and its file removed, only after the destructor's body has given standard error
    // back.
    QTemporaryFile m_file;
    int m_savedStderr = -1;
    quint32 m_previousWord = 0;
};

// The table name is placed in the statement unquoted, so callers pass plain names such as T or C.
int rowCount(const QString& table)
{
    return TestDb::value(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

} // namespace

// QtTest runs init() before and cleanup() after each test function, once per data row. A slot
// whose name ends in _data is no test: it runs ahead of init() and only supplies rows to the
// function it is named after, so it cannot put anything in the database.
class TestSqlUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scalarQueries_data();
    void scalarQueries();
    void integerOverflow();
    void rowColumnAnd2DQueries_data();
    void rowColumnAnd2DQueries();
    void commandReportsFailure();
    void emptyValuesAreBoundAsNull_data();
    void emptyValuesAreBoundAsNull();
    void variadicValuesKeepTheirTypes();
    void isExistingInTable();
    void escapeText_data();
    void escapeText();
    void quotedIdentifier();
    void qtDateFormatToSqlLite_data();
    void qtDateFormatToSqlLite();
    void convertToStrList();
    void credentialValuesAreRedactedInTheLog();

    void commitKeepsChanges();
    void leavingScopeRollsBack();
    void explicitRollback();
    void nestedTransactionIsNoOp();
    void secondCommitOrRollbackDoesNothing();
    void failedCommitLeavesNoOpenTransaction();
    void beginFailureMakesCommitFail();
    void transactionEndedByTheDatabaseTakesNothingMore_data();
    void transactionEndedByTheDatabaseTakesNothingMore();
    void slicedWorkFollowsTheLastSlice_data();
    void slicedWorkFollowsTheLastSlice();
    void sliceCountsTheWorkLeftForItsEnd_data();
    void sliceCountsTheWorkLeftForItsEnd();
    void sliceEndsOnItsCpuTime_data();
    void sliceEndsOnItsCpuTime();

private:
    // Owned here and replaced by each init(). A test may drop it early, as
    // beginFailureMakesCommitFail() does; cleanup() then resets an empty pointer, which does
    // nothing.
    std::unique_ptr<TestDb> m_db;
};

void TestSqlUtils::init()
{
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
    // An INTEGER PRIMARY KEY is SQLite's row id: it takes integers only, and a row inserted
    // without an id into the empty table gets 1. Tests below count on both, for a duplicate key
    // and for a type mismatch.
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE T (id INTEGER PRIMARY KEY, name TEXT, amount REAL)")));
}

void TestSqlUtils::cleanup()
{
    m_db.reset();
}

// Each row pairs a statement with the value and success flag that each getter must give for it.
// The number getters answer -1 when they fail, so only the flag tells a failure from a stored -1.
void TestSqlUtils::scalarQueries_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariant>("variant");
    QTest::addColumn<bool>("variantOk");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("textOk");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<bool>("integerOk");
    QTest::addColumn<double>("real");
    QTest::addColumn<bool>("realOk");

    QTest::newRow("integer") << "SELECT 42" << QVariant(42) << true << "42" << true << qint64(42) << true << 42.0
                             << true;
    // An integer getter refuses 12.5 and does not round or cut it, while the text and real getters
    // accept it.
    QTest::newRow("real 12.5 is no integer")
        << "SELECT 12.5" << QVariant(12.5) << true << "12.5" << true << qint64(-1) << false << 12.5 << true;
    // A NULL counts as a found value for the variant and text getters, but not for the number
    // getters. The expected variant is valid yet null, unlike the invalid one for a missing row.
    QTest::newRow("SQL NULL") << "SELECT NULL" << QVariant(QVariant::String) << true << "" << true << qint64(-1)
                              << false << -1.0 << false;
    QTest::newRow("text") << "SELECT 'abc'" << QVariant(QStringLiteral("abc")) << true << "abc" << true << qint64(-1)
                          << false << -1.0 << false;
    // WHERE 0 drops the only row. The outcome matches that of a statement that fails, so callers
    // cannot tell the two apart by these getters.
    QTest::newRow("no row") << "SELECT 1 WHERE 0" << QVariant() << false << QString() << false << qint64(-1) << false
                            << -1.0 << false;
    QTest::newRow("does not compile") << "SELEC 1" << QVariant() << false << QString() << false << qint64(-1)
                                      << false << -1.0 << false;
    QTest::newRow("no such table") << "SELECT x FROM Missing" << QVariant() << false << QString() << false
                                   << qint64(-1) << false << -1.0 << false;
}

void TestSqlUtils::scalarQueries()
{
    QFETCH(QString, statement);
    QFETCH(QVariant, variant);
    QFETCH(bool, variantOk);
    QFETCH(QString, text);
    QFETCH(bool, textOk);
    QFETCH(qint64, integer);
    QFETCH(bool, integerOk);
    QFETCH(double, real);
    QFETCH(bool, realOk);

    // The flag starts as the opposite of what is expected, here and before the calls below, so a
    // getter that forgets to set it fails the test.
    bool ok = !variantOk;
    const QVariant gotVariant = SqlUtils::execSqlScalarVariantQuery(statement, &ok);
    QCOMPARE(ok, variantOk);
    // Validity and nullness are compared on their own because an invalid and a null variant both
    // turn into an empty text. Real values are compared as text, since SQLite's driver returns
    // 64-bit integers where the data row holds an int.
    QCOMPARE(gotVariant.isValid(), variant.isValid());
    QCOMPARE(gotVariant.isNull(), variant.isNull());
    if (!variant.isNull())
        QCOMPARE(gotVariant.toString(), variant.toString());

    ok = !textOk;
    const QString gotText = SqlUtils::execSqlScalarStringQuery(statement, &ok);
    QCOMPARE(ok, textOk);
    QCOMPARE(gotText, text);
    // QCOMPARE treats a null and an empty QString as equal, so nullness needs its own check.
    QCOMPARE(gotText.isNull(), text.isNull());

    ok = !integerOk;
    QCOMPARE(SqlUtils::execSqlScalarInteger64Query(statement, &ok), integer);
    QCOMPARE(ok, integerOk);
    ok = !integerOk;
    QCOMPARE(SqlUtils::execSqlScalarIntegerQuery(statement, &ok), int(integer));
    QCOMPARE(ok, integerOk);
    ok = !realOk;
    QCOMPARE(SqlUtils::execSqlScalarDoubleQuery(statement, &ok), real);
    QCOMPARE(ok, realOk);

    // The query form gives the same results as the text form.
    ok = !integerOk;
    QCOMPARE(SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement), &ok), integer);
    QCOMPARE(ok, integerOk);
}

// 3000000000 is above the int maximum of 2147483647. With a flag to report through, the int getter
// fails with -1; without one it returns the narrowed value, 3000000000 - 4294967296 = -1294967296.
// Passing the flag thus changes the result and not only the reporting.
void TestSqlUtils::integerOverflow()
{
    const QString statement = QStringLiteral("SELECT 3000000000");
    bool ok = true;
    QCOMPARE(SqlUtils::execSqlScalarIntegerQuery(statement, &ok), -1);
    QVERIFY(!ok);
    QCOMPARE(SqlUtils::execSqlScalarIntegerQuery(statement), static_cast<int>(Q_INT64_C(3000000000)));
    QCOMPARE(SqlUtils::execSqlScalarInteger64Query(statement, &ok), Q_INT64_C(3000000000));
    QVERIFY(ok);
}

// Expected results are written as one text: '|' parts the columns of a row, ',' the values of a
// column and ';' the rows. An empty result is a failure for the single row query but a success
// with an empty list for the column and 2D queries, hence the two flags.
void TestSqlUtils::rowColumnAnd2DQueries_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("rowOk");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("listOk");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("rows");

    // The rows ('a', 1.5) and (NULL, NULL) give the first row a|1.5, the first column a,<null> and
    // the table a|1.5;<null>|<null>. A NULL keeps its place in each of them.
    QTest::newRow("two rows with a NULL")
        << "SELECT name, amount FROM T ORDER BY id" << true << "a|1.5" << true << "a,<null>" << "a|1.5;<null>|<null>";
    QTest::newRow("no row") << "SELECT name, amount FROM T WHERE id > 99" << false << "" << true << "" << "";
    QTest::newRow("failure") << "SELECT nothing FROM T" << false << "" << false << "" << "";
}

void TestSqlUtils::rowColumnAnd2DQueries()
{
    QFETCH(QString, statement);
    QFETCH(bool, rowOk);
    QFETCH(QString, row);
    QFETCH(bool, listOk);
    QFETCH(QString, column);
    QFETCH(QString, rows);

    // Inserted here and not in the _data function, because init() makes a new database for every
    // data row.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO T (name, amount) VALUES ('a', 1.5), (NULL, NULL)")));
    const auto text = [](const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); };
    const auto join = [&text](const QList<QVariant>& values, QChar separator) {
        QStringList parts;
        for (const QVariant& v : values)
            parts << text(v);
        return parts.join(separator);
    };

    bool ok = !rowOk;
    QCOMPARE(join(SqlUtils::execSqlSingleRowQuery(statement, &ok), QLatin1Char('|')), row);
    QCOMPARE(ok, rowOk);

    ok = !listOk;
    QCOMPARE(join(SqlUtils::execSqlSingleColQuery(statement, &ok), QLatin1Char(',')), column);
    QCOMPARE(ok, listOk);

    ok = !listOk;
    QStringList rowTexts;
    for (const QList<QVariant>& r : SqlUtils::execSql2DQuery(statement, &ok))
        rowTexts << join(r, QLatin1Char('|'));
    QCOMPARE(rowTexts.join(QLatin1Char(';')), rows);
    QCOMPARE(ok, listOk);
}

void TestSqlUtils::commandReportsFailure()
{
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('x')")));
    QVERIFY(!SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO Missing (name) VALUES ('x')")));
    // The first insert was given id 1, so this one breaks the primary key. Together with the
    // missing table it covers a refusal while running and one while preparing; the count then
    // shows that neither added a row.
    QVERIFY(!SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (id) VALUES (1)")));
    QCOMPARE(rowCount(QStringLiteral("T")), 1);
}

// Strings without characters and invalid variants end up as SQL NULL. A zero and a single blank
// are real values and must stay so, which rules out a test by number or by trimmed text.
void TestSqlUtils::emptyValuesAreBoundAsNull_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("storedAsNull");

    QTest::newRow("empty string") << QVariant(QString(QLatin1String(""))) << true;
    QTest::newRow("null string") << QVariant(QString()) << true;
    QTest::newRow("invalid") << QVariant() << true;
    QTest::newRow("zero") << QVariant(0) << false;
    QTest::newRow("blank") << QVariant(QStringLiteral(" ")) << false;
}

void TestSqlUtils::emptyValuesAreBoundAsNull()
{
    QFETCH(QVariant, value);
    QFETCH(bool, storedAsNull);

    // The list form of parameterizedQuery is used, with the element type spelled out so that the
    // variant becomes the one element of the list. T was empty, so the SELECT below reads just
    // this row.
    QVERIFY(SqlUtils::execSqlCommand(
        SqlUtils::parameterizedQuery(QStringLiteral("INSERT INTO T (name) VALUES (?)"), QList<QVariant>{value})));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT name IS NULL FROM T")).toBool(), storedAsNull);
}

// A character literal must arrive as a QString, and the numbers must keep their own types and not
// become text. The second half sends such values through a statement and back; the apostrophe in
// it's needs no doubling because the value is bound.
void TestSqlUtils::variadicValuesKeepTheirTypes()
{
    const QList<QVariant> list = SqlUtils::buildVariantList("text", qint64(5), 2.5);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).userType(), int(QMetaType::QString));
    QCOMPARE(list.at(1).userType(), int(QMetaType::LongLong));
    QCOMPARE(list.at(2).userType(), int(QMetaType::Double));

    QVERIFY(SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("INSERT INTO T (id, name, amount) VALUES (?, ?, ?)"), qint64(7), "it's", 2.5)));
    bool ok = false;
    const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT name, amount, typeof(id) FROM T WHERE id = ?"), qint64(7)),
        &ok);
    QVERIFY(ok);
    QCOMPARE(row.value(0).toString(), QStringLiteral("it's"));
    QCOMPARE(row.value(1).toDouble(), 2.5);
    QCOMPARE(row.value(2).toString(), QStringLiteral("integer"));
}

void TestSqlUtils::isExistingInTable()
{
    // The doubled apostrophe is SQL spelling: the stored name is x' OR 1=1 --, the same text that
    // is looked up below.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO T (id, name) VALUES (3, 'x'' OR 1=1 --')")));
    QVERIFY(SqlUtils::isExistingInTable(QStringLiteral("T"), QStringLiteral("id"), 3));
    QVERIFY(!SqlUtils::isExistingInTable(QStringLiteral("T"), QStringLiteral("id"), 4));
    QVERIFY(SqlUtils::isExistingInTable(QStringLiteral("T"), QStringLiteral("name"), QStringLiteral("x' OR 1=1 --")));
    // Pasted into the statement between apostrophes, this value would make the condition true for
    // any row. It must be compared as plain text, which no row equals.
    QVERIFY(!SqlUtils::isExistingInTable(QStringLiteral("T"), QStringLiteral("name"), "y' OR '1'='1"));
    // A failing query also answers false, so false does not prove that the table exists.
    QVERIFY(!SqlUtils::isExistingInTable(QStringLiteral("Missing"), QStringLiteral("id"), 3));
}

void TestSqlUtils::escapeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "abc" << "'abc'";
    QTest::newRow("quote") << "it's" << "'it''s'";
    QTest::newRow("empty") << "" << "''";
    // Each of the two quotes is doubled, which makes four, and the enclosing pair brings the
    // literal to six.
    QTest::newRow("only quotes") << "''" << "''''''";
}

void TestSqlUtils::escapeText()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(SqlUtils::escapeText(text), literal);
    // The literal reads back as the text.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT %1").arg(literal)).toString(), text);
}

// SQLite may read a double-quoted name that matches no column as a string literal. Reading back
// the column's number, 7 or 8, shows that the quoted name really reached the column, as the name
// taken as text would convert to 0.
void TestSqlUtils::quotedIdentifier()
{
    const QString name = SqlUtils::quotedIdentifier(QStringLiteral("atf0001"));
    QCOMPARE(name, QStringLiteral("\"atf0001\""));
    // The quoted form names the column in a statement.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT %1 FROM (SELECT 7 AS atf0001)").arg(name)).toInt(), 7);
    // A quote inside the name stays inside the identifier.
    const QString odd = SqlUtils::quotedIdentifier(QStringLiteral("a\"b"));
    QCOMPARE(odd, QStringLiteral("\"a\"\"b\""));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT %1 FROM (SELECT 8 AS \"a\"\"b\")").arg(odd)).toInt(), 8);
}

// Only the exact runs dd, MM, yy and yyyy are replaced, each by a strftime code. Both year forms
// become %Y, which SQLite prints with four digits; whatever is not recognised stays in the format
// as it is.
void TestSqlUtils::qtDateFormatToSqlLite_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("sqlite");
    QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy" << "%d/%m/%Y";
    QTest::newRow("two-digit year") << "MM-dd-yy" << "%m-%d-%Y";
    QTest::newRow("single d and M stay") << "d/M/yyyy" << "d/M/%Y";
    QTest::newRow("case-sensitive") << "DD.mm.YYYY" << "DD.mm.YYYY";
}

void TestSqlUtils::qtDateFormatToSqlLite()
{
    QFETCH(QString, format);
    QFETCH(QString, sqlite);
    QCOMPARE(SqlUtils::qtDateFormatToSqlLite(format), sqlite);
}

// Five values go in and three texts come out: the invalid variant and the QSize, which has no text
// form, are dropped, while the null string stays as an empty entry. Positions in the result
// therefore need not match those in the input.
void TestSqlUtils::convertToStrList()
{
    const QList<QVariant> values = {QVariant(1), QVariant(), QVariant(QStringLiteral("a")), QVariant(QVariant::String),
                                    QVariant::fromValue(QSize(1, 2))};
    QCOMPARE(SqlUtils::convertToStrList(values), (QStringList{QStringLiteral("1"), QStringLiteral("a"), QString()}));
}

void TestSqlUtils::credentialValuesAreRedactedInTheLog()
{
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE U (username TEXT, password TEXT)")));
    // Started after the table is created, so the log holds only the statements under test.
    LogCapture capture;
    QVERIFY(SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("INSERT INTO U (username, password) VALUES (?, ?)"), "ann", "Secret-42")));
    QCOMPARE(SqlUtils::execSqlScalarStringQuery(
                 SqlUtils::parameterizedQuery(QStringLiteral("SELECT password FROM U WHERE username = ?"), "ann")),
             QStringLiteral("Secret-42"));
    // U has no token column, so this statement fails. Text logged for a failure must hide the
    // values as well.
    QVERIFY(!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("INSERT INTO U (username, password, token) VALUES (?, ?, ?)"), "bob", "Other-7", "t0k3n")));
    // The counterpart to the hidden values: the log has to show this one. Without it the test
    // would also pass if bound values were never logged at all.
    QVERIFY(SqlUtils::execSqlCommand(
        SqlUtils::parameterizedQuery(QStringLiteral("INSERT INTO T (name) VALUES (?)"), "visible-value")));

    const QString log = capture.text();
    QVERIFY2(!log.isEmpty(), "nothing was logged");
    QVERIFY2(log.contains(QLatin1String("INSERT INTO U")), qPrintable(log));
    QVERIFY2(!log.contains(QLatin1String("Secret-42")), qPrintable(log));
    QVERIFY2(!log.contains(QLatin1String("Other-7")), qPrintable(log));
    QVERIFY2(!log.contains(QLatin1String("t0k3n")), qPrintable(log));
    QVERIFY2(log.contains(QLatin1String("visible-value")), qPrintable(log));
}

// The count is taken after the scope has closed, so it also shows that the destructor leaves a
// committed transaction alone.
void TestSqlUtils::commitKeepsChanges()
{
    {
        SqlTransaction transaction;
        QVERIFY(transaction.isActive());
        QVERIFY(!transaction.isNested());
        QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
        QVERIFY(transaction.commit());
        QVERIFY(!transaction.isActive());
    }
    QCOMPARE(rowCount(QStringLiteral("T")), 1);
}

// Without a commit the destructor has to roll back, which is what lets a function return early on
// an error without cleaning up by hand.
void TestSqlUtils::leavingScopeRollsBack()
{
    {
        SqlTransaction transaction;
        QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
    }
    QCOMPARE(rowCount(QStringLiteral("T")), 0);
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
}

// The text cannot become an INTEGER PRIMARY KEY, so SQLite refuses that one statement. The earlier
// insert is still pending at that point, and it is the rollback that removes it.
void TestSqlUtils::explicitRollback()
{
    SqlTransaction transaction;
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
    // A failing statement leaves the transaction open for its owner to decide.
    QVERIFY(!SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (id) VALUES ('not a number')")));
    QVERIFY(SqliteHandle::isInTransaction(QSqlDatabase::database()));
    QVERIFY(transaction.rollback());
    QCOMPARE(rowCount(QStringLiteral("T")), 0);
}

// A scope made inside another one owns nothing: its commit and rollback both return true and
// change nothing. The row is still there after the inner rollback and goes only with the outer
// one, so a callee cannot undo its own part this way.
void TestSqlUtils::nestedTransactionIsNoOp()
{
    SqlTransaction outer;
    {
        SqlTransaction inner;
        QVERIFY(!inner.isActive());
        QVERIFY(inner.isNested());
        QVERIFY(!inner.beginFailed());
        QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('inner')")));
        QVERIFY(inner.commit());
        QVERIFY(inner.rollback());
    }
    // Neither the inner commit nor its destruction ended the outer transaction.
    QVERIFY(outer.isActive());
    QVERIFY(SqliteHandle::isInTransaction(QSqlDatabase::database()));
    QCOMPARE(rowCount(QStringLiteral("T")), 1);
    QVERIFY(outer.rollback());
    QCOMPARE(rowCount(QStringLiteral("T")), 0);
}

// Once the transaction is committed, further calls return true without touching the database. A
// true from rollback() here does not mean that anything was undone: the row stays.
void TestSqlUtils::secondCommitOrRollbackDoesNothing()
{
    SqlTransaction transaction;
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
    QVERIFY(transaction.commit());
    QVERIFY(transaction.commit());
    QVERIFY(transaction.rollback());
    QCOMPARE(rowCount(QStringLiteral("T")), 1);
}

void TestSqlUtils::failedCommitLeavesNoOpenTransaction()
{
    QVERIFY(TestDb::exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE P (id INTEGER PRIMARY KEY)")));
    // A deferred key is checked at COMMIT and not at the insert. Row 99 has no parent in P, so the
    // insert succeeds and the commit is what fails.
    QVERIFY(TestDb::exec(QStringLiteral(
        "CREATE TABLE C (pid INTEGER REFERENCES P(id) DEFERRABLE INITIALLY DEFERRED)")));
    {
        SqlTransaction transaction;
        QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO C (pid) VALUES (99)")));
        // The deferred foreign key refuses the COMMIT.
        QVERIFY(!transaction.commit());
        QVERIFY(!transaction.isActive());
    }
    // SQLite itself keeps a transaction open after such a refused COMMIT, so the scope has to roll
    // it back. If it did not, the next scope would find a transaction still open.
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
    QCOMPARE(rowCount(QStringLiteral("C")), 0);

    // Later transactions are real ones again, not nested in a stale one.
    SqlTransaction next;
    QVERIFY(next.isActive());
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('after')")));
    QVERIFY(next.commit());
    QCOMPARE(rowCount(QStringLiteral("T")), 1);
}

void TestSqlUtils::beginFailureMakesCommitFail()
{
    // A default connection that cannot be opened: its database is a directory.
    m_db.reset();
    TestBoard board;
    QDir().mkpath(board.workDir() + QStringLiteral("/dir"));
    {
        // Kept in a block of its own so that this handle is gone before removeDatabase() below,
        // which expects no handle of the connection to be in use. Adding a connection does not
        // open it, so the failure shows only once the transaction starts.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(board.workDir() + QStringLiteral("/dir"));
    }
    {
        SqlTransaction transaction;
        // A failed begin is a state apart: neither active nor nested. A nested scope also is not
        // active but reports success from commit(), so callers need beginFailed() to tell the two
        // apart.
        QVERIFY(!transaction.isActive());
        QVERIFY(!transaction.isNested());
        QVERIFY(transaction.beginFailed());
        QVERIFY(!transaction.commit());
        QVERIFY(!transaction.rollback());
    }
    // Frees the default connection name for the database of the next test.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void TestSqlUtils::transactionEndedByTheDatabaseTakesNothingMore_data()
{
    // How the scope writes once SQLite has ended its transaction.
    QTest::addColumn<QString>("then");
    QTest::newRow("a statement on its own") << "statement";
    QTest::newRow("a transaction of a callee") << "transaction";
    QTest::newRow("a savepoint of a callee") << "savepoint";
}

// SQLite ends a transaction itself on some refusals (a full database, an I/O
// error), here as the refusal would: what the scope writes after that is
// refused, not committed without what came before it, and the scope's owner
// ends as failed.
void TestSqlUtils::transactionEndedByTheDatabaseTakesNothingMore()
{
    QFETCH(QString, then);
    {
        SqlTransaction transaction;
        QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('before')")));
        // Sent straight to the database, past the scope object, which still takes itself to be
        // open. That is the mismatch the three branches below write into.
        QVERIFY(TestDb::exec(QStringLiteral("ROLLBACK")));
        QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
        if (then == QLatin1String("statement")) {
            // With no transaction open, SQLite would commit this insert on its own, and 'after'
            // would survive without 'before'. The helper has to refuse it.
            QVERIFY(!SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('after')")));
        } else if (then == QLatin1String("transaction")) {
            SqlTransaction callee;
            // The callee counts as nested although SQLite has no transaction open, because the
            // outer scope object is still alive. Its commit is therefore the usual no-op that
            // returns true; the failure shows at the outer commit.
            QVERIFY(callee.isNested());
            (void)SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('after')"));
            QVERIFY(callee.commit());
        } else {
            // Outside a transaction, SAVEPOINT starts one of its own, so the insert is accepted.
            // Releasing that outermost savepoint would act as a COMMIT, which is why the release
            // is the step that must fail.
            QVERIFY(TestDb::exec(QStringLiteral("SAVEPOINT callee")));
            QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('after')")));
            QVERIFY(!TestDb::exec(QStringLiteral("RELEASE SAVEPOINT callee")));
        }
        QVERIFY(!transaction.commit());
    }
    // Neither row may remain, whichever branch ran, and a transaction begun by the savepoint must
    // be closed by now as well.
    QCOMPARE(rowCount(QStringLiteral("T")), 0);
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
    // The next scope is a transaction of its own again.
    SqlTransaction next;
    QVERIFY(next.isActive());
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('next')")));
    QVERIFY(next.commit());
    QCOMPARE(rowCount(QStringLiteral("T")), 1);
}

// A slice of 50 ms whose last unit ran past its time (a unit slower than
// the slice) leaves the next slice only the shortest work; one that kept to
// its time leaves the next its whole time.
void TestSqlUtils::slicedWorkFollowsTheLastSlice_data()
{
    QTest::addColumn<int>("firstSliceMs");
    QTest::addColumn<bool>("secondShort");
    QTest::newRow("ran 150 ms past a 50 ms slice") << 200 << true;
    QTest::newRow("kept to its time") << 5 << false;
}

// Only the first slice differs between the rows. The second sleeps just beyond the shortest slice
// time: a shortened slice is then used up, while one with its whole 50 ms still has time. That
// holds only while the shortest time plus 5 ms stays below 50 ms.
void TestSqlUtils::slicedWorkFollowsTheLastSlice()
{
    QFETCH(int, firstSliceMs);
    QFETCH(bool, secondShort);
    constexpr int kSliceMs = 50;
    SqlSlicedWork slices(QStringLiteral("TestSqlUtils"), kSliceMs);
    slices.begin();
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
    QThread::msleep(static_cast<unsigned long>(firstSliceMs));
    QVERIFY(slices.commit());
    slices.begin();
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('b')")));
    QThread::msleep(SqlSlicedWork::kSqlShortestSliceMs + 5);
    QCOMPARE(slices.isSliceUsedUp(), secondShort);
    QVERIFY(slices.commit());
    // Each slice commits its own insert, so both rows are there.
    QCOMPARE(rowCount(QStringLiteral("T")), 2);
}

void TestSqlUtils::sliceCountsTheWorkLeftForItsEnd_data()
{
    QTest::addColumn<int>("laterMs"); // the work the slice's units left for its end
    // The test spends 100 ms of a 10000 ms slice and adds the work left: 100 + 5000 = 5100 fits,
    // 100 + 9950 = 10050 does not.
    QTest::addColumn<bool>("usedUp");
    QTest::newRow("nothing left") << 0 << false;
    QTest::newRow("less than the time left") << 5000 << false;
    // Short of the slice's time alone, past it with the time already spent.
    QTest::newRow("more than the time left") << 9950 << true;
}

// A slice whose units leave work for its end (fields shown once for all its
// drugs) ends while that work still fits in its time. The slice is long and
// the time spent in it at least 100 ms: a busy machine's delays fall within
// the margins.
void TestSqlUtils::sliceCountsTheWorkLeftForItsEnd()
{
    QFETCH(int, laterMs);
    QFETCH(bool, usedUp);
    constexpr int kSliceMs = 10000;
    constexpr int kSpentMs = 100;
    SqlSlicedWork slices(QStringLiteral("TestSqlUtils"), kSliceMs);
    slices.begin();
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
    QThread::msleep(kSpentMs);
    QCOMPARE(slices.isSliceUsedUp(laterMs), usedUp);
    QVERIFY(slices.commit());
}

// The slice works or sleeps for 100 ms and the CPU work left is added to what it used: 100 + 4000
// = 4100 fits in 5000, 100 + 4950 = 5050 does not. A limit of 0 switches the CPU check off,
// leaving only the wall time.
void TestSqlUtils::sliceEndsOnItsCpuTime_data()
{
    QTest::addColumn<int>("cpuMs"); // the slice's CPU time, 0: none
    QTest::addColumn<bool>("busy"); // the slice works (or sleeps) 100 ms
    QTest::addColumn<int>("laterCpuMs");
    QTest::addColumn<bool>("usedUp");
    QTest::newRow("worked past its CPU time") << 50 << true << 0 << true;
    QTest::newRow("slept past its CPU time") << 50 << false << 0 << false;
    QTest::newRow("CPU left for its end fits") << 5000 << true << 4000 << false;
    QTest::newRow("CPU left for its end does not fit") << 5000 << true << 4950 << true;
    QTest::newRow("no CPU time") << 0 << true << 0 << false;
}

// A slice with a CPU time ends when the thread has worked it, long before
// its wall time; time the thread does not run does not count.
void TestSqlUtils::sliceEndsOnItsCpuTime()
{
    QFETCH(int, cpuMs);
    QFETCH(bool, busy);
    QFETCH(int, laterCpuMs);
    QFETCH(bool, usedUp);
    // The wall time is 100 s, far more than the test takes, so a slice reported as used up can
    // only be so by its CPU time.
    SqlSlicedWork slices(QStringLiteral("TestSqlUtils"), 100000);
    slices.setSliceCpuMs(cpuMs);
    slices.begin();
    QVERIFY(SqlUtils::execSqlCommand(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
    if (busy) {
        // Spun by the thread's own CPU time: on a busy machine 100 ms of
        // wall time can hold far less of it.
        const double startCpuMs = SqlSlicedWork::threadCpuMs();
        volatile quint64 spin = 0;
        // Measured as a difference, since the thread's CPU time already includes the work done
        // before this loop.
        while (SqlSlicedWork::threadCpuMs() - startCpuMs < 100)
            ++spin;
    } else {
        QThread::msleep(100);
    }
    // The first argument, wall time left for the slice's end, is 0 so that only the CPU part
    // decides.
    QCOMPARE(slices.isSliceUsedUp(0, laterCpuMs), usedUp);
    QVERIFY(slices.commit());
}

// Runs the slots with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSqlUtils)
#include "tst_sqlutils.moc"
