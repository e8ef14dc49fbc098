// The stored layouts of "FieldLayoutTable": per session and for all sessions,
// with and without a key.

#include "fieldlayout/fieldlayouttable.h"

#include "database/databasetableeventpublisher.h"
#include "database/sqlitehandle.h"
#include "database/sqltransaction.h"
#include "layouttestdb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <sqlite3.h>

namespace {
using Entry = QSharedPointer<LayoutField>;
using Table = FieldLayoutTable;

FieldList makeList(LayoutTestDb& db, const QString& key, qint64 sessionId, const QString& entries)
{
    FieldList list(key, sessionId);
    for (const QString& name : entries.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list.append(Entry::create(name, db.fat(), db.manager()));
    return list;
}

QString joinedTable(const FieldList& list)
{
    return LayoutTestDb::names(list).join(QLatin1Char(','));
}
} // namespace

class TestFieldLayoutTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storesShownEntriesInOrder_data();
    void storesShownEntriesInOrder();
    void emptyListRemovesLayout();
    void keepsStoredRowsInTheirOrder();
    void layoutFoundByItsIndex_data();
    void layoutFoundByItsIndex();
    void keepsEachColumnsStoredRow_data();
    void keepsEachColumnsStoredRow();
    void setLayoutFieldChangesOnlySessionRows();
    void knownLayoutFollowsEveryChangeOfTheTable_data();
    void knownLayoutFollowsEveryChangeOfTheTable();
    void removeAndCascade();
    void recordsEachGeneralFieldsWidestValue();
    void recordsAWidthChangedSinceTheLastWrite();
    void deferredWidthsMeasuredInSlices_data();
    void deferredWidthsMeasuredInSlices();
    void deferredWidthSlicesShareValuesAmongColumns_data();
    void deferredWidthSlicesShareValuesAmongColumns();
    void measuredWidthsWrittenInOneCommit();
    void laterWidthsMeasuredAfterTheWrite_data();
    void laterWidthsMeasuredAfterTheWrite();

private:
    // Seven records whose notes are "n" but in the row widestRow (0: none),
    // and the widths of the notes and the parental status noted for later.
    void noteWidthsOfSevenRecords(int widestRow);

    std::unique_ptr<LayoutTestDb> m_db;
};

void TestFieldLayoutTable::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
}

void TestFieldLayoutTable::cleanup()
{
    m_db.reset();
}

void TestFieldLayoutTable::storesShownEntriesInOrder_data()
{
    QTest::addColumn<qint64>("sessionId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("nullColumns");

    QTest::newRow("session layout") << qint64(1) << "DataTableFieldLayout" << "";
    QTest::newRow("layout for all sessions") << qint64(-1) << "AllSessions" << "sessionid";
    QTest::newRow("layout without key") << qint64(1) << "" << "layoutkey";
}

void TestFieldLayoutTable::storesShownEntriesInOrder()
{
    QFETCH(qint64, sessionId);
    QFETCH(QString, key);
    QFETCH(QString, nullColumns);

    const FieldList list = makeList(*m_db, key, sessionId, QStringLiteral("vid,-eid,weight,-dob,animalnotes"));
    QVERIFY(Table::Writer::setFieldList(sessionId, key, list));

    QCOMPARE(LayoutTestDb::column(QStringLiteral("SELECT fieldorder FROM FieldLayoutTable ORDER BY fieldorder")),
             (QStringList{"0", "1", "2"}));
    if (!nullColumns.isEmpty()) {
        QCOMPARE(LayoutTestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE %1 IS NULL")
                                         .arg(nullColumns))
                     .toInt(),
                 3);
    }
    const FieldList read = Table::Reader::fieldList(sessionId, key);
    QCOMPARE(joinedTable(read), QStringLiteral("vid,weight,animalnotes"));
    QCOMPARE(read.key(), key);
    QCOMPARE(read.sessionId(), sessionId);
    // Keys are listed once per stored entry; none for the layouts of all sessions.
    QCOMPARE(Table::Reader::keys(sessionId).size(), sessionId == -1 ? 0 : 3);

    // A key stored as an empty text is found like a NULL one.
    if (key.isEmpty()) {
        QVERIFY(LayoutTestDb::exec(QStringLiteral("UPDATE FieldLayoutTable SET layoutkey = ''")));
        QCOMPARE(Table::Reader::fieldList(sessionId, key).size(), 3);
    }
}

void TestFieldLayoutTable::emptyListRemovesLayout()
{
    QVERIFY(Table::Writer::setFieldList(1, QStringLiteral("K"), makeList(*m_db, "K", 1, QStringLiteral("vid,eid"))));
    QVERIFY(Table::Writer::setFieldList(1, QStringLiteral("K"), FieldList(QStringLiteral("K"), 1)));
    QCOMPARE(LayoutTestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable")).toInt(), 0);
}

void TestFieldLayoutTable::keepsStoredRowsInTheirOrder()
{
    // Only rows that differ are written; of a column stored twice the row
    // first in field order is kept (a missing order first, a text one
    // last), whatever order the rows were added in.
    for (const QString& row : {QStringLiteral("1, 'vid', 1, 5"), QStringLiteral("2, 'vid', 'true', NULL"),
                               QStringLiteral("3, 'weight', 1, 'x'"), QStringLiteral("4, 'weight', 1, 1")}) {
        QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO FieldLayoutTable (rowid, columnname, isvisible, "
                                                  "fieldorder, sessionid, layoutkey) VALUES (%1, 1, 'K')")
                                       .arg(row)));
    }
    const quint64 written = Table::Writer::rowsWritten();
    QVERIFY(Table::Writer::setFieldList(1, QStringLiteral("K"), makeList(*m_db, "K", 1, QStringLiteral("vid,weight"))));
    QCOMPARE(Table::Writer::rowsWritten() - written, 1ULL);
    QCOMPARE(LayoutTestDb::column(QStringLiteral("SELECT rowid || ' ' || columnname || ' ' || isvisible || ' ' || "
                                                 "fieldorder FROM FieldLayoutTable ORDER BY rowid")),
             (QStringList{"2 vid 1 0", "4 weight 1 1"}));
}

void TestFieldLayoutTable::layoutFoundByItsIndex_data()
{
    QTest::addColumn<QString>("session"); // the condition on the session column
    QTest::newRow("a session's layout") << "sessionid = 1";
    QTest::newRow("a layout kept for all sessions") << "sessionid IS NULL";
}

// A layout is read by its session and key at every change of it: the read
// finds its rows by the index, not by reading every session's layouts.
void TestFieldLayoutTable::layoutFoundByItsIndex()
{
    QFETCH(QString, session);
    const QString plan = LayoutTestDb::plan(
        QStringLiteral("SELECT rowid, columnname, isvisible, fieldorder FROM FieldLayoutTable WHERE %1 AND "
                       "layoutkey = 'DataTableFieldLayout'")
            .arg(session));
    QVERIFY2(plan.contains(QLatin1String("USING INDEX layoutSessionKeyIdx")), qPrintable(plan));
}

void TestFieldLayoutTable::keepsEachColumnsStoredRow_data()
{
    // Stored rows of layout "K" as "rowid, columnname, isvisible, fieldorder",
    // the new layout, and the rows left ("rowid column isvisible fieldorder"
    // by rowid): a shown entry keeps its column's stored row, first in field
    // order, rewritten only when its order or flag differ; a new one is
    // added, a row no entry keeps is removed.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("written");

    const QStringList three{"1, 'vid', 1, 0", "2, 'eid', 1, 1", "3, 'weight', 1, 2"};
    QTest::newRow("one appended") << three << "vid,eid,weight,dob"
                                  << QStringList{"1 vid 1 0", "2 eid 1 1", "3 weight 1 2", "4 dob 1 3"} << 1;
    QTest::newRow("one in the middle") << three << "vid,dob,eid,weight"
                                       << QStringList{"1 vid 1 0", "2 eid 1 2", "3 weight 1 3", "4 dob 1 1"} << 3;
    QTest::newRow("rows beyond the new list") << three << "vid,weight" << QStringList{"1 vid 1 0", "3 weight 1 1"} << 1;
    QTest::newRow("a stored row hidden")
        << QStringList{"1, 'vid', 1, 0", "2, 'eid', 0, 1"} << "vid,eid" << QStringList{"1 vid 1 0", "2 eid 1 1"} << 1;
    // Of a column stored twice the row first in field order is kept, not
    // the first read; the other goes.
    QTest::newRow("a column stored twice")
        << QStringList{"1, 'vid', 1, 1", "2, 'eid', 1, 2", "3, 'vid', 1, 0"} << "vid,eid"
        << QStringList{"2 eid 1 1", "3 vid 1 0"} << 1;
    QTest::newRow("a column stored twice, none kept")
        << QStringList{"1, 'vid', 1, 0", "2, 'dob', 1, 1", "3, 'dob', 0, 2"} << "vid,eid"
        << QStringList{"1 vid 1 0", "4 eid 1 1"} << 1;
    QTest::newRow("a gap and a repeat in field order")
        << QStringList{"1, 'vid', 1, 0", "2, 'eid', 1, 0", "3, 'weight', 1, 5"} << "vid,eid,weight"
        << QStringList{"1 vid 1 0", "2 eid 1 1", "3 weight 1 2"} << 2;
    // A stored value not an integer compares as the driver's variant of it:
    // an order of 0.6 reads as 1, a flag of 1.5 or "true" differs from 1.
    QTest::newRow("an order stored as a real")
        << QStringList{"1, 'vid', 1, 0", "2, 'eid', 1, 0.6"} << "vid,eid"
        << QStringList{"1 vid 1 0", "2 eid 1 0.6"} << 0;
    QTest::newRow("a flag stored as a real or a text")
        << QStringList{"1, 'vid', 1.5, 0", "2, 'eid', 'true', 1"} << "vid,eid"
        << QStringList{"1 vid 1 0", "2 eid 1 1"} << 2;
    QTest::newRow("a name stored as a blob")
        << QStringList{"1, X'766964', 1, 0", "2, 'eid', 1, 1"} << "vid,eid"
        << QStringList{"1 vid 1 0", "2 eid 1 1"} << 0;
    // A stored name is the text the driver makes of its bytes: a byte order
    // mark before it is dropped, a byte not UTF-8 is no character.
    QTest::newRow("a name beyond ASCII")
        << QStringList{"1, 'vid', 1, 0", "2, 'größe', 1, 1"} << "vid,größe"
        << QStringList{"1 vid 1 0", "2 größe 1 1"} << 0;
    QTest::newRow("a name in bytes not UTF-8")
        << QStringList{"1, 'vid', 1, 0", "2, CAST(X'6772F6DF65' AS TEXT), 1, 1"} << "vid,größe"
        << QStringList{"1 vid 1 0", "3 größe 1 1"} << 1;
    QTest::newRow("a name after a byte order mark")
        << QStringList{"1, CAST(X'EFBBBF766964' AS TEXT), 1, 0", "2, 'eid', 1, 1"} << "vid,eid"
        << QStringList{QStringLiteral("1 \uFEFFvid 1 0"), "2 eid 1 1"} << 0;
}

void TestFieldLayoutTable::keepsEachColumnsStoredRow()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, entries);
    QFETCH(QStringList, left);
    QFETCH(int, written);

    for (const QString& row : stored) {
        QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO FieldLayoutTable (rowid, columnname, isvisible, "
                                                  "fieldorder, sessionid, layoutkey) VALUES (%1, 1, 'K')")
                                       .arg(row)));
    }
    // Another layout's row is left alone.
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO FieldLayoutTable (rowid, columnname, isvisible, "
                                              "fieldorder, sessionid, layoutkey) VALUES (0, 'vid', 1, 0, 1, 'L')")));
    const quint64 before = Table::Writer::rowsWritten();
    QVERIFY(Table::Writer::setFieldList(1, QStringLiteral("K"), makeList(*m_db, "K", 1, entries)));
    QCOMPARE(int(Table::Writer::rowsWritten() - before), written);
    QCOMPARE(LayoutTestDb::column(QStringLiteral("SELECT rowid || ' ' || CAST(columnname AS TEXT) || ' ' || isvisible "
                                                 "|| ' ' || fieldorder FROM FieldLayoutTable WHERE layoutkey = 'K' "
                                                 "ORDER BY rowid")),
             left);
    QCOMPARE(LayoutTestDb::column(QStringLiteral("SELECT rowid FROM FieldLayoutTable WHERE layoutkey = 'L'")),
             QStringList{"0"});
}

void TestFieldLayoutTable::setLayoutFieldChangesOnlySessionRows()
{
    const FieldList sessionList = makeList(*m_db, QStringLiteral("K"), 1, QStringLiteral("vid,animalnotes"));
    const FieldList globalList = makeList(*m_db, QStringLiteral("K"), -1, QStringLiteral("vid,animalnotes"));
    QVERIFY(Table::Writer::setFieldList(1, QStringLiteral("K"), sessionList));
    QVERIFY(Table::Writer::setFieldList(-1, QStringLiteral("K"), globalList));

    const Entry hidden = sessionList.at(0);
    hidden->setVisible(false);
    QVERIFY(Table::Writer::setLayoutField(1, sessionList, hidden));
    QCOMPARE(joinedTable(Table::Reader::fieldList(1, QStringLiteral("K"))), QStringLiteral("-vid,animalnotes"));

    // The layouts of all sessions are not matched, but the widest value of a
    // general field is still recorded.
    const Entry notes = globalList.at(1);
    notes->adjustWidth(QStringLiteral("twelve chars"));
    notes->setVisible(false);
    QVERIFY(Table::Writer::setLayoutField(-1, globalList, notes));
    QCOMPARE(joinedTable(Table::Reader::fieldList(-1, QStringLiteral("K"))), QStringLiteral("vid,animalnotes"));
    QCOMPARE(m_db->fat()->getAttribute(QStringLiteral("animalnotes"), IFieldAttributeTable::kActualMaxDataWidthColumnName),
             QStringLiteral("12"));
}

void TestFieldLayoutTable::knownLayoutFollowsEveryChangeOfTheTable_data()
{
    // What changes the table between two writes of layout "K" of session
    // 1 (vid,eid,weight, then with dob after them), each as SQL run on the
    // connection.
    QTest::addColumn<QStringList>("between");
    // A layout written again is not read back: its own rows are known.
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("a row removed") << QStringList{"DELETE FROM FieldLayoutTable WHERE columnname = 'eid'"};
    QTest::newRow("a row added") << QStringList{"INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, "
                                                "isvisible, fieldorder) VALUES (1, 'K', 'weight', 1, 9)"};
    QTest::newRow("a row hidden and moved")
        << QStringList{"UPDATE FieldLayoutTable SET isvisible = 0, fieldorder = 7 WHERE columnname = 'eid'"};
    QTest::newRow("the session's rows gone with it")
        << QStringList{"DELETE FROM SessionTable WHERE sessionid = 1",
                       "INSERT INTO SessionTable (sessionid, sessionname) VALUES (1, 'Session_001')"};
    // Written meanwhile (vid alone) and undone, whole or to a savepoint.
    QTest::newRow("a rolled-back write") << QStringList{"BEGIN", "vid", "ROLLBACK"};
    QTest::newRow("a write rolled back to a savepoint")
        << QStringList{"SAVEPOINT s", "vid", "ROLLBACK TO SAVEPOINT s", "RELEASE SAVEPOINT s"};
    // No trigger of the connection sees these: a table rebuilt under its
    // name (the triggers go with the old one), and another connection's
    // write to the file.
    QTest::newRow("the table rebuilt without a row")
        << QStringList{"ALTER TABLE FieldLayoutTable RENAME TO FieldLayoutTableOrig",
                       "CREATE TABLE FieldLayoutTable AS SELECT * FROM FieldLayoutTableOrig WHERE 0",
                       "INSERT INTO FieldLayoutTable SELECT * FROM FieldLayoutTableOrig WHERE columnname <> 'eid'",
                       "DROP TABLE FieldLayoutTableOrig"};
    QTest::newRow("a row removed by another connection")
        << QStringList{"other", "DELETE FROM FieldLayoutTable WHERE columnname = 'eid'"};
}

void TestFieldLayoutTable::knownLayoutFollowsEveryChangeOfTheTable()
{
    QFETCH(QStringList, between);
    const QString key = QStringLiteral("K");
    QVERIFY(Table::Writer::setFieldList(1, key, makeList(*m_db, key, 1, QStringLiteral("vid,eid,weight"))));
    const bool other = between.value(0) == QLatin1String("other");
    for (const QString& step : between.mid(other ? 1 : 0)) {
        if (step == QLatin1String("vid")) {
            QVERIFY(Table::Writer::setFieldList(1, key, makeList(*m_db, key, 1, step)));
        } else if (other) {
            const QString connection = QStringLiteral("other");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                db.setDatabaseName(QSqlDatabase::database().databaseName());
                QVERIFY(db.open());
                QSqlQuery query(db);
                QVERIFY2(query.exec(step), qPrintable(query.lastError().text()));
            }
            QSqlDatabase::removeDatabase(connection);
        } else {
            QVERIFY2(LayoutTestDb::exec(step), qPrintable(step));
        }
    }
    const quint64 read = Table::Writer::rowsRead();
    QVERIFY(Table::Writer::setFieldList(1, key, makeList(*m_db, key, 1, QStringLiteral("vid,eid,weight,dob"))));
    if (between.isEmpty())
        QCOMPARE(Table::Writer::rowsRead(), read);
    // As a write that knew nothing of the stored rows leaves them.
    QCOMPARE(LayoutTestDb::column(QStringLiteral("SELECT columnname || ' ' || isvisible || ' ' || fieldorder FROM "
                                                 "FieldLayoutTable ORDER BY fieldorder, rowid")),
             (QStringList{"vid 1 0", "eid 1 1", "weight 1 2", "dob 1 3"}));
}

// Writing a layout records the widest value of each of its general fields
// whose width is not known yet (-1), as that field's own look at its column
// finds it: the record and animal tables' fields together, an empty column
// as 0, and a width already known kept.
void TestFieldLayoutTable::recordsEachGeneralFieldsWidestValue()
{
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid, eid) VALUES "
                                              "(1, 'V12345', 'E1'), (2, 'V1', NULL)")));
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, animalnotes, parentalstatus) "
                                              "VALUES (1, 1, 'four', NULL), (2, 1, 'notes of 12', NULL)")));
    IFieldAttributeTable* fat = m_db->fat();
    const QString width = IFieldAttributeTable::kActualMaxDataWidthColumnName;
    for (const char* name : {"vid", "animalnotes", "parentalstatus"})
        fat->setAttribute(QLatin1String(name), width, QStringLiteral("-1"));
    fat->setAttribute(QStringLiteral("eid"), width, QStringLiteral("40"));

    QVERIFY(Table::Writer::setFieldList(
        1, QStringLiteral("K"), makeList(*m_db, "K", 1, QStringLiteral("vid,eid,weight,animalnotes,parentalstatus"))));
    QCOMPARE(fat->getAttribute(QStringLiteral("vid"), width), QStringLiteral("6"));
    QCOMPARE(fat->getAttribute(QStringLiteral("eid"), width), QStringLiteral("40"));
    QCOMPARE(fat->getAttribute(QStringLiteral("animalnotes"), width), QStringLiteral("11"));
    QCOMPARE(fat->getAttribute(QStringLiteral("parentalstatus"), width), QStringLiteral("0"));
}

// Each write records its entries' widths in the catalogue, again when the
// catalogue or the entry changed since a write found one recorded, and when
// something else changed the catalogue along with a width the write set.
void TestFieldLayoutTable::recordsAWidthChangedSinceTheLastWrite()
{
    IFieldAttributeTable* fat = m_db->fat();
    const QString width = IFieldAttributeTable::kActualMaxDataWidthColumnName;
    const FieldList list = makeList(*m_db, "K", 1, QStringLiteral("vid,animalnotes"));
    const Entry vid = list.at(0);
    const Entry notes = list.at(1);
    vid->adjustWidth(QStringLiteral("V1"));
    notes->adjustWidth(QStringLiteral("twelve chars"));
    auto notesWidthAfterWrite = [&] {
        return Table::Writer::setFieldList(1, QStringLiteral("K"), list)
            ? fat->getAttribute(QStringLiteral("animalnotes"), width)
            : QStringLiteral("not written");
    };
    QCOMPARE(notesWidthAfterWrite(), QStringLiteral("12"));
    QCOMPARE(notesWidthAfterWrite(), QStringLiteral("12"));
    QVERIFY(fat->setAttribute(QStringLiteral("animalnotes"), width, QStringLiteral("30")));
    QCOMPARE(notesWidthAfterWrite(), QStringLiteral("12"));
    notes->adjustWidth(QStringLiteral("notes of twenty char"));
    QCOMPARE(notesWidthAfterWrite(), QStringLiteral("20"));

    // Something that follows the catalogue sets the notes' width when the
    // write sets vid's.
    bool changed = false;
    QObject reader;
    connect(fat->publisher(), &DatabaseTableEventPublisher::rowUpdated, &reader, [&] {
        if (!changed && fat->getAttribute(QStringLiteral("vid"), width) == QLatin1String("6")) {
            changed = true;
            fat->setAttribute(QStringLiteral("animalnotes"), width, QStringLiteral("30"));
        }
    });
    vid->adjustWidth(QStringLiteral("V12345"));
    QCOMPARE(notesWidthAfterWrite(), QStringLiteral("20"));
    QVERIFY(changed);
    QCOMPARE(fat->getAttribute(QStringLiteral("vid"), width), QStringLiteral("6"));
}

// While widths are deferred, a write reads no record for a width not known:
// it is measured afterwards, a slice of rows per turn of the event loop; rows
// added and a wider width recorded meanwhile are not lost.
void TestFieldLayoutTable::noteWidthsOfSevenRecords(int widestRow)
{
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (1)")));
    for (int row = 1; row <= 7; ++row) {
        QVERIFY(LayoutTestDb::exec(
            QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, animalnotes) VALUES (1, 1, '%1')")
                .arg(row == widestRow ? QStringLiteral("notes of 11") : QStringLiteral("n"))));
    }
    IFieldAttributeTable* fat = m_db->fat();
    for (const char* name : {"animalnotes", "parentalstatus"})
        fat->setAttribute(QLatin1String(name), IFieldAttributeTable::kActualMaxDataWidthColumnName,
                          QStringLiteral("-1"));
    Table::deferWidths();
    QVERIFY(Table::Writer::setFieldList(
        1, QStringLiteral("K"), makeList(*m_db, "K", 1, QStringLiteral("animalnotes,parentalstatus"))));
}

void TestFieldLayoutTable::deferredWidthsMeasuredInSlices_data()
{
    QTest::addColumn<int>("widestRow");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("width");

    QTest::newRow("widest in the first slice") << 1 << "" << "11";
    QTest::newRow("widest in the last slice") << 7 << "" << "11";
    QTest::newRow("rows added meanwhile") << 0 << "add" << "17";
    QTest::newRow("wider width recorded meanwhile") << 0 << "record" << "30";
    QTest::newRow("narrower width recorded meanwhile") << 7 << "narrower" << "11";
}

void TestFieldLayoutTable::deferredWidthsMeasuredInSlices()
{
    QFETCH(int, widestRow);
    QFETCH(QString, meanwhile);
    QFETCH(QString, width);

    noteWidthsOfSevenRecords(widestRow);
    if (QTest::currentTestFailed())
        return;
    IFieldAttributeTable* fat = m_db->fat();
    const QString attribute = IFieldAttributeTable::kActualMaxDataWidthColumnName;
    QCOMPARE(fat->getAttribute(QStringLiteral("animalnotes"), attribute), QStringLiteral("-1"));
    QCOMPARE(fat->getAttribute(QStringLiteral("parentalstatus"), attribute), QStringLiteral("-1"));

    QObject context;
    bool measured = false;
    Table::measureDeferredWidths(&context, 6, [&measured] { measured = true; });
    // Runs once the loop turns, after the first look at the table.
    QTimer::singleShot(0, &context, [&] {
        if (meanwhile == QLatin1String("add")) {
            LayoutTestDb::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, animalnotes) "
                                              "VALUES (1, 1, 'n'), (1, 1, 'n'), (1, 1, 'notes of 17 chars')"));
        } else if (meanwhile == QLatin1String("record")) {
            fat->setAttribute(QStringLiteral("animalnotes"), attribute, QStringLiteral("30"));
        } else if (meanwhile == QLatin1String("narrower")) {
            fat->setAttribute(QStringLiteral("animalnotes"), attribute, QStringLiteral("4"));
        }
    });
    QVERIFY(!measured);
    QTRY_VERIFY(measured);
    QVERIFY(!Table::widthsDeferred());
    QCOMPARE(fat->getAttribute(QStringLiteral("animalnotes"), attribute), width);
    QCOMPARE(fat->getAttribute(QStringLiteral("parentalstatus"), attribute), QStringLiteral("0"));
}

void TestFieldLayoutTable::deferredWidthSlicesShareValuesAmongColumns_data()
{
    QTest::addColumn<int>("sliceValues");
    QTest::addColumn<int>("minTurns");
    QTest::addColumn<int>("maxTurns");
    // Seven rows of two noted columns.
    QTest::newRow("a row a slice") << 2 << 7 << 12;
    QTest::newRow("fewer values than columns: still a row") << 1 << 7 << 12;
    QTest::newRow("every row in one slice") << 14 << 1 << 4;
}

void TestFieldLayoutTable::deferredWidthSlicesShareValuesAmongColumns()
{
    QFETCH(int, sliceValues);
    QFETCH(int, minTurns);
    QFETCH(int, maxTurns);

    noteWidthsOfSevenRecords(0);
    if (QTest::currentTestFailed())
        return;
    IFieldAttributeTable* fat = m_db->fat();
    const QString attribute = IFieldAttributeTable::kActualMaxDataWidthColumnName;

    QObject context;
    bool measured = false;
    int turns = 0;
    QTimer turnCounter;
    connect(&turnCounter, &QTimer::timeout, [&turns, &measured] { turns += measured ? 0 : 1; });
    turnCounter.start(0);
    Table::measureDeferredWidths(&context, sliceValues, [&measured] { measured = true; });
    QTRY_VERIFY(measured);
    QVERIFY2(turns >= minTurns && turns <= maxTurns, qPrintable(QString::number(turns)));
    QCOMPARE(fat->getAttribute(QStringLiteral("animalnotes"), attribute), QStringLiteral("1"));
}

// The widths measured of a table are written in one commit: a commit each,
// with its syncs, made the slice that ends the measuring the longest turn of
// the work after start-up.
void TestFieldLayoutTable::measuredWidthsWrittenInOneCommit()
{
    noteWidthsOfSevenRecords(0);
    if (QTest::currentTestFailed())
        return;
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    int commits = 0;
    SqlTransaction::observeCommits([&commits] { ++commits; });
    QObject context;
    bool measured = false;
    Table::measureDeferredWidths(&context, 100, [&measured] { measured = true; });
    QTRY_VERIFY(measured);
    SqlTransaction::observeCommits({});
    QCOMPARE(m_db->fat()->getAttribute(QStringLiteral("animalnotes"), IFieldAttributeTable::kActualMaxDataWidthColumnName),
             QStringLiteral("1"));
    QCOMPARE(commits, 1);
}

void TestFieldLayoutTable::removeAndCascade()
{
    for (const QString& key : {QStringLiteral("A"), QStringLiteral("B")})
        QVERIFY(Table::Writer::setFieldList(1, key, makeList(*m_db, key, 1, QStringLiteral("vid,eid"))));
    QVERIFY(Table::Writer::setFieldList(2, QStringLiteral("A"), makeList(*m_db, "A", 2, QStringLiteral("vid"))));

    QVERIFY(Table::Writer::removeFieldList(1, QStringLiteral("A")));
    QVERIFY(Table::Reader::fieldList(1, QStringLiteral("A")).isEmpty());
    QCOMPARE(Table::Reader::fieldList(1, QStringLiteral("B")).size(), 2);

    // A session's layouts go with the session.
    QVERIFY(LayoutTestDb::exec(QStringLiteral("DELETE FROM SessionTable WHERE sessionid = 1")));
    QVERIFY(Table::Reader::fieldList(1, QStringLiteral("B")).isEmpty());
    QCOMPARE(Table::Reader::fieldList(2, QStringLiteral("A")).size(), 1);
}


void TestFieldLayoutTable::laterWidthsMeasuredAfterTheWrite_data()
{
    QTest::addColumn<bool>("wholeLayout");
    QTest::addColumn<bool>("contextAlive");

    QTest::newRow("layout written") << true << true;
    QTest::newRow("one entry changed") << false << true;
    QTest::newRow("context gone: read at once") << true << false;
}

// Once start-up has switched it on, a write after the deferred widths were
// measured reads no record in its own turn either: the width is measured in
// slices afterwards.
void TestFieldLayoutTable::laterWidthsMeasuredAfterTheWrite()
{
    QFETCH(bool, wholeLayout);
    QFETCH(bool, contextAlive);

    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (1)")));
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, animalnotes) "
                                              "VALUES (1, 1, 'n'), (1, 1, 'notes of 11'), (1, 1, 'n')")));
    IFieldAttributeTable* fat = m_db->fat();
    const QString attribute = IFieldAttributeTable::kActualMaxDataWidthColumnName;
    fat->setAttribute(QStringLiteral("animalnotes"), attribute, QStringLiteral("-1"));
    QVERIFY(!Table::widthsDeferred());

    auto context = std::make_unique<QObject>();
    Table::measureLaterWidthsInSlices(context.get());
    if (!contextAlive)
        context.reset();
    const FieldList list = makeList(*m_db, "K", 1, QStringLiteral("animalnotes"));
    if (wholeLayout)
        QVERIFY(Table::Writer::setFieldList(1, QStringLiteral("K"), list));
    else
        QVERIFY(Table::Writer::setLayoutField(1, list, list.at(0)));
    if (contextAlive) {
        QVERIFY(Table::widthsDeferred());
        QCOMPARE(fat->getAttribute(QStringLiteral("animalnotes"), attribute), QStringLiteral("-1"));
        QTRY_VERIFY(!Table::widthsDeferred());
    }
    QVERIFY(!Table::widthsDeferred());
    QCOMPARE(fat->getAttribute(QStringLiteral("animalnotes"), attribute), QStringLiteral("11"));
    Table::measureLaterWidthsInSlices(nullptr);
}

QTEST_MAIN(TestFieldLayoutTable)
#include "tst_fieldlayouttable.moc"
