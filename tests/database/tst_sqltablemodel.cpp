// QUORVEL_TEST_TIMEZONES
#include "database/sqltablemodel.h"

#include "database/sqlslicedwork.h"

#include "models_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// The regional date format as a test sets it.
class TestRegional : public RegionalSettingsModel
{
public:
    TestRegional()
        : RegionalSettingsModel(nullptr)
    {
    }
    // Reads the public member at each call, so a test can switch the format without building a new
    // object.
    QString customDateFormat() const override { return format; }
    QString format = RegionalSettingsModel::kFactoryShortDateFormat;
};

// Counts its batch-timer events, so that a lingering timer shows.
class CountingModel : public SqlTableModel
{
public:
    using SqlTableModel::SqlTableModel;
    int ticks = 0;

protected:
    void timerEvent(QTimerEvent* event) override
    {
        // Counted before the base class handles the event, so the tick in which the model stops
        // its timer is included.
        ++ticks;
        SqlTableModel::timerEvent(event);
    }
};

// Covers the rows loaded so far, as rowCount does. A null value is written as NULL because its
// plain text would look the same as an empty string.
QStringList columnTexts(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant value = model.data(model.index(row, column));
        texts << (value.isNull() ? QStringLiteral("NULL") : value.toString());
    }
    return texts;
}

// The shown values of one weight record as a query of that record alone
// gives them: weight, EID, the doses of drugs 1 and 2, notes.
QStringList sqlWindowReferenceRow(qint64 weightId)
{
    QSqlQuery query;
    // The left join keeps a record that has no animal. Each dose is a subquery of its own, so a
    // record with two drugs stays one row and a missing dose becomes NULL.
    query.prepare(QStringLiteral(
        "SELECT w.weight, a.eid, (SELECT drugdosage FROM TreatmentTable t WHERE t.weightid = w.weightid AND "
        "t.drugid = 1), (SELECT drugdosage FROM TreatmentTable t WHERE t.weightid = w.weightid AND t.drugid = 2), "
        "w.animalnotes FROM WeightTable w LEFT JOIN AnimalTable a ON a.animalid = w.animalid WHERE w.weightid = ?"));
    query.addBindValue(weightId);
    QStringList texts;
    // A missing record gives an empty list, which cannot equal the five texts shown for a row and
    // so turns up as a mismatch.
    if (!query.exec() || !query.next())
        return texts;
    for (int column = 0; column < 5; ++column)
        texts << query.value(column).toString();
    return texts;
}

// Rows whose shown values differ from their record's, as "row: shown / stored".
QStringList sqlWindowMismatches(const SqlTableModel& model)
{
    // An empty result means that every row agrees. The model must have been given its columns in
    // the order weight, EID, drug 1, drug 2, notes.
    QStringList mismatches;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList shown;
        // Column 0 is the key, so the shown columns 1 to 5 stand against the reference values 0 to
        // 4.
        for (int column = 1; column <= 5; ++column)
            shown << model.data(model.index(row, column)).toString();
        // A row without a key falls back to -1 and is then reported, not skipped.
        const QStringList stored = sqlWindowReferenceRow(model.primaryKeysOfRows(row, row).value(0, -1));
        if (shown != stored)
            mismatches << QStringLiteral("%1: %2 / %3").arg(row).arg(shown.join(QLatin1Char('|')),
                                                                  stored.join(QLatin1Char('|')));
    }
    return mismatches;
}

// A weight-record model whose keys a test can put in directly, as the
// table's announcements do.
class SqlRemovalModel : public SqlTableModel
{
public:
    using SqlTableModel::SqlTableModel;
    using SqlTableModel::insertKeyAt;
};

} // namespace

// Each test gets a new fixture from init, fills the tables, builds a model through animalModel or
// weightModel and compares what it shows with the records. Both helpers also attach a model
// tester, which reports broken row signals as test failures while the test goes on.
class TestSqlTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsInBatches();
    void newSelectStopsTheOldTimer();
    void loadsEverythingAtOnce();
    void ensureLoaded_data();
    void ensureLoaded();
    void keyIsColumnZero();
    void sorts_data();
    void sorts();
    void sortsAsTheStatementOrders_data();
    void sortsAsTheStatementOrders();
    void searchTakesTextLiterally_data();
    void searchTakesTextLiterally();
    void searchAndFilterReplaceEachOther();
    void searchesDatesAsShown_data();
    void searchesDatesAsShown();
    void showsEachDrugOnTheRecordsRow();
    void readsRowsInWindows_data();
    void readsRowsInWindows();
    void headerShowsUnits();
    void flagsFollowRights_data();
    void flagsFollowRights();
    void editsOnlyWithTheRight();
    void writesRowsAsText();
    void removesRowOnlyAfterDeletion();
    void removesDeletedRowsInRuns_data();
    void removesDeletedRowsInRuns();
    void showsInTableView();

private:
    // Returns the counting type so that tests can watch the timer. The test owns the model.
    std::unique_ptr<CountingModel> animalModel(const QStringList& columns);
    std::unique_ptr<SqlTableModel> weightModel(const QStringList& columns);

    std::unique_ptr<ModelsFixture> m_fixture;
    // Holds the tester of the model a helper made last. It stays until cleanup or until the next
    // helper call replaces it.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestSqlTableModel::init()
{
    // The number in a ttf name is the drug id: ttf0001_drugdosage shows the dose of drug 1, as the
    // drug tests below check against TreatmentTable.
    m_fixture = std::make_unique<ModelsFixture>(QList<LayoutTestDb::Row>{
        {"atf0001", "AnimalTable", "generaltype", false},
        {"ttf0001_drugdosage", "TreatmentTable", "generaltype", false},
        {"ttf0002_drugdosage", "TreatmentTable", "generaltype", false},
    });
    QVERIFY(m_fixture->isOpen());
    // The field row alone does not create a column, so atf0001 is added to AnimalTable here.
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0001 TEXT")));
}

void TestSqlTableModel::cleanup()
{
    // The tester goes before the fixture that served its model.
    m_tester.reset();
    m_fixture.reset();
}

// Leaves select to the test, which may first want to set the batch size or attach a spy.
std::unique_ptr<CountingModel> TestSqlTableModel::animalModel(const QStringList& columns)
{
    auto model = std::make_unique<CountingModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                                 m_fixture->fieldManager(), m_fixture->regional(),
                                                 &m_fixture->security);
    model->setColumnNames(columns);
    m_tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    return model;
}

std::unique_ptr<SqlTableModel> TestSqlTableModel::weightModel(const QStringList& columns)
{
    auto model = std::make_unique<SqlTableModel>(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                                 m_fixture->fieldManager(), m_fixture->regional(),
                                                 &m_fixture->security);
    model->setColumnNames(columns);
    m_tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    return model;
}

// Follows 250 animals through batches of 100: select brings the first 100 itself, and timer events
// bring the count to 200 and then 250.
void TestSqlTableModel::loadsInBatches()
{
    // One transaction around the inserts saves a commit for each of them.
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 250; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i));
    QSqlDatabase::database().commit();
    auto model = animalModel({"eid"});
    QSignalSpy finished(model.get(), &SqlTableModel::finishedLoading);
    QVERIFY(model->select());
    QCOMPARE(model->rowCount(), 100);
    // Newest first.
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("A249"));
    // QTRY_COMPARE runs the event loop until the value fits, which is what lets the batch timer
    // fire.
    QTRY_COMPARE(model->rowCount(), 200);
    QTRY_COMPARE(model->rowCount(), 250);
    // The last rows arrive before the end is announced. finishedLoading comes with a later event,
    // so it must not be expected as soon as the row count is complete.
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
    // The timer stopped with the last batch.
    const int ticks = model->ticks;
    // Waits long enough for a timer still running to show up as further ticks.
    QTest::qWait(350);
    QCOMPARE(model->ticks, ticks);
    QCOMPARE(model->data(model->index(249, 1)).toString(), QStringLiteral("A0"));
}

// The second select comes while the first still has 50 animals to load. If the old timer went on,
// rows could be added twice or the end announced twice.
void TestSqlTableModel::newSelectStopsTheOldTimer()
{
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 150; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i));
    QSqlDatabase::database().commit();
    auto model = animalModel({"eid"});
    QSignalSpy finished(model.get(), &SqlTableModel::finishedLoading);
    model->select();
    model->select();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(model->rowCount(), 150);
    const int ticks = model->ticks;
    QTest::qWait(350);
    QCOMPARE(model->ticks, ticks);
    QCOMPARE(finished.count(), 1);
}

void TestSqlTableModel::loadsEverythingAtOnce()
{
    for (int i = 0; i < 120; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i));
    auto model = animalModel({"eid"});
    // A batch size of -1 loads all rows within select. finishedLoading is then emitted before
    // select returns, and no timer event follows.
    model->setBatchSize(-1);
    QSignalSpy finished(model.get(), &SqlTableModel::finishedLoading);
    model->select();
    QCOMPARE(model->rowCount(), 120);
    QCOMPARE(finished.count(), 1);
    QTest::qWait(250);
    QCOMPARE(model->ticks, 0);
}

void TestSqlTableModel::ensureLoaded_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("rows");

    // Loading proceeds by whole batches, so asking for 150 rows leaves 200 loaded.
    QTest::newRow("second batch at once") << 250 << 150 << true << 200;
    // Asking for more than exists loads what there is and returns false.
    QTest::newRow("past the end") << 120 << 200 << false << 120;
    // The argument is a number of rows, not a row index: 120 of 120 is met.
    QTest::newRow("exactly all") << 120 << 120 << true << 120;
}

void TestSqlTableModel::ensureLoaded()
{
    QFETCH(int, records);
    QFETCH(int, asked);
    QFETCH(bool, loaded);
    QFETCH(int, rows);
    QSqlDatabase::database().transaction();
    for (int i = 0; i < records; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i));
    QSqlDatabase::database().commit();
    auto model = animalModel({"eid"});
    model->select();
    // Nothing runs the event loop here, so the call must fetch the missing batches itself without
    // waiting for the timer.
    QCOMPARE(model->ensureLoaded(asked), loaded);
    QCOMPARE(model->rowCount(), rows);
}

// The key moves to column 0 wherever it was listed and is not repeated, so the order becomes
// animalid, eid, breed. When a list leaves it out, as in most tests here, it is added in front and
// the listed columns start at 1.
void TestSqlTableModel::keyIsColumnZero()
{
    auto model = animalModel({"eid", "animalid", "breed"});
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->fieldAtIndex(0)->name(), QStringLiteral("animalid"));
    QCOMPARE(model->indexOfField(QStringLiteral("breed")), 2);
    // Field names are matched with their case, and an unknown one gives -1.
    QCOMPARE(model->indexOfField(QStringLiteral("Breed")), -1);
}

void TestSqlTableModel::sorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("breeds");

    // Case is ignored and digits compare as numbers, so b2 comes before b10. Nulls stay at the end
    // in both directions.
    QTest::newRow("ascending, empty ones last") << 1 << int(Qt::AscendingOrder)
                                                << QStringList{"B1", "b2", "b10", "NULL", "NULL"};
    QTest::newRow("descending, empty ones last") << 1 << int(Qt::DescendingOrder)
                                                 << QStringList{"b10", "b2", "B1", "NULL", "NULL"};
    // The rows keep their first order, newest first, which is the insertion order in reverse.
    QTest::newRow("invalid column keeps the order") << -1 << int(Qt::AscendingOrder)
                                                    << QStringList{"NULL", "b10", "B1", "NULL", "b2"};
}

void TestSqlTableModel::sorts()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, breeds);
    for (const QVariant& breed : {QVariant("b2"), QVariant(), QVariant("B1"), QVariant("b10"), QVariant()})
        ModelsFixture::addAnimal(QString(), breed);
    auto model = animalModel({"breed"});
    model->select();
    model->sort(column, Qt::SortOrder(order));
    QCOMPARE(columnTexts(*model, 1), breeds);
    // Two fields are counted in the message, the key and breed.
    if (column < 0)
        QVERIFY(LayoutTestDb::logText().contains(QLatin1String("invalid column index -1 fields.count=2")));
}

void TestSqlTableModel::sortsAsTheStatementOrders_data()
{
    // The values of the sorted column, one record each; the weight list's
    // records take the animals' EIDs in turn, or no animal.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariantList>("values");
    // Animals without records, made first.
    QTest::addColumn<int>("otherAnimals");

    // Mixes case, leading zeros, signs, decimals, umlauts, empty texts and nulls. Pen2, a and the
    // null occur twice, so the key has to settle ties. The umlaut literals are split before the 1
    // because a hex escape takes in every hex digit that follows it.
    const QVariantList texts{"Pen2", "pen10", "PEN1", "pen 2", "a", "A", "10", "9", "-3", "2.5", "", QVariant(),
                             "b01", "b1", "b1.5", QString::fromUtf8("\xc3\x84" "1"), QString::fromUtf8("\xc3\xa4" "1"),
                             "x-1", "-", ".5", "1.2.3", "Pen2", QVariant(), "a"};
    QTest::newRow("all animals by a text column") << "animals" << "breed" << texts << 0;
    QTest::newRow("all animals, only empty values")
        << "animals" << "breed" << QVariantList{QVariant(), "", QVariant()} << 0;
    QTest::newRow("records by the animals' column") << "records" << "eid" << texts << 0;
    // Has far more animals than records, 400 of them used by no record, so a sort that works from
    // the animals must still list exactly the records.
    QTest::newRow("records of a few animals among many") << "records" << "eid" << texts << 400;
    // The column holds numbers and texts together. 20 and 20.0 are equal and are ordered by key.
    QTest::newRow("records by their numbers and texts")
        << "records" << "weight"
        << QVariantList{100.5, 20, "abc", QVariant(), "25kg", -3, 1e10, 20.0, "ABC", 0, "", 7.25, QVariant()} << 0;
}

// Takes SQLite's own ORDER BY as the reference: the model may sort in its own way, but its keys
// must come out exactly as the statement lists them.
void TestSqlTableModel::sortsAsTheStatementOrders()
{
    QFETCH(QString, list);
    QFETCH(QString, column);
    QFETCH(QVariantList, values);
    QFETCH(int, otherAnimals);
    const bool animals = list == QLatin1String("animals");
    QSqlDatabase::database().transaction();
    for (int i = 0; i < otherAnimals; ++i)
        ModelsFixture::addAnimal(QStringLiteral("O%1").arg(i));
    // Filled for the EID cases alone. Each id is read straight after its insert, because
    // last_insert_rowid tells the latest insert on the connection.
    QList<qint64> animalIds;
    for (const QVariant& value : values) {
        if (animals)
            ModelsFixture::addAnimal(QStringLiteral("E"), value);
        else if (column == QLatin1String("eid") && TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {value}))
            animalIds << TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    if (!animals) {
        // Records 0 and 1 get the animals 0 and 1, record 2 gets none, record 3 gets animal 3 and
        // so on. Records without an animal and records whose animal has a null EID thus both sort
        // as null.
        for (int i = 0; i < values.size(); ++i) {
            // Every third record without an animal, the others by turns.
            const qint64 animal = column == QLatin1String("eid") ? (i % 3 == 2 ? -1 : animalIds.value(i)) : -1;
            ModelsFixture::addRecord(animal, 1, column == QLatin1String("weight") ? values.at(i) : QVariant(i));
        }
    }
    QSqlDatabase::database().commit();

    auto model = animals ? std::unique_ptr<SqlTableModel>(animalModel({column})) : weightModel({column});
    // All rows must be loaded at once, since the comparison covers the whole list.
    model->setBatchSize(-1);
    const QString key = animals ? QStringLiteral("AnimalTable.animalid") : QStringLiteral("WeightTable.weightid");
    const QString value = column == QLatin1String("weight") ? QStringLiteral("WeightTable.weight")
                                                             : QStringLiteral("AnimalTable.") + column;
    const QString from = animals ? QStringLiteral(" FROM AnimalTable")
                                 : QStringLiteral(" FROM WeightTable LEFT JOIN AnimalTable ON "
                                                  "WeightTable.animalid = AnimalTable.animalid");
    const QString collation = Database::collationClause();
    // SQLite puts NULL before all other values, so ascending order needs the IS NULL term to move
    // nulls to the end, while descending order has them there already. The key breaks ties in the
    // direction of the sort.
    const struct
    {
        Qt::SortOrder order;
        QString orderBy;
    } orders[] = {
        {Qt::AscendingOrder, QStringLiteral(" ORDER BY %1 IS NULL, %1 %2, %3").arg(value, collation, key)},
        {Qt::DescendingOrder, QStringLiteral(" ORDER BY %1 %2 DESC, %3 DESC").arg(value, collation, key)},
    };
    for (const auto& order : orders) {
        // Both directions are sorted on the same model, so the second sort starts from rows
        // already rearranged by the first.
        model->sort(1, order.order);
        const QStringList expected = TestSql::column(QStringLiteral("SELECT ") + key + from + order.orderBy);
        QStringList shown;
        for (const qint64 id : model->primaryKeysOfRows(0, model->rowCount() - 1))
            shown << QString::number(id);
        QCOMPARE(shown.size(), values.size());
        QCOMPARE(shown, expected);
    }
}

void TestSqlTableModel::searchTakesTextLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("apostrophe") << "'" << QStringList{"O'Brien"};
    QTest::newRow("ignores case") << "o'b" << QStringList{"O'Brien"};
    // Read as a wildcard, the percent sign would also let 10x0 through.
    QTest::newRow("percent") << "0%" << QStringList{"100%"};
    QTest::newRow("question mark") << "?" << QStringList{"what?"};
    // As a wildcard the underscore stands for any one character and would find all six animals.
    QTest::newRow("underscore") << "_" << QStringList{"a_b"};
    QTest::newRow("backslash") << "\\" << QStringList{"c\\d"};
    QTest::newRow("empty text finds all") << "" << QStringList{"c\\d", "a_b", "what?", "10x0", "100%", "O'Brien"};
}

void TestSqlTableModel::searchTakesTextLiterally()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    for (const char* eid : {"O'Brien", "100%", "10x0", "what?", "a_b", "c\\d"})
        ModelsFixture::addAnimal(QString::fromLatin1(eid));
    auto model = animalModel({"eid", "breed"});
    QSignalSpy results(model.get(), &SqlTableModel::searchResultChanged);
    // search returns the number of rows found and needs no select before it.
    QCOMPARE(model->search(text), found.size());
    QCOMPARE(columnTexts(*model, 1), found);
    QCOMPARE(results.count(), found.isEmpty() ? 0 : 1);
}

void TestSqlTableModel::searchAndFilterReplaceEachOther()
{
    ModelsFixture::addAnimal(QStringLiteral("E1"), QStringLiteral("Angus"));
    ModelsFixture::addAnimal(QStringLiteral("E2"), QStringLiteral("Hereford"));
    ModelsFixture::addAnimal(QStringLiteral("E3"), QStringLiteral("Angus%"));
    auto model = animalModel({"eid", "breed"});
    // An exact filter matches whole values, its wildcards taken literally.
    QCOMPARE(model->filterExact({{"breed", "angus"}}), 1);
    // The filter ignores case but compares the whole value, so angus leaves out Angus%.
    QCOMPARE(columnTexts(*model, 1), QStringList{"E1"});
    // Taken as a pattern, this value would match E1 as well and give 2.
    QCOMPARE(model->filterExact({{"breed", "Angus%"}}), 1);
    QCOMPARE(columnTexts(*model, 1), QStringList{"E3"});
    // E2 is a Hereford. It can be found only if the search drops the filter on Angus% set just
    // before.
    QCOMPARE(model->search(QStringLiteral("E2")), 1);
    QCOMPARE(model->filterExact({{"breed", "Hereford"}}), 1);
    QCOMPARE(columnTexts(*model, 1), QStringList{"E2"});
}

void TestSqlTableModel::searchesDatesAsShown_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    // The text is matched as part of the date in the regional format. Without year digits it fits
    // 7 May of both years, while E2, born on 7 June, stays out.
    QTest::newRow("short year, any year") << "dd-MM-yy" << "07-05-" << QStringList{"E3", "E1"};
    QTest::newRow("short year, two digits") << "dd-MM-yy" << "07-05-24" << QStringList{"E3"};
    QTest::newRow("long year") << "dd/MM/yyyy" << "07/05/2023" << QStringList{"E1"};
}

void TestSqlTableModel::searchesDatesAsShown()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    const QDate dates[] = {QDate(2023, 5, 7), QDate(2024, 6, 7), QDate(2024, 5, 7)};
    for (int i = 0; i < 3; ++i) {
        const qint64 id = ModelsFixture::addAnimal(QStringLiteral("E%1").arg(i + 1));
        QVERIFY(m_fixture->animals->updateAnimalRow(id, QStringLiteral("dob"), dates[i]));
    }
    // The model is built by hand because the helpers use the fixture's regional settings. These
    // settings are declared before the model, so they outlive it.
    TestRegional regional;
    regional.format = format;
    SqlTableModel model(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                        m_fixture->fieldManager(), &regional, &m_fixture->security);
    model.setColumnNames({"eid", "dob"});
    QCOMPARE(model.search(text), found.size());
    QCOMPARE(columnTexts(model, 1), found);
    // Dates are shown as their local ISO date, whatever the search format.
    const int row = columnTexts(model, 1).indexOf(QStringLiteral("E1"));
    // E1 is absent when the search is for 2024 alone, and indexOf then gives -1.
    if (row >= 0)
        QCOMPARE(model.data(model.index(row, 2)).toString(), QStringLiteral("2023-05-07"));
}

// One record has two treatments and the other has none. Joining the treatments plainly would list
// the first record twice, so each dose must land in its own column of a single row.
void TestSqlTableModel::showsEachDrugOnTheRecordsRow()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 record = ModelsFixture::addRecord(animal, 1, 250);
    const qint64 untreated = ModelsFixture::addRecord(animal, 1, 260);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (1, 'Pour-on'), (2, 'Drench')")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) "
                                         "VALUES (1, ?, ?, 1, '5'), (1, ?, ?, 2, '12')"),
                          {animal, record, animal, record}));
    auto model = weightModel({"weight", "ttf0001_drugdosage", "ttf0002_drugdosage", "eid"});
    model->select();
    QCOMPARE(model->rowCount(), 2);
    // Looks the row up by its key, so the check does not depend on the order of the list.
    const int row = model->primaryKeysOfRows(0, 1).indexOf(record);
    QCOMPARE(model->data(model->index(row, 2)).toString(), QStringLiteral("5"));
    QCOMPARE(model->data(model->index(row, 3)).toString(), QStringLiteral("12"));
    QCOMPARE(model->data(model->index(row, 4)).toString(), QStringLiteral("E1"));
    const int other = model->primaryKeysOfRows(0, 1).indexOf(untreated);
    QVERIFY(model->data(model->index(other, 2)).toString().isEmpty());
    // Sorting by a drug's column lists each record once.
    model->sort(2, Qt::AscendingOrder);
    QCOMPARE(model->rowCount(), 2);
    // The record without a dose sorts last, as nulls do.
    QCOMPARE(model->primaryKeysOfRows(0, 1), (QVector<qint64>{record, untreated}));
}

void TestSqlTableModel::readsRowsInWindows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("firstRead");

    QTest::newRow("first row") << "" << 0;
    QTest::newRow("last row, short window") << "" << 249;
    // This row and the next case stand on the two sides of a window border, where an offset wrong
    // by one would show another record's values.
    QTest::newRow("last of a window") << "" << SqlTableModel::kRowWindowRows - 1;
    QTest::newRow("first of the next window") << "" << SqlTableModel::kRowWindowRows;
    QTest::newRow("cell written inside a window") << "update" << 150;
    QTest::newRow("row deleted inside a window") << "delete" << 120;
    // The records are changed by SQL the model knows nothing of, so it is select that has to
    // discard the rows read before.
    QTest::newRow("changed behind the model, then reset") << "reset" << 0;
}

// Rows are read in blocks and kept. The test reads one chosen row first, then all rows, then
// changes something and compares all rows with the records again, so that stale or shifted blocks
// show up.
void TestSqlTableModel::readsRowsInWindows()
{
    QFETCH(QString, change);
    QFETCH(int, firstRead);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (1, 'Pour-on'), "
                                         "(2, 'Drench')")));
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 250; ++i) {
        const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E%1").arg(i));
        // Every fifth record has no animal and so an empty EID. Record 15, for example, has no
        // EID, the dose 15 of drug 1 and the dose d15 of drug 2.
        const qint64 record = ModelsFixture::addRecord(i % 5 ? animal : -1, 1, 100.5 + i);
        TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = ? WHERE weightid = ?"),
                      {QStringLiteral("n%1").arg(i), record});
        // Every record a dose of drug 1, every third one of drug 2 as well.
        TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) "
                                     "VALUES (1, ?, ?, 1, ?)"),
                      {animal, record, QString::number(i)});
        if (i % 3 == 0)
            TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, "
                                         "drugdosage) VALUES (1, ?, ?, 2, ?)"),
                          {animal, record, QStringLiteral("d%1").arg(i)});
    }
    QVERIFY(QSqlDatabase::database().commit());
    auto model = weightModel({"weight", "eid", "ttf0001_drugdosage", "ttf0002_drugdosage", "animalnotes"});
    model->setBatchSize(-1);
    model->select();
    QCOMPARE(model->rowCount(), 250);
    const qint64 firstKey = model->primaryKeysOfRows(firstRead, firstRead).value(0);
    // The first access decides which window is read first. Column 5 is the notes, the fifth value
    // of the reference row.
    QCOMPARE(model->data(model->index(firstRead, 5)).toString(), sqlWindowReferenceRow(firstKey).value(4));
    // Every window read once, so that a change meets cached rows.
    QCOMPARE(sqlWindowMismatches(*model), QStringList());

    if (change == QLatin1String("update")) {
        // The written value must replace the kept one, or the next read would return the old note.
        QVERIFY(model->setData(model->index(firstRead, 5), QStringLiteral("written")));
        QCOMPARE(model->data(model->index(firstRead, 5)).toString(), QStringLiteral("written"));
    } else if (change == QLatin1String("delete")) {
        // After row 120 leaves, the old row 121 is row 120. Rows kept under their old numbers
        // would then show the wrong record, which the last comparison finds.
        QVERIFY(model->removeRows(firstRead, 1, QModelIndex(), [](qint64 key) {
            return TestSql::exec(QStringLiteral("DELETE FROM WeightTable WHERE weightid = ?"), {key});
        }));
        QCOMPARE(model->rowCount(), 249);
    } else if (change == QLatin1String("reset")) {
        // Builds each note from its own record's id, so a row showing another record's note is
        // noticed as well.
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = 'm' || weightid")));
        model->select();
        QCOMPARE(model->data(model->index(0, 5)).toString(),
                 QStringLiteral("m%1").arg(model->primaryKeysOfRows(0, 0).value(0)));
    }
    QCOMPARE(sqlWindowMismatches(*model), QStringList());
}

void TestSqlTableModel::headerShowsUnits()
{
    auto model = weightModel({"weight", "animalnotes"});
    const QString header = model->headerData(1, Qt::Horizontal).toString();
    // The unit goes on a second line in brackets. filterSubHeader takes off such a line but leaves
    // a\nb alone, since its second line is not in brackets.
    QCOMPARE(header, QStringLiteral("weight\n(kg)"));
    QCOMPARE(AbstractTableModel::filterSubHeader(header), QStringLiteral("weight"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("animalnotes"));
    QCOMPARE(AbstractTableModel::filterSubHeader(QStringLiteral("a\nb")), QStringLiteral("a\nb"));
    // The user role gives the name without the unit.
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("weight"));
    QVERIFY(!model->headerData(1, Qt::Vertical).isValid());
}

// With log-on off, or with role 0, the permission bits do not matter. Role 100 goes by its bits,
// and the rights to data and to weights are separate: neither includes the other.
void TestSqlTableModel::flagsFollowRights_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<qint64>("role");
    QTest::addColumn<uint>("permissions");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("weight");

    QTest::newRow("log-on off") << false << qint64(100) << 0u << true << true;
    QTest::newRow("data right only") << true << qint64(100) << 32u << true << false;
    QTest::newRow("weight right only") << true << qint64(100) << 64u << false << true;
    QTest::newRow("no right") << true << qint64(100) << 16u << false << false;
    QTest::newRow("master role") << true << qint64(0) << 0u << true << true;
}

void TestSqlTableModel::flagsFollowRights()
{
    QFETCH(bool, security);
    QFETCH(qint64, role);
    QFETCH(uint, permissions);
    QFETCH(bool, notes);
    QFETCH(bool, weight);
    ModelsFixture::addRecord(-1, 1, 250);
    // The rights are set before the model is created and read.
    m_fixture->security.enabled = security;
    m_fixture->security.roleId = role;
    m_fixture->security.permissions = permissions;
    auto model = weightModel({"weight", "animalnotes", "eid", "datestamp"});
    model->select();
    auto editable = [&model](int column) { return bool(model->flags(model->index(0, column)) & Qt::ItemIsEditable); };
    // The key column stays locked in each case, even when log-on is off.
    QCOMPARE(editable(0), false);
    QCOMPARE(editable(1), weight);
    QCOMPARE(editable(2), notes);
    // Another table's column and a field users never edit.
    QCOMPARE(editable(3), false);
    QCOMPARE(editable(4), false);
    // Writing must obey the same rule as the flags, as code can call setData without asking for
    // them first.
    QCOMPARE(model->setData(model->index(0, 2), QStringLiteral("calm")), notes);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT animalnotes FROM WeightTable")).toString(),
             notes ? QStringLiteral("calm") : QString());
}

void TestSqlTableModel::editsOnlyWithTheRight()
{
    const qint64 record = ModelsFixture::addRecord(-1, 1, 250);
    m_fixture->security.enabled = true;
    // Grants editing of data but not of weights.
    m_fixture->security.permissions = Role::EditData;
    auto model = weightModel({"weight", "animalnotes"});
    model->select();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The weight needs its own right, whatever path the edit takes.
    QVERIFY(!model->setData(model->index(0, 1), 300));
    QVERIFY(!model->setRowData(model->index(0, 0), {{"weight", 300}}));
    QVERIFY(!model->updateRow(record, {{"weight", 300}, {"animalnotes", "x"}}));
    // One unknown column spoils the whole row.
    QVERIFY(!model->setRowData(model->index(0, 0), {{"animalnotes", "x"}, {"nosuchcolumn", "y"}}));
    QVERIFY(!model->setRowData(model->index(0, 0), {{"animalnotes", "x"}, {"eid", "y"}}));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable")).toDouble(), 250.0);
    // The permitted note was sent along with the refused weight and with bad columns. It must
    // still be NULL, as a row is written whole or not at all.
    QVERIFY(TestSql::value(QStringLiteral("SELECT animalnotes FROM WeightTable")).isNull());
    // None of the refused edits may tell the views of a change.
    QCOMPARE(changed.count(), 0);
    // updateRow finds the row by its key, unlike setRowData, which takes an index.
    QVERIFY(model->updateRow(record, {{"animalnotes", "x"}}));
    QCOMPARE(changed.count(), 1);
    // A record that is not loaded is not written.
    QVERIFY(!model->updateRow(record + 100, {{"animalnotes", "y"}}));
}

void TestSqlTableModel::writesRowsAsText()
{
    ModelsFixture::addRecord(-1, 1, 250);
    auto model = weightModel({"animalnotes"});
    model->select();
    // The value is passed as a number but has to reach the table as text. SQLite's typeof reveals
    // the stored type, which reading the value alone would hide.
    QVERIFY(model->setRowData(model->index(0, 0), {{"animalnotes", 12.5}}));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT typeof(animalnotes) || ':' || animalnotes FROM WeightTable"))
                 .toString(),
             QStringLiteral("text:12.5"));
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("12.5"));
}

// The deleter has to succeed before the row is taken out. In the other order, a refused deletion
// would leave a record in the table that the list no longer shows.
void TestSqlTableModel::removesRowOnlyAfterDeletion()
{
    const qint64 first = ModelsFixture::addRecord(-1, 1, 250);
    const qint64 second = ModelsFixture::addRecord(-1, 1, 260);
    auto model = weightModel({"weight"});
    model->select();
    QStringList events;
    connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [&events](const QModelIndex&, int first, int) { events << QStringLiteral("announced %1").arg(first); });
    // Returning false means the record stays, so the row must stay too and no removal may be
    // announced.
    auto refuse = [&events](qint64 key) {
        events << QStringLiteral("refused %1").arg(key);
        return false;
    };
    QVERIFY(!model->removeRows(0, 1, QModelIndex(), refuse));
    QCOMPARE(model->rowCount(), 2);
    auto remove = [&events](qint64 key) {
        events << QStringLiteral("deleted %1").arg(key);
        return TestSql::exec(QStringLiteral("DELETE FROM WeightTable WHERE weightid = ?"), {key});
    };
    // The newest record stands first, so row 0 is the second one added.
    QVERIFY(model->removeRows(0, 1, QModelIndex(), remove));
    QCOMPARE(events, (QStringList{QStringLiteral("refused %1").arg(second), QStringLiteral("deleted %1").arg(second),
                                  QStringLiteral("announced 0")}));
    QCOMPARE(model->primaryKeysOfRows(0, 0), QVector<qint64>{first});
    // One row is left, so row 1 is out of range and the call fails.
    QVERIFY(!model->removeRows(1, 1, QModelIndex(), remove));
    // A range that reaches past the end gives no keys at all, not even that of the row which
    // exists.
    QVERIFY(model->primaryKeysOfRows(0, 1).isEmpty());
}

void TestSqlTableModel::removesDeletedRowsInRuns_data()
{
    // Of ten rows, those listed are deleted, the others refused; a slice
    // time of 0 commits and takes out every record on its own.
    QTest::addColumn<QList<int>>("deletedRows");
    QTest::addColumn<int>("sliceMs");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("announced");
    const QList<int> scattered{0, 1, 4, 8, 9};
    // Neighbouring rows leave as one run. Going from the bottom up keeps the numbers of the rows
    // above valid: 8-9 first, then 4, then 0-1.
    QTest::newRow("one slice, runs bottom up") << scattered << 100000 << QString()
                                               << QStringList{"8-9", "4-4", "0-1"};
    // Here each row leaves before the next is tried, so the numbers shift: row 1 has become 0, row
    // 4 is 2 after two removals, row 8 is 5 after three, and row 9 is 5 after four.
    QTest::newRow("a slice per record") << scattered << 0 << QString()
                                        << QStringList{"0-0", "0-0", "2-2", "5-5", "5-5"};
    QTest::newRow("all rows, one slice") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 100000 << QString()
                                         << QStringList{"0-9"};
    // A row put in above while the first slice runs moves the others down.
    QTest::newRow("row inserted above meanwhile") << scattered << 0 << QStringLiteral("insert")
                                                  << QStringList{"1-1", "1-1", "3-3", "6-6", "6-6"};
    // The record of row 1 also stands on an eleventh row: both rows leave.
    QTest::newRow("a key on two rows") << QList<int>{0, 1, 4, 8} << 100000 << QStringLiteral("duplicate")
                                       << QStringList{"10-10", "8-8", "4-4", "0-1"};
}

void TestSqlTableModel::removesDeletedRowsInRuns()
{
    QFETCH(QList<int>, deletedRows);
    QFETCH(int, sliceMs);
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, announced);
    ModelsFixture::addRecords(10, 1);
    SqlRemovalModel model(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                          m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);
    model.setColumnNames({"weight"});
    // This model does not come from a helper, so it gets a tester of its own, destroyed before the
    // model.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.select();
    const QVector<qint64> keys = model.primaryKeysOfRows(0, 9);
    QCOMPARE(keys.size(), 10);
    QSet<qint64> toDelete;
    QVector<qint64> expected;
    for (int row = 0; row < keys.size(); ++row) {
        if (deletedRows.contains(row))
            toDelete.insert(keys.at(row));
        else
            expected << keys.at(row);
    }
    // The first row has the highest key, so adding to it gives a key that none of the ten records
    // uses.
    const qint64 strangerKey = keys.constFirst() + 1000;
    // Puts the key of row 1 on an eleventh row, outside the range passed to removeRows. It is not
    // added to the expected keys, because it must leave together with row 1.
    if (meanwhile == QLatin1String("duplicate"))
        model.insertKeyAt(10, keys.at(1));
    if (meanwhile == QLatin1String("insert"))
        expected.prepend(strangerKey);

    QStringList events;
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&events](const QModelIndex&, int first, int last) {
        events << QStringLiteral("%1-%2").arg(first).arg(last);
    });
    bool inserted = false;
    // Refuses the rows not chosen for deletion. A refusal must not end the run, since chosen rows
    // follow after refused ones.
    const auto deleter = [&](qint64 key) {
        // Inserts on the first call, while the removal is under way. Row 0 has become row 1 by the
        // time it is taken out, so each announced number is one higher than in the case without
        // the insert.
        if (meanwhile == QLatin1String("insert") && !inserted) {
            model.insertKeyAt(0, strangerKey);
            inserted = true;
        }
        return toDelete.contains(key)
            && TestSql::exec(QStringLiteral("DELETE FROM WeightTable WHERE weightid = ?"), {key});
    };
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    const bool all = model.removeRows(0, 10, QModelIndex(), deleter);
    // The slice time is a default shared by later tests. It is restored before the comparisons,
    // because a failing QCOMPARE leaves the function at once.
    SqlSlicedWork::setDefaultSliceMs(SqlSlicedWork::kSqlSliceMs);
    // removeRows returns true only when all rows asked for were deleted.
    QCOMPARE(all, deletedRows.size() == 10);
    QCOMPARE(events, announced);
    QCOMPARE(model.primaryKeysOfRows(0, model.rowCount() - 1), expected);
    // The inserted and the repeated key have no records of their own, so the table count depends
    // on the deletions alone.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable")).toInt(), 10 - deletedRows.size());
}

// Connects a real view, so that its handling of the model's signals is exercised while rows load,
// sort and get filtered.
void TestSqlTableModel::showsInTableView()
{
    for (int i = 0; i < 30; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i), QStringLiteral("Angus"));
    auto model = animalModel({"eid", "breed"});
    QTableView view;
    view.setModel(model.get());
    view.resize(400, 300);
    view.show();
    model->select();
    view.sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("A0"));
    view.sortByColumn(1, Qt::DescendingOrder);
    // Numbers inside the text count, so A29 is the last. Plain text order would give A9.
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("A29"));
    // Finds A1 and A10 to A19, eleven in all, and ignores case.
    QCOMPARE(model->search(QStringLiteral("a1")), 11);
    QCOMPARE(view.model()->rowCount(), 11);
}

// QTableView is a widget and needs a full QApplication, which this macro creates when the widgets
// module is in use.
QTEST_MAIN(TestSqlTableModel)
#include "tst_sqltablemodel.moc"
