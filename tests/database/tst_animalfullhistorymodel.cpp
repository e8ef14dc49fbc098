// QUORVEL_TEST_TIMEZONES
#include "database/animalfullhistorymodel.h"

#include "database/recorddate.h"
#include "misc/weightformatter.h"
#include "style/fontfactory.h"

#include "models_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Runs AnimalFullHistoryModel against a database fixture and checks which columns, rows and texts
// it shows for one animal. Before each test init() builds a new fixture, a model on top of it and
// a tester that watches the model; cleanup() takes them down again. The tests store animals and
// records first, pick the animal with setAnimalID(), and then read the model by field name and
// row, with newer records above older ones. Changes made through the fixture's weights and
// sessions tables reach a loaded model, while raw SQL goes past it, so the way a test writes its
// data is part of what it checks.
class TestAnimalFullHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsNoAnimalAtFirst();
    void prunesColumnsToTheAnimalsData();
    void showsDaysBetweenSessionsAndWeights();
    void listsTreatmentsOfEachRecord();
    void followsTheAnimalsRecords();
    void keepsSessionsPastTheFirstBatch();
    void readsEachSessionOnceUntilSessionsChange();
    void refusesKeyAndDaysEdits();

private:
    QStringList shownNames() const;
    // Ask for the index after setAnimalID(): which columns are shown depends on the animal's data,
    // so an earlier index may belong to another field.
    int column(const QString& name) const { return m_model->indexOfField(name); }

    // Declared in the order they are built. Members are destroyed in reverse, so the tester goes
    // before the model and the model before the fixture whose objects it was given.
    std::unique_ptr<ModelsFixture> m_fixture;
    std::unique_ptr<AnimalFullHistoryModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// A failed QVERIFY here makes Qt Test skip the test function that was about to run, so the tests
// need not check the fixture again.
void TestAnimalFullHistoryModel::init()
{
    m_fixture = std::make_unique<ModelsFixture>(QList<LayoutTestDb::Row>{{"wtf0001", "WeightTable", "generaltype", false}});
    QVERIFY(m_fixture->isOpen());
    // This adds the column without the weights table noticing, so its list of field names is
    // rebuilt next, before the model is made.
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0001 TEXT")));
    m_fixture->weights->reInitFieldNameList();
    FontFactory::Initialise(m_fixture->db().parent());
    m_model = std::make_unique<AnimalFullHistoryModel>(m_fixture->fieldManager(), m_fixture->regional(),
                                                       &m_fixture->security);
    // In QtTest mode a broken model rule, such as rows changing without the matching signals, is
    // reported as a failure of the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// The order matters: the tester watches the model, and the model holds objects of the fixture.
void TestAnimalFullHistoryModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_fixture.reset();
}

// Keeps the order of fieldList(), so the first name is the key and mid(1) gives the rest.
QStringList TestAnimalFullHistoryModel::shownNames() const
{
    QStringList names;
    for (const FieldPtr& field : m_model->fieldList())
        names << field->name();
    return names;
}

// Without an animal the model has no rows, yet it already has its columns: the key followed by
// fields taken from the stored layout.
void TestAnimalFullHistoryModel::showsNoAnimalAtFirst()
{
    QCOMPARE(m_model->rowCount(), 0);
    const QStringList shown = shownNames();
    QCOMPARE(shown.first(), QStringLiteral("weightid"));
    for (const char* name : {"sessionname", "weight", "wtf0001", "Treatments"})
        QVERIFY2(shown.contains(QLatin1String(name)), name);
    // Never weighed by anybody: fleece and velvet stay out.
    QVERIFY(!shown.contains(QStringLiteral("fleeceweight")));
    const FieldList stored = m_fixture->fieldManager()->layouts()->fieldLayout(FieldLayoutSetupModel::kAnimalHistory, -1);
    // The stored layout shows the columns; the key is the model's own.
    const QStringList storedNames = LayoutTestDb::names(stored);
    QVERIFY(storedNames.contains(QStringLiteral("-weightid")));
    for (const QString& name : shown.mid(1))
        QVERIFY2(storedNames.contains(name), qPrintable(name));
    // A negative id is no animal; the same animal twice reloads nothing.
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->setAnimalID(-5);
    QCOMPARE(reset.count(), 0);
}

// A column stays if one of the animal's records has something to show in it. An animal without
// records gets the unpruned list instead, so the same model can gain columns when the animal
// changes.
void TestAnimalFullHistoryModel::prunesColumnsToTheAnimalsData()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 record = ModelsFixture::addRecord(animal, 1, 250);
    // The two values mark the border: a count of 0 is treated as no data and its column goes, a
    // note keeps its column.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET offspringcount = 0, animalnotes = 'calm' WHERE weightid = ?"),
                          {record}));
    m_model->setAnimalID(animal);
    const QStringList shown = shownNames();
    QCOMPARE(m_model->rowCount(), 1);
    for (const char* name : {"weightid", "sessionname", "weight", "animalnotes"})
        QVERIFY2(shown.contains(QLatin1String(name)), name);
    for (const char* name : {"wtf0001", "offspringcount", "Treatments", "fleeceweight"})
        QVERIFY2(!shown.contains(QLatin1String(name)), name);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->setAnimalID(animal);
    QCOMPARE(reset.count(), 0);
    // Never weighed: every column of the list.
    m_model->setAnimalID(ModelsFixture::addAnimal(QStringLiteral("E2")));
    QVERIFY(shownNames().contains(QStringLiteral("wtf0001")));
    QCOMPARE(m_model->rowCount(), 0);
}

// The record of the session that started first, on 1 March, has an empty days cell although it is
// the newest record; the one of 11 March shows 10. Each weight is formatted with the resolution of
// its own session.
void TestAnimalFullHistoryModel::showsDaysBetweenSessionsAndWeights()
{
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (3, 'S3')")));
    QVERIFY(m_fixture->sessions->updateSessionRow(1, QStringLiteral("sessionstartdate"), QDate(2024, 3, 11)));
    QVERIFY(m_fixture->sessions->updateSessionRow(3, QStringLiteral("sessionstartdate"), QDate(2024, 3, 1)));
    QVERIFY(m_fixture->sessions->updateSessionRow(1, QStringLiteral("sessionresolution"), 0.5));
    // Without a resolution the weight 10 is expected as plain "10", while 12.34 in session 1 goes
    // through the formatter with 0.5.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = NULL WHERE sessionid = 3")));
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    ModelsFixture::addRecord(animal, 1, 12.34);
    ModelsFixture::addRecord(animal, 3, 10);
    FieldList layout = m_fixture->fieldManager()->layouts()->fieldLayout(FieldLayoutSetupModel::kAnimalHistory, -1);
    layout.field(QStringLiteral("diffdays"), true)->setVisible(true);
    layout.field(QStringLiteral("sessionstartdate"), true)->setVisible(true);
    m_fixture->fieldManager()->layouts()->setFieldLayout(FieldLayoutSetupModel::kAnimalHistory, layout, -1);
    m_model->setAnimalID(animal);
    QCOMPARE(m_model->rowCount(), 2);
    const int days = column(QStringLiteral("diffdays"));
    // Column 0 is the key, so a found field has an index above 0.
    QVERIFY(days > 0);
    QCOMPARE(m_model->headerData(days, Qt::Horizontal).toString(), AnimalFullHistoryModel::kDiffInDaysHeaderName());
    // Row 0 is the newest record (session 3, which started ten days earlier).
    QVERIFY(m_model->data(m_model->index(0, days)).toString().isEmpty());
    QCOMPARE(m_model->data(m_model->index(1, days)).toInt(), 10);
    const int weight = column(QStringLiteral("weight"));
    QCOMPARE(m_model->data(m_model->index(1, weight)).toString(), WeightFormatter::convertDoubleToString(12.34, 0.5));
    QCOMPARE(m_model->data(m_model->index(0, weight)).toString(), QStringLiteral("10"));
    // The empty cell sorts ahead of 10, so row 1 must still hold 10 after the sort.
    m_model->sort(days, Qt::AscendingOrder);
    QCOMPARE(m_model->data(m_model->index(1, days)).toInt(), 10);
}

// The drug names of one record are joined with a comma and a space. One treated record is enough
// to keep the column, and the untreated one shows empty text in it.
void TestAnimalFullHistoryModel::listsTreatmentsOfEachRecord()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 treated = ModelsFixture::addRecord(animal, 1, 250);
    ModelsFixture::addRecord(animal, 1, 260);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (1, 'Pour-on'), (2, 'Drench')")));
    // Both records belong to session 1, so only the weightid tells that the two drugs went to the
    // older record, in row 1.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid) "
                                         "VALUES (1, ?, ?, 1), (1, ?, ?, 2)"),
                          {animal, treated, animal, treated}));
    m_model->setAnimalID(animal);
    const int treatments = column(QStringLiteral("Treatments"));
    QVERIFY(treatments > 0);
    QCOMPARE(m_model->data(m_model->index(1, treatments)).toString(), QStringLiteral("Pour-on, Drench"));
    QCOMPARE(m_model->data(m_model->index(0, treatments)).toString(), QString());
    QVERIFY(m_model->headerData(treatments, Qt::Horizontal, AnimalFullHistoryModel::kColumnWidthRole).toInt() > 0);
}

// An edited weight is announced by dataChanged alone, so a view keeps its selection and position.
// Edits that decide where a record belongs, its session or animal, lead to a reload or change the
// row count, without another setAnimalID().
void TestAnimalFullHistoryModel::followsTheAnimalsRecords()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 other = ModelsFixture::addAnimal(QStringLiteral("E2"));
    const qint64 record = ModelsFixture::addRecord(animal, 1, 250);
    ModelsFixture::addRecord(animal, 1, 260);
    // With no resolution set, 255 is expected as plain text. Done before the load, because raw SQL
    // is not announced to the model.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = NULL")));
    m_model->setAnimalID(animal);
    QCOMPARE(m_model->rowCount(), 2);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    QVERIFY(m_fixture->weights->updateWeightRow(record, QStringLiteral("weight"), 255));
    QVERIFY(changed.count() > 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(m_model->data(m_model->index(1, column(QStringLiteral("weight")))).toString(), QStringLiteral("255"));
    // Moved to another session: reloaded; to another animal: gone.
    QVERIFY(m_fixture->weights->updateWeightRow(record, QStringLiteral("sessionid"), 2));
    QVERIFY(reset.count() > 0);
    QCOMPARE(m_model->rowCount(), 2);
    QVERIFY(m_fixture->weights->updateWeightRow(record, QStringLiteral("animalid"), other));
    QCOMPARE(m_model->rowCount(), 1);
    // The count was 1 after the older record moved to the other animal; a record added through the
    // table brings it back to 2.
    m_fixture->weights->addWeightRecordWithoutWeight(animal, 1);
    QCOMPARE(m_model->rowCount(), 2);
}

void TestAnimalFullHistoryModel::keepsSessionsPastTheFirstBatch()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (3, 'S3')")));
    // One transaction commits the 150 inserts together instead of one by one.
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 150; ++i)
        ModelsFixture::addRecord(animal, i % 2 ? 1 : 3, 100 + i);
    QSqlDatabase::database().commit();
    m_model->setAnimalID(animal);
    // Has to succeed first: the rows asked for below lie beyond what the model may have loaded by
    // itself.
    QVERIFY(m_model->ensureLoaded(150));
    // Checks rows 0, 37, 74, 111 and 148. The step is odd, so the sample alternates between even
    // and odd rows and with them between the two sessions.
    for (int row = 0; row < 150; row += 37) {
        // Starts at -1 so that a call returning true without setting the session fails the
        // comparison.
        qint64 session = -1;
        QVERIFY(m_model->hasSessionIdDefinedForEachRow(row, &session));
        QCOMPARE(session, TestSql::value(QStringLiteral("SELECT sessionid FROM WeightTable WHERE weightid = ?"),
                                         {m_model->primaryKeysOfRows(row, row).constFirst()})
                              .toLongLong());
    }
    QVERIFY(!m_model->hasSessionIdDefinedForEachRow(150, nullptr));
}

// A shown session's resolution and unit are read for its first cell, not for
// every cell painted, and read again once a session row changes.
void TestAnimalFullHistoryModel::readsEachSessionOnceUntilSessionsChange()
{
    QVERIFY(m_fixture->sessions->updateSessionRow(1, QStringLiteral("sessionresolution"), 1.0));
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    ModelsFixture::addRecord(animal, 1, 12);
    ModelsFixture::addRecord(animal, 1, 20);
    m_model->setAnimalID(animal);
    // The resolutions below give texts of their own.
    QCOMPARE(QStringList({WeightFormatter::convertDoubleToString(12, 1.0),
                          WeightFormatter::convertDoubleToString(12, 0.1),
                          WeightFormatter::convertDoubleToString(12, 0.01)})
                 .removeDuplicates(),
             0);
    const int weight = column(QStringLiteral("weight"));
    const auto shown = [this, weight](int row) { return m_model->data(m_model->index(row, weight)).toString(); };
    // This first read is what takes up session 1's resolution of 1.0. Without it the model would
    // meet the raw update below on its first read and show 0.01.
    QCOMPARE(shown(1), WeightFormatter::convertDoubleToString(12, 1.0));

    // Written past the session table: what was read stands, for the other
    // record of the session too.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = 0.01 WHERE sessionid = 1")));
    QCOMPARE(shown(1), WeightFormatter::convertDoubleToString(12, 1.0));
    QCOMPARE(shown(0), WeightFormatter::convertDoubleToString(20, 1.0));

    // Any session row changed through the table: read again.
    QVERIFY(m_fixture->sessions->updateSessionRow(2, QStringLiteral("sessionresolution"), 1.0));
    QCOMPARE(shown(0), WeightFormatter::convertDoubleToString(20, 0.01));
    QVERIFY(m_fixture->sessions->updateSessionRow(1, QStringLiteral("sessionresolution"), 0.1));
    QCOMPARE(shown(1), WeightFormatter::convertDoubleToString(12, 0.1));
}

void TestAnimalFullHistoryModel::refusesKeyAndDaysEdits()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 record = ModelsFixture::addRecord(animal, 1, 250);
    FieldList layout = m_fixture->fieldManager()->layouts()->fieldLayout(FieldLayoutSetupModel::kAnimalHistory, -1);
    // The days column has to be shown, or there would be no cell whose refusal could be checked.
    layout.field(QStringLiteral("diffdays"), true)->setVisible(true);
    m_fixture->fieldManager()->layouts()->setFieldLayout(FieldLayoutSetupModel::kAnimalHistory, layout, -1);
    m_model->setAnimalID(animal);
    QVERIFY(!m_model->setData(m_model->index(0, 0), 99));
    QVERIFY(!m_model->setData(m_model->index(0, column(QStringLiteral("diffdays"))), 3));
    // An accepted weight shows that the two refusals concern their columns and not the whole row.
    // The stored text then proves the key was not replaced by 99; the weight reads 270.0 because
    // it is held as a real number.
    QVERIFY(m_model->setData(m_model->index(0, column(QStringLiteral("weight"))), 270));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT weightid || ':' || weight FROM WeightTable")).toString(),
             QStringLiteral("%1:270.0").arg(record));
}

// Makes a GUI application when the GUI modules are linked in, which Qt needs before fonts can be
// used.
QTEST_MAIN(TestAnimalFullHistoryModel)
#include "tst_animalfullhistorymodel.moc"
