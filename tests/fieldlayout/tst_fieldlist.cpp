// Field lists: placement of new entries, ordering, moves, removal, equality
// and the "FieldOrder" element.

#include "fieldlayout/fieldlist.h"

#include "layouttestdb.h"

#include <QtTest>

namespace {
using Entry = QSharedPointer<LayoutField>;

// "vid,-eid,weight": entries in order, "-" for hidden.
FieldList makeFieldList(LayoutTestDb& db, const QString& entries)
{
    FieldList list(QStringLiteral("Test"), -1);
    // Splitting an empty string still gives one empty part, so without this return the "into an
    // empty list" row would start with a nameless entry.
    if (entries.isEmpty())
        return list;
    // The name constructor takes the leading minus itself: "-eid" becomes a hidden entry named
    // "eid".
    for (const QString& name : entries.split(QLatin1Char(',')))
        list.append(Entry::create(name, db.fat(), db.manager()));
    return list;
}

// Hidden entries come back with a leading minus, the notation makeFieldList reads, so a single
// string comparison covers both order and visibility.
QString joinedList(const FieldList& list)
{
    return LayoutTestDb::names(list).join(QLatin1Char(','));
}
} // namespace

class TestFieldList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertion_data();
    void insertion();
    void sortKeepsOrderWithinVisibility();
    void moves_data();
    void moves();
    void removalAndEquality();
    void loadSkipsUnknownAndRepeatedFields();
    void debugLogText();

private:
    // Built afresh for each test function and each data row, so a field flagged as deleted or a
    // changed value cannot reach the next one. Lists and entries are built with its fat() and
    // manager(), so they stay local to the test functions and are gone before cleanup() resets it.
    std::unique_ptr<LayoutTestDb> m_db;
};

void TestFieldList::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    // A failure here makes Qt Test skip the test function, which would otherwise use a database
    // that did not open.
    QVERIFY(m_db->isOpen());
}

void TestFieldList::cleanup()
{
    m_db.reset();
}

void TestFieldList::insertion_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ID field after leading ID fields, before hidden") << "vid,-weight" << "eid" << "vid,eid,-weight";
    // The leading run of ID fields is empty because "weight" comes first, so "eid" goes to index
    // 0. The "vid" further back does not count.
    QTest::newRow("ID field ahead of first shown non-ID field") << "weight,vid" << "eid" << "eid,weight,vid";
    QTest::newRow("other field after the shown ones") << "vid,-eid" << "weight" << "vid,weight,-eid";
    QTest::newRow("into an empty list") << "" << "weight" << "weight";
    // With no shown entry to follow, the place is index 0, ahead of both hidden entries.
    QTest::newRow("into hidden-only list goes first") << "-vid,-eid" << "weight" << "weight,-vid,-eid";
    QTest::newRow("old hidden prefix makes a hidden entry") << "vid" << "-weight" << "vid,-weight";
}

void TestFieldList::insertion()
{
    QFETCH(QString, layout);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);

    FieldList list = makeFieldList(*m_db, layout);
    // The text goes in with its prefix, so "-weight" has to arrive as a hidden entry of the field
    // "weight".
    fieldlistprivate::insertIntoFieldList(inserted, list);
    QCOMPARE(joinedList(list), expected);

    // field(name, true) finds an existing entry and does not add it twice.
    const QString name = inserted.startsWith(QLatin1Char('-')) ? inserted.mid(1) : inserted;
    QVERIFY(list.field(name, true));
    // The count comes from the expected text, three for "vid,eid,-weight". A lookup that appended
    // a second entry would make it four.
    QCOMPARE(list.size(), expected.split(QLatin1Char(',')).size());
    QVERIFY(!list.field(QString(), true));
    // No row contains "dob", so -1 is the answer for a field that is not in the list.
    QCOMPARE(list.fieldOrder(QStringLiteral("dob")), -1);
}

void TestFieldList::sortKeepsOrderWithinVisibility()
{
    FieldList list = makeFieldList(*m_db, QStringLiteral("-vid,eid,-weight,dob"));
    // Shown entries come first and each group keeps its own order: "eid" stays before "dob", and
    // "vid" before "weight".
    QCOMPARE(joinedList(list.sort()), QStringLiteral("eid,dob,-vid,-weight"));
    QCOMPARE(joinedList(list.onlyVisible()), QStringLiteral("eid,dob"));
    QCOMPARE(list.onlyVisible().key(), QStringLiteral("Test"));
}

void TestFieldList::moves_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // All rows start from "vid,eid,weight,-dob".
    QTest::newRow("bringForward of the first") << "bringForward" << "vid" << "vid,eid,weight,-dob";
    QTest::newRow("bringForward") << "bringForward" << "weight" << "vid,weight,eid,-dob";
    QTest::newRow("sendBack of the last") << "sendBack" << "dob" << "vid,eid,weight,-dob";
    // The move swaps with the direct neighbour whatever its visibility: "weight" goes from index 2
    // to 3 and ends up behind the hidden "dob".
    QTest::newRow("sendBack of last shown passes the hidden") << "sendBack" << "weight" << "vid,eid,-dob,weight";
    QTest::newRow("toFront") << "toFront" << "weight" << "weight,vid,eid,-dob";
    QTest::newRow("toBack") << "toBack" << "vid" << "eid,weight,-dob,vid";
    QTest::newRow("toFront of an absent entry adds it") << "toFront" << "breed" << "breed,vid,eid,weight,-dob";
    // "eid" already stands where an ID field belongs, after the leading "vid", so sorting it again
    // changes nothing.
    QTest::newRow("sortIndividualField") << "sortIndividualField" << "eid" << "vid,eid,weight,-dob";
    QTest::newRow("swap") << "swap" << "vid" << "weight,eid,vid,-dob";
}

void TestFieldList::moves()
{
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    FieldList list = makeFieldList(*m_db, QStringLiteral("vid,eid,weight,-dob"));
    // With false the lookup does not add a missing field. For "breed" it returns null, and the
    // entry made next is one the list does not hold, which is what the "absent entry" row needs.
    Entry entry = list.field(name, false);
    if (!entry)
        entry = Entry::create(name, m_db->fat(), m_db->manager());
    // A new operation in the table needs its own branch here, as a name that matches none leaves
    // the list in its starting order.
    if (operation == QLatin1String("bringForward"))
        list.bringForward(entry);
    else if (operation == QLatin1String("sendBack"))
        list.sendBack(entry);
    else if (operation == QLatin1String("toFront"))
        list.toFront(entry);
    else if (operation == QLatin1String("toBack"))
        list.toBack(entry);
    else if (operation == QLatin1String("sortIndividualField"))
        list.sortIndividualField(name);
    else if (operation == QLatin1String("swap"))
        list.swap(entry, list.field(QStringLiteral("weight"), false));
    QCOMPARE(joinedList(list), expected);
}

void TestFieldList::removalAndEquality()
{
    // append() accepts a repeated field, so this list has four entries, two of them for "vid".
    FieldList list = makeFieldList(*m_db, QStringLiteral("vid,eid,vid,weight"));
    FieldList copy = list;
    // Visibility is shared between copies; the order is not.
    copy.field(QStringLiteral("weight"), false)->setVisible(false);
    QVERIFY(!list.field(QStringLiteral("weight"), false)->visible());
    // Both lists hold the same entry objects in the same order, so hiding "weight" through the
    // copy leaves them equal.
    QVERIFY(list == copy);

    // Every entry of the same field object goes.
    list.remove(Entry::create(m_db->manager()->getField(QStringLiteral("vid"), false), m_db->fat(), m_db->manager()));
    // The entry passed to remove() was newly made, so the match is on the field and not on the
    // entry object. Both "vid" entries go, and "weight" shows the minus it got through the copy.
    QCOMPARE(joinedList(list), QStringLiteral("eid,-weight"));
    QVERIFY(list != copy);
    QCOMPARE(copy.size(), 4);

    // Session columns leave a data table; deleted fields leave any layout.
    FieldList withSession = makeFieldList(*m_db, QStringLiteral("vid,sessionname,sessioncount,weight"));
    // The list itself is changed, not just the returned one: the removal of deleted fields below
    // starts from "vid,weight" and leaves "vid".
    QCOMPARE(joinedList(withSession.removeSessionRelatedFields()), QStringLiteral("vid,weight"));
    QVERIFY(m_db->fat()->setAttribute(QStringLiteral("weight"), IFieldAttributeTable::kIsDeletedFlagColumnName,
                                      IFieldAttributeTable::kTrueStr));
    QCOMPARE(joinedList(withSession.removeDeletedFields()), QStringLiteral("vid"));
}

void TestFieldList::debugLogText()
{
    FieldList list = makeFieldList(*m_db, QStringLiteral("vid,-eid"));
    // A null entry must leave no trace in the log text, neither a name nor an extra comma.
    list.append(Entry());
    QString text;
    QDebug(&text) << list;
    // The star marks a shown entry. Trimming takes off the space that QDebug puts after an item.
    QCOMPARE(text.trimmed(), QStringLiteral("vid*,eid"));
}

void TestFieldList::loadSkipsUnknownAndRepeatedFields()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<FieldOrder key=\"Test\">"
                                               "<Field name=\"vid\" label=\"vid\" visible=\"true\"/>"
                                               "<Field name=\"vid\" label=\"vid\" visible=\"false\"/>"
                                               "<Field name=\"nosuchfield\" label=\"Nothing\" visible=\"true\"/>"
                                               "</FieldOrder>")));
    FieldList list(QStringLiteral("Test"), -1);
    QVERIFY(list.load(nullptr, document.documentElement(), true));
    // The first "vid" element wins. Had the second replaced it, the text would be "-vid". The
    // unknown field is skipped without making load() fail.
    QCOMPARE(joinedList(list), QStringLiteral("vid"));

    QDomDocument saved;
    QDomElement root = saved.createElement(QStringLiteral("root"));
    saved.appendChild(root);
    QVERIFY(list.save(root, saved, true));
    QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("FieldOrder"));
    // Saved with true as the last argument, the element leaves out the key although the list has
    // one.
    QVERIFY(!root.firstChildElement().hasAttribute(QStringLiteral("key")));
    QCOMPARE(root.firstChildElement().firstChildElement().attribute(QStringLiteral("name")), QStringLiteral("vid"));
}

QTEST_MAIN(TestFieldList)
#include "tst_fieldlist.moc"
