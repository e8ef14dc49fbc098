/*
 * Checks that a column of the animal table has an index exactly as long as its catalogue row marks
 * it as an ID field that is not deleted. The tests change the catalogue through setAttribute and
 * disableOneTrait, or raise the publisher's row events by hand, and then read the index's
 * definition from SQLite's own schema table. Nothing here calls the index code directly: it is
 * reached through the catalogue's events, which carry the row and the changed columns. Each test
 * starts from init, where atf0003 is a real column with a catalogue row but no ID flag.
 */
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/fieldattributetablemodel.h"
#include "field/idindexforanimalfieldmanager.h"

#include "fieldtestdb.h"

#include <QtTest>

#include <memory>

using F = IFieldAttributeTable;

namespace {

// The definition of the named index, empty when there is none.
QString indexSql(const QString& name)
{
    return FieldTestDb::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = '%1'").arg(name))
        .toString();
}

} // namespace

class TestIdFieldIndex : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsIdFlag_data();
    void followsIdFlag();
    void deletedIdFieldLosesIndex();
    void otherColumnsRunNoStatement();
    void onlyAnimalColumnsGetIndexes();
    void builtInIdsFollowToo();

private:
    std::unique_ptr<FieldTestDb> m_db;
    std::unique_ptr<FieldAttributeTableModel> m_fat;
};

void TestIdFieldIndex::init()
{
    m_db = std::make_unique<FieldTestDb>();
    QVERIFY(m_db->isOpen());
    // Both columns exist in their tables, so in onlyAnimalColumnsGetIndexes the weight field lacks
    // an index because of its table, not for want of a column.
    QVERIFY(FieldTestDb::exec("ALTER TABLE AnimalTable ADD atf0003 TEXT"));
    QVERIFY(FieldTestDb::exec("ALTER TABLE WeightTable ADD wtf0001 TEXT"));
    QVERIFY(FieldTestDb::insertRow("eid", "AnimalTable", "generaltype", "EID", "true"));
    m_fat = std::make_unique<FieldAttributeTableModel>(nullptr);
    QVERIFY(m_fat->addField({{F::kFieldNameColumnName, "atf0003"}, {F::kLocationColumnName, "AnimalTable"}}));
    QVERIFY(indexSql("atf0003Idx").isEmpty());
}

void TestIdFieldIndex::cleanup()
{
    m_fat.reset();
    m_db.reset();
}

void TestIdFieldIndex::followsIdFlag_data()
{
    QTest::addColumn<bool>("tableObject");
    QTest::newRow("before the animal table object exists") << false;
    QTest::newRow("with the animal table object") << true;
}

void TestIdFieldIndex::followsIdFlag()
{
    QFETCH(bool, tableObject);
    // The index has to follow whether or not a table object is registered for the animal table, so
    // the second row registers one before the first change.
    if (tableObject)
        Database::m_instance->registerTable(new DatabaseTable(Database::kAnimalTableName, nullptr, m_db->parent()));

    QVERIFY(m_fat->setAttribute("atf0003", F::kIsIDColumnName, F::kTrueStr));
    QVERIFY2(indexSql("atf0003Idx").contains("AnimalTable(atf0003 COLLATE NOCASE)"), qPrintable(indexSql("atf0003Idx")));
    // Running it again changes nothing.
    m_fat->publisher()->raiseRowInserted(m_fat->getRowid("atf0003"));
    QVERIFY(!indexSql("atf0003Idx").isEmpty());

    // Only the exact text "true" makes an ID field.
    for (const QString& notTrue : {F::kFalseStr, QStringLiteral("TRUE"), QStringLiteral("1")}) {
        // Set back to true in each round: the index has to be there first, or its absence after
        // the second and third value would prove nothing.
        QVERIFY(m_fat->setAttribute("atf0003", F::kIsIDColumnName, F::kTrueStr));
        QVERIFY(!indexSql("atf0003Idx").isEmpty());
        QVERIFY(m_fat->setAttribute("atf0003", F::kIsIDColumnName, notTrue));
        QVERIFY2(indexSql("atf0003Idx").isEmpty(), qPrintable(notTrue));
    }
}

void TestIdFieldIndex::deletedIdFieldLosesIndex()
{
    QVERIFY(m_fat->setAttribute("atf0003", F::kIsIDColumnName, F::kTrueStr));
    QVERIFY(m_fat->disableOneTrait("atf0003"));
    QVERIFY(indexSql("atf0003Idx").isEmpty());
    // Deleting leaves the ID flag as it was, which is why clearing the deleted flag alone brings
    // the index back.
    QCOMPARE(m_fat->getAttribute("atf0003", F::kIsIDColumnName), F::kTrueStr);
    QVERIFY(m_fat->setAttribute("atf0003", F::kIsDeletedFlagColumnName, F::kFalseStr));
    QVERIFY(!indexSql("atf0003Idx").isEmpty());
}

void TestIdFieldIndex::otherColumnsRunNoStatement()
{
    QVERIFY(m_fat->setAttribute("atf0003", F::kIsIDColumnName, F::kTrueStr));
    // With the index dropped behind the catalogue's back, its return shows whether an event ran a
    // statement: a changed label leaves it missing, a changed deleted flag makes it again.
    QVERIFY(FieldTestDb::exec("DROP INDEX atf0003Idx"));
    m_fat->publisher()->raiseRowUpdated(m_fat->getRowid("atf0003"), {F::kLabelNameColumnName});
    QVERIFY(indexSql("atf0003Idx").isEmpty());
    m_fat->publisher()->raiseRowUpdated(m_fat->getRowid("atf0003"), {F::kIsDeletedFlagColumnName});
    QVERIFY(!indexSql("atf0003Idx").isEmpty());
    // A stale position is reported and ignored.
    m_fat->publisher()->raiseRowUpdated(42, {F::kIsIDColumnName});
}

void TestIdFieldIndex::onlyAnimalColumnsGetIndexes()
{
    // A new row for a weight field, and a name that is no column at all.
    QVERIFY(m_fat->setAttribute("wtf0001", F::kIsIDColumnName, F::kTrueStr));
    QVERIFY(m_fat->setAttribute("atf0099", F::kIsIDColumnName, F::kTrueStr));
    QCOMPARE(FieldTestDb::value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                "(name = 'wtf0001Idx' OR name = 'atf0099Idx')")
                 .toInt(),
             0);
}

void TestIdFieldIndex::builtInIdsFollowToo()
{
    // Made by the database set-up at every start.
    QVERIFY(!indexSql("eidIdx").isEmpty());
    QVERIFY(m_fat->setAttribute("eid", F::kIsIDColumnName, F::kFalseStr));
    QVERIFY(indexSql("eidIdx").isEmpty());
    QVERIFY(m_fat->setAttribute("eid", F::kIsIDColumnName, F::kTrueStr));
    QVERIFY(indexSql("eidIdx").contains("COLLATE NOCASE"));
}

QTEST_GUILESS_MAIN(TestIdFieldIndex)
#include "tst_idfieldindex.moc"
