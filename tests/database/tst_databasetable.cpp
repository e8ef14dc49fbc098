#include "database/database.h"
#include "database/databaseschema.h"
#include "database/databasetable.h"
#include "database/fieldattributetablemodel.h"
#include "database/sqlitehandle.h"
#include "field/fieldmanager.h"
#include "testboard.h"
#include "testsql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <sqlite3.h>

class TestDatabaseTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void describesColumns();
    void marksKeyField();
    void readsOneField_data();
    void readsOneField();
    void readsFields_data();
    void readsFields();
    void keepsReadStatement();
    void findsKeys();
    void updatesOneField();
    void updatesOneRow();
    void updatesMultipleRows();
    void resetsToDefaults();
    void quotesEveryName();
    void installedSchemaTables();

private:
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<DatabaseTable> m_table;
};

void TestDatabaseTable::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_board->workDir() + QStringLiteral("/") + Database::kFileName);
    QVERIFY(db.open());
}

void TestDatabaseTable::cleanupTestCase()
{
    m_table.reset();
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void TestDatabaseTable::init()
{
    m_table.reset();
    QStringList tables;
    QSqlQuery query(QSqlDatabase::database());
    QVERIFY(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")));
    while (query.next())
        tables << query.value(0).toString();
    for (const QString& table : qAsConst(tables))
        QVERIFY(TestSql::exec(QStringLiteral("DROP TABLE %1").arg(table)));
    QVERIFY(TestSql::exec(QStringLiteral(
        "CREATE TABLE AnimalTable (animalid INTEGER PRIMARY KEY, eid TEXT DEFAULT NULL, vid TEXT, "
        "isdam TEXT DEFAULT 'false', count INTEGER DEFAULT 0, name TEXT NOT NULL DEFAULT 'none', "
        "sessionid INTEGER REFERENCES SessionTable(sessionid), atf0001 TEXT, atf0002_x TEXT)")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, isdam, count, name, sessionid, atf0001) "
                                "VALUES (1, '982000000000001', 'A1', 'true', 3, 'Daisy', 7, 'x'), "
                                "(2, 'ABC', NULL, 'false', 1, 'Bella', 7, NULL), "
                                "(3, 'abc', 'a1', 'false', 2, 'Molly', 8, NULL)")));
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TABLE FieldAttributeTable (fieldname TEXT PRIMARY KEY, location TEXT, "
                                "isDeletedFlag TEXT)")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO FieldAttributeTable VALUES ('atf0001', 'AnimalTable', 'false'), "
                                "('atf0002_x', 'AnimalTable', 'true'), ('vid', 'WeightTable', 'true')")));
    m_table = std::make_unique<DatabaseTable>(Database::kAnimalTableName, nullptr, nullptr);
}

void TestDatabaseTable::describesColumns()
{
    const QList<QString> all{"animalid", "eid", "vid", "isdam", "count", "name", "sessionid", "atf0001", "atf0002_x"};
    QCOMPARE(m_table->tableName(), Database::kAnimalTableName);
    QCOMPARE(m_table->dbColumnNameWholeList(), all);
    QList<QString> withoutForeignKeys = all;
    withoutForeignKeys.removeAll(QStringLiteral("sessionid"));
    QCOMPARE(m_table->dbColumnNameListWithoutForeignKeys(), withoutForeignKeys);
    // Neither the key, nor foreign keys, nor the table's deleted fields.
    QCOMPARE(m_table->availableColumns(),
             (QList<QString>{"eid", "vid", "isdam", "count", "name", "atf0001"}));
    QVERIFY(m_table->isValidColumnName(QStringLiteral("eid")));
    QVERIFY(!m_table->isValidColumnName(QStringLiteral("EID")));

    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0003 TEXT")));
    QVERIFY(!m_table->isValidColumnName(QStringLiteral("atf0003")));
    m_table->reInitFieldNameList();
    QVERIFY(m_table->isValidColumnName(QStringLiteral("atf0003")));
    QCOMPARE(DatabaseTable::columnDefaultValues(Database::kAnimalTableName).mid(0, 6),
             (QList<QString>{QString(), "NULL", QString(), "'false'", "0", "'none'"}));
}

void TestDatabaseTable::marksKeyField()
{
    FieldAttributeTableModel catalogue(nullptr);
    FieldManager fields(nullptr, &catalogue);
    DatabaseTable table(Database::kAnimalTableName, &fields, nullptr);
    const FieldPtr key = fields.getField(QStringLiteral("animalid"), false);
    QVERIFY(key);
    QCOMPARE(key->location(), FieldLocation::AnimalTable);
    QVERIFY(key->hasNoDBColumn());
}

void TestDatabaseTable::readsOneField_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("value") << qint64(1) << "eid" << true << QVariant(QStringLiteral("982000000000001"));
    QTest::newRow("NULL is a null value") << qint64(2) << "vid" << true << QVariant();
    QTest::newRow("missing row") << qint64(99) << "eid" << false << QVariant();
    QTest::newRow("unknown column refused") << qint64(1) << "eid FROM AnimalTable --" << false << QVariant();
    QTest::newRow("column names are case-sensitive") << qint64(1) << "EID" << false << QVariant();
}

void TestDatabaseTable::readsOneField()
{
    QFETCH(qint64, id);
    QFETCH(QString, column);
    QFETCH(bool, valid);
    QFETCH(QVariant, value);

    const QVariant result = m_table->getOneField(id, column);
    QCOMPARE(result.isValid(), valid);
    if (valid && value.isValid())
        QCOMPARE(result.toString(), value.toString());
    else if (valid)
        QVERIFY(result.isNull());
}

void TestDatabaseTable::readsFields_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QList<QString>>("columns");
    QTest::addColumn<AVMap>("expected");

    QTest::newRow("NULL left out") << qint64(2) << QList<QString>{"eid", "vid"} << AVMap{{"eid", "ABC"}};
    QTest::newRow("no row (-1)") << qint64(-1) << QList<QString>{"eid"} << AVMap{};
    QTest::newRow("missing row") << qint64(42) << QList<QString>{"eid"} << AVMap{};
    QTest::newRow("no columns") << qint64(1) << QList<QString>{} << AVMap{};
    QTest::newRow("unknown column refused") << qint64(1) << QList<QString>{"eid", "nosuch"} << AVMap{};
}

void TestDatabaseTable::readsFields()
{
    QFETCH(qint64, id);
    QFETCH(QList<QString>, columns);
    QFETCH(AVMap, expected);

    const AVMap result = m_table->getFields(id, columns);
    QCOMPARE(result.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(result.value(it.key()).toString(), it.value().toString());
}

namespace {
int preparedOnConnection()
{
    int count = 0;
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    for (sqlite3_stmt* statement = sqlite3_next_stmt(handle, nullptr); statement;
         statement = sqlite3_next_stmt(handle, statement))
        ++count;
    return count;
}
} // namespace

void TestDatabaseTable::keepsReadStatement()
{
    // The first read of a set of columns prepares its statement and keeps
    // it; the next ones, whatever was written between, run it again and
    // read what is stored.
    const QList<QString> columns{"vid", "name", "count"};
    const int before = preparedOnConnection();
    QCOMPARE(m_table->getFields(1, columns), (AVMap{{"vid", "A1"}, {"name", "Daisy"}, {"count", 3}}));
    QCOMPARE(preparedOnConnection(), before + 1);
    QVERIFY(m_table->updateOneField(1, QStringLiteral("vid"), QStringLiteral("Z1")));
    const int afterWrite = preparedOnConnection();
    QCOMPARE(m_table->getFields(1, columns), (AVMap{{"vid", "Z1"}, {"name", "Daisy"}, {"count", 3}}));
    QCOMPARE(m_table->getFields(2, columns), (AVMap{{"name", "Bella"}, {"count", 1}}));
    QVERIFY(m_table->getFields(42, columns).isEmpty());
    QCOMPARE(preparedOnConnection(), afterWrite);
}

void TestDatabaseTable::findsKeys()
{
    QCOMPARE(m_table->getFields(1).value(QStringLiteral("sessionid")).toInt(), 7);
    QVERIFY(!m_table->getAllFieldsExceptForeignKeys(1).contains(QStringLiteral("sessionid")));

    QList<qint64> keys = m_table->primaryKeys();
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, (QList<qint64>{1, 2, 3}));

    QCOMPARE(m_table->primaryKeysMatchingCondition(QStringLiteral("sessionid = ?"), {7}), (QList<qint64>{1, 2}));
    QCOMPARE(m_table->primaryKeysMatchingCondition(QStringLiteral("name = ?"), {QStringLiteral("x' OR '1'='1")}),
             QList<qint64>{});
    QCOMPARE(m_table->primaryKeysMatchingCondition(QStringLiteral("count > 1")).size(), 2);
    QCOMPARE(m_table->primaryKeysMatchingCondition(QStringLiteral("count >>> 1")), QList<qint64>{});
    QCOMPARE(m_table->primaryKeysMatchingCondition(QStringLiteral("sessionid = ?"), {}), QList<qint64>{});

    // Another letter case matches; of several matches the first one returned.
    QCOMPARE(m_table->getPrimaryKeyCaseInsensitive(QStringLiteral("vid"), QStringLiteral("a1")), qint64(1));
    QCOMPARE(m_table->getPrimaryKeyCaseInsensitive(QStringLiteral("eid"), QStringLiteral("none")), qint64(-1));
    QCOMPARE(m_table->getPrimaryKeyCaseInsensitive(QStringLiteral("eid"), QString()), qint64(-1));
    QCOMPARE(m_table->getPrimaryKeyCaseInsensitive(QStringLiteral("nosuch"), QStringLiteral("a1")), qint64(-1));
}

void TestDatabaseTable::updatesOneField()
{
    QVERIFY(m_table->updateOneField(2, QStringLiteral("vid"), QStringLiteral("B2")));
    QCOMPARE(m_table->getOneField(2, QStringLiteral("vid")).toString(), QStringLiteral("B2"));
    QVERIFY(!m_table->updateOneField(2, QStringLiteral("vid = 'x', eid"), QStringLiteral("y")));
    QVERIFY(!m_table->updateOneField(2, QStringLiteral("name"), QVariant()));
    QCOMPARE(m_table->getOneField(2, QStringLiteral("name")).toString(), QStringLiteral("Bella"));
}

void TestDatabaseTable::updatesOneRow()
{
    QVERIFY(m_table->updateOneRow(3, AVMap{{"vid", "C3"}, {"count", 9}}));
    QCOMPARE(m_table->getFields(3, {"vid", "count"}), (AVMap{{"vid", "C3"}, {"count", 9}}));

    QVERIFY(!m_table->updateOneRow(3, AVMap{}));
    // A map from a posted document with one unknown column writes nothing.
    QVERIFY(!m_table->updateOneRow(3, AVMap{{"vid", "D4"}, {"vid=1 WHERE 1=1 --", "x"}}));
    QCOMPARE(m_table->getOneField(3, QStringLiteral("vid")).toString(), QStringLiteral("C3"));
}

void TestDatabaseTable::updatesMultipleRows()
{
    QCOMPARE(m_table->updateMultipleRows(QStringLiteral("eid"), QStringLiteral("abc"), QStringLiteral("isdam"),
                                         QStringLiteral("true")),
             2);
    QCOMPARE(m_table->primaryKeysMatchingCondition(QStringLiteral("isdam = ?"), {QStringLiteral("true")}).size(), 3);
    QCOMPARE(m_table->updateMultipleRows(QStringLiteral("eid"), QStringLiteral("none"), QStringLiteral("isdam"),
                                         QStringLiteral("false")),
             0);
    QCOMPARE(m_table->updateMultipleRows(QStringLiteral("eid"), QStringLiteral("abc"), QStringLiteral("nosuch"),
                                         QStringLiteral("x")),
             -1);
    // A failed update does not report the count of the change before it.
    QVERIFY(m_table->updateOneField(1, QStringLiteral("vid"), QStringLiteral("Z")));
    QCOMPARE(m_table->updateMultipleRows(QStringLiteral("eid"), QStringLiteral("abc"), QStringLiteral("name"),
                                         QVariant()),
             -1);
}

void TestDatabaseTable::resetsToDefaults()
{
    const QString statement = m_table->setColumnsToDefault(1, nullptr);
    QVERIFY2(statement.startsWith(
                 QStringLiteral("UPDATE \"AnimalTable\" SET \"eid\"=NULL,\"vid\"=null,\"isdam\"='false',\"count\"=0,")),
             qPrintable(statement));
    QVERIFY(statement.endsWith(QStringLiteral(" WHERE \"animalid\" = ?;")));
    QCOMPARE(m_table->getOneField(1, QStringLiteral("vid")).toString(), QStringLiteral("A1"));

    bool ok = false;
    m_table->setColumnsToDefault(1, &ok);
    QVERIFY(ok);
    QVERIFY(m_table->getOneField(1, QStringLiteral("eid")).isNull());
    QVERIFY(m_table->getOneField(1, QStringLiteral("vid")).isNull());
    QCOMPARE(m_table->getOneField(1, QStringLiteral("isdam")).toString(), QStringLiteral("false"));
    QCOMPARE(m_table->getOneField(1, QStringLiteral("count")).toInt(), 0);
    QCOMPARE(m_table->getOneField(1, QStringLiteral("name")).toString(), QStringLiteral("none"));
    QVERIFY(m_table->getOneField(1, QStringLiteral("atf0001")).isNull());
    QCOMPARE(m_table->getOneField(2, QStringLiteral("name")).toString(), QStringLiteral("Bella"));
}

void TestDatabaseTable::quotesEveryName()
{
    // A column name from the database's own list that is an SQL keyword.
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE AnimalTable ADD \"order\" TEXT DEFAULT 'none'")));
    m_table->reInitFieldNameList();
    const QString column = QStringLiteral("order");
    QVERIFY(m_table->updateOneField(1, column, QStringLiteral("first")));
    QCOMPARE(m_table->getOneField(1, column).toString(), QStringLiteral("first"));
    QVERIFY(m_table->updateOneRow(2, AVMap{{column, "second"}, {"vid", "B2"}}));
    QCOMPARE(m_table->getFields(2, {column}), (AVMap{{column, "second"}}));
    QCOMPARE(m_table->getPrimaryKeyCaseInsensitive(column, QStringLiteral("SECOND")), qint64(2));
    QCOMPARE(m_table->updateMultipleRows(column, QStringLiteral("first"), column, QStringLiteral("third")), 1);
    QCOMPARE(m_table->updateMultipleRows(QStringLiteral("eid"), QStringLiteral("abc"), column, QStringLiteral("x")), 2);
    QCOMPARE(m_table->getFields(1).value(column).toString(), QStringLiteral("third"));
    bool ok = false;
    m_table->setColumnsToDefault(1, &ok);
    QVERIFY(ok);
    QCOMPARE(m_table->getOneField(1, column).toString(), QStringLiteral("none"));
}

void TestDatabaseTable::installedSchemaTables()
{
    m_table.reset();
    QVERIFY(TestSql::exec(QStringLiteral("DROP TABLE AnimalTable")));
    QVERIFY(TestSql::exec(QStringLiteral("DROP TABLE FieldAttributeTable")));
    QVERIFY(DatabaseSchema::InstallSchema());
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0001 TEXT")));
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0002 TEXT")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, location, isDeletedFlag) "
                                "VALUES ('wtf0001', 'WeightTable', 'true'), ('wtf0002', 'WeightTable', 'false')")));

    DatabaseTable weights(Database::kWeightTableName, nullptr, nullptr);
    const QList<QString> available = weights.availableColumns();
    for (const char* absent : {"weightid", "animalid", "sessionid", "wtf0001"})
        QVERIFY2(!available.contains(QLatin1String(absent)), absent);
    for (const char* present : {"weight", "draftdirection", "wtf0002"})
        QVERIFY2(available.contains(QLatin1String(present)), present);

    // The import of animal documents resets a row before writing what it read.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, dofstartdate) VALUES (5, 'E5', 'V5', 1)")));
    DatabaseTable animals(Database::kAnimalTableName, nullptr, nullptr);
    bool ok = false;
    animals.setColumnsToDefault(5, &ok);
    QVERIFY(ok);
    const AVMap row = animals.getFields(5);
    QCOMPARE(row.keys(), QList<QString>{QStringLiteral("animalid")});

    DatabaseTable sessions(Database::kSessionTableName, nullptr, nullptr);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessioncount, sessiondirty) "
                                "VALUES (2, 'S', 4, 'false')")));
    sessions.setColumnsToDefault(2, &ok);
    QVERIFY(ok);
    QCOMPARE(sessions.getOneField(2, QStringLiteral("sessiondirty")).toString(), QStringLiteral("true"));
    QCOMPARE(sessions.getOneField(2, QStringLiteral("sessioncount")).toInt(), 0);
    QVERIFY(sessions.getOneField(2, QStringLiteral("sessionname")).isNull());
}

QTEST_GUILESS_MAIN(TestDatabaseTable)
#include "tst_databasetable.moc"
