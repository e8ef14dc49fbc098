// QUORVEL_TEST_TIMEZONES
#include "database/weightrecordinghistorymodel.h"

#include "field/relationalfield.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/recorddate.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmentmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "database/sqlitehandle.h"
#include "misc/weightformatter.h"

#include "models_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <sqlite3.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

// Reads the database past the models, so a test can compare what was stored with what a model
// shows. A statement that finds no row gives an invalid value, which the deletion tests rely on.
QVariant storedValue(const QString& statement, const QList<QVariant>& values = {})
{
    return TestSql::value(statement, values);
}

// The session table with its row-order statement in view.
class HistoryWithRowOrder : public WeightRecordingHistoryModel
{
public:
    using WeightRecordingHistoryModel::WeightRecordingHistoryModel;
    // Meant to be read after search(), when m_sql holds the statement that picked the rows now in
    // the list.
    QString rowOrderStatement() const { return m_sql; }
};

// Counts the steps of SQLite's engine while it lives: how much reading a
// piece of work took.
class SqliteSteps
{
public:
    SqliteSteps()
        : m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        // Without a handle nothing is installed and steps() stays 0; isCounting() tells that apart
        // from work that took no steps.
        if (m_handle)
            sqlite3_progress_handler(m_handle, kStepsPerCall, &SqliteSteps::count, &m_calls);
    }
    ~SqliteSteps()
    {
        // SQLite holds a pointer to m_calls, so the handler has to be removed before the object is
        // gone.
        if (m_handle)
            sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
    }
    bool isCounting() const { return m_handle; }
    // Exact only to a multiple of kStepsPerCall: 123 calls are reported as 1230 steps.
    qint64 steps() const { return m_calls * kStepsPerCall; }

private:
    static constexpr int kStepsPerCall = 10;
    static int count(void* calls)
    {
        // Static, because the C interface takes a plain function pointer; the counter arrives
        // through the pointer given at registration. The return value must be 0, since any other
        // makes SQLite interrupt the running statement.
        ++*static_cast<qint64*>(calls);
        return 0;
    }
    sqlite3* m_handle = nullptr;
    qint64 m_calls = 0;
};

// Session ids of records written one after the other, in key order.
QList<qint64> recordSessionsInKeyOrder(const QString& layout)
{
    // The position in the list is the order of insertion and therefore the order of keys. Every
    // named layout gives session 1 at least 250 records, more than the 100 a history loads first,
    // so later loads have to find their way through the layout as well. An unknown name gives an
    // empty list.
    QList<qint64> sessions;
    const auto add = [&sessions](int count, qint64 session) {
        for (int i = 0; i < count; ++i)
            sessions << session;
    };
    if (layout == QLatin1String("together")) {
        add(350, 1);
    } else if (layout == QLatin1String("among another session's")) {
        for (int i = 0; i < 350; ++i)
            sessions << 1 << 2;
    } else if (layout == QLatin1String("far apart")) {
        // One record of session 1 in every 30 keys.
        for (int i = 0; i < 350; ++i) {
            sessions << 1;
            add(29, 2);
        }
    } else if (layout == QLatin1String("resumed after many others")) {
        // Read newest first, the first 100 rows come out of the last block. The next load gets its
        // remaining 50 and then has to cross 3000 keys of session 2 to reach the older block.
        add(150, 1);
        add(3000, 2);
        add(150, 1);
    } else if (layout == QLatin1String("before many others")) {
        // Newest first, all 3000 records of session 2 lie ahead of the first one wanted. The
        // "after many others" layout is the mirror image for oldest first.
        add(250, 1);
        add(3000, 2);
    } else if (layout == QLatin1String("after many others")) {
        add(3000, 2);
        add(250, 1);
    }
    return sessions;
}

} // namespace

// Tests the list of one session's weight records: its row order, loading in portions, search,
// edits that end up in several tables, and bulk updates. Most tests write records first and then
// make a model on the session, since a new model reads its first rows at once. Results are checked
// through the model's cells and often a second time with plain SQL, so that a value shown but not
// stored, or stored but not shown, is noticed.
class TestWeightRecordingHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsNewRecordAtRowZero();
    void countsRecordsOfTheSession();
    void insertedRowMovesTheReadRows();
    void movedRecordsJoinTheTargetSessionsList();
    void formatsWeightToSessionResolution();
    void reportsAnimalChangeOnEveryRow();
    void reportsRecordedWeightAsOneRowChange();
    void keepsOrderForSessionColumn();
    void searchFindsRecordsOfItsSession_data();
    void searchFindsRecordsOfItsSession();
    void searchReadsRecordsByKey_data();
    void searchReadsRecordsByKey();
    void searchFindsTheSameWhereverRecordsLie_data();
    void searchFindsTheSameWhereverRecordsLie();
    void searchMatchesEveryShownText_data();
    void searchMatchesEveryShownText();
    void hasValues_data();
    void hasValues();
    void cloneStartsWithLoadedRows();
    void opensLargeSessionAtTheSameCost_data();
    void opensLargeSessionAtTheSameCost();
    void loadsSessionInOrderWhereverItsRecordsLie_data();
    void loadsSessionInOrderWhereverItsRecordsLie();
    void followsCurrentSession();
    void laterReadWaitsForItsFirstNeed_data();
    void laterReadWaitsForItsFirstNeed();
    void deletingPairedRecordClearsPairingFirst();
    void deletingUnpairedRecordLeavesItsAnimalAlone();
    void editsIdCell_data();
    void editsIdCell();
    void refusesEdits_data();
    void refusesEdits();
    void routesCellsToTheirTables();
    void editsTreatmentCells_data();
    void editsTreatmentCells();
    void showsTreatmentExpiry_data();
    void showsTreatmentExpiry();
    void massUpdateCoversTheSession();
    void massUpdateRefusesWhatItMayNotWrite_data();
    void massUpdateRefusesWhatItMayNotWrite();
    void recalculatesDaysOnForage();
    void showsBehindMinimumRowsInTableView();

private:
    // Makes a history on the given session and sets the model tester to watch it.
    std::unique_ptr<WeightRecordingHistoryModel> model(qint64 sessionId = 1);
    // Session 1 with the records standing together (but for one of session 3),
    // session 2 with the same records each followed by records of session 3.
    void addSessionsTogetherAndSpread(const std::function<void(qint64 weightId)>& completeRecord);
    int column(const WeightRecordingHistoryModel& model, const QString& name) const;
    void showColumns(const QStringList& names, qint64 sessionId = 1);
    // Makes the treatment tables and saves the drug "Drench".
    bool addDrench(Drug* drug);

    // Declared before m_tester so that it is destroyed after it.
    std::unique_ptr<ModelsFixture> m_fixture;
    // Watches the model that model() made last and reports broken row or column signals as test
    // failures.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestWeightRecordingHistoryModel::init()
{
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    // Has to come before a model is made, since the tests look these columns up in it by name.
    // Tests that need further columns add them with another call.
    showColumns({"eid", "vid", "weight", "breed", "dofstartdate", "sessionnote", "daysonforage"});
}

void TestWeightRecordingHistoryModel::cleanup()
{
    // The order matters here: first the tester, then the models that were built on objects of the
    // fixture, and the fixture itself last.
    m_tester.reset();
    // The treatment table is not owned by its parent object.
    if (Singleton<TreatmentTableModel>::exists())
        delete &Singleton<TreatmentTableModel>::instance();
    // The shared instance outlives the test function that made it. Left in place, it would keep
    // pointers to the field manager and settings of a fixture that is about to go.
    WeightRecordingHistoryModel::m_instance.reset();
    m_fixture.reset();
}

void TestWeightRecordingHistoryModel::showColumns(const QStringList& names, qint64 sessionId)
{
    IFieldLayoutSetupModel* layouts = m_fixture->fieldManager()->layouts();
    // The layout is fetched, changed and handed back for the same session. Fields are only
    // switched on, never off, so repeated calls add up: after init, showing "datestamp" leaves
    // "weight" visible.
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, sessionId);
    for (const QString& name : names)
        layout.field(name, true)->setVisible(true);

    layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, sessionId);
}

bool TestWeightRecordingHistoryModel::addDrench(Drug* drug)
{
    // These two tables are made only for the tests that deal with drugs, which is why cleanup asks
    // whether the treatment table exists before deleting it.
    Singleton<DrugAttributeTableModel>::construct(m_fixture->db().parent());
    Singleton<TreatmentTableModel>::construct(nullptr);
    // The caller's drug is filled through the pointer and saved last. Callers then use its
    // drugId() to work out the names of the treatment columns.
    DrugManager* drugs = m_fixture->db().app()->_drugManager();
    *drug = drugs->newDrug();
    drug->setDrugName(QStringLiteral("Drench"));
    return drugs->saveDrug(*drug);
}

std::unique_ptr<WeightRecordingHistoryModel> TestWeightRecordingHistoryModel::model(qint64 sessionId)
{
    auto model = std::make_unique<WeightRecordingHistoryModel>(sessionId, m_fixture->fieldManager(),
                                                                m_fixture->regional(), &m_fixture->security);
    // A second call replaces the tester of the first, so with two models in one test only the
    // later one is watched. In movedRecordsJoinTheTargetSessionsList that is the target, whose
    // rows change.
    m_tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    return model;
}

int TestWeightRecordingHistoryModel::column(const WeightRecordingHistoryModel& model, const QString& name) const
{
    return model.indexOfField(name);
}

void TestWeightRecordingHistoryModel::showsNewRecordAtRowZero()
{
    ModelsFixture::addRecords(3, 1);
    auto history = model();
    QCOMPARE(history->numLoaded(), 3);
    // Added through the weight table model, so the history has to learn of the record by itself;
    // nothing here asks it to reload.
    const qint64 added = m_fixture->weights->addWeightRecordWithoutWeight(-1, 1);
    QCOMPARE(history->numLoaded(), 4);
    QCOMPARE(history->weightIdOfThisRow(0), added);
    // Another session's record changes nothing.
    m_fixture->weights->addWeightRecordWithoutWeight(-1, 2);
    QCOMPARE(history->numLoaded(), 4);
    // An inserted row lands where it was asked for.
    QVERIFY(history->insertRows(2, 1, QModelIndex()));
    QCOMPARE(history->numLoaded(), 5);
    // The new record has the highest key and would stand at row 0 in the list's usual order, yet
    // it must stay at row 2, where the caller inserted it.
    QCOMPARE(history->weightIdOfThisRow(2), m_fixture->weights->getMaxWeightId());
}

void TestWeightRecordingHistoryModel::countsRecordsOfTheSession()
{
    // Records without a weight count as records too.
    QSqlDatabase::database().transaction();
    // Every other record has no weight. One transaction around the loop spares SQLite a commit for
    // each of the 250 inserts.
    for (int i = 0; i < 250; ++i)
        ModelsFixture::addRecord(-1, 1, i % 2 ? QVariant(100 + i) : QVariant());
    QSqlDatabase::database().commit();
    auto history = model();
    // Three counts are told apart here: 100 rows are loaded, the class's own rowCount() gives the
    // 250 records of the session, and the rowCount() of the item model interface, reached through
    // the cast, gives the 100 a view may ask for.
    QCOMPARE(history->numLoaded(), 100);
    QCOMPARE(history->rowCount(), qint64(250));
    QCOMPARE(static_cast<QAbstractItemModel*>(history.get())->rowCount(), 100);
    // A row of the session not loaded yet has no ids until it is loaded.
    QCOMPARE(history->weightIdOfThisRow(150), qint64(-1));
    // Takes a number of rows, not a row index, so row 150 needs 151.
    QVERIFY(history->ensureLoaded(151));
    QVERIFY(history->weightIdOfThisRow(150) > 0);
    // The 250 records take rows 0 to 249, so this row does not exist and never will have an id.
    QCOMPARE(history->weightIdOfThisRow(250), qint64(-1));
}

void TestWeightRecordingHistoryModel::insertedRowMovesTheReadRows()
{
    ModelsFixture::addRecords(150, 1);
    auto history = model();
    // The first read stops at 100 rows; the rest have to be loaded before the loop below reads
    // them all.
    QVERIFY(history->ensureLoaded(150));
    const int weight = column(*history, QStringLiteral("weight"));
    QStringList before;
    // Reading each cell matters beyond the comparison: rows already read may be cached, and it is
    // the cached ones that must move with the insert.
    for (int row = 0; row < 150; ++row)
        before << history->data(row, weight).toString();
    QVERIFY2(before.constFirst().startsWith(QLatin1String("249")), qPrintable(before.constFirst()));
    // Into the middle of a window whose rows were all read.
    QVERIFY(history->insertRows(50, 1, QModelIndex()));
    // The new record has no weight. A row that still showed the values of the old row 50 would
    // give a text here.
    QVERIFY(history->data(50, weight).toString().isEmpty());
    QStringList after;
    // Leaving out row 50, rows 0 to 49 must be as before and rows 51 to 150 must hold what stood
    // at 50 to 149.
    for (int row = 0; row < 151; ++row) {
        if (row != 50)
            after << history->data(row, weight).toString();
    }
    QCOMPARE(after, before);
}

void TestWeightRecordingHistoryModel::movedRecordsJoinTheTargetSessionsList()
{
    ModelsFixture::addRecords(3, 1);
    const qint64 first = ModelsFixture::addRecord(-1, 2, 150);
    const qint64 second = ModelsFixture::addRecord(-1, 2, 160);
    // A list of a third session, which must not pick up records that are moved between two others.
    auto other = model(3);
    auto target = model(1);
    QCOMPARE(target->numLoaded(), 3);
    QHash<qint64, qint64> copies;
    QVERIFY(m_fixture->weights->moveRecordsToSession({first, second}, 1, QStringLiteral("Moved"),
                                                     [&copies](const QHash<qint64, qint64>& newIds) {
                                                         // Maps the id of each moved record to the id of its
                                                         // copy in the target session. The rows below are
                                                         // looked up by the new ids, as the copies are
                                                         // records of their own.
                                                         copies = newIds;
                                                         return true;
                                                     }));
    QCOMPARE(copies.size(), 2);
    // Newest first: the second record's copy went in last.
    QCOMPARE(target->numLoaded(), 5);
    QCOMPARE(target->weightIdOfThisRow(0), copies.value(second));
    QCOMPARE(target->weightIdOfThisRow(1), copies.value(first));
    QCOMPARE(other->numLoaded(), 0);
}

void TestWeightRecordingHistoryModel::formatsWeightToSessionResolution()
{
    QVERIFY(m_fixture->sessions->updateSessionRow(1, QStringLiteral("sessionresolution"), 0.5));
    // The record without a weight is added first and so stands at row 1, below the weighed one.
    ModelsFixture::addRecord(-1, 1);
    ModelsFixture::addRecord(-1, 1, 12.34);
    auto history = model();
    const int weight = column(*history, QStringLiteral("weight"));
    QCOMPARE(history->data(0, weight).toString(), WeightFormatter::convertDoubleToString(12.34, 0.5));
    // No weight shows as an empty text, not as a formatted 0.
    QCOMPARE(history->data(1, weight).toString(), QString());
    // A new resolution shows at once.
    QSignalSpy changed(history.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_fixture->sessions->updateSessionRow(1, QStringLiteral("sessionresolution"), 0.001));
    // The same row was read with the old resolution a moment ago, so this fails if the formatted
    // text was kept instead of made anew.
    QCOMPARE(history->data(0, weight).toString(), WeightFormatter::convertDoubleToString(12.34, 0.001));
}

void TestWeightRecordingHistoryModel::reportsAnimalChangeOnEveryRow()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 other = ModelsFixture::addAnimal(QStringLiteral("E2"));
    // The animal stands at rows 2 and 0, with a record of no animal between them. As one animal
    // can be on several rows, a change of an animal column is announced for the whole column.
    ModelsFixture::addRecord(animal, 1);
    ModelsFixture::addRecord(-1, 1);
    ModelsFixture::addRecord(animal, 1);
    auto history = model();
    const int breed = column(*history, QStringLiteral("breed"));
    QSignalSpy changed(history.get(), &QAbstractItemModel::dataChanged);
    // Also for an animal with no record in the session.
    QVERIFY(m_fixture->animals->updateAnimalRow(other, QStringLiteral("breed"), QStringLiteral("Angus")));
    // One signal from row 0 to row 2, limited to the breed column, rather than one for each
    // matching record; here the changed animal is on none of these rows.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), history->index(0, breed));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), history->index(2, breed));
}

void TestWeightRecordingHistoryModel::reportsRecordedWeightAsOneRowChange()
{
    ModelsFixture::addRecords(3, 1);
    auto history = model();
    // The middle row, so that a signal reaching a row too far up or down would be noticed.
    const qint64 recorded = history->weightIdOfThisRow(1);
    QSignalSpy changed(history.get(), &QAbstractItemModel::dataChanged);
    // A recorded weight writes its weight with the record's date and time:
    // the row changes once, whole, and its cells read the new weight.
    QVERIFY(m_fixture->weights->updateWeightRowAndDateTimestamps(recorded, AVMap{{QStringLiteral("weight"), 61.5}}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), history->index(1, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), history->index(1, history->columnCount() - 1));
    QCOMPARE(history->index(1, column(*history, QStringLiteral("weight"))).data().toDouble(), 61.5);
}

void TestWeightRecordingHistoryModel::keepsOrderForSessionColumn()
{
    ModelsFixture::addRecords(3, 1);
    auto history = model();
    const QVector<qint64> before = history->primaryKeysOfRows(0, 2);
    QSignalSpy removed(history.get(), &QAbstractItemModel::rowsRemoved);
    // Every row of the list shows the note of the same session, so sorting by it has nothing to
    // tell rows apart by. The rows must stay and not be removed and read again.
    history->sort(column(*history, QStringLiteral("sessionnote")), Qt::AscendingOrder);
    QCOMPARE(removed.count(), 0);
    // addRecords gives later records higher weights, so falling weight is the same order as newest
    // first, and rising weight is its exact reverse.
    history->sort(column(*history, QStringLiteral("weight")), Qt::DescendingOrder);
    QCOMPARE(history->primaryKeysOfRows(0, 2), before);
    history->sort(column(*history, QStringLiteral("weight")), Qt::AscendingOrder);
    QCOMPARE(history->primaryKeysOfRows(0, 2), (QVector<qint64>{before[2], before[1], before[0]}));
}

void TestWeightRecordingHistoryModel::searchFindsRecordsOfItsSession_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sortField");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("weights");

    const int ascending = Qt::AscendingOrder;
    const int descending = Qt::DescendingOrder;
    // Texts that no record's date or time can hold.
    QTest::newRow("newest first") << "xa" << QString() << descending << QStringList{"104", "102", "101"};
    // XA1 has the records 101 and 104 and XA2 has 102. Rising by eid, the two records of XA1 come
    // in key order; falling, the ties turn round as well, giving 102, 104, 101.
    QTest::newRow("by an animal column, ties by key")
        << "xa" << "eid" << ascending << QStringList{"101", "104", "102"};
    QTest::newRow("by an animal column, descending")
        << "xa" << "eid" << descending << QStringList{"102", "104", "101"};
    QTest::newRow("by a record column") << "angus" << "weight" << descending << QStringList{"104", "103", "101"};
    // The animal QQ9 exists but has its only record in session 2.
    QTest::newRow("another session's values only") << "qq" << QString() << descending << QStringList{};
    // Includes 105, the record without an animal, so the join to the animals must not drop such
    // records.
    QTest::newRow("empty text: every record") << "" << QString() << descending
                                              << QStringList{"105", "104", "103", "102", "101"};
}

// What a search of the session table finds and in what order: records of its
// own session only, in the list's order.
void TestWeightRecordingHistoryModel::searchFindsRecordsOfItsSession()
{
    QFETCH(QString, text);
    QFETCH(QString, sortField);
    QFETCH(int, order);
    QFETCH(QStringList, weights);
    const qint64 a1 = ModelsFixture::addAnimal(QStringLiteral("XA1"), QStringLiteral("Angus"));
    const qint64 a2 = ModelsFixture::addAnimal(QStringLiteral("XA2"), QStringLiteral("Hereford"));
    const qint64 b3 = ModelsFixture::addAnimal(QStringLiteral("ZB3"), QStringLiteral("Angus"));
    const qint64 other = ModelsFixture::addAnimal(QStringLiteral("QQ9"), QStringLiteral("Hereford"));
    // This animal matches "xa" and has a record in session 2 as well. It and the one of QQ9 below
    // go in before and after those of session 1, so neither end of the keys may leak into the
    // result.
    ModelsFixture::addRecord(a1, 2, 201);
    for (const auto& record : {qMakePair(a1, 101), qMakePair(a2, 102), qMakePair(b3, 103), qMakePair(a1, 104),
                               qMakePair(qint64(-1), 105)})
        ModelsFixture::addRecord(record.first, 1, record.second);
    ModelsFixture::addRecord(other, 2, 202);
    auto history = model();
    // Sorting comes before the search, which must then keep the chosen order.
    if (!sortField.isEmpty())
        history->sort(column(*history, sortField), Qt::SortOrder(order));
    history->search(text);
    // Asks for more rows than there can be, so every match is loaded before the cells are
    // compared.
    history->ensureLoaded(std::numeric_limits<int>::max());
    QStringList found;
    const int weightColumn = column(*history, QStringLiteral("weight"));
    for (int row = 0; row < history->numLoaded(); ++row)
        found << QString::number(history->data(history->index(row, weightColumn)).toDouble());
    QCOMPARE(found, weights);
}

void TestWeightRecordingHistoryModel::addSessionsTogetherAndSpread(
    const std::function<void(qint64 weightId)>& completeRecord)
{
    // Does nothing for a session that already exists.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) "
                                         "VALUES (2, 'S2'), (3, 'S3')")));
    const qint64 a1 = ModelsFixture::addAnimal(QStringLiteral("XA1"), QStringLiteral("Angus"));
    const qint64 a2 = ModelsFixture::addAnimal(QStringLiteral("XA2"), QStringLiteral("Hereford"));
    const QList<QPair<qint64, int>> records{{a1, 101}, {a2, 102}, {-1, 103}, {a1, 104}};
    for (int i = 0; i < records.size(); ++i) {
        // Hands over the new key so that the caller can fill in further columns. It is called for
        // the records of sessions 1 and 2 and the one of session 3 within them, but not for the
        // filler records further down.
        completeRecord(ModelsFixture::addRecord(records.at(i).first, 1, records.at(i).second));
        // A record of another session within the range of session 1's keys.
        if (i == 1)
            completeRecord(ModelsFixture::addRecord(a2, 3, 105));
    }
    // Far more rows of another session between two records of session 2 than
    // a range of keys may pass over.
    constexpr int kOtherRecordsBetween = 40;
    // From first to last, the four records of session 2 span 4 + 3 * 40 = 124 keys, whereas those
    // of session 1 span 5. That difference makes the search read one session as a range and look
    // up the other key by key.
    for (int i = 0; i < records.size(); ++i) {
        completeRecord(ModelsFixture::addRecord(records.at(i).first, 2, records.at(i).second));
        ModelsFixture::addRecords(kOtherRecordsBetween, 3);
    }
}

void TestWeightRecordingHistoryModel::searchReadsRecordsByKey_data()
{
    QTest::addColumn<qint64>("session");
    QTest::addColumn<QString>("step");
    // How many lines of the query plan must read exactly like step.
    QTest::addColumn<int>("steps");

    // The records' dates are matched per distinct date in a second pass over
    // the range.
    QTest::newRow("records together: one range of keys")
        << qint64(1) << "SEARCH WeightTable USING INTEGER PRIMARY KEY (rowid>? AND rowid<?)" << 2;
    QTest::newRow("records among others: each key looked up")
        << qint64(2) << "SEARCH WeightTable USING INTEGER PRIMARY KEY (rowid=?)" << 1;
}

// A search reads every record of the session in the table's own order, not
// by the session index's entries all over the table: a range of keys when
// the session's records stand together, otherwise the keys taken first.
void TestWeightRecordingHistoryModel::searchReadsRecordsByKey()
{
    QFETCH(qint64, session);
    QFETCH(QString, step);
    QFETCH(int, steps);
    // The date column has to be visible for the statement to match dates at all.
    showColumns({"eid", "weight", "datestamp"}, session);
    m_fixture->regional()->setDateFormat(RegionalSettingsModel::kFactoryDateFormatWithSlashes);
    // The weights 101 to 104 are all this test needs, so the records are left as they are.
    addSessionsTogetherAndSpread([](qint64) {});
    // Made directly instead of with model(), because the statement can be read only through this
    // subclass.
    HistoryWithRowOrder history(session, m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);
    // Every weight from 101 to 104 contains "10", so all four records of the session are found.
    QCOMPARE(history.search(QStringLiteral("10")), 4);
    // The plan does not depend on the values: each placeholder takes NULL.
    const QString statement = history.rowOrderStatement();
    QSqlQuery plan;
    QVERIFY(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement));
    for (int i = 0; i < statement.count(QLatin1Char('?')); ++i)
        plan.addBindValue(QVariant());
    QVERIFY2(plan.exec(), qPrintable(plan.lastError().text()));
    QStringList planSteps;
    // EXPLAIN QUERY PLAN returns the columns id, parent, an unused one and the description, so the
    // text of a step is at index 3.
    while (plan.next())
        planSteps << plan.value(3).toString();
    QVERIFY2(planSteps.count(step) == steps, qPrintable(planSteps.join(QLatin1Char('\n'))));
}

void TestWeightRecordingHistoryModel::searchFindsTheSameWhereverRecordsLie_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sortField");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("weights");

    const int ascending = Qt::AscendingOrder;
    const int descending = Qt::DescendingOrder;
    // The order without a sort: newest first.
    const QStringList all{"104", "103", "102", "101"};
    // "@date" stands for the date of records 102 and 103 as the list shows it.
    QTest::newRow("a weight") << "103" << QString() << descending << QStringList{"103"};
    QTest::newRow("an animal's id") << "xa2" << QString() << descending << QStringList{"102"};
    QTest::newRow("an animal's breed, by the animals' ids")
        << "angus" << "eid" << ascending << QStringList{"101", "104"};
    QTest::newRow("a record's date") << "@date" << QString() << descending << QStringList{"103", "102"};
    // Record 105 has a time of 09:35:00 and would match too, but it belongs to session 3 although
    // its key lies within the range of session 1.
    QTest::newRow("a time") << "09:3" << QString() << descending << QStringList{"102"};
    // Upper case in the search finds "50% off" in lower case. The "off" of record 105 must again
    // stay out.
    QTest::newRow("a note") << "OFF" << QString() << descending << QStringList{"101"};
    // As a LIKE wildcard the percent sign would match anything after a 0 and so find every record,
    // since all the weights contain a 0.
    QTest::newRow("percent sign taken literally") << "0%" << QString() << descending << QStringList{"101"};
    // As a wildcard the underscore would also match the "axb" of record 103.
    QTest::newRow("underscore taken literally") << "a_b" << QString() << descending << QStringList{"102"};
    // A single backslash, found in the "c\d" of record 104. It needs care because it is a common
    // escape sign in LIKE patterns.
    QTest::newRow("backslash taken literally") << "\\" << QString() << descending << QStringList{"104"};
    QTest::newRow("nothing") << "zz" << QString() << descending << QStringList{};
    QTest::newRow("every record") << ":" << QString() << descending << all;
    QTest::newRow("every record, by weight") << ":" << "weight" << ascending
                                             << QStringList{"101", "102", "103", "104"};
}

// Whether the session's records are read as a range of keys (standing
// together) or looked up by key (among other sessions' records), a search
// finds the same records, in the same order, whichever column holds the text.
void TestWeightRecordingHistoryModel::searchFindsTheSameWhereverRecordsLie()
{
    QFETCH(QString, text);
    QFETCH(QString, sortField);
    QFETCH(int, order);
    QFETCH(QStringList, weights);
    // The two dates lie more than three years apart, so their texts differ in any time zone.
    const qint64 firstDate = 1700000000;
    const qint64 secondDate = 1600000000;
    // The time and the note of each record, keyed by its weight, because the same four weights
    // occur in session 1 and again in session 2.
    const QHash<int, QStringList> details{{101, {"08:15:00", "50% off"}},
                                          {102, {"09:30:00", "a_b"}},
                                          {103, {"10:45:00", "axb"}},
                                          {104, {"11:05:00", "c\\d"}},
                                          {105, {"09:35:00", "off"}}};
    addSessionsTogetherAndSpread([&](qint64 weightId) {
        // Only the key is handed over, so the weight is read back to find the details that belong
        // to the record.
        const int weight = int(storedValue(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"),
                                           {weightId})
                                   .toDouble());
        const QStringList values = details.value(weight);
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET datestamp = ?, timestamp = ?, animalnotes = ? "
                                             "WHERE weightid = ?"),
                              {weight == 102 || weight == 103 ? secondDate : firstDate, values.value(0),
                               values.value(1), weightId}));
    });
    // Set before the searched text is built, as the list and the text must use the same format.
    m_fixture->regional()->setDateFormat(RegionalSettingsModel::kFactoryDateFormatWithSlashes);
    // Worked out at run time, since the day shown for a stored number of seconds depends on the
    // local time zone.
    text.replace(QStringLiteral("@date"), QDateTime::fromSecsSinceEpoch(secondDate)
                                              .toString(RegionalSettingsModel::kFactoryDateFormatWithSlashes));
    for (const qint64 session : {1, 2}) {
        // Field layouts belong to a session, so each one needs its columns switched on.
        showColumns({"eid", "weight", "breed", "datestamp", "timestamp", "animalnotes"}, session);
        HistoryWithRowOrder history(session, m_fixture->fieldManager(), m_fixture->regional(),
                                    &m_fixture->security);
        if (!sortField.isEmpty())
            history.sort(column(history, sortField), Qt::SortOrder(order));
        history.search(text);
        history.ensureLoaded(std::numeric_limits<int>::max());
        // Each session is read the way it stands for here.
        const bool range = history.rowOrderStatement().contains(QStringLiteral(" NOT INDEXED "));
        // The words NOT INDEXED mark the statement that reads a range of keys. Without this check
        // both turns could go the same way, and the comparison of the two would prove nothing.
        QVERIFY2(range == (session == 1), qPrintable(history.rowOrderStatement()));
        QStringList found;
        const int weightColumn = column(history, QStringLiteral("weight"));
        for (int row = 0; row < history.numLoaded(); ++row)
            found << QString::number(history.data(history.index(row, weightColumn)).toDouble());
        // The message names the session, because one data row covers both of them.
        QVERIFY2(found == weights, qPrintable(QStringLiteral("session %1: %2").arg(session).arg(found.join(QLatin1Char(' ')))));
    }
}

void TestWeightRecordingHistoryModel::searchMatchesEveryShownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("weights");

    // "@record" and "@animal" stand for the record's and the animal's dates
    // as the list shows them.
    QTest::newRow("an animal's breed") << "angus" << QStringList{"104", "101"};
    QTest::newRow("an animal's id") << "xa2" << QStringList{"102"};
    // The note belongs to the session, so it is shown on every row and matches all four records or
    // none.
    QTest::newRow("the session's note: every record") << "north" << QStringList{"104", "103", "102", "101"};
    QTest::newRow("another session's note") << "south" << QStringList{};
    QTest::newRow("a weight") << "103" << QStringList{"103"};
    QTest::newRow("the record's date") << "@record" << QStringList{"101"};
    QTest::newRow("part of the record's date") << "@record-part" << QStringList{"101"};
    // The date is that of animal XA1, which has the records 101 and 104.
    QTest::newRow("an animal's date") << "@animal" << QStringList{"104", "101"};
    QTest::newRow("nothing shown") << "zz" << QStringList{};
}

// A search finds the records whose shown text holds it, whichever table the
// text comes from, whether the animals are matched apart (a session meeting
// most animals) or record by record (a far higher animal id: few records
// against many animals).
void TestWeightRecordingHistoryModel::searchMatchesEveryShownText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, weights);
    // Adds the record's date to the columns from init, which already include the animal's date and
    // the session's note.
    showColumns({"datestamp"});
    const qint64 recordDate = 1700000000;
    const qint64 animalDate = 1600000000;
    const qint64 a1 = ModelsFixture::addAnimal(QStringLiteral("XA1"), QStringLiteral("Angus"));
    const qint64 a2 = ModelsFixture::addAnimal(QStringLiteral("XA2"), QStringLiteral("Hereford"));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dofstartdate = ? WHERE animalid = ?"),
                          {animalDate, a1}));
    QVERIFY(TestSql::exec(
        QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (2, 'S2')")));
    // Gives the two sessions different notes, so that a search reading the wrong session's note is
    // caught.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionnote = CASE sessionid WHEN 1 THEN 'north' "
                                         "ELSE 'south' END")));
    const qint64 dated = ModelsFixture::addRecord(a1, 1, 101);
    ModelsFixture::addRecord(a2, 1, 102);
    ModelsFixture::addRecord(-1, 1, 103);
    ModelsFixture::addRecord(a1, 1, 104);
    // Has the same date as record 101, set in the next statement, and must still not be found from
    // session 1.
    const qint64 otherSession = ModelsFixture::addRecord(a2, 2, 201);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET datestamp = ? WHERE weightid IN (?, ?)"),
                          {recordDate, dated, otherSession}));
    // The turn without the far animal has to come first, since the row is added once and then
    // stays. Its id of 100000 raises the highest animal id while the session still meets only two
    // animals.
    for (const bool manyAnimals : {false, true}) {
        if (manyAnimals)
            QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, eid) VALUES (100000, 'FAR')")));
        // A date with the short year is matched once per distinct date.
        for (const QString& format : {RegionalSettingsModel::kFactoryDateFormatWithSlashes,
                                      RegionalSettingsModel::kFactoryShortDateFormat}) {
            m_fixture->regional()->setDateFormat(format);
            // Confirms that the setting was accepted; otherwise the texts below would be built in
            // another format than the one the list shows.
            QCOMPARE(m_fixture->regional()->customDateFormat(), format);
            const QString recordText = QDateTime::fromSecsSinceEpoch(recordDate).toString(format);
            QString searched = text;
            // The longer mark must be replaced first. The other way round, "@record" would match
            // inside "@record-part" and leave "-part" behind. The part is the date without its
            // first and last character, so it matches only within the text.
            searched.replace(QStringLiteral("@record-part"), recordText.mid(1, recordText.size() - 2));
            searched.replace(QStringLiteral("@record"), recordText);
            searched.replace(QStringLiteral("@animal"), QDateTime::fromSecsSinceEpoch(animalDate).toString(format));
            auto history = model();
            history->search(searched);
            history->ensureLoaded(std::numeric_limits<int>::max());
            QStringList found;
            const int weightColumn = column(*history, QStringLiteral("weight"));
            for (int row = 0; row < history->numLoaded(); ++row)
                found << QString::number(history->data(history->index(row, weightColumn)).toDouble());
            // The history ends with this turn of the loop, so its tester is taken away before it.
            m_tester.reset();
            QVERIFY2(found == weights, qPrintable(QStringLiteral("many animals %1, %2: %3")
                                                      .arg(manyAnimals)
                                                      .arg(format, found.join(QLatin1Char(' ')))));
        }
    }
}

void TestWeightRecordingHistoryModel::hasValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("expected");

    QTest::newRow("filled by some records") << "weight" << true;
    // The animal's breed is stored as an empty text, which is a value and not NULL.
    QTest::newRow("empty text counts") << "breed" << true;
    QTest::newRow("filled by none") << "vid" << false;
    // Filled on both records of session 1 by the UPDATE in the test, so the answer is false only
    // because the column is not shown.
    QTest::newRow("not shown") << "fleeceweight" << false;
    QTest::newRow("no name") << "" << false;
}

void TestWeightRecordingHistoryModel::hasValues()
{
    QFETCH(QString, field);
    QFETCH(bool, expected);
    // The empty literal is a QString that is not null, so it is kept apart from an animal without
    // any breed.
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"), QStringLiteral(""));
    ModelsFixture::addRecord(animal, 1);
    ModelsFixture::addRecord(-1, 1, 250);
    ModelsFixture::addRecord(-1, 2);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET fleeceweight = 3 WHERE sessionid = 1")));
    auto history = model();
    QCOMPARE(history->hasValues(field), expected);
}

void TestWeightRecordingHistoryModel::cloneStartsWithLoadedRows()
{
    ModelsFixture::addRecords(250, 1);
    WeightRecordingHistoryModel::Initialise(m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);
    WeightRecordingHistoryModel& instance = *WeightRecordingHistoryModel::m_instance;
    // Loads past the first 100 rows, so that the copy can be seen to take over the loaded state
    // and not just a first portion.
    QVERIFY(instance.ensureLoaded(200));
    const QSharedPointer<WeightRecordingHistoryModel> copy = WeightRecordingHistoryModel::clone();
    QAbstractItemModelTester tester(copy.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Checked before any event is processed: the 200 rows must be there at once.
    QCOMPARE(copy->numLoaded(), 200);
    QCOMPARE(copy->primaryKeysOfRows(0, 199), instance.primaryKeysOfRows(0, 199));
    // Lets the event loop run until the count is reached, for up to five seconds by default. The
    // remaining 50 rows may arrive on their own during that time; nothing here asks for them.
    QTRY_COMPARE(copy->numLoaded(), 250);
    QCOMPARE(copy->primaryKeysOfRows(0, 249), instance.primaryKeysOfRows(0, 249));

    // Has neither rows nor columns until it is given a session, and then reads a first portion of
    // 100 like any other history.
    const QSharedPointer<WeightRecordingHistoryModel> empty = WeightRecordingHistoryModel::createEmptyModel();
    QCOMPARE(empty->numLoaded(), 0);
    QCOMPARE(empty->columnCount(), 0);
    empty->setSessionIdOfThisModel(1);
    QCOMPARE(empty->numLoaded(), 100);
}

void TestWeightRecordingHistoryModel::opensLargeSessionAtTheSameCost_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("records");
    // records: those of the small session; the large one has twenty times as
    // many, laid out alike.
    QTest::newRow("alone") << "alone" << 500;
    // Both sizes get the same 3000 records of session 2 behind them, so only the size of session 1
    // differs between the two measurements.
    QTest::newRow("before another session's") << "before another session's" << 500;
    // 100 records lie among 2000 in all, and the large run has 2000 among 40000.
    QTest::newRow("far apart") << "far apart" << 100;
}

void TestWeightRecordingHistoryModel::opensLargeSessionAtTheSameCost()
{
    QFETCH(QString, layout);
    QFETCH(int, records);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) "
                                         "VALUES (2, 'S2')")));
    // Session 1's records in key order: alone, then 3000 of session 2 after
    // them, or one among each 20 of session 2's.
    const auto fill = [&layout](int count) {
        // Far apart, every twentieth row counted from 0 goes to session 1: for 100 records that is
        // i = 0, 20 up to 1980 out of 2000. In the other layouts the first count rows do, and the
        // rest go to session 2.
        const bool farApart = layout == QLatin1String("far apart");
        const int others = layout == QLatin1String("before another session's") ? 3000 : 0;
        const int total = farApart ? count * 20 : count + others;
        // Both fills run in one test, so the table is emptied first. The far apart statement has
        // one placeholder, the total; the other has two, the total and then the count, and the
        // bound lists follow that.
        return TestSql::exec(QStringLiteral("DELETE FROM WeightTable"))
            && TestSql::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                                            "i + 1 < ?) INSERT INTO WeightTable (sessionid, weight) SELECT CASE "
                                            "WHEN %1 THEN 1 ELSE 2 END, 100 + i % 500 FROM n")
                                 .arg(farApart ? QStringLiteral("i % 20 = 0") : QStringLiteral("i < ?")),
                             farApart ? QList<QVariant>{total} : QList<QVariant>{total, count});
    };
    // What the weighing screen does when it opens: a copy of the instance
    // that selects again with its layout.
    const auto stepsToOpen = [this]() -> qint64 {
        // Made before the counter, so the instance's own first read is not part of the measured
        // steps.
        WeightRecordingHistoryModel::Initialise(m_fixture->fieldManager(), m_fixture->regional(),
                                                &m_fixture->security);
        SqliteSteps steps;
        const QSharedPointer<WeightRecordingHistoryModel> copy = WeightRecordingHistoryModel::clone();
        copy->setFieldOrderKey(FieldLayoutSetupModel::kDataTableFieldLayout);
        // -1 marks a run that did not load its first 100 rows or could not count. The check for
        // values above 0 then fails, instead of a meaningless comparison passing.
        const qint64 taken = copy->numLoaded() == 100 && steps.isCounting() ? steps.steps() : -1;
        // Removes the instance so that the second run starts from the same state as the first.
        WeightRecordingHistoryModel::m_instance.reset();
        return taken;
    };
    QVERIFY(fill(records));
    // Guards the measurement itself: with a wrong fill, the two step counts would say nothing
    // about the size of the session.
    QCOMPARE(storedValue(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1")).toInt(), records);
    const qint64 small = stepsToOpen();
    QVERIFY(fill(20 * records));
    const qint64 large = stepsToOpen();
    QVERIFY(small > 0 && large > 0);
    // Twenty times the records: reading every key of the session, or passing
    // over each of them in an index ordered by weight, would take about
    // twenty times the steps.
    QVERIFY2(large < 2 * small, qPrintable(QStringLiteral("%1 steps for %2 records, %3 for %4")
                                               .arg(small)
                                               .arg(records)
                                               .arg(large)
                                               .arg(20 * records)));
}

void TestWeightRecordingHistoryModel::loadsSessionInOrderWhereverItsRecordsLie_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Qt::SortOrder>("order");
    // Each order gets the layouts that are hard for it. "before many others" is read newest first
    // and "after many others" oldest first, so in both the whole block of the other session lies
    // ahead of the first row wanted.
    for (const char* layout :
         {"together", "among another session's", "far apart", "resumed after many others", "before many others"})
        QTest::addRow("%s, newest first", layout) << QString::fromLatin1(layout) << Qt::DescendingOrder;
    for (const char* layout : {"among another session's", "far apart", "after many others"})
        QTest::addRow("%s, oldest first", layout) << QString::fromLatin1(layout) << Qt::AscendingOrder;
}

void TestWeightRecordingHistoryModel::loadsSessionInOrderWhereverItsRecordsLie()
{
    QFETCH(QString, layout);
    QFETCH(Qt::SortOrder, order);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) "
                                         "VALUES (2, 'S2')")));
    QSqlDatabase::database().transaction();
    for (const qint64 session : recordSessionsInKeyOrder(layout))
        ModelsFixture::addRecord(-1, session, 100);
    QSqlDatabase::database().commit();
    auto history = model();
    // Column 0 holds the record's key, so this turns the list to oldest first.
    if (order == Qt::AscendingOrder)
        history->sort(0, order);
    QCOMPARE(history->numLoaded(), 100);
    // A record added while the rows load comes first, once.
    const qint64 added = ModelsFixture::addRecord(-1, 1, 100);
    // Told by a direct call while only the first 100 rows are loaded. The record must take row 0
    // in both orders, although oldest first would put its key at the end.
    history->eh_rowInserted(added);
    // Loads 100 rows at a time until ensureLoaded returns false. The loop ends only because of
    // that result, so it has to turn false once the session is used up.
    while (history->ensureLoaded(history->numLoaded() + 100)) {
    }
    // The expected order is the added record and then the others by key. The added one has the
    // highest key, so "weightid < ?" keeps it from being listed twice.
    QVector<qint64> expected{added};
    const QString direction = QLatin1String(order == Qt::AscendingOrder ? "ASC" : "DESC");
    for (const QString& key : TestSql::column(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 1 "
                                                             "AND weightid < ? ORDER BY weightid %1")
                                                  .arg(direction),
                                              {added}))
        expected << key.toLongLong();
    QCOMPARE(history->primaryKeysOfRows(0, history->numLoaded() - 1), expected);
    // A change of a record is announced on its own row.
    QSignalSpy changed(history.get(), &QAbstractItemModel::dataChanged);
    // The first two rows, the middle and the last. Since the added record pushed the others down
    // by one, a row number remembered from before the insert would be off by one here.
    for (const int row : {0, 1, int(expected.size()) / 2, int(expected.size()) - 1}) {
        changed.clear();
        QVERIFY(m_fixture->weights->updateWeightRow(expected.at(row), QStringLiteral("weight"), 300));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.constFirst().at(0).toModelIndex().row(), row);
    }
}

void TestWeightRecordingHistoryModel::followsCurrentSession()
{
    ModelsFixture::addRecords(2, 1);
    ModelsFixture::addRecords(3, 2);
    WeightRecordingHistoryModel::Initialise(m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);
    WeightRecordingHistoryModel* instance = WeightRecordingHistoryModel::m_instance.data();
    // The test makes this connection itself; without it the instance would stay on session 1.
    connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged, instance,
            &WeightRecordingHistoryModel::eh_currentSessionIdChanged);
    QCOMPARE(instance->numLoaded(), 2);
    CurrentSessionModel::_instance->setCurrentSessionId(2);
    // The handler runs within setCurrentSessionId, so the new rows are there without waiting for
    // events.
    QCOMPARE(instance->sessionIdOfThisModel(), qint64(2));
    QCOMPARE(instance->numLoaded(), 3);
}

void TestWeightRecordingHistoryModel::laterReadWaitsForItsFirstNeed_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<qint64>("session");
    QTest::addColumn<int>("records");
    QTest::newRow("the read asked for") << "read" << qint64(1) << 2;
    QTest::newRow("a view copies the history") << "copy" << qint64(1) << 2;
    // Here the first read is caused by the change itself, so it must go to session 2 with its
    // three records and not to the session that was current at start-up.
    QTest::newRow("the current session changes") << "session" << qint64(2) << 3;
}

// Made at start-up with its first read left for later, the history reads
// nothing until something needs the records, then the current session's.
void TestWeightRecordingHistoryModel::laterReadWaitsForItsFirstNeed()
{
    QFETCH(QString, need);
    QFETCH(qint64, session);
    QFETCH(int, records);
    ModelsFixture::addRecords(2, 1);
    ModelsFixture::addRecords(3, 2);
    WeightRecordingHistoryModel::Initialise(m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security,
                                            WeightRecordingHistoryModel::FirstRead::Later);
    WeightRecordingHistoryModel* instance = WeightRecordingHistoryModel::m_instance.data();
    connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged, instance,
            &WeightRecordingHistoryModel::eh_currentSessionIdChanged);
    // Until the first need the instance has no session at all, which shows that the read was put
    // off and did not just find nothing.
    QCOMPARE(instance->sessionIdOfThisModel(), qint64(-1));
    QCOMPARE(instance->numLoaded(), 0);

    QSharedPointer<WeightRecordingHistoryModel> copy;
    if (need == QLatin1String("read"))
        WeightRecordingHistoryModel::readCurrentSession();
    else if (need == QLatin1String("copy"))
        copy = WeightRecordingHistoryModel::clone();
    else
        CurrentSessionModel::_instance->setCurrentSessionId(session);
    QCOMPARE(instance->sessionIdOfThisModel(), session);
    QCOMPARE(instance->numLoaded(), records);
    // Set only in the "copy" row. The copy must be as complete as the instance, though the
    // instance itself had read nothing when the copy was asked for.
    if (copy) {
        QCOMPARE(copy->sessionIdOfThisModel(), session);
        QCOMPARE(copy->numLoaded(), records);
    }
    // Read once: a second ask reads nothing again.
    QSignalSpy reset(instance, &QAbstractItemModel::rowsRemoved);
    WeightRecordingHistoryModel::readCurrentSession();
    QCOMPARE(reset.count(), 0);
}

void TestWeightRecordingHistoryModel::deletingPairedRecordClearsPairingFirst()
{
    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("DAM1"));
    const qint64 calf = ModelsFixture::addAnimal(QStringLiteral("CALF1"));
    // The pairing is spread over three rows: the calf's animal names the dam by her eid, the dam's
    // record holds a count and a status, and the calf's record holds a status. Deleting the calf's
    // record must undo the first two, as they stay behind.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'DAM1' WHERE animalid = ?"), {calf}));
    const qint64 damRecord = ModelsFixture::addRecord(dam, 1);
    const qint64 calfRecord = ModelsFixture::addRecord(calf, 1);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET offspringcount = 1, parentalstatus = ? WHERE weightid = ?"),
                          {WeightTableModel::kParentalStatus_Dam(), damRecord}));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET parentalstatus = ? WHERE weightid = ?"),
                          {WeightTableModel::kParentalStatus_Offspring(), calfRecord}));
    auto history = model();
    // Makes sure that row 0 is the calf's record, the one to be deleted.
    QCOMPARE(history->weightIdOfThisRow(0), calfRecord);
    QVERIFY(history->removeRows(0, 1, QModelIndex()));
    QCOMPARE(history->numLoaded(), 1);
    QVERIFY(storedValue(QStringLiteral("SELECT dameid FROM AnimalTable WHERE animalid = ?"), {calf}).isNull());
    // The count goes from 1 to 0, and as the dam then has no offspring left in the session her
    // status is cleared too.
    QCOMPARE(storedValue(QStringLiteral("SELECT offspringcount FROM WeightTable WHERE weightid = ?"), {damRecord}).toInt(),
             0);
    QVERIFY(storedValue(QStringLiteral("SELECT parentalstatus FROM WeightTable WHERE weightid = ?"), {damRecord})
                .isNull());
    QVERIFY(!storedValue(QStringLiteral("SELECT 1 FROM WeightTable WHERE weightid = ?"), {calfRecord}).isValid());
}

void TestWeightRecordingHistoryModel::deletingUnpairedRecordLeavesItsAnimalAlone()
{
    // Nothing to unpair: the animal's row is not written over at all.
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("LONE1"));
    const qint64 record = ModelsFixture::addRecord(animal, 1);
    auto history = model();
    QVERIFY(Database::m_instance && Database::m_instance->m_animalTablePublisher);
    // Listening to the publisher catches a write that puts the same values back, which a look at
    // the row afterwards could not show.
    QSignalSpy animalWrites(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowUpdated);
    QVERIFY(history->removeRows(0, 1, QModelIndex()));
    QCOMPARE(animalWrites.count(), 0);
    QVERIFY(!storedValue(QStringLiteral("SELECT 1 FROM WeightTable WHERE weightid = ?"), {record}).isValid());
    QCOMPARE(storedValue(QStringLiteral("SELECT eid FROM AnimalTable WHERE animalid = ?"), {animal}).toString(),
             QStringLiteral("LONE1"));
}

void TestWeightRecordingHistoryModel::editsIdCell_data()
{
    QTest::addColumn<bool>("recordHasAnimal");
    QTest::addColumn<QString>("typed");
    // What setData returns, which does not tell whether the edit took effect: with a known ID the
    // record is moved to that animal and the result is still false.
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("recordAnimalEid");
    QTest::addColumn<int>("animals");

    // Animals E1 (the record's when it has one) and E2 exist.
    QTest::newRow("no animal, new ID: created") << false << "E9" << true << "E9" << 3;
    // The ID is typed in lower case and must find E2; otherwise a third animal would be created.
    QTest::newRow("no animal, known ID: moved") << false << "e2" << false << "E2" << 2;
    // A new ID on a record with an animal changes that animal's eid, so the count stays at 2.
    // Without an animal, as in the first row, one is created and there are 3.
    QTest::newRow("animal, new ID: renamed") << true << "E9" << true << "E9" << 2;
    QTest::newRow("animal, known ID: moved") << true << "E2" << false << "E2" << 2;
    QTest::newRow("animal, its own ID: stays") << true << "e1" << false << "E1" << 2;
}

void TestWeightRecordingHistoryModel::editsIdCell()
{
    QFETCH(bool, recordHasAnimal);
    QFETCH(QString, typed);
    QFETCH(bool, result);
    QFETCH(QString, recordAnimalEid);
    QFETCH(int, animals);
    const qint64 first = ModelsFixture::addAnimal(QStringLiteral("E1"));
    ModelsFixture::addAnimal(QStringLiteral("E2"));
    const qint64 record = ModelsFixture::addRecord(recordHasAnimal ? first : -1, 1);
    auto history = model();
    QSignalSpy changed(history.get(), &QAbstractItemModel::dataChanged);
    QCOMPARE(history->setData(history->index(0, column(*history, QStringLiteral("eid"))), typed), result);
    // Looks the animal up through the record's own link, so it shows which animal the record
    // belongs to now and not merely that the eid exists.
    QCOMPARE(storedValue(QStringLiteral("SELECT a.eid FROM WeightTable w JOIN AnimalTable a ON a.animalid = w.animalid "
                                        "WHERE w.weightid = ?"),
                         {record})
                 .toString(),
             recordAnimalEid);
    QCOMPARE(storedValue(QStringLiteral("SELECT count(*) FROM AnimalTable")).toInt(), animals);
    QCOMPARE(history->data(0, column(*history, QStringLiteral("eid"))).toString(), recordAnimalEid);
    // Expected in every row, including those where setData returns false, because a view has to
    // redraw the cell after any of them.
    QVERIFY(changed.count() > 0);
}

void TestWeightRecordingHistoryModel::refusesEdits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<uint>("permissions");

    QTest::newRow("clearing an ID") << "eid" << QVariant(QString()) << uint(Role::EditData);
    // Has both rights, so the refusal comes from the column itself and not from a missing
    // permission.
    QTest::newRow("the key") << "weightid" << QVariant(5) << uint(Role::EditData | Role::EditProtectedData);
    // Weight and animal data need different rights: EditData alone does not allow a weight, and
    // EditProtectedData alone does not allow a breed.
    QTest::newRow("weight without its right") << "weight" << QVariant(300) << uint(Role::EditData);
    QTest::newRow("animal data without the right") << "breed" << QVariant("Angus") << uint(Role::EditProtectedData);
    QTest::newRow("a calculated value") << "daysonforage" << QVariant(4) << uint(Role::EditData);
}

void TestWeightRecordingHistoryModel::refusesEdits()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(uint, permissions);
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"), QStringLiteral("Hereford"));
    ModelsFixture::addRecord(animal, 1, 250);
    // The rights are switched on after the animal and the record are written, so that they affect
    // only the edit.
    m_fixture->security.enabled = true;
    m_fixture->security.permissions = permissions;
    auto history = model();
    // A snapshot of all the columns under test in one text. ifnull is needed because joining text
    // with a NULL gives NULL in SQL, and group_concat would leave such a row out.
    const QString before = storedValue(QStringLiteral("SELECT group_concat(w.weight || a.eid || a.breed || "
                                                      "ifnull(w.daysonforage, '-')) FROM WeightTable w JOIN AnimalTable a"))
                               .toString();
    QVERIFY(!history->setData(history->index(0, column(*history, field)), value));
    QCOMPARE(storedValue(QStringLiteral("SELECT group_concat(w.weight || a.eid || a.breed || "
                                        "ifnull(w.daysonforage, '-')) FROM WeightTable w JOIN AnimalTable a"))
                 .toString(),
             before);
}

void TestWeightRecordingHistoryModel::routesCellsToTheirTables()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 record = ModelsFixture::addRecord(animal, 1, 250);
    auto history = model();
    // Three cells of one row end up in three tables: the weight in the record, the breed in its
    // animal and the note in its session.
    QVERIFY(history->setData(history->index(0, column(*history, QStringLiteral("weight"))), 260));
    QVERIFY(history->setData(history->index(0, column(*history, QStringLiteral("breed"))), QStringLiteral("Angus")));
    QVERIFY(history->setData(history->index(0, column(*history, QStringLiteral("sessionnote"))), QStringLiteral("wet")));
    QCOMPARE(storedValue(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {record}).toDouble(), 260.0);
    QCOMPARE(storedValue(QStringLiteral("SELECT breed FROM AnimalTable WHERE animalid = ?"), {animal}).toString(),
             QStringLiteral("Angus"));
    QCOMPARE(storedValue(QStringLiteral("SELECT sessionnote FROM SessionTable WHERE sessionid = 1")).toString(),
             QStringLiteral("wet"));
    QCOMPARE(history->data(0, column(*history, QStringLiteral("sessionnote"))).toString(), QStringLiteral("wet"));
    // A record of no animal has no animal values to write.
    ModelsFixture::addRecord(-1, 1);
    auto again = model();
    // Row 0 is now the newest record, the one without an animal.
    QVERIFY(!again->setData(again->index(0, column(*again, QStringLiteral("breed"))), QStringLiteral("Angus")));
}

void TestWeightRecordingHistoryModel::editsTreatmentCells_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("treatment");

    // The treatment row as "dose batch expiry session"; "none" without a row.
    QTest::newRow("dose of a drug not given yet") << "drugdosage" << "5" << false << true << "5 - - 2";
    // Only a dose can start a treatment. A batch typed for a drug that was not given is refused
    // and leaves no row behind.
    QTest::newRow("batch of a drug not given") << "drugbatch" << "B7" << false << false << "none";
    QTest::newRow("batch of a given drug") << "drugbatch" << "B7" << true << true << "3 B7 - 2";
    QTest::newRow("expiry date") << "drugexpiry" << "2024-05-31" << true << true << "3 - 2024-05-31 2";
    QTest::newRow("expiry that is no date") << "drugexpiry" << "soon" << true << false << "3 - - 2";
    QTest::newRow("dose changed") << "drugdosage" << "4.5" << true << true << "4.5 - - 2";
    // Taking the dose back to 0 removes the treatment's row instead of keeping one with a dose of
    // 0.
    QTest::newRow("dose of 0 withdraws") << "drugdosage" << "0" << true << true << "none";
    QTest::newRow("withholding date is not typed")
        << "domesticslaughterwithholdingdate" << "2030-01-01" << true << false << "3 - - 2";
}

// A treatment cell of a record of another session than the current one.
void TestWeightRecordingHistoryModel::editsTreatmentCells()
{
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(bool, given);
    QFETCH(bool, result);
    QFETCH(QString, treatment);
    Drug drug;
    QVERIFY(addDrench(&drug));
    // The drug's id is padded with zeros to four digits: id 7 gives "ttf0007_", and its dose is
    // the field "ttf0007_drugdosage".
    const QString prefix = QStringLiteral("ttf%1_").arg(drug.drugId(), 4, 10, QLatin1Char('0'));
    const QString cellField = prefix + item;
    // The dose is shown in every case, because the test reads it before and after the edit
    // whichever cell is typed into. The columns are set for session 2, where the record lies.
    showColumns({prefix + QStringLiteral("drugdosage"), cellField}, 2);

    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 record = ModelsFixture::addRecord(animal, 2, 250);
    // Makes sure that the two sessions differ. The expected texts end in 2, so a treatment saved
    // under the current session would fail.
    QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), qint64(1));
    TreatmentManager* treatments = m_fixture->db().app()->treatmentManager();
    if (given) {
        // The state before the edit for the rows with "given": a dose of 3 with no batch and no
        // expiry date.
        Treatment dose = treatments->applyTreatment(drug, animal, record, 2);
        dose.setDosage(QStringLiteral("3"));
        QVERIFY(treatments->updateAppliedTreatment(dose, true));
    }
    auto history = model(2);
    const int doseColumn = column(*history, prefix + QStringLiteral("drugdosage"));
    const int cellColumn = column(*history, cellField);
    QVERIFY(doseColumn >= 0 && cellColumn >= 0);
    // Read before the edit, so that the row is cached.
    QCOMPARE(history->data(0, doseColumn).toString(), given ? QStringLiteral("3") : QString());

    QCOMPARE(history->setData(history->index(0, cellColumn), typed), result);
    // Builds the text of the data table from the stored row: "%g" writes 3 and 4.5 without extra
    // zeros, a missing or empty batch becomes "-", and so does an expiry that is NULL or
    // 4294967295. No matching row gives an empty text, compared as "none".
    const QString stored =
        storedValue(QStringLiteral("SELECT printf('%g', drugdosage) || ' ' || ifnull(nullif(drugbatch, ''), '-') || ' ' || "
                                   "CASE WHEN drugexpiry = 4294967295 OR drugexpiry IS NULL THEN '-' "
                                   "ELSE date(drugexpiry, 'unixepoch', 'localtime') END || ' ' || sessionid "
                                   "FROM TreatmentTable WHERE weightid = ? AND drugid = ? AND animalid = ?"),
                    {record, drug.drugId(), animal})
            .toString();
    QCOMPARE(stored.isEmpty() ? QStringLiteral("none") : stored, treatment);
    // Counts the whole table, so a row written for another animal, record or drug is noticed too.
    QCOMPARE(storedValue(QStringLiteral("SELECT count(*) FROM TreatmentTable")).toInt(), treatment == "none" ? 0 : 1);
    // The cell shows what is stored, and nothing is left pending.
    QCOMPARE(history->data(0, doseColumn).toString(), treatment == "none" ? QString() : treatment.section(' ', 0, 0));
    qint64 recordId = record;
    QCOMPARE(treatments->allTreatments(recordId).size(), treatment == "none" ? 0 : 1);
}

void TestWeightRecordingHistoryModel::showsTreatmentExpiry_data()
{
    QTest::addColumn<QDate>("expiry");
    QTest::addColumn<QString>("shown");
    // A search for the year of the stored value finds what is shown.
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("found");

    QTest::newRow("expiry date") << QDate(2024, 5, 31) << "2024-05-31" << "2024" << 1;
    // 4294967295, which editsTreatmentCells reads as no date, would fall in 2106 if taken as
    // seconds since 1970. The cell is blank, so a search for that year must find nothing.
    QTest::newRow("no expiry date") << QDate() << "" << "2106" << 0;
}

// The expiry cell of a treatment as the data tables and the session exports
// read it, and as a search finds it.
void TestWeightRecordingHistoryModel::showsTreatmentExpiry()
{
    QFETCH(QDate, expiry);
    QFETCH(QString, shown);
    QFETCH(QString, year);
    QFETCH(int, found);
    Drug drug;
    QVERIFY(addDrench(&drug));
    const QString prefix = QStringLiteral("ttf%1_").arg(drug.drugId(), 4, 10, QLatin1Char('0'));
    showColumns({prefix + QStringLiteral("drugdosage"), prefix + QStringLiteral("drugexpiry")});

    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 record = ModelsFixture::addRecord(animal, 1, 250);
    TreatmentManager* treatments = m_fixture->db().app()->treatmentManager();
    Treatment dose = treatments->applyTreatment(drug, animal, record, 1);
    dose.setDosage(QStringLiteral("3"));
    dose.setExpiry(expiry);
    QVERIFY(treatments->updateAppliedTreatment(dose, true));
    // Without a date the row keeps the mark that exports and older rows hold.
    if (!expiry.isValid())
        QCOMPARE(storedValue(QStringLiteral("SELECT drugexpiry FROM TreatmentTable")).toLongLong(),
                 qint64(TreatmentTableModel::kNoExpiryDate));

    // Made after the treatment is stored, so the cells come from the database and not from an edit
    // in this list.
    auto history = model();
    const int expiryColumn = column(*history, prefix + QStringLiteral("drugexpiry"));
    QVERIFY(expiryColumn >= 0);
    QCOMPARE(history->data(0, column(*history, prefix + QStringLiteral("drugdosage"))).toString(),
             QStringLiteral("3"));
    QCOMPARE(history->data(0, expiryColumn).toString(), shown);
    // search returns the number of records found, so a match on the stored number behind a blank
    // cell would give 1 instead of 0.
    QCOMPARE(history->search(year), found);
}

void TestWeightRecordingHistoryModel::massUpdateCoversTheSession()
{
    // 120 records of 10 animals (12 each), 100 of them loaded.
    const QDate start = QDate::currentDate().addDays(-20);
    QList<qint64> animals;
    for (int a = 0; a < 10; ++a)
        animals << ModelsFixture::addAnimal(QStringLiteral("E%1").arg(a));
    QSqlDatabase::database().transaction();
    // Record i goes to animal i % 10, so each animal's latest record is one of the last ten.
    for (int i = 0; i < 120; ++i)
        ModelsFixture::addRecord(animals.at(i % 10), 1, 100 + i);
    QSqlDatabase::database().commit();
    const qint64 outsider = ModelsFixture::addAnimal(QStringLiteral("X1"));
    // An animal seen only in session 2, to show that the update stops at the session.
    ModelsFixture::addRecord(outsider, 2);
    auto history = model();
    // Fixes the point of the test: 20 records are not loaded when the update starts and must be
    // covered all the same.
    QCOMPARE(history->numLoaded(), 100);
    QSignalSpy progress(history.get(), &WeightRecordingHistoryModel::massUpdateProgress);
    QVERIFY(history->massAnimalFieldUpdateForThisSession(QStringLiteral("dofstartdate"), start.toString(Qt::ISODate)));
    // Twice the 120 records of the session, the unloaded ones included.
    QCOMPARE(progress.count(), 240);
    // Every animal of the session, stored as a record date; no other animal.
    QCOMPARE(storedValue(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE dofstartdate = ?"),
                         {recorddate::localMidnight(start)})
                 .toInt(),
             10);
    QVERIFY(storedValue(QStringLiteral("SELECT dofstartdate FROM AnimalTable WHERE animalid = ?"), {outsider}).isNull());
    // Each animal's days on forage land on its latest record of the session.
    QCOMPARE(storedValue(QStringLiteral("SELECT count(*) FROM WeightTable WHERE daysonforage = 20")).toInt(), 10);
    for (const qint64 animal : animals) {
        // The count alone could be right with the values on older records, so the latest record of
        // each animal is checked by its key.
        QCOMPARE(storedValue(QStringLiteral("SELECT daysonforage FROM WeightTable WHERE weightid = ?"),
                             {m_fixture->weights->weightRecordForAnimalInSession(animal, 1)})
                     .toInt(),
                 20);
    }
    QCOMPARE(history->data(0, column(*history, QStringLiteral("dofstartdate"))).toString(),
             start.toString(Qt::ISODate));
}

void TestWeightRecordingHistoryModel::massUpdateRefusesWhatItMayNotWrite_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("security");

    // In the first three rows security is off, so the refusal has to come from the column and not
    // from a missing right.
    QTest::newRow("an ID that must stay unique") << "eid" << false;
    QTest::newRow("a weight record column") << "animalnotes" << false;
    QTest::newRow("an unknown column") << "nosuchcolumn" << false;
    QTest::newRow("without the right") << "breed" << true;
}

void TestWeightRecordingHistoryModel::massUpdateRefusesWhatItMayNotWrite()
{
    QFETCH(QString, field);
    QFETCH(bool, security);
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("E1"), QStringLiteral("Hereford")), 1);
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("E2"), QStringLiteral("Hereford")), 1);
    m_fixture->security.enabled = security;
    // Not the right that animal data needs; it matters only in the row that switches security on.
    m_fixture->security.permissions = Role::EditProtectedData;
    auto history = model();
    QSignalSpy progress(history.get(), &WeightRecordingHistoryModel::massUpdateProgress);
    QVERIFY(!history->massAnimalFieldUpdateForThisSession(field, QStringLiteral("Angus")));
    // No progress may be reported either, which shows that the update was refused before it went
    // through any records.
    QCOMPARE(progress.count(), 0);
    // Compares both animals in one text, so a change to either eid or breed would be seen.
    QCOMPARE(storedValue(QStringLiteral("SELECT group_concat(eid || breed) FROM AnimalTable")).toString(),
             QStringLiteral("E1Hereford,E2Hereford"));
    QVERIFY(storedValue(QStringLiteral("SELECT animalnotes FROM WeightTable WHERE animalnotes IS NOT NULL")).isNull());
}

void TestWeightRecordingHistoryModel::recalculatesDaysOnForage()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    // Three days back, which is the value the latest record must end up with.
    QVERIFY(m_fixture->animals->updateAnimalRow(animal, QStringLiteral("dofstartdate"),
                                                QDate::currentDate().addDays(-3)));
    ModelsFixture::addRecord(animal, 1);
    const qint64 latest = ModelsFixture::addRecord(animal, 1);
    ModelsFixture::addRecord(-1, 1);
    auto history = model();
    QSignalSpy progress(history.get(), &WeightRecordingHistoryModel::updateCalculatedFieldsProgress);
    history->updateCalculatedFields();
    // One signal for each of the three records, the one without an animal among them.
    QCOMPARE(progress.count(), 3);
    // Lists only the records that have a value. The older record of the same animal and the record
    // without an animal must both still be NULL.
    QCOMPARE(storedValue(QStringLiteral("SELECT group_concat(weightid || ':' || daysonforage) FROM WeightTable "
                                        "WHERE daysonforage IS NOT NULL"))
                 .toString(),
             QStringLiteral("%1:3").arg(latest));
}

void TestWeightRecordingHistoryModel::showsBehindMinimumRowsInTableView()
{
    // The weighing screen's table: at least four rows, the newest first.
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("E1")), 1, 250);
    auto history = model();
    // Sits between the history and the view and fills the list up with empty rows to the minimum
    // set below.
    TableModelDecoratorWithMinRows decorator(history.get());
    decorator.setMinRows(4);
    QTableView view;
    view.setModel(&decorator);
    view.resize(600, 300);
    // The view is shown so that it really reads rows and reacts to the signals when a record takes
    // the place of an empty row.
    view.show();
    QCOMPARE(decorator.rowCount(), 4);
    // The second record uses up one of the empty rows: the total stays at 4 and the animal E1
    // moves from row 0 to row 1.
    const qint64 added = m_fixture->weights->addWeightRecordWithoutWeight(-1, 1);
    QCOMPARE(decorator.rowCount(), 4);
    QCOMPARE(decorator.data(decorator.index(0, 0)).toLongLong(), added);
    QCOMPARE(decorator.data(decorator.index(1, column(*history, QStringLiteral("eid")))).toString(),
             QStringLiteral("E1"));
    // Rows 2 and 3 have no record behind them, so they have no id either.
    QVERIFY(!decorator.data(decorator.index(2, 0)).isValid());
    // Starts as a value no session has, so a call that leaves it unset would show.
    qint64 session = -1;
    QVERIFY(decorator.hasSessionIdDefinedForEachRow(1, &session));
    QCOMPARE(session, qint64(1));
    // Removing through the decorator deletes the record in the history, and an empty row takes its
    // place: one record, still four rows.
    QVERIFY(decorator.removeRows(0, 1));
    QCOMPARE(history->numLoaded(), 1);
    QCOMPARE(decorator.rowCount(), 4);
}

// Needs a full application object instead of a guiless one, because a QTableView is a widget.
QTEST_MAIN(TestWeightRecordingHistoryModel)
#include "tst_weightrecordinghistorymodel.moc"
