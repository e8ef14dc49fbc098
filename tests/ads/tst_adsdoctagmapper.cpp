/*
 * Checks the translation between XML element names and column names in both directions, with a
 * mapper made for one table at a time. Each data row gives a table, an element, the column it must
 * lead to and the element that column must lead back to; empty texts mean that the mapper has to
 * find nothing. A second test compares the lengths of the static tag and column lists.
 */
#include "ads/adsdoctagmapper.h"

#include <QtTest>

class TestADSDocTagMapper : public QObject
{
    Q_OBJECT
private slots:
    void lookups_data();
    void lookups();
    void listsPairUp();
};

void TestADSDocTagMapper::lookups_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("backTag");

    // The same element names a different column in each table.
    QTest::newRow("animal id") << "AnimalTable" << "ads:internalIdentifier" << "animalid" << "ads:internalIdentifier";
    // Two elements lead to sessionid, but the way back can give just one. It must be
    // ads:session_id, also for the row that began with ads:internalIdentifier.
    QTest::newRow("session id") << "SessionTable" << "ads:internalIdentifier" << "sessionid" << "ads:session_id";
    QTest::newRow("session_id") << "SessionTable" << "ads:session_id" << "sessionid" << "ads:session_id";
    QTest::newRow("weight id") << "WeightTable" << "ads:internalIdentifier" << "weightid" << "ads:internalIdentifier";
    QTest::newRow("drug id") << "DrugAttributeTable" << "ads:internalIdentifier" << "drugid" << "ads:internalIdentifier";
    // For fields the identifier element leads to the field's name, not to a column ending in "id"
    // as in the rows above.
    QTest::newRow("field id") << "FieldAttributeTable" << "ads:internalIdentifier" << "fieldname" << "ads:internalIdentifier";
    QTest::newRow("vid") << "AnimalTable" << "ads:tag" << "vid" << "ads:tag";
    QTest::newRow("product") << "DrugAttributeTable" << "ads:product" << "name" << "ads:product";
    QTest::newRow("withholding") << "DrugAttributeTable" << "ads:exportslaughterinterval"
                                 << "exportslaughterwithholdingdays" << "ads:exportslaughterinterval";
    QTest::newRow("session end") << "SessionTable" << "ads:endTime" << "sessionendtime" << "ads:endTime";
    QTest::newRow("weight") << "WeightTable" << "ads:weight" << "weight" << "ads:weight";
    QTest::newRow("list") << "FieldAttributeTable" << "ads:value" << "listofvalues" << "ads:value";
    // Not the mapper's: the processors read these themselves.
    QTest::newRow("weight in animals") << "AnimalTable" << "ads:weight" << "" << "";
    QTest::newRow("location") << "AnimalTable" << "ads:animals" << "" << "";
    QTest::newRow("custom life") << "AnimalTable" << "ads:customLifeTimeData" << "" << "";
    QTest::newRow("custom session") << "SessionTable" << "ads:customSessionData" << "" << "";
    // Exact names only.
    QTest::newRow("upper case") << "AnimalTable" << "ads:EID" << "" << "";
    // The prefix is part of the name looked up, so a bare column name given as a tag finds
    // nothing.
    QTest::newRow("no prefix") << "AnimalTable" << "eid" << "" << "";
}

void TestADSDocTagMapper::lookups()
{
    QFETCH(QString, table);
    QFETCH(QString, tag);
    QFETCH(QString, column);
    QFETCH(QString, backTag);
    const ADSDocTagNameTableColumnNameMapper mapper(table);
    QCOMPARE(mapper.tag2column(tag), column);
    // The way back is asked only where a column is expected, so nothing is laid down about
    // column2tag for an empty name.
    if (!column.isEmpty())
        QCOMPARE(mapper.column2tag(column), backTag);
    // An element name is never taken for a column.
    if (tag.startsWith(QLatin1String("ads:")))
        QCOMPARE(mapper.column2tag(tag), QString());
}

void TestADSDocTagMapper::listsPairUp()
{
    using M = ADSDocTagNameTableColumnNameMapper;
    QCOMPARE(M::_animalTagNames().size(), M::_animalColumnNames().size());
    // The session lists are held to a fixed length: a new pair there means changing both numbers
    // here, while the other lists may grow as long as both sides stay equal.
    QCOMPARE(M::_sessionTagNames().size(), 7);
    QCOMPARE(M::_sessionColumnNames().size(), 7);
    QCOMPARE(M::_weightTagNames().size(), M::_weightColumnNames().size());
    QCOMPARE(M::_drugTagNames().size(), M::_drugColumnNames().size());
    QCOMPARE(M::_fieldAttributeTagNames().size(), M::_fieldAttributeColumnNames().size());
    // Built once: the same list on every call.
    QCOMPARE(&M::_animalTagNames(), &M::_animalTagNames());
}

QTEST_GUILESS_MAIN(TestADSDocTagMapper)
#include "tst_adsdoctagmapper.moc"
