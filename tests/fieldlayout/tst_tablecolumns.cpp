// The check that a name from the field catalogue is a column of a table
// before a statement's text names it: known tables only, and the columns
// as the database has them now, a column added or dropped since the last
// check included.

#include "layouttestdb.h"

#include "fieldlayout/tablecolumns.h"

#include <QtTest>

class TestTableColumns : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSchema();
};

void TestTableColumns::followsTheSchema()
{
    LayoutTestDb db;
    QVERIFY(db.isOpen());
    QVERIFY(tablecolumns::isColumnOf(Database::kAnimalTableName, QStringLiteral("eid")));
    QVERIFY(!tablecolumns::isColumnOf(Database::kAnimalTableName, QStringLiteral("addedlater")));
    QVERIFY(!tablecolumns::isColumnOf(Database::kAnimalTableName, QString()));
    // Only the program's own tables.
    QVERIFY(!tablecolumns::isColumnOf(QStringLiteral("sqlite_master"), QStringLiteral("name")));

    QVERIFY(LayoutTestDb::exec(QStringLiteral("ALTER TABLE AnimalTable ADD COLUMN addedlater TEXT")));
    QVERIFY(tablecolumns::isColumnOf(Database::kAnimalTableName, QStringLiteral("addedlater")));
    QVERIFY(LayoutTestDb::exec(QStringLiteral("ALTER TABLE AnimalTable DROP COLUMN addedlater")));
    QVERIFY(!tablecolumns::isColumnOf(Database::kAnimalTableName, QStringLiteral("addedlater")));
    QVERIFY(tablecolumns::isColumnOf(Database::kWeightTableName, QStringLiteral("weight")));
}

QTEST_GUILESS_MAIN(TestTableColumns)
#include "tst_tablecolumns.moc"
