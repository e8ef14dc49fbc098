/*
 * Runs Qt Test cases against the session statistics models, with a new fixture and locator for
 * each test run. A typical case inserts weight records directly with SQL, constructs a draft or
 * field model that reads them, then writes through the table models and watches the list and value
 * signals with QSignalSpy. Rows must therefore exist before the model is constructed when they are
 * meant as its starting state. The last two cases go through the locator, which hands out shared
 * models and finds them again from an item name.
 */
#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "abstractsessionstatmodel/sessiondraftstatmodel.h"
#include "abstractsessionstatmodel/sessionfieldstatmodel.h"
#include "field/field.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"

#include "models_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
using Locator = AbstractSessionStatModelLocator;

// Used for the layout row in init() and for writes through the table models. The INSERT below
// spells the column out itself, so both have to change together.
const QString kStatDraftColumn = QStringLiteral("draftdirection");

// Writes with plain SQL and not through WeightTableModel, so the tests call it before they
// construct the statistics model that has to count the record.
qint64 statRecordWithDirection(qint64 sessionId, const QString& direction)
{
    TestSql::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, draftdirection) VALUES (?, ?)"),
                  {sessionId, direction});
    // SQLite keeps last_insert_rowid() per connection, so this has to follow the insert directly,
    // with no other insert in between.
    return TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

// Builds the full item name by hand instead of asking the model, so the name format itself is
// under test. For session 1 and item "S" it gives "SessionDraftStatModel_1_draftstat_S".
QString statDraftName(qint64 sessionId, const QString& item)
{
    return QStringLiteral("SessionDraftStatModel_%1_draftstat_%2").arg(sessionId).arg(item);
}

// Flattens a model to "item=value" strings in the model's own order, such as "-1 (Top)=2". One
// comparison then checks order, names and values together.
QStringList statItemsOf(const AbstractSessionStatModel& model)
{
    QStringList items;
    for (const QString& name : model.statItemNameList())
        items << QStringLiteral("%1=%2").arg(model.itemNameOfStatItemName(name),
                                             model.statItemValue(name).toString());
    return items;
}
} // namespace

// The live statistics of a session over a real database: item names, the
// draft counts kept from the record events, the field statistics and the
// locator that shares the models.
class TestSessionStatModels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so rows share no records or models.
    void init();
    void cleanup();

    void splitsItemNames_data();
    void splitsItemNames();
    void negativeSessionGivesEmptyInstance();

    void draftCountsListPossibleDirectionsWhereTheArrowShows();
    void draftLabelsAndIcons_data();
    void draftLabelsAndIcons();
    void draftOrder();
    void draftCountsFollowRecords();
    void draftCountsCountEachWriteOnce_data();
    void draftCountsCountEachWriteOnce();

    void fieldStatisticsOverValuesAboveZero();
    void fieldStatisticsWithFilterAndAnimalColumn();
    void fieldStatisticsRefuseColumns_data();
    void fieldStatisticsRefuseColumns();
    void fieldStatisticsRecomputeOnceAfterDeletion();

    void locatorSharesAndFreesModels();
    void locatorRoutesItemQuestions();

private:
    void showDraftArrow(bool visible);

    // Owns the database and the table models. It has to outlive the locator, which gets its parent
    // from it.
    std::unique_ptr<ModelsFixture> m_fixture;
    // Borrowed from the fixture's application object and fetched again in each init(); never
    // deleted here.
    DraftingSetupModel* m_live = nullptr;
    Locator* m_locator = nullptr;
};

void TestSessionStatModels::init()
{
    // The extra layout row declares the draft direction as a field of WeightTable, with the type
    // "listofvaluetype".
    m_fixture = std::make_unique<ModelsFixture>(
        QList<LayoutTestDb::Row>{{kStatDraftColumn, "WeightTable", "listofvaluetype", false}});
    // A failing QVERIFY leaves init() at once and Qt Test skips the test function. m_locator is
    // then still null, which cleanup() can delete without effect.
    QVERIFY(m_fixture->isOpen());
    m_live = m_fixture->db().app()->draftingSetupModel();
    m_locator = Singleton<Locator>::construct(m_fixture->db().parent());
}

void TestSessionStatModels::cleanup()
{
    // The locator goes before the fixture because its parent comes from there. If that parent were
    // destroyed first, Qt would delete the locator with it and this line would delete it a second
    // time.
    delete m_locator;
    m_locator = nullptr;
    m_fixture.reset();
}

// Reads the data entry layout, changes the one field, stores the list and reads it back, so that a
// visibility that was not stored shows up here and not as a puzzling count later.
void TestSessionStatModels::showDraftArrow(bool visible)
{
    IFieldLayoutSetupModel* layouts = m_fixture->fieldManager()->layouts();
    FieldList list = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, 1);
    list.field(fieldnames::kDraftArrow, true)->setVisible(visible);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, list, 1);
    const QSharedPointer<LayoutField> entry =
        layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, 1).field(fieldnames::kDraftArrow, false);
    // QVERIFY returns only from this helper. The calling test is marked as failed but carries on
    // with its next line.
    QVERIFY(entry && entry->visible() == visible);
}

// A name has to give exactly four parts when cut at the underscores: class, session, instance and
// item. With any other number, each output is reset to an empty string or -1.
void TestSessionStatModels::splitsItemNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<qint64>("sessionId");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("item");
    QTest::newRow("draft item") << "SessionDraftStatModel_12_draftstat_2 (Heavy)" << "SessionDraftStatModel"
                                << qint64(12) << "draftstat" << "2 (Heavy)";
    // The instance part is the column and the filter joined without a separator, here "breed" and
    // "Angus".
    QTest::newRow("filtered field item") << "SessionFieldStatModel_3_breedAngus_Count" << "SessionFieldStatModel"
                                         << qint64(3) << "breedAngus" << "Count";
    // The underscore inside the brackets makes five parts, so the whole name is refused and not
    // just its item.
    QTest::newRow("underscore in the item") << "SessionDraftStatModel_12_draftstat_2 (A_B)" << "" << qint64(-1)
                                            << "" << "";
    QTest::newRow("three parts") << "SessionDraftStatModel_12_draftstat" << "" << qint64(-1) << "" << "";
    // There are four parts, so the split succeeds. Only the session number fails to parse and
    // becomes -1, while the other three parts are still delivered.
    QTest::newRow("session not decimal") << "SessionDraftStatModel_0x1_draftstat_S" << "SessionDraftStatModel"
                                         << qint64(-1) << "draftstat" << "S";
}

void TestSessionStatModels::splitsItemNames()
{
    QFETCH(QString, name);
    // No row expects "x" or 99, so an output that the call leaves untouched fails the comparison,
    // in the refused rows too.
    QString className = QStringLiteral("x");
    qint64 sessionId = 99;
    QString instance = QStringLiteral("x");
    QString item = QStringLiteral("x");
    AbstractSessionStatModel::splitStatItemNameToComponentNames(name, &className, &sessionId, &instance, &item);
    QTEST(className, "className");
    QTEST(sessionId, "sessionId");
    QTEST(instance, "instance");
    QTEST(item, "item");
    // Each output is optional; this call passes if null pointers are accepted without a crash.
    AbstractSessionStatModel::splitStatItemNameToComponentNames(name, nullptr, nullptr, nullptr, nullptr);
}

// Any negative session is stored as -1 and the instance name passed in is dropped. The prefix
// therefore has two underscores in a row, around the empty instance part.
void TestSessionStatModels::negativeSessionGivesEmptyInstance()
{
    SessionDraftStatModel model(-7, QStringLiteral("draftstat"), nullptr);
    QCOMPARE(model.sessionId(), qint64(-1));
    QCOMPARE(model.instanceName(), QString());
    QCOMPARE(model.genStatItemPrefix(), QStringLiteral("SessionDraftStatModel_-1__"));
    QCOMPARE(model.genStatItemName(QStringLiteral("S")), QStringLiteral("SessionDraftStatModel_-1__S"));
    QVERIFY(model.statItemNameList().isEmpty());
}

void TestSessionStatModels::draftCountsListPossibleDirectionsWhereTheArrowShows()
{
    // Drafting on with a no-ID direction: that direction is possible.
    m_live->setDraftingEnabled(true);
    // The bare "-4" set here turns up in the item list as "-4 (No IDs)", the same text the record
    // in session 2 is stored with.
    m_live->setNoEIDDirection(QStringLiteral("-4"));
    m_fixture->db().app()->recordingSetupModel()->setNoEidTimeoutEnabled(true);
    const QString noIds = QStringLiteral("-4 (No IDs)");
    const QString top = QStringLiteral("-1 (Top)");
    statRecordWithDirection(1, top);
    statRecordWithDirection(1, top);
    statRecordWithDirection(1, QStringLiteral("S"));
    // Belongs to another session, so it must not raise the no-ID count of session 1, which is
    // expected to stay at 0.
    statRecordWithDirection(2, noIds);

    showDraftArrow(true);
    SessionDraftStatModel shown(1, QStringLiteral("draftstat"), nullptr);
    QCOMPARE(statItemsOf(shown), QStringList({top + "=2", noIds + "=0", "S=1"}));

    // With the arrow hidden, a newly constructed model lists only directions that have records, so
    // the no-ID item with its count of 0 is absent.
    showDraftArrow(false);
    SessionDraftStatModel hidden(1, QStringLiteral("draftstat"), nullptr);
    QCOMPARE(statItemsOf(hidden), QStringList({top + "=2", "S=1"}));
    QSignalSpy listChanged(&hidden, &AbstractSessionStatModel::statItemNameListChanged);
    // The refresh adds the possible direction with a count of 0 although the arrow is still
    // hidden; visibility made a difference only at construction.
    emit m_live->draftingCriteriaChanged();
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(statItemsOf(hidden), QStringList({top + "=2", noIds + "=0", "S=1"}));

    // A direction no longer possible goes when it has no records, stays when it has.
    m_live->setDraftingEnabled(false);
    emit m_live->draftingCriteriaChanged();
    QCOMPARE(listChanged.count(), 2);
    // The no-ID item had 0 records and leaves the list. The other two keep their places with 2 and
    // 1 records.
    QCOMPARE(statItemsOf(hidden), QStringList({top + "=2", "S=1"}));
}

// Negative values are arrows and have an icon; their label is the text in brackets, or just "Draft
// " with its trailing space when there is none. Pens keep number and brackets in the label, while
// "0" and "S" have fixed labels.
void TestSessionStatModels::draftLabelsAndIcons_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<int>("icon");
    QTest::newRow("not drafted") << "0" << "Not Drafted" << false << int(IconFactory::NoIcon);
    QTest::newRow("stop") << "S" << "Draft Stop" << false << int(IconFactory::NoIcon);
    QTest::newRow("labelled arrow") << "-3 (Right)" << "Right" << true << int(IconFactory::ArrowRight);
    QTest::newRow("bare arrow") << "-3" << "Draft " << true << int(IconFactory::ArrowRight);
    QTest::newRow("top left") << "-4 (Gate)" << "Gate" << true << int(IconFactory::ArrowTopLeft);
    QTest::newRow("pen") << "2" << "Draft pen 2" << false << int(IconFactory::NoIcon);
    QTest::newRow("labelled pen") << "2 (Heavy)" << "Draft pen 2 (Heavy)" << false << int(IconFactory::NoIcon);
}

void TestSessionStatModels::draftLabelsAndIcons()
{
    QFETCH(QString, value);
    statRecordWithDirection(1, value);
    SessionDraftStatModel model(1, QStringLiteral("draftstat"), nullptr);
    QFETCH(bool, hasIcon);
    // Start from the opposite, so that the answer must be written.
    bool answeredIcon = !hasIcon;
    // No row expects ArrowUp, so the icon has to be written even where the answer is NoIcon.
    IconFactory::IconType icon = IconFactory::ArrowUp;
    QTEST(model.statItemLabelNameAndIconType(statDraftName(1, value), &answeredIcon, &icon), "label");
    QCOMPARE(answeredIcon, hasIcon);
    QTEST(int(icon), "icon");
    QCOMPARE(model.statItemFieldType(statDraftName(1, value), nullptr), int(FieldType::Numeric));

    // A name the model does not own.
    answeredIcon = true;
    // Only the session number in the name differs from an item the model does have, so that part
    // alone makes it foreign. The label is empty, and both outputs are reset.
    QCOMPARE(model.statItemLabelNameAndIconType(statDraftName(2, value), &answeredIcon, &icon), QString());
    QVERIFY(!answeredIcon);
    QCOMPARE(int(icon), int(IconFactory::NoIcon));
    bool own = true;
    QCOMPARE(model.statItemFieldType(statDraftName(2, value), &own), -1);
    QVERIFY(!own);
    // The flag is false from the call before, so it has to be set to true here.
    QCOMPARE(model.statItemMaxNumOfDisplayChars(statDraftName(1, value), &own), 8);
    QVERIFY(own);
}

// The values go in deliberately unsorted. Drafting is off, so the list holds just the nine
// recorded directions and no additional item with a count of 0.
void TestSessionStatModels::draftOrder()
{
    m_live->setDraftingEnabled(false);
    m_live->setNoEIDDirection(QStringLiteral("-4"));
    const QString noIds = QStringLiteral("-4 (No IDs)");
    for (const char* value : {"10", "9", "S", "-2", "0", "2 (Heavy)", "1 (Light)", "-5", "-4 (No IDs)"})
        statRecordWithDirection(1, QString::fromLatin1(value));
    SessionDraftStatModel model(1, QStringLiteral("draftstat"), nullptr);
    QStringList items;
    for (const QString& name : model.statItemNameList())
        items << model.itemNameOfStatItemName(name);
    // Arrows (the no-ID one last among them), bare pens by number, then the rest in name order.
    QCOMPARE(items, QStringList({"0", "-2", "-5", noIds, "9", "10", "1 (Light)", "2 (Heavy)", "S"}));
}

void TestSessionStatModels::draftCountsFollowRecords()
{
    // With drafting off no direction counts as possible, so an item whose count falls to 0 has to
    // leave the list.
    m_live->setDraftingEnabled(false);
    const QString light = QStringLiteral("1 (Light)");
    const QString heavy = QStringLiteral("2 (Heavy)");
    statRecordWithDirection(1, light);
    statRecordWithDirection(1, light);
    const qint64 heavyRecord = statRecordWithDirection(1, heavy);
    SessionDraftStatModel model(1, QStringLiteral("draftstat"), nullptr);
    QSignalSpy values(&model, &AbstractSessionStatModel::statItemValueChanged);
    QSignalSpy list(&model, &AbstractSessionStatModel::statItemNameListChanged);
    WeightTableModel* weights = m_fixture->weights;

    // A value no item has: made from the database count, and only the list changes.
    const qint64 recorded = weights->addWeightRecordWithoutWeight(-1, 1);
    QVERIFY(recorded > 0);
    QCOMPARE(values.count() + list.count(), 0);
    QVERIFY(weights->updateWeightRow(recorded, kStatDraftColumn, QStringLiteral("S")));
    QCOMPARE(list.count(), 1);
    QCOMPARE(values.count(), 0);
    QCOMPARE(model.statItemValue(statDraftName(1, QStringLiteral("S"))), QVariant(qint64(1)));

    // From one existing item to another: one value change naming both.
    list.clear();
    QVERIFY(weights->updateWeightRow(recorded, kStatDraftColumn, light));
    QVERIFY(weights->updateWeightRow(recorded, kStatDraftColumn, heavy));
    QCOMPARE(statItemsOf(model), QStringList({light + "=2", heavy + "=2"}));
    // Moving from "S" to light raises light from 2 to 3 but is reported by the list change alone.
    // The single value change comes from the second move, which leaves light and heavy at 2 each,
    // and it names the old item before the new one.
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.last().at(0).value<QList<QString>>(),
             QList<QString>({statDraftName(1, light), statDraftName(1, heavy)}));
    // "S" fell to 0 and is not possible: it went, with a list change.
    QCOMPARE(list.count(), 1);

    // Deleting the last record of a direction that is not possible removes it.
    QVERIFY(weights->deleteWeightRecordUsingWeightId(recorded));
    // Heavy falls from 2 to 1 with the first deletion and to 0 with this one. Only the second
    // changes the list, which takes the spy from 1 to 2.
    QVERIFY(weights->deleteWeightRecordUsingWeightId(heavyRecord));
    QCOMPARE(statItemsOf(model), QStringList({light + "=2"}));
    QCOMPARE(list.count(), 2);

    // Other sessions and records without a direction change nothing.
    values.clear();
    list.clear();
    const qint64 other = weights->addWeightRecordWithoutWeight(-1, 2);
    QVERIFY(weights->updateWeightRow(other, kStatDraftColumn, light));
    // This record is in the watched session but has no direction, so it belongs to no item.
    QVERIFY(weights->addWeightRecordWithoutWeight(-1, 1) > 0);
    QCOMPARE(values.count() + list.count(), 0);

    // The whole session goes: the counts empty once.
    QVERIFY(weights->deleteWeightRecordForSession(1));
    QCOMPARE(list.count(), 1);
    QVERIFY(model.statItemNameList().isEmpty());
}

void TestSessionStatModels::draftCountsCountEachWriteOnce_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("items");
    // The counts start at "0" with 2 and "-1" with 1. Moving one record gives 1 and 2; counting
    // the same write twice would take "0" down to 0 and "-1" up to 3.
    const QStringList moved{"0=1", "-1=2"};
    const QStringList unchanged{"0=2", "-1=1"};
    QTest::newRow("column and value") << "column" << false << moved;
    QTest::newRow("two columns in one write") << "map" << false << moved;
    QTest::newRow("through the table interface") << "table" << false << moved;
    QTest::newRow("column and value, refused") << "column" << true << unchanged;
    QTest::newRow("two columns in one write, refused") << "map" << true << unchanged;
}

// Each write of a record's direction moves one count, whichever way it is
// written; a refused write moves none.
void TestSessionStatModels::draftCountsCountEachWriteOnce()
{
    QFETCH(QString, write);
    QFETCH(bool, refused);
    QFETCH(QStringList, items);
    m_live->setDraftingEnabled(false);
    const QString from = QStringLiteral("0");
    const QString to = QStringLiteral("-1");
    statRecordWithDirection(1, from);
    statRecordWithDirection(1, to);
    const qint64 id = statRecordWithDirection(1, from);
    SessionDraftStatModel model(1, QStringLiteral("draftstat"), nullptr);
    QCOMPARE(statItemsOf(model), QStringList({"0=2", "-1=1"}));
    // The trigger makes SQLite abort every UPDATE on WeightTable. It is created after the records
    // and the model, so the starting counts are already in place when the write is refused.
    if (refused) {
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER statRefuseDraft BEFORE UPDATE ON WeightTable BEGIN "
                                             "SELECT RAISE(ABORT, 'refused by test'); END")));
    }

    WeightTableModel* weights = m_fixture->weights;
    bool written = false;
    if (write == QLatin1String("column"))
        written = weights->updateWeightRow(id, kStatDraftColumn, to);
    else if (write == QLatin1String("map"))
        written = weights->updateWeightRow(id, AVMap{{kStatDraftColumn, to}, {QStringLiteral("weight"), 300}});
    else
        written = weights->updateOneField(id, kStatDraftColumn, to);
    // The write has to report its failure as well; the next line then checks that the counts did
    // not run ahead of the database.
    QCOMPARE(written, !refused);
    QCOMPARE(statItemsOf(model), items);
}

// Of the five weights in session 1 only 10.5 and 30.5 are above zero: count 2, total 41, average
// 41 / 2 = 20.5. Zero, negative and null weights are left out, and the 1000 in session 2 would
// show at once in total and maximum.
void TestSessionStatModels::fieldStatisticsOverValuesAboveZero()
{
    for (const QVariant& weight : {QVariant(10.5), QVariant(0), QVariant(-5), QVariant(), QVariant(30.5)})
        ModelsFixture::addRecord(-1, 1, weight);
    ModelsFixture::addRecord(-1, 2, 1000);
    // After the session come the instance name, the column and the filter. An empty filter gives
    // all five figures.
    SessionFieldStatModel model(1, QStringLiteral("weight"), QStringLiteral("weight"), QString(), nullptr);
    const auto item = [&model](const QString& word) { return model.statItemValueUsingItemComponentName(word); };
    QCOMPARE(item(SessionFieldStatModel::kCountStr()).toInt(), 2);
    QCOMPARE(item(SessionFieldStatModel::kTotalStr()).toDouble(), 41.0);
    QCOMPARE(item(SessionFieldStatModel::kAvgStr()).toDouble(), 20.5);
    QCOMPARE(item(SessionFieldStatModel::kMinStr()).toDouble(), 10.5);
    QCOMPARE(item(SessionFieldStatModel::kMaxStr()).toDouble(), 30.5);
    QCOMPARE(model.statItemNameList().size(), 5);

    // No weights: a count of 0 and no other figure (not 0.0), also for a
    // session whose records have no weight above 0.
    for (const QVariant& weight : {QVariant(0), QVariant()})
        ModelsFixture::addRecord(-1, 4, weight);
    // Session 3 has no records at all, while session 4 has two without a usable weight. Both have
    // to look the same.
    for (qint64 session : {qint64(3), qint64(4)}) {
        SessionFieldStatModel empty(session, QStringLiteral("weight"), QStringLiteral("weight"), QString(), nullptr);
        QCOMPARE(empty.statItemValueUsingItemComponentName(SessionFieldStatModel::kCountStr()).toInt(), 0);
        for (const QString& word : {SessionFieldStatModel::kTotalStr(), SessionFieldStatModel::kAvgStr(),
                                    SessionFieldStatModel::kMinStr(), SessionFieldStatModel::kMaxStr()}) {
            const QVariant value = empty.statItemValueUsingItemComponentName(word);
            QVERIFY2(value.toString().isEmpty(), qPrintable(word + QStringLiteral(": ") + value.toString()));
        }
        QCOMPARE(empty.statItemNameList().size(), 5);
    }

    bool own = false;
    QCOMPARE(model.statItemLabelNameAndIconType(model.genStatItemName(SessionFieldStatModel::kAvgStr()), &own,
                                                nullptr),
             SessionFieldStatModel::kAvgStr());
    // "Median" is not one of the five words, so the name has no item behind it although its prefix
    // is right.
    QCOMPARE(model.statItemMaxNumOfDisplayChars(model.genStatItemName(QStringLiteral("Median")), &own), -1);
    QVERIFY(!own);
}

void TestSessionStatModels::fieldStatisticsWithFilterAndAnimalColumn()
{
    const qint64 angus = ModelsFixture::addAnimal(QStringLiteral("982000000000001"), QStringLiteral("Angus"));
    const qint64 hereford = ModelsFixture::addAnimal(QStringLiteral("982000000000002"), QStringLiteral("Hereford"));
    const qint64 unknown = ModelsFixture::addAnimal(QStringLiteral("982000000000003"));
    ModelsFixture::addRecord(angus, 1);
    ModelsFixture::addRecord(angus, 1);
    ModelsFixture::addRecord(hereford, 1);
    ModelsFixture::addRecord(unknown, 1);
    ModelsFixture::addRecord(hereford, 2);

    // An animal with two records counts twice; the filter ignores case.
    SessionFieldStatModel filtered(1, QStringLiteral("breedangus"), QStringLiteral("breed"), QStringLiteral("angus"),
                                   nullptr);
    // With a filter the model offers the count alone, without total, average, minimum or maximum.
    QCOMPARE(filtered.statItemNameList(), QList<QString>({filtered.genStatItemName(SessionFieldStatModel::kCountStr())}));
    QCOMPARE(filtered.statItemValueUsingItemComponentName(SessionFieldStatModel::kCountStr()).toInt(), 2);

    // Only sessions where the animal has a record recompute.
    SessionFieldStatModel inSession2(2, QStringLiteral("breedangus"), QStringLiteral("breed"), QStringLiteral("angus"),
                                     nullptr);
    QSignalSpy session1(&filtered, &AbstractSessionStatModel::statItemValueChanged);
    QSignalSpy session2(&inSession2, &AbstractSessionStatModel::statItemValueChanged);
    // The change is made in the animal table, not in the records. This animal has one record, in
    // session 1, so the count there goes from 2 to 3 and the model of session 2 stays silent.
    QVERIFY(m_fixture->animals->updateOneField(unknown, QStringLiteral("breed"), QStringLiteral("ANGUS")));
    QCOMPARE(session1.count(), 1);
    QCOMPARE(session2.count(), 0);
    QCOMPARE(filtered.statItemValueUsingItemComponentName(SessionFieldStatModel::kCountStr()).toInt(), 3);
}

void TestSessionStatModels::fieldStatisticsRefuseColumns_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("session column") << "sessionname";
    QTest::newRow("column of both record tables") << "animalid";
    QTest::newRow("no column") << "nosuchcolumn";
    QTest::newRow("empty") << "";
}

// A refused column leaves the model without items, and it also has to ignore later record events
// in its own session.
void TestSessionStatModels::fieldStatisticsRefuseColumns()
{
    QFETCH(QString, field);
    ModelsFixture::addRecord(-1, 1, 100);
    SessionFieldStatModel model(1, field, field, QString(), nullptr);
    QVERIFY(model.statItemNameList().isEmpty());
    QSignalSpy values(&model, &AbstractSessionStatModel::statItemValueChanged);
    QVERIFY(m_fixture->weights->addWeightRecordWithoutWeight(-1, 1) > 0);
    QCOMPARE(values.count(), 0);
}

void TestSessionStatModels::fieldStatisticsRecomputeOnceAfterDeletion()
{
    const qint64 first = ModelsFixture::addRecord(-1, 1, 100);
    ModelsFixture::addRecord(-1, 1, 200);
    SessionFieldStatModel model(1, QStringLiteral("weight"), QStringLiteral("weight"), QString(), nullptr);
    QSignalSpy values(&model, &AbstractSessionStatModel::statItemValueChanged);
    QVERIFY(m_fixture->weights->deleteWeightRecordUsingWeightId(first));
    // One deletion gives one signal, although several figures change with it: the average goes
    // from 150 to 200 and the count from 2 to 1.
    QCOMPARE(values.count(), 1);
    QCOMPARE(model.statItemValueUsingItemComponentName(SessionFieldStatModel::kAvgStr()).toDouble(), 200.0);

    // A record moved to another session recomputes neither.
    const qint64 moving = ModelsFixture::addRecord(-1, 1, 300);
    // Discards whatever adding the record may have signalled, so the spy sees only the move.
    values.clear();
    QVERIFY(m_fixture->weights->updateOneField(moving, QStringLiteral("sessionid"), 2));
    QCOMPARE(values.count(), 0);

    // After the whole session went, the next recomputation brings the items back.
    QSignalSpy list(&model, &AbstractSessionStatModel::statItemNameListChanged);
    QVERIFY(m_fixture->weights->deleteWeightRecordForSession(1));
    QCOMPARE(list.count(), 1);
    // Deleting the session empties the list, whereas a model constructed for a session without
    // records still lists its five items.
    QVERIFY(model.statItemNameList().isEmpty());
    const qint64 again = m_fixture->weights->addWeightRecordWithoutWeight(-1, 1);
    QVERIFY(m_fixture->weights->updateWeightRow(again, QStringLiteral("weight"), 50));
    QCOMPARE(model.statItemValueUsingItemComponentName(SessionFieldStatModel::kCountStr()).toInt(), 1);
}

void TestSessionStatModels::locatorSharesAndFreesModels()
{
    AbstractSessionStatModel* first = m_locator->requestAbstractSessionStatModel(1, Locator::DraftStatistics, {}, {});
    // The second request returns the same object and counts as a second user, so two matching
    // releases are needed before it is freed.
    AbstractSessionStatModel* second = m_locator->requestAbstractSessionStatModel(1, Locator::DraftStatistics, {}, {});
    QVERIFY(first);
    QCOMPARE(second, first);
    // QPointer becomes null when the object is destroyed, so the test can check for deletion
    // without touching freed memory.
    QPointer<AbstractSessionStatModel> watched(first);
    QCOMPARE(first->parent(), m_locator);

    // A release under another session, or a negative one, does nothing.
    m_locator->releaseAbstractSessionStatModel(2, first);
    m_locator->releaseAbstractSessionStatModel(-1, first);
    m_locator->releaseAbstractSessionStatModel(1, first);
    QVERIFY(watched);
    QCOMPARE(m_locator->searchForModel(statDraftName(1, QStringLiteral("S"))), first);
    m_locator->releaseAbstractSessionStatModel(1, first);
    // No event loop runs between the release and this check, so the model has to be deleted at
    // once and not later.
    QVERIFY(!watched);
    QVERIFY(!m_locator->searchForModel(statDraftName(1, QStringLiteral("S"))));

    // Made anew on the next request.
    AbstractSessionStatModel* again = m_locator->requestAbstractSessionStatModel(1, Locator::DraftStatistics, {}, {});
    QVERIFY(again);
    m_locator->releaseAbstractSessionStatModel(1, again);

    QVERIFY(!m_locator->requestAbstractSessionStatModel(-1, Locator::DraftStatistics, {}, {}));
    // A type cast from 2 yields no model, and the same value gives an empty instance name at the
    // end of this test.
    QVERIFY(!m_locator->requestAbstractSessionStatModel(1, Locator::StatModelType(2), {}, {}));
    QVERIFY(!m_locator->searchForModel(QStringLiteral("SessionDraftStatModel_-1_draftstat_S")));

    // With and without a filter, two instances.
    AbstractSessionStatModel* plain =
        m_locator->requestAbstractSessionStatModel(1, Locator::FieldStatistics, QStringLiteral("weight"), {});
    AbstractSessionStatModel* filtered = m_locator->requestAbstractSessionStatModel(
        1, Locator::FieldStatistics, QStringLiteral("weight"), QStringLiteral("100"));
    QVERIFY(plain && filtered && plain != filtered);
    QCOMPARE(plain->instanceName(), QStringLiteral("weight"));
    QCOMPARE(filtered->instanceName(), QStringLiteral("weight100"));
    // An empty column is replaced by "default", with the filter still appended.
    QCOMPARE(Locator::genInstanceName(Locator::FieldStatistics, QString(), QStringLiteral("x")),
             QStringLiteral("defaultx"));
    QCOMPARE(Locator::genInstanceName(Locator::StatModelType(2), QStringLiteral("weight"), QString()), QString());
}

void TestSessionStatModels::locatorRoutesItemQuestions()
{
    statRecordWithDirection(1, QStringLiteral("-2 (Left)"));
    // Not released here: the locator is the parent of the model, so cleanup() deletes both. The
    // model has to exist before the locator can answer questions about its items.
    AbstractSessionStatModel* model = m_locator->requestAbstractSessionStatModel(1, Locator::DraftStatistics, {}, {});
    QVERIFY(model);
    const QString name = statDraftName(1, QStringLiteral("-2 (Left)"));
    bool hasIcon = false;
    IconFactory::IconType icon = IconFactory::NoIcon;
    QCOMPARE(m_locator->statItemLabelNameAndIconType(name, &hasIcon, &icon), QStringLiteral("Left"));
    QVERIFY(hasIcon);
    QCOMPARE(icon, IconFactory::ArrowLeft);
    bool ok = false;
    QCOMPARE(m_locator->statItemFieldType(name, &ok), int(FieldType::Numeric));
    QVERIFY(ok);

    // A name that does not split into four parts has no owner.
    const QString unsplit = statDraftName(1, QStringLiteral("-2 (Le_ft)"));
    hasIcon = true;
    QCOMPARE(m_locator->statItemLabelNameAndIconType(unsplit, &hasIcon, nullptr), QString());
    // For a name without an owner the label question leaves the flag as it was. The next two
    // questions do write false, so a caller has to set the icon flag before asking.
    QVERIFY(hasIcon);
    QCOMPARE(m_locator->statItemFieldType(unsplit, &ok), -1);
    QVERIFY(!ok);
    // Set back to true so that the next question has to write false itself.
    ok = true;
    QCOMPARE(m_locator->statItemMaxNumOfDisplayChars(unsplit, &ok), -1);
    QVERIFY(!ok);
}

// Supplies main() and runs the private slots. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSessionStatModels)
#include "tst_sessionstatmodels.moc"
