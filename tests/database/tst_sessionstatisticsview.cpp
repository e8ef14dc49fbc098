// QUORVEL_TEST_TIMEZONES
#include "mvp/moveanimal/moveanimalmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsview.h"

#include "models_fixture.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QtTest>

#include <limits>
#include <memory>

namespace {
namespace ssv = sessionstatisticsview;
// Passed to ssv::viewName() to get the view's full name. Nearly all tests share it, so a second
// build within a test works on the same view name as the first;
// equalGroupingFieldsEmptyTheSecond() uses a suffix of its own.
const QString kStatViewSuffix = QStringLiteral("SessionStats");

// Looks in sqlite_temp_master, which lists temporary objects only, so a view created permanently
// in the main database would not be found. The name is bound as a value here, because it is
// compared with stored text and not used as an identifier.
bool statViewExists(const QString& suffix)
{
    return TestSql::value(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = 'view' AND name = ?"),
                          {ssv::viewName(suffix)})
               .toInt()
        == 1;
}

// The view's rows, each as its values' texts joined by "|".
QStringList statViewRows(const QString& suffix, const QString& columns = QStringLiteral("*"))
{
    // An identifier can't be bound as a parameter, so the view's name is pasted in between double
    // quotes. The columns are pasted unquoted, which lets a caller pass a list such as "group1,
    // count". The constructor runs the statement at once; if that fails, next() returns false and
    // the result is an empty list, just as for an empty view. Callers therefore check
    // statViewMake() first.
    QSqlQuery query(QStringLiteral("SELECT %1 FROM \"%2\"").arg(columns, ssv::viewName(suffix)));
    QStringList rows;
    while (query.next()) {
        QStringList values;
        // A null value is written as "NULL", since its toString() would be empty and look the same
        // as an empty text.
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    // The SELECT has no ORDER BY, so the rows are sorted as text to make them comparable. Expected
    // lists must be written in that order: "O'Brien's Drench, Pour-on|1|100" comes before
    // "O'Brien's Drench|1|200" because a comma sorts before "|".
    rows.sort();
    return rows;
}

// The view made in one go, as a session of one step is. True when it was made.
bool statViewMake(const QString& suffix, qint64 sessionId, const QString& dataField, const QString& drugName,
                  const QString& groupBy1, const QString& groupBy2, ssv::CulmativeStatistic statistic,
                  const QStringList& additionalFields)
{
    // The build object lives only for this call, while the view it made stays to be queried by
    // name afterwards.
    ssv::ViewBuild build(suffix, sessionId, dataField, drugName, groupBy1, groupBy2, statistic, additionalFields);
    // The largest possible limit lets work() reach Done in a single call, even when
    // setStepRecords() has made the steps small. A refused setup fails in start(), and work() is
    // then not called.
    return build.start() && build.work(std::numeric_limits<qint64>::max()) == ssv::ViewBuild::State::Done;
}

// Returns the new row's id, which callers use as animalid. A null QVariant as breed stores NULL,
// which gives the tests a record without a group. The id must be read straight after the insert,
// because last_insert_rowid() changes with the next insert on the connection.
qint64 statViewAnimal(const QString& vid, const QVariant& breed)
{
    TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid, breed) VALUES (?, ?)"), {vid, breed});
    return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

qint64 statViewDrug(const QString& name)
{
    TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES (?)"), {name});
    return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

// Copies the session id from the weight record, so a treatment can't end up in another session
// than its weighing. The values are bound in the order of the question marks: drug, dose, record.
// An unknown weightId selects no row and inserts nothing.
void statViewTreat(qint64 weightId, qint64 drugId, double dose)
{
    TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, weightid, drugid, drugdosage) "
                                 "SELECT sessionid, weightid, ?, ? FROM WeightTable WHERE weightid = ?"),
                  {drugId, dose, weightId});
}

// Reads the cells as the table displays them. An invalid value becomes "-", which keeps "no value"
// apart from a valid but empty text: an unused second group reads as "" in a group row but as "-"
// in the summary row.
QStringList statModelRow(const SessionStatisticsModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QVariant value = model.data(model.index(row, column));
        cells << (value.isValid() ? value.toString() : QStringLiteral("-"));
    }
    return cells;
}
} // namespace

// The grouped statistics of a session: the SQL views, which take only real
// columns, and the table model with its summary row, shading and formatting.
class TestSessionStatisticsView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no test sees another's records.
    void init();
    void cleanup();

    // Qt Test finds the data function by its "_data" suffix and runs the test once for each row
    // added there. The column names and types given to addColumn() must match those in QFETCH.
    void refusesNamesThatAreNoColumns_data();
    void refusesNamesThatAreNoColumns();
    void groupsByTreatmentsWithADrugNameHoldingAQuote();
    void groupsBySlaughterDayInLocalTime();
    void causeGroupingAddsTheRejectedTotalRow();

    void summaryRow_data();
    void summaryRow();
    void emptySessionHasOnlyTheSummaryRow();
    void sessionWithoutWeightsHasNoAverage();
    void draftDirectionGroupsReadAsDirections_data();
    void draftDirectionGroupsReadAsDirections();
    void shadingFollowsThePrimaryGroups();
    void equalGroupingFieldsEmptyTheSecond();
    void additionalFieldsGiveShortTitles();
    void drugDataFieldCountsItsDosage();
    void dateGroupSelectsItsDaysRecords_data();
    void dateGroupSelectsItsDaysRecords();
    void stepsGiveTheFiguresOfOnePass_data();
    void stepsGiveTheFiguresOfOnePass();
    void modelFillsInTurnsWithTheLastChoice();

private:
    // Holds the database and application objects a test works on. The models in the tests are
    // local variables, so they are gone before cleanup() resets the fixture.
    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestSessionStatisticsView::init()
{
    m_fixture = std::make_unique<ModelsFixture>(QList<LayoutTestDb::Row>{
        {"earliestexportslaughterdate", "AnimalTable", "datetype", false},
    });
    // A failure here makes Qt Test skip the test function, so the tests don't check for an open
    // database themselves.
    QVERIFY(m_fixture->isOpen());
    // Weighed to 0.1: one decimal place in the numeric columns.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = 0.1")));
}

void TestSessionStatisticsView::cleanup()
{
    // The step size is static and would outlive the test that changed it. It is restored here and
    // not at the end of that test, because a failed QCOMPARE returns from the test function early.
    ssv::ViewBuild::setStepRecords(ssv::ViewBuild::kStepRecords);
    // Ends the old fixture before the next init(). Assigning a new one over it would construct the
    // second while the first still existed.
    m_fixture.reset();
}

void TestSessionStatisticsView::refusesNamesThatAreNoColumns_data()
{
    QTest::addColumn<QString>("group1");
    QTest::addColumn<QString>("group2");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("additional");
    QTest::newRow("first group") << "nosuchfield" << "" << "weight" << QStringList();
    // Pasted into a statement, this text would close a parenthesis, end the SELECT and drop the
    // table. The record count at the end of the test shows that it was not run.
    QTest::newRow("second group, statement text")
        << "breed" << "breed) FROM WeightTable; DROP TABLE WeightTable; --" << "weight" << QStringList();
    QTest::newRow("data field with a quote") << "breed" << "" << "wei\"ght" << QStringList();
    // The test passes an empty drug name, so this dosage belongs to no drug. The same field is
    // accepted in groupsByTreatmentsWithADrugNameHoldingAQuote(), where a drug is named.
    QTest::newRow("dosage without a drug") << "breed" << "" << "drugdosage" << QStringList();
    // The first entry is a real column, so the refusal must come from the second: the whole list
    // has to be checked, not just its start.
    QTest::newRow("additional field") << "breed" << "" << "weight" << QStringList({"weight", "x'y"});
}

void TestSessionStatisticsView::refusesNamesThatAreNoColumns()
{
    QFETCH(QString, group1);
    QFETCH(QString, group2);
    QFETCH(QString, data);
    QFETCH(QStringList, additional);
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("1"), QStringLiteral("Angus")), 1, 100);
    // A valid view is made first under the same name. Without it, the later check that no view
    // exists would also pass if a refused build simply left an old view in place.
    QVERIFY(statViewMake(kStatViewSuffix, 1, QStringLiteral("weight"), QString(), QStringLiteral("breed"),
                            QString(), ssv::Average, {QStringLiteral("weight")}));
    QVERIFY(statViewExists(kStatViewSuffix));

    QVERIFY(!statViewMake(kStatViewSuffix, 1, data, QString(), group1, group2, ssv::Average, additional));
    QVERIFY2(!statViewExists(kStatViewSuffix), "a refused setup leaves no stale view");
    // The one record added above must still be there, whatever text was passed as a name.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable")).toInt(), 1);
}

void TestSessionStatisticsView::groupsByTreatmentsWithADrugNameHoldingAQuote()
{
    const qint64 quoted = statViewDrug(QStringLiteral("O'Brien's Drench"));
    const qint64 plain = statViewDrug(QStringLiteral("Pour-on"));
    // The arguments are animal, session and weight. The id -1 stands for no animal row made here;
    // grouping by treatments needs only the weight record and its id.
    const qint64 both = ModelsFixture::addRecord(-1, 1, 100);
    const qint64 quotedOnly = ModelsFixture::addRecord(-1, 1, 200);
    ModelsFixture::addRecord(-1, 1, 300);
    statViewTreat(both, quoted, 2);
    statViewTreat(both, plain, 4);
    statViewTreat(quotedOnly, quoted, 6);

    // A group is the full set of drugs a record was given, not one drug. The record with two drugs
    // thus forms its own group and is not counted again under "O'Brien's Drench", and the
    // untreated record of 300 falls into the NULL group.
    QVERIFY(statViewMake(kStatViewSuffix, 1, QStringLiteral("weight"), QString(), fieldnames::kTreatments,
                            QString(), ssv::Average, {}));
    QCOMPARE(statViewRows(kStatViewSuffix, QStringLiteral("group1, count, average")),
             QStringList({"NULL|1|300", "O'Brien's Drench, Pour-on|1|100", "O'Brien's Drench|1|200"}));

    // The drug's own dosage, over the records treated with it.
    QVERIFY(statViewMake(kStatViewSuffix, 1, QStringLiteral("drugdosage"), QStringLiteral("O'Brien's Drench"),
                            fieldnames::kTreatments, QString(), ssv::Total, {}));
    // The record given both drugs adds 2, its dose of the named drug, and not 2 + 4 = 6. The
    // untreated record has no dose and drops out, so the NULL group is missing here.
    QCOMPARE(statViewRows(kStatViewSuffix, QStringLiteral("group1, count, total")),
             QStringList({"O'Brien's Drench, Pour-on|1|2", "O'Brien's Drench|1|6"}));
    // A wildcard in a drug name matches only itself.
    QVERIFY(statViewMake(kStatViewSuffix, 1, QStringLiteral("drugdosage"), QStringLiteral("%"),
                            fieldnames::kTreatments, QString(), ssv::Total, {}));
    QCOMPARE(statViewRows(kStatViewSuffix), QStringList());
}

void TestSessionStatisticsView::groupsBySlaughterDayInLocalTime()
{
    const QDate day(2026, 3, 14);
    // The first two times lie near the two ends of the same local day. Away from UTC one of them
    // usually falls on another UTC day: at UTC+10, 00:30 on the 14th is 14:30 on the 13th; at
    // UTC-5, 23:30 is 04:30 on the 15th. Grouping by UTC day would split them.
    const QList<QTime> times = {QTime(0, 30), QTime(23, 30), QTime(12, 0)};
    for (int i = 0; i < times.size(); ++i) {
        const qint64 animal = statViewAnimal(QString::number(i), QVariant());
        const QDateTime local(i < 2 ? day : day.addDays(1), times.at(i));
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET earliestexportslaughterdate = ? WHERE "
                                             "animalid = ?"),
                              {local.toSecsSinceEpoch(), animal}));
        ModelsFixture::addRecord(animal, 1, 100);
    }
    // A group's key is midnight UTC of the local calendar date, not the local midnight itself, so
    // the expected number is the same in whatever time zone the test runs.
    const QString dayKey = QString::number(QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    const QString nextKey = QString::number(QDateTime(day.addDays(1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    // The date field is tried as first and as second group, with the other one empty, since both
    // positions must turn the time into a day. No data field is set; the counts alone show the
    // grouping.
    for (bool first : {true, false}) {
        const QString field = AnimalTableModel::kEarliestExportSlaughterDateColumnName;
        QVERIFY(statViewMake(kStatViewSuffix, 1, QString(), QString(), first ? field : QString(),
                                first ? QString() : field, ssv::Average, {}));
        const QString column = first ? QStringLiteral("group1") : QStringLiteral("group2");
        QCOMPARE(statViewRows(kStatViewSuffix, column + QStringLiteral(", count")),
                 QStringList({dayKey + "|2", nextKey + "|1"}));
    }

    // The table shows the group's local date; the summary keeps its label.
    m_fixture->regional()->setDateFormat(QStringLiteral("dd/MM/yyyy"));
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(AnimalTableModel::kEarliestExportSlaughterDateColumnName);
    model.createView();
    // Two day groups and the summary row.
    QCOMPARE(model.rowCount(), 3);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row, 0)).toString();
    QCOMPARE(shown, QStringList({"14/03/2026", "15/03/2026", "All Session Animals"}));
}

void TestSessionStatisticsView::causeGroupingAddsTheRejectedTotalRow()
{
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("1"), QStringLiteral("Bruised")), 1, 10);
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("2"), QStringLiteral("Bruised")), 1, 12);
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("3"), QVariant()), 1, 14);
    // With an additional field the extra row is as wide as the others.
    QVERIFY(statViewMake(kStatViewSuffix, 1, QStringLiteral("weight"), QString(), ssv::kBananaCauseGrouping,
                            QStringLiteral("breed"), ssv::Average, {QStringLiteral("weight")}));
    // Records with a breed go to "Rejected" with the breed as cause, and the one without goes to
    // "Processed". The Total row counts the rejected records a second time, so the counts add up
    // to 1 + 2 + 2 = 5 for 3 records; they must not be summed to get the session's size.
    QCOMPARE(statViewRows(kStatViewSuffix, QStringLiteral("group1, group2, count")),
             QStringList({"Processed|NULL|1", "Rejected|Bruised|2", "Rejected|Total|2"}));
}

void TestSessionStatisticsView::summaryRow_data()
{
    QTest::addColumn<int>("statistic");
    QTest::addColumn<bool>("groupWithoutWeights");
    QTest::addColumn<QStringList>("summary");
    // Groups A (5, 15) and B (10, 20, 30): weighted average (2·10 + 3·20) / 5
    // = 16, total 80. A group without weights leaves the extremes alone.
    QTest::newRow("average") << int(ssv::Average) << false
                             << QStringList({"All Session Animals", "-", "5", "100.0", "16.0", "5.0", "30.0"});
    // The sixth record has no weight: it raises the count to 6 but adds nothing to 5 + 15 + 10 +
    // 20 + 30 = 80. The minimum stays 5.0, which it would not if the missing weight were taken as
    // 0.
    QTest::newRow("total, group without weights")
        << int(ssv::Total) << true << QStringList({"All Session Animals", "-", "6", "100.0", "80.0", "5.0", "30.0"});
}

void TestSessionStatisticsView::summaryRow()
{
    QFETCH(int, statistic);
    QFETCH(bool, groupWithoutWeights);
    QList<QPair<const char*, QVariant>> records = {{"A", 5}, {"A", 15}, {"B", 10}, {"B", 20}, {"B", 30}};
    if (groupWithoutWeights)
        records.append({"C", QVariant()});
    for (const auto& record : records)
        ModelsFixture::addRecord(statViewAnimal(QString(), QString::fromLatin1(record.first)), 1, record.second);
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    model.setCulmativeStat(ssv::CulmativeStatistic(statistic));
    model.setDataField(QStringLiteral("weight"));
    model.createView();
    // Groups A and B with the summary make 3 rows; group C, present only with the sixth record,
    // makes it 4.
    QCOMPARE(model.rowCount(), records.size() == 6 ? 4 : 3);
    QTEST(statModelRow(model, model.rowCount() - 1), "summary");
    // Row 2 is group C. Its record is counted, but its share is 0.0 and its statistic, minimum and
    // maximum stay without a value instead of reading 0.
    if (groupWithoutWeights)
        QCOMPARE(statModelRow(model, 2).mid(2), QStringList({"1", "0.0", "-", "-", "-"}));
}

void TestSessionStatisticsView::emptySessionHasOnlyTheSummaryRow()
{
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    // Before createView() there is no view to read, so select() must report failure.
    QVERIFY(!model.select());
    model.setSessionId(1);
    model.setDataField(QStringLiteral("weight"));
    model.createView();
    QCOMPARE(model.rowCount(), 1);
    // With no records the count is a true 0, while the percentage has nothing to be a share of and
    // stays without a value, like the three figures after it.
    QCOMPARE(statModelRow(model, 0), QStringList({"All Session Animals", "-", "0", "-", "-", "-", "-"}));
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::BackgroundRole), QVariant(false));
    QCOMPARE(model.headerData(3, Qt::Horizontal), QVariant(QStringLiteral("Percent")));
    // Without additional fields the columns are 0 to 6, so section 7 is past the end and gives an
    // invalid value.
    QCOMPARE(model.headerData(7, Qt::Horizontal), QVariant());
}

// Records without a weight give the session no average, not 0.
void TestSessionStatisticsView::sessionWithoutWeightsHasNoAverage()
{
    for (const char* breed : {"A", "B"})
        ModelsFixture::addRecord(statViewAnimal(QString(), QString::fromLatin1(breed)), 1, QVariant());
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    model.setDataField(QStringLiteral("weight"));
    model.createView();
    QCOMPARE(model.rowCount(), 3);
    // From column 4 on come the statistic, the minimum and the maximum. An average over no weights
    // would divide by zero, so the cells stay without a value.
    QCOMPARE(statModelRow(model, 2).mid(4), QStringList({"-", "-", "-"}));
}

// Stored directions ("code (label)", as a recalculation writes them) read
// as the weighing screen names them; percentages have one decimal, and
// records are still selected by the stored value.
void TestSessionStatisticsView::draftDirectionGroupsReadAsDirections_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("percents");
    QTest::newRow("arrows without labels") << QStringList{"-1 ()", "-2 ()", "-3 ()"}
                                           << QStringList{"TOP", "LEFT", "RIGHT"}
                                           << QStringList{"33.3", "33.3", "33.3"};
    // Five records give four groups, as the two "S ()" records fall together: 2 of 5 is 40.0
    // percent and each of the others 20.0.
    QTest::newRow("label, undrafted, pen, stop") << QStringList{"-4 (Gate)", "0 ()", "3 ()", "S ()", "S ()"}
                                                 << QStringList{"Gate", "Not Drafted", "3", "Stop"}
                                                 << QStringList{"20.0", "20.0", "20.0", "40.0"};
}

void TestSessionStatisticsView::draftDirectionGroupsReadAsDirections()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, percents);
    for (const QString& direction : stored) {
        const qint64 record = ModelsFixture::addRecord(-1, 1, 300);
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET draftdirection = ? WHERE weightid = ?"),
                              {direction, record}));
    }
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("draftdirection"));
    model.setDataField(QStringLiteral("weight"));
    model.createView();
    QCOMPARE(model.rowCount(), groups.size() + 1);
    QStringList shownGroups;
    QStringList shownPercents;
    // Stops before the last row, which is the summary and has no direction.
    for (int row = 0; row < groups.size(); ++row) {
        shownGroups << statModelRow(model, row).at(0);
        shownPercents << statModelRow(model, row).at(3);
    }
    QCOMPARE(shownGroups, groups);
    QCOMPARE(shownPercents, percents);
    // The display shows "TOP" or "Gate", but this role still returns the stored text, such as "-1
    // ()". Code that selects a group's records needs that text, since the displayed name is not in
    // the table.
    QCOMPARE(model.data(model.index(0, 0), SessionStatisticsModel::StoredValueRole).toString(), stored.first());
}

void TestSessionStatisticsView::shadingFollowsThePrimaryGroups()
{
    // Each animal has its own vid, so the second grouping splits breed A into three rows and breed
    // B into two.
    const QList<QPair<const char*, const char*>> animals = {{"A", "1"}, {"A", "2"}, {"A", "3"}, {"B", "4"},
                                                            {"B", "5"}};
    for (const auto& animal : animals)
        ModelsFixture::addRecord(statViewAnimal(QString::fromLatin1(animal.second), QString::fromLatin1(animal.first)),
                                 1, 100);
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    model.setGroupByFieldName2(QStringLiteral("vid"));
    model.createView();
    QCOMPARE(model.rowCount(), 6);
    QList<bool> shading;
    QList<bool> starts;
    for (int row = 0; row < model.rowCount(); ++row) {
        shading << model.headerData(row, Qt::Vertical, Qt::BackgroundRole).toBool();
        starts << model.headerData(row, Qt::Vertical, SessionStatisticsModel::StartOfPrimaryGroupRole).toBool();
    }
    // Shading alternates within a primary group and starts unshaded in each new one: A gives
    // false, true, false and B gives false, true. Rows 2 and 3 are therefore both unshaded, which
    // alternating over the whole table would not give. The summary row is unshaded.
    QCOMPARE(shading, QList<bool>({false, true, false, false, true, false}));
    // Rows 0 and 3 start the groups A and B. The summary in row 5 counts as a start of its own,
    // which sets it apart from the last group.
    QCOMPARE(starts, QList<bool>({true, false, false, true, false, true}));
    // For a column heading, Qt::UserRole gives the field's name and not its title, so a column can
    // be recognised even when the title is shortened or translated.
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::UserRole), QVariant(QStringLiteral("vid")));
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::UserRole), QVariant(QStringLiteral("count")));
}

void TestSessionStatisticsView::equalGroupingFieldsEmptyTheSecond()
{
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("1"), QStringLiteral("A")), 1, 100);
    SessionStatisticsSettingsModel* settings = m_fixture->db().app()->sessionStatisticsSettingsModel();
    // Puts the same field in the stored settings too, so that the check below can tell whether the
    // model empties the setting and not just its own copy.
    settings->setGroupBy2(QStringLiteral("breed"));
    SessionStatisticsModel model(QStringLiteral("RibbonReport"), nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    model.setGroupByFieldName2(QStringLiteral("breed"));
    model.setDataField(QStringLiteral("dailyweightgain"));
    model.createView();
    QCOMPARE(model.groupByFieldName2(), QString());
    QCOMPARE(settings->groupBy2(SessionStatisticsSettingsModel::kDefaultReportName), QString());
    // Daily gain has two decimals of its own, although the session's resolution of 0.1 set in
    // init() gives weights one.
    QCOMPARE(model.precision(), 2);
    QCOMPARE(statViewRows(QStringLiteral("RibbonReport"), QStringLiteral("group1, group2")),
             QStringList({"A|NULL"}));
}

void TestSessionStatisticsView::additionalFieldsGiveShortTitles()
{
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("1"), QStringLiteral("A")), 1, 100);
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("2"), QStringLiteral("A")), 1, 200);
    // Gives fleece weights of 1 and 2, whose average 1.5 appears both in the single group and in
    // the summary.
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET fleeceweight = weight / 100"));
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    model.setDataField(QStringLiteral("weight"));
    model.setAdditionalFields({QStringLiteral("fleeceweight")});
    model.createView();
    // The seven standard columns and one for the additional field, which is placed last.
    QCOMPARE(model.columnCount(), 8);
    QStringList titles;
    for (int section = 2; section < 7; ++section)
        titles << model.headerData(section, Qt::Horizontal).toString();
    QCOMPARE(titles, QStringList({"Cnt", "%", "Avg", "Min", "Max"}));
    QCOMPARE(model.headerData(7, Qt::Horizontal, Qt::UserRole), QVariant(QStringLiteral("fleeceweight")));
    QCOMPARE(statModelRow(model, 0).last(), QStringLiteral("1.5"));
    // The summary's label is shortened along with the headings; without additional fields it reads
    // "All Session Animals".
    QCOMPARE(statModelRow(model, 1).first(), QStringLiteral("Totals"));
    QCOMPARE(statModelRow(model, 1).last(), QStringLiteral("1.5"));
}

void TestSessionStatisticsView::drugDataFieldCountsItsDosage()
{
    const qint64 drug = statViewDrug(QStringLiteral("Dr'ench"));
    const qint64 treated = ModelsFixture::addRecord(statViewAnimal(QStringLiteral("1"), QStringLiteral("A")), 1, 100);
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("2"), QStringLiteral("A")), 1, 200);
    statViewTreat(treated, drug, 7.5);
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    // The data field is a drug's name here and no column of a table, so the model has to turn it
    // into that drug's dosage. The quote in the name must come through this as well.
    model.setDataField(QStringLiteral("Dr'ench"));
    model.createView();
    QCOMPARE(model.rowCount(), 2);
    // One of the session's two records holds a dose of it.
    QCOMPARE(statModelRow(model, 0).mid(2, 3), QStringList({"1", "50.0", "7.5"}));
}

void TestSessionStatisticsView::dateGroupSelectsItsDaysRecords_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("slaughter date, grouped by local day")
        << QString(AnimalTableModel::kEarliestExportSlaughterDateColumnName);
    // This field is grouped by its stored value, not by a computed day key, so the two rows cover
    // both kinds of group value that a selection can receive.
    QTest::newRow("date of birth, grouped as stored") << QStringLiteral("dob");
}

// "Move animals" of a date group takes the records of that group's day.
void TestSessionStatisticsView::dateGroupSelectsItsDaysRecords()
{
    QFETCH(QString, field);
    const QDate day(2026, 3, 14);
    // Stored as the program stores dates: local midnights.
    const QList<QDate> days = {day, day, day.addDays(1)};
    for (int i = 0; i < days.size(); ++i) {
        const qint64 animal = statViewAnimal(QString::number(i), QVariant());
        // The field's name is pasted in because a column can't be bound; the date and the id are
        // bound as values.
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET %1 = ? WHERE animalid = ?").arg(field),
                              {QDateTime(days.at(i), QTime(0, 0)).toSecsSinceEpoch(), animal}));
        ModelsFixture::addRecord(animal, 1, 100);
    }
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(field);
    model.createView();
    QCOMPARE(model.rowCount(), 3);
    MoveAnimalModel move;
    move.setSourceSessionID(1);
    // Rows 0 and 1 are the two days; row 2 is the summary and has no day to select by.
    for (int row = 0; row < 2; ++row) {
        // Takes the group's value and not the displayed date. For the slaughter date this is the
        // day's key, which equals the stored local midnight only where local time is UTC, so the
        // selection must compare by day and not by equal numbers.
        const QVariant group = model.data(model.index(row, 0), SessionStatisticsModel::StoredValueRole);
        move.setConditons({{field, group}});
        QCOMPARE(move.getWeightIDs().size(), row == 0 ? 2 : 1);
    }
}

void TestSessionStatisticsView::stepsGiveTheFiguresOfOnePass_data()
{
    QTest::addColumn<QString>("group1");
    QTest::addColumn<QString>("group2");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("drug");
    QTest::addColumn<int>("statistic");
    QTest::addColumn<QStringList>("additional");
    QTest::newRow("breed, average weight") << "breed" << "" << "weight" << "" << int(ssv::Average) << QStringList();
    QTest::newRow("breed and treatments, total")
        << "breed" << QString(fieldnames::kTreatments) << "weight" << "" << int(ssv::Total) << QStringList();
    QTest::newRow("a drug's dosage") << "breed" << "" << "drugdosage" << "Pour-on" << int(ssv::Total)
                                     << QStringList();
    QTest::newRow("cause grouping, further field")
        << QString(ssv::kBananaCauseGrouping) << "breed" << "weight" << "" << int(ssv::Average)
        << QStringList({"weight"});
}

// However the session's records are cut into steps, at ties of weight, among
// records without one, the view gives the figures of one pass.
void TestSessionStatisticsView::stepsGiveTheFiguresOfOnePass()
{
    QFETCH(QString, group1);
    QFETCH(QString, group2);
    QFETCH(QString, data);
    QFETCH(QString, drug);
    QFETCH(int, statistic);
    QFETCH(QStringList, additional);
    const qint64 pourOn = statViewDrug(QStringLiteral("Pour-on"));
    const qint64 drench = statViewDrug(QStringLiteral("Drench"));
    // Weight 100 occurs in breed A, in breed B and without a breed, and three records have no
    // weight. A step can therefore end between equal weights or between two records without one,
    // where a record could be skipped or counted twice.
    const QList<QPair<QVariant, QVariant>> records = {
        {"A", 100}, {"A", 100}, {"A", QVariant()}, {"A", 250.5}, {"B", 100}, {"B", QVariant()},
        {"B", 300}, {QVariant(), QVariant()}, {QVariant(), 100}, {QVariant(), 120}, {"B", 100},
    };
    for (int i = 0; i < records.size(); ++i) {
        const qint64 record =
            ModelsFixture::addRecord(statViewAnimal(QString::number(i), records.at(i).first), 1, records.at(i).second);
        // Records 0, 3, 6 and 9 get Pour-on in doses of 2, 5, 8 and 11, so a lost or doubled
        // record shows in the totals: 7 for A, 8 for B and 11 without a breed. Record 0 also gets
        // Drench and forms a group with both drugs.
        if (i % 3 == 0)
            statViewTreat(record, pourOn, 2 + i);
        if (i % 4 == 0)
            statViewTreat(record, drench, 10);
    }
    // Another session's records are no part of it.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid) VALUES (2)")));
    // Both records resemble those of session 1, with breed A and a weight of 100 or none, so
    // taking them in by mistake would change the figures of group A.
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("x"), QStringLiteral("A")), 2, 100);
    ModelsFixture::addRecord(statViewAnimal(QStringLiteral("y"), QStringLiteral("A")), 2, QVariant());

    // Builds the view anew with the step size set at that moment and reads it back. A failed build
    // returns a text that no real row can equal, so it isn't mistaken for an empty view.
    const auto rows = [&] {
        const bool made = statViewMake(kStatViewSuffix, 1, data, drug, group1, group2,
                                          ssv::CulmativeStatistic(statistic), additional);
        return made ? statViewRows(kStatViewSuffix) : QStringList({"not made"});
    };
    // Taken before the loop changes the step size, so it uses the default that cleanup() restores
    // after each test.
    const QStringList onePass = rows();
    QVERIFY(!onePass.isEmpty());
    QVERIFY(onePass != QStringList({"not made"}));
    // None of 2, 3 and 5 divides the session's 11 records, while a step of 1 puts a cut between
    // any two of them.
    for (int step : {1, 2, 3, 5}) {
        ssv::ViewBuild::setStepRecords(step);
        QCOMPARE(rows(), onePass);
    }
}

// A session larger than a step fills the table in later turns of the loop;
// a choice changed meanwhile starts again, and only its figures come.
void TestSessionStatisticsView::modelFillsInTurnsWithTheLastChoice()
{
    for (const char* breed : {"A", "A", "B"})
        ModelsFixture::addRecord(statViewAnimal(QString(), QString::fromLatin1(breed)), 1, 100);
    // With one record to a step, three records can't be finished inside createView(), which leaves
    // the model building when the call returns.
    ssv::ViewBuild::setStepRecords(1);
    SessionStatisticsModel model(kStatViewSuffix, nullptr);
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    model.setDataField(QStringLiteral("weight"));
    // The spy is made after the first choices, so it counts only the resets from the first
    // createView() on.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.createView();
    QVERIFY(model.isBuilding());
    QCOMPARE(model.rowCount(), 0);
    // Headings stay while the figures are counted.
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Count"));

    // An empty first field puts the whole session in one group. The change comes before the event
    // loop has run again, so the build by breed is still unfinished.
    model.setGroupByFieldName1(QString());
    model.createView();
    // The macro runs the event loop while it waits, and the remaining steps need this; a plain
    // loop on isBuilding() would never end.
    QTRY_VERIFY(!model.isBuilding());
    // One group and the summary. The abandoned build by breed would have given 3 rows.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(statModelRow(model, 0).mid(2, 3), QStringList({"3", "100.0", "100.0"}));
    QCOMPARE(model.viewsCreated(), 2);
    // A fill from the abandoned build would show up as a further reset, even if the right rows
    // replaced it later.
    QCOMPARE(resets.count(), 3);

    // Another session, then a quick return: each fill is of the session chosen.
    model.setSessionId(2);
    model.createView();
    // Switches back before the event loop runs, while the build for session 2 may still be
    // pending. Its result must not reach the table, as this test adds no records to that session.
    model.setSessionId(1);
    model.setGroupByFieldName1(QStringLiteral("breed"));
    model.createView();
    QTRY_VERIFY(!model.isBuilding());
    QCOMPARE(model.rowCount(), 3);
    // Two of three records are 66.7 percent. The gap between the bars is the unused second group,
    // an empty text and not "-".
    QCOMPARE(statModelRow(model, 0).join('|'), QStringLiteral("A||2|66.7|100.0|100.0|100.0"));
    QCOMPARE(statModelRow(model, 1).join('|'), QStringLiteral("B||1|33.3|100.0|100.0|100.0"));
}

// Supplies main() with the application object whose event loop the waiting test needs. The class
// is declared in a .cpp file, so moc's code for it has to be included after it, or the Q_OBJECT
// members would be undefined.
QTEST_MAIN(TestSessionStatisticsView)
#include "tst_sessionstatisticsview.moc"
