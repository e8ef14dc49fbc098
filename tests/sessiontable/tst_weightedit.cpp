// QUORVEL_TEST_TIMEZONES
// A stored weight changed by keys in the weighing screen's session table: the
// record's gains, previous weight and day counts are worked out again from
// the new weight against the animal's weighings before the record's session,
// and the animal being weighed keeps its own results.
#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/slidingtableview.h"
#include "database/recorddate.h"
#include "weighingscreen/datatablewidget.h"

#include "../features/featurefixture.h"
#include "sessiontable_fixture.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

using namespace featuretest;

namespace {

// A screen of the session table over the whole layout area.
class WeightEditScreen : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DataTablePage, IMainLayoutWindow::FullWidthLayoutArea, true,
                                          QVariant());
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new WeightEditScreen(mainLayoutWindow(), nullptr); }
};

QVariant weightEditStored(qint64 record, const QString& column)
{
    return TestSql::value(QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = ?").arg(column), {record});
}

// The current session's start and end stamps, as one text.
QString weightEditSessionTimes()
{
    return TestSql::value(QStringLiteral("SELECT quote(sessionstartdate) || ' ' || quote(sessionstarttime) || ' ' || "
                                         "quote(sessionenddate) || ' ' || quote(sessionendtime) FROM SessionTable "
                                         "WHERE sessionid = 1"))
        .toString();
}

} // namespace

class TestWeightEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editedWeightTakesNewGains_data();
    void editedWeightTakesNewGains();
    void laterRecordsTakeNewGains_data();
    void laterRecordsTakeNewGains();

private:
    // Types the text into the weight cell of the record's row through the
    // cell's "Change" command.
    void editWeight(qint64 record, const QString& text);

    std::unique_ptr<SessionTableFixture> m_fixture;
    std::unique_ptr<AbstractFeatureMapper> m_mapper;
    std::unique_ptr<QObject> m_features;
    Scale m_scale;
    DataTableWidget* m_page = nullptr;
};

void TestWeightEdit::init()
{
    m_fixture = std::make_unique<SessionTableFixture>(LcdDisplay::Screen800by480, FeatureFixture::featureRows());
    QVERIFY(m_fixture->table->models->isOpen());
    FeatureClock::setSource([] { return daysBefore(0, 15); });
    ILiveWeightModel::setInstance(&m_scale);
    // The current session (1) started this morning.
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? WHERE sessionid = 1"),
                  {daysBefore(0).toSecsSinceEpoch()});
    m_mapper = std::make_unique<AbstractFeatureMapper>(nullptr);
    m_features = std::make_unique<QObject>();
    WeightFeatures::initialise(m_features.get(), m_mapper.get(), m_fixture->signaller());
    QVERIFY(WeightGainModel::m_instance);
}

void TestWeightEdit::cleanup()
{
    m_page = nullptr;
    m_features.reset();
    m_mapper.reset();
    ILiveWeightModel::setInstance(nullptr);
    FeatureClock::setSource({});
    m_fixture.reset();
}

void TestWeightEdit::editWeight(qint64 record, const QString& text)
{
    m_fixture->window()->pushNewLayoutStrategy(new WeightEditScreen(m_fixture->window(), nullptr));
    m_page = m_fixture->page<DataTableWidget>();
    QVERIFY(m_page);
    m_page->setTableFocus();
    QTRY_VERIFY(m_page->tableHasFocus());
    SlidingTableView* table = m_page->tableView();
    QAbstractItemModel* model = table->model();
    int row = -1;
    int weightColumn = -1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("weight"))
            weightColumn = c;
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toLongLong() == record)
            row = r;
    }
    QVERIFY(row >= 0 && weightColumn >= 0);
    table->setCurrentIndex(model->index(row, weightColumn));
    QTest::keyClick(table, Qt::Key_Return);
    ContextMenuManager* manager = m_fixture->window()->contextMenuManager().data();
    QVERIFY(manager->openMenu());
    const CustomSingleColumnContextMenu* column = manager->openMenu()->columns().first();
    int entry = -1;
    for (int r = 0; r < column->model()->rowCount(); ++r) {
        if (column->model()->item(r)->text().trimmed().startsWith(QLatin1String("Change")))
            entry = r;
    }
    QVERIFY(entry >= 0);
    for (int i = 0; i < entry; ++i)
        m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(!manager->isContextMenuPresent());
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    for (int i = 0; i < 10; ++i)
        m_fixture->press(Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), text);
    m_fixture->press(Qt::Key_Return);
}

void TestWeightEdit::editedWeightTakesNewGains_data()
{
    QTest::addColumn<bool>("tagged");
    QTest::addColumn<QString>("typed");
    // Days before today the record itself was weighed; -1: a record without
    // a date of its own.
    QTest::addColumn<int>("weighedDaysBefore");
    QTest::addColumn<QVariantMap>("expected");

    // The animal was weighed 10 days before this session (200) and once
    // since the session started, in a later session (not earlier).
    QTest::newRow("heavier") << true << "230" << -1
                             << QVariantMap{{"weight", 230.0},        {"weightgain", 30.0}, {"dailyweightgain", 3.0},
                                            {"previousweight", 200.0}, {"gaindays", 10.0},  {"totaldays", 10.0}};
    QTest::newRow("lighter") << true << "190" << -1
                             << QVariantMap{{"weight", 190.0}, {"weightgain", -10.0}, {"dailyweightgain", -1.0},
                                            {"previousweight", 200.0}};
    // A cleared weight clears the stale gains; the session keeps its start,
    // so the previous weight is still the one from before it.
    QTest::newRow("cleared") << true << "0" << -1
                             << QVariantMap{{"weight", QVariant()},          {"weightgain", QVariant()},
                                            {"dailyweightgain", QVariant()}, {"overallweightgain", QVariant()},
                                            {"previousweight", 200.0}};
    // A record dated days after its session started counts its days between
    // the sessions' dates, as the record key counts them: its daily gain is
    // its gain over its own gain days.
    QTest::newRow("record's own date does not count") << true << "230" << 4
                                                      << QVariantMap{{"weight", 230.0},
                                                                     {"weightgain", 30.0},
                                                                     {"dailyweightgain", 3.0},
                                                                     {"previousweight", 200.0},
                                                                     {"gaindays", 10.0},
                                                                     {"totaldays", 10.0}};
    QTest::newRow("no animal: the weight alone")
        << false << "230" << -1 << QVariantMap{{"weight", 230.0}, {"weightgain", 99.0}, {"previousweight", QVariant()}};
}

void TestWeightEdit::editedWeightTakesNewGains()
{
    QFETCH(bool, tagged);
    QFETCH(QString, typed);
    QFETCH(int, weighedDaysBefore);
    QFETCH(QVariantMap, expected);

    // Another animal is on the platform with its own earlier weighing.
    const qint64 live = ModelsFixture::addAnimal(QStringLiteral("982000000000001"));
    const qint64 earlier = [] {
        TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname, sessionstartdate) VALUES ('old', ?)"),
                      {daysBefore(10, 8).toSecsSinceEpoch()});
        return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }();
    const qint64 later = [] {
        TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname, sessionstartdate) VALUES ('new', ?)"),
                      {daysBefore(0, 12).toSecsSinceEpoch()});
        return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }();
    FeatureFixture::addWeighing(live, earlier, 230.0, QStringLiteral("09:00:00"));
    m_fixture->signaller()->emitAnimalRecordOpened(live);
    m_scale.text = QStringLiteral("250");
    m_scale.stable = true;
    WeightGainModel::m_instance->eh_weightStableChanged(250, true);
    WeightGainModel::m_instance->eh_weightChanged(250, true);
    QCOMPARE(WeightGainModel::m_instance->getValue(), QStringLiteral("20.00"));

    const qint64 animal = tagged ? ModelsFixture::addAnimal(QStringLiteral("982000000000017")) : -1;
    if (tagged) {
        FeatureFixture::addWeighing(animal, earlier, 200.0, QStringLiteral("09:00:00"));
        FeatureFixture::addWeighing(animal, later, 500.0, QStringLiteral("13:00:00"));
    }
    const qint64 record = ModelsFixture::addRecord(animal, 1, 412.5);
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET weightgain = 99 WHERE weightid = ?"), {record});
    if (weighedDaysBefore >= 0)
        TestSql::exec(QStringLiteral("UPDATE WeightTable SET datestamp = ?, timestamp = '10:00:00' WHERE weightid = ?"),
                      {recorddate::localMidnight(kToday.addDays(-weighedDaysBefore)), record});
    const QString sessionTimes = weightEditSessionTimes();
    m_fixture->startHistory();

    editWeight(record, typed);
    // An edit of a stored record leaves its session's times as they were.
    QCOMPARE(weightEditSessionTimes(), sessionTimes);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant stored = weightEditStored(record, it.key());
        if (it.value().isNull())
            QVERIFY2(stored.isNull(), qPrintable(it.key() + QStringLiteral(": ") + stored.toString()));
        else
            QVERIFY2(qFuzzyCompare(stored.toDouble(), it.value().toDouble()),
                     qPrintable(it.key() + QStringLiteral(": ") + stored.toString()));
    }
    // The animal on the platform keeps its gains, and its next weight still
    // counts from its own earlier weighing.
    QCOMPARE(WeightGainModel::m_instance->getValue(), QStringLiteral("20.00"));
    QCOMPARE(WeightGainModel::m_instance->previousWeight(), 230.0);
    WeightGainModel::m_instance->eh_weightChanged(260, true);
    QCOMPARE(WeightGainModel::m_instance->getValue(), QStringLiteral("30.00"));
}

void TestWeightEdit::laterRecordsTakeNewGains_data()
{
    // "edit" types the weight into the first record's cell; "delete" deletes
    // the first record as the session's animal list does; "cut at the
    // third" types it while the third record's gains cannot be written (a
    // power cut before that write).
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariantMap>("second");
    QTest::addColumn<QVariantMap>("third");

    // 200, 212 and 220 kg in three sessions ten days apart; the first is
    // edited in its own session's table.
    QTest::newRow("first changed to 210")
        << "edit" << "210"
        << QVariantMap{{"weightgain", 2.0}, {"dailyweightgain", 0.2}, {"previousweight", 210.0},
                       {"overallweightgain", 2.0}, {"overalldailyweightgain", 0.2}}
        << QVariantMap{{"weightgain", 8.0}, {"dailyweightgain", 0.8}, {"previousweight", 212.0},
                       {"overallweightgain", 10.0}, {"overalldailyweightgain", 0.5}};
    // Cleared: the second has no earlier weight, the third counts from the second.
    QTest::newRow("first cleared")
        << "edit" << "0"
        << QVariantMap{{"weightgain", QVariant()}, {"dailyweightgain", QVariant()}, {"previousweight", QVariant()},
                       {"overallweightgain", QVariant()}}
        << QVariantMap{{"weightgain", 8.0}, {"dailyweightgain", 0.8}, {"previousweight", 212.0},
                       {"overallweightgain", 8.0}, {"overalldailyweightgain", 0.8}};
    // Deleted: as cleared, the later records no longer gain from it.
    QTest::newRow("first deleted")
        << "delete" << ""
        << QVariantMap{{"weightgain", QVariant()}, {"dailyweightgain", QVariant()}, {"previousweight", QVariant()},
                       {"overallweightgain", QVariant()}}
        << QVariantMap{{"weightgain", 8.0}, {"dailyweightgain", 0.8}, {"previousweight", 212.0},
                       {"overallweightgain", 8.0}, {"overalldailyweightgain", 0.8}};
    // Nothing of the edit is kept: the old weight with the old gains.
    QTest::newRow("cut before the third's gains")
        << "cut at the third" << "210"
        << QVariantMap{{"weight", 212.0}, {"weightgain", 12.0}, {"dailyweightgain", 1.2}, {"previousweight", 200.0}}
        << QVariantMap{{"weight", 220.0}, {"weightgain", 8.0}, {"previousweight", 212.0},
                       {"overallweightgain", 20.0}};
}

void TestWeightEdit::laterRecordsTakeNewGains()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QVariantMap, second);
    QFETCH(QVariantMap, third);

    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? WHERE sessionid = 1"),
                  {daysBefore(20).toSecsSinceEpoch()});
    const auto addSession = [](const char* name, int days) {
        TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname, sessionstartdate) VALUES (?, ?)"),
                      {QString::fromLatin1(name), daysBefore(days).toSecsSinceEpoch()});
        return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    };
    const qint64 middle = addSession("middle", 10);
    const qint64 last = addSession("last", 0);
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("982000000000023"));
    const qint64 first = ModelsFixture::addRecord(animal, 1, 200.0);
    // The later records hold the gains worked out when they were weighed.
    TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, timestamp, weightgain, "
                                 "dailyweightgain, previousweight, overallweightgain, overalldailyweightgain) "
                                 "VALUES (?, ?, 212, '09:00:00', 12, 1.2, 200, 12, 1.2)"),
                  {animal, middle});
    const qint64 secondRecord = TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, timestamp, weightgain, "
                                 "dailyweightgain, previousweight, overallweightgain, overalldailyweightgain) "
                                 "VALUES (?, ?, 220, '09:00:00', 8, 0.8, 212, 20, 1.0)"),
                  {animal, last});
    const qint64 thirdRecord = TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    const auto stamps = [] {
        return TestSql::value(QStringLiteral("SELECT group_concat(quote(sessionstartdate) || quote(sessionstarttime) "
                                             "|| quote(sessionenddate) || quote(sessionendtime), '/') FROM "
                                             "SessionTable"))
            .toString();
    };
    const QString before = stamps();
    m_fixture->startHistory();

    if (action == QLatin1String("cut at the third")) {
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TEMP TRIGGER weightedit_cut BEFORE UPDATE OF weightgain ON "
                                             "main.WeightTable WHEN NEW.weightid = %1 BEGIN SELECT RAISE(ABORT, "
                                             "'cut'); END")
                                  .arg(thirdRecord)));
    }
    if (action == QLatin1String("delete"))
        QVERIFY(WeightTableModel::_instance->deleteWeightRecordUsingWeightId(first));
    else
        editWeight(first, typed);
    TestSql::exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.weightedit_cut"));
    if (action == QLatin1String("cut at the third"))
        QCOMPARE(weightEditStored(first, QStringLiteral("weight")).toDouble(), 200.0);
    const auto check = [](qint64 record, const QVariantMap& expected) {
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant stored = weightEditStored(record, it.key());
            const QString what = QStringLiteral("record %1, %2: %3").arg(record).arg(it.key(), stored.toString());
            if (it.value().isNull())
                QVERIFY2(stored.isNull() || stored.toString().isEmpty(), qPrintable(what));
            else
                QVERIFY2(qFuzzyCompare(stored.toDouble(), it.value().toDouble()), qPrintable(what));
        }
    };
    check(secondRecord, second);
    check(thirdRecord, third);
    // No session's start or end moved.
    QCOMPARE(stamps(), before);
}

QTEST_MAIN(TestWeightEdit)
#include "tst_weightedit.moc"
