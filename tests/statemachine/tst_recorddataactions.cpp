// The record data actions over a real database and the real machine's
// buffers: saving with and without overwrite, repeat fields, per-drug
// treatment fields (only once a weight record exists), the recorded weight
// with its stamps and the session's resolution, and refused writes.
// QUORVEL_TEST_TIMEZONES

#include "../database/models_fixture.h"

#include "database/databasetableeventpublisher.h"
#include "database/recorddate.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmentmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "statemachine/customevents.h"
#include "statemachine/recorddataactions.h"
#include "statemachine/sessionstatemachine.h"
#include "weighscale/resolution.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

// A scale that is always stable with fixed readings. The text and the number must stay the same
// weight, since the tests compare the stored value with 123.4 and the displayed one with "123.4".
// The raw count 4711 is what the custom counts field must receive.
class RdaLiveWeight : public ILiveWeightModel
{
public:
    void resetDamping() override {}
    QString weight() override { return QStringLiteral("123.4"); }
    double weightAsDouble() const override { return 123.4; }
    bool isStable() override { return true; }
    bool isValidWeight() override { return true; }
    qint32 grossAtoDCounts() const override { return 4711; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }
};

// Reads one column of one row past the models, so a test sees what is really stored. Table and
// column names cannot be bound in SQL and are put into the text; the ID is bound.
QVariant rdaValue(const QString& table, const QString& column, const QString& key, qint64 id)
{
    return TestSql::value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, key), {id});
}

QVariant rdaAnimal(const QString& column, qint64 id)
{
    return rdaValue(QStringLiteral("AnimalTable"), column, QStringLiteral("animalid"), id);
}

QVariant rdaWeight(const QString& column, qint64 id)
{
    return rdaValue(QStringLiteral("WeightTable"), column, QStringLiteral("weightid"), id);
}

// A custom weight field that takes the raw counts of each recorded weight.
const QString kRdaRawCountsField = QStringLiteral("wtf0001");

// The trigger aborts every UPDATE of the table while inserts and deletes still pass, so rows can
// be prepared and removed as usual. Its name is derived from the table so that the second call
// finds it, and IF EXISTS lets cleanup() call this when nothing was refused. A failed QVERIFY
// leaves only this helper, not the calling test.
void rdaRefuseUpdates(const QString& table, bool refuse)
{
    const QString name = QStringLiteral("rda_refuse_") + table;
    if (refuse) {
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 BEGIN "
                                             "SELECT RAISE(ABORT, 'refused by test'); END")
                                  .arg(name, table)));
    } else {
        QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name)));
    }
}
} // namespace

// Runs the actions against the real session machine, because they read its buffers and IDs and
// speak through its signaller. Each row gets an animal and a weight record of its own from init(),
// and cleanup() empties the tables again. Drugs, form layout and field attributes stay from test
// to test.
class TestRecordDataActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void saveBufferedData_data();
    void saveBufferedData();
    void refusedWritesAreErrors();
    void weightWithStampsAndResolution_data();
    void weightWithStampsAndResolution();
    void weightStoredWithAllThatBelongsToIt_data();
    void weightStoredWithAllThatBelongsToIt();
    void repeatFields_data();
    void repeatFields();
    void treatmentsNeedAWeightRecord();
    void dataEntryCompletesDrugFromRepeats();

private:
    // Null until Initialise has run in initTestCase, which is why that function checks it.
    SM::SessionStateMachine* machine() const { return SM::SessionStateMachine::_instance; }
    SM::StateMachineSignaller* signaller() const { return machine()->getSignaller(); }
    RecordingSetupModel* recording() const { return Singleton<QuorvelApp>::instance().recordingSetupModel(); }
    void showOnForm(const QString& name, bool visible);
    Drug makeDrug();

    std::unique_ptr<ModelsFixture> m_fixture;
    RdaLiveWeight m_live;
    // Keys of the rows made by init(). They change with every row, so tests must read them and not
    // assume numbers.
    qint64 m_animal = -1;
    qint64 m_weight = -1;
};

// The order matters: the database comes first, then the models and fields built on it, and the
// machine last, when all the fields it works with are known.
void TestRecordDataActions::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    // The fixture does not bring these two models, and the treatment tests need them. Both are
    // constructed on the fixture's parent object.
    Singleton<DrugAttributeTableModel>::construct(m_fixture->db().parent());
    Singleton<TreatmentTableModel>::construct(m_fixture->db().parent());
    IFieldAttributeTable* fat = m_fixture->db().fat();
    // One repeat field for each table: "breed" is stored with the animal and "animalnotes" with
    // the weight record, so the tests cover both writes.
    QVERIFY(fat->setAttribute("breed", F::kIsRepeatColumnName, "true"));
    QVERIFY(fat->setAttribute("animalnotes", F::kIsRepeatColumnName, "true"));
    // The column must exist before the model rereads its field names and before the field is
    // registered; otherwise the field would point to a column that the model does not know.
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD COLUMN %1 REAL").arg(kRdaRawCountsField)));
    m_fixture->weights->reInitFieldNameList();
    QVERIFY(fat->addField(AVMap {{F::kFieldNameColumnName, kRdaRawCountsField},
                                 {F::kLocationColumnName, QStringLiteral("WeightTable")},
                                 {F::kFieldTypeColumnName, QStringLiteral("numerictype")},
                                 {F::kLabelNameColumnName, QStringLiteral("RawWeightAdc")}}));
    SM::ISessionStateMachine::Initialise(m_fixture->db().parent());
    QVERIFY(machine());
    // Registers the address of a member, which cleanupTestCase has to withdraw.
    ILiveWeightModel::setInstance(&m_live);
}

// Called before every data row too, so values buffered or stored by one row cannot reach the next.
void TestRecordDataActions::init()
{
    m_animal = ModelsFixture::addAnimal(QStringLiteral("982000000000001"));
    // The record belongs to session 1, the session whose resolution and name the weight tests read
    // back.
    m_weight = ModelsFixture::addRecord(m_animal, 1);
    // The buffer outlives a test, and a leftover "weight" would spoil the checks that a refused
    // weight is not buffered.
    machine()->clearData();
    machine()->setAnimalID(m_animal);
    machine()->setWeightID(m_weight);
    recording()->setRepeatValueOverwrites(false);
}

// Runs after a failed test as well, so the triggers go first: one left behind would refuse updates
// in every test that follows.
void TestRecordDataActions::cleanup()
{
    rdaRefuseUpdates(QStringLiteral("WeightTable"), false);
    QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER IF EXISTS rda_refuse_column")));
    // Treatments refer to weight records and animals, and weight records to animals, so the rows
    // are deleted from the dependent table upwards.
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM TreatmentTable")));
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM WeightTable")));
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM AnimalTable")));
}

void TestRecordDataActions::cleanupTestCase()
{
    ILiveWeightModel::setInstance(nullptr);
    // The treatment model is deleted here, while the database it was constructed on is still open;
    // the fixture goes after it.
    delete &Singleton<TreatmentTableModel>::instance();
    m_fixture.reset();
}

// Changes the stored layout, not a screen: the repeat fields are saved or skipped according to
// what is visible there. The change lasts beyond the test, so each test sets the visibility it
// needs.
void TestRecordDataActions::showOnForm(const QString& name, bool visible)
{
    IFieldLayoutSetupModel* layouts = m_fixture->db().layouts();
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    form.field(name, true)->setVisible(visible);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
}

// The drug is saved and then read back by its ID, so callers get it as the manager holds it, with
// the dosage, batch and expiry fields they write to. cleanup() does not remove drugs, so every
// call adds another.
Drug TestRecordDataActions::makeDrug()
{
    DrugManager* drugs = Singleton<QuorvelApp>::instance()._drugManager();
    Drug drug = drugs->newDrug();
    drug.setDrugName(QStringLiteral("Drench"));
    drugs->saveDrug(drug);
    return drugs->getDrug(drug.drugId());
}

// The empty variant called null is bound as SQL NULL, which differs from an empty text: NULL may
// be filled without overwrite, while with overwrite an empty text replaces a value.
void TestRecordDataActions::saveBufferedData_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("buffered");
    QTest::addColumn<QVariant>("expected");
    const QVariant null;
    QTest::newRow("without overwrite a held value stays") << false << QVariant("old") << QVariant("new")
                                                           << QVariant("old");
    QTest::newRow("without overwrite a null column is filled") << false << null << QVariant("new")
                                                                << QVariant("new");
    QTest::newRow("overwrite replaces") << true << QVariant("old") << QVariant("new") << QVariant("new");
    QTest::newRow("overwrite replaces with an empty text") << true << QVariant("old") << QVariant("") << QVariant("");
}

void TestRecordDataActions::saveBufferedData()
{
    QFETCH(bool, overwrite);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, buffered);
    QFETCH(QVariant, expected);
    // The animal and the weight record start with the same value, so one call of the action tests
    // both tables against one expectation.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET breed = ? WHERE animalid = ?"), {stored, m_animal}));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = ? WHERE weightid = ?"),
                          {stored, m_weight}));
    QSignalSpy animalEntered(signaller(), &SM::StateMachineSignaller::dataEnteredForAnimalTable);
    QSignalSpy weightEntered(signaller(), &SM::StateMachineSignaller::dataEnteredForWeightTable);

    SM::SaveBufferedData save(overwrite);
    // The record's own key is never copied into it.
    save(AVMap {{"breed", buffered}, {"animalnotes", buffered}, {"weightid", m_weight + 100}});

    // An empty text may be stored as null: both read back empty.
    QCOMPARE(rdaAnimal("breed", m_animal).toString(), expected.toString());
    QCOMPARE(rdaWeight("animalnotes", m_weight).toString(), expected.toString());
    QVERIFY(rdaWeight("weightid", m_weight).isValid());
    // The condition is evaluated as a whole before the choice: a null column or overwrite gives 1.
    // Only the row with "old" stored and no overwrite gives 0, where nothing is written and so
    // nothing is announced.
    const int animalWrites = stored.isNull() || overwrite ? 1 : 0;
    QCOMPARE(animalEntered.count(), animalWrites);
    // The weight row likewise: "weightid" alone never makes a write.
    QCOMPARE(weightEntered.count(), animalWrites);
}

// A write that the database turns down must be visible as a failure and must not be announced.
// Only the weight table is refused, which shows that the animal row does not depend on it.
void TestRecordDataActions::refusedWritesAreErrors()
{
    rdaRefuseUpdates(QStringLiteral("WeightTable"), true);
    QSignalSpy animalEntered(signaller(), &SM::StateMachineSignaller::dataEnteredForAnimalTable);
    QSignalSpy weightEntered(signaller(), &SM::StateMachineSignaller::dataEnteredForWeightTable);
    QSignalSpy features(signaller(), &SM::StateMachineSignaller::featuresUpdated);

    SM::SaveBufferedData save(true);
    save(AVMap {{"breed", "Angus"}, {"animalnotes", "lame"}});
    // The animal row is written and announced; the refused weight row is not.
    QCOMPARE(rdaAnimal("breed", m_animal).toString(), QStringLiteral("Angus"));
    QCOMPARE(animalEntered.count(), 1);
    QCOMPARE(weightEntered.count(), 0);
    QVERIFY(LayoutTestDb::logText().contains(QLatin1String("SaveBufferedData::operator() - weight row not written")));

    // A refused weight: no success, nothing announced, nothing buffered.
    QVERIFY(!SM::updateWeightInWeightRecord());
    SM::updateWeightInWeightRecord(nullptr);
    // init() adds the record without a weight, so null means that nothing was written.
    QVERIFY(rdaWeight("weight", m_weight).isNull());
    QCOMPARE(weightEntered.count(), 0);
    QCOMPARE(features.count(), 0);
    // A weight left in the buffer would look recorded to whatever reads the machine's data.
    QVERIFY(!machine()->getAllData().contains("weight"));
    QVERIFY(LayoutTestDb::logText().contains(QLatin1String("updateWeightInWeightRecord - the weight was not written")));

    // Once the store takes writes again, the weight records.
    rdaRefuseUpdates(QStringLiteral("WeightTable"), false);
    // The same record now takes the weight, so the refusals before have left nothing behind that
    // blocks a later attempt.
    QVERIFY(SM::updateWeightInWeightRecord());
    QCOMPARE(rdaWeight("weight", m_weight).toDouble(), 123.4);
}

void TestRecordDataActions::weightWithStampsAndResolution_data()
{
    QTest::addColumn<int>("resolutionCode"); // 0: the engine has not reported one
    QTest::addColumn<QVariant>("sessionResolution");
    // The session starts at 0.2 in both rows, so 0.5 proves a write and 0.2 proves that the value
    // was left alone.
    QTest::newRow("engine resolution 0.5") << int(Resolution::Res0_5) << QVariant(0.5);
    QTest::newRow("no resolution yet leaves the session's") << 0 << QVariant(0.2);
}

void TestRecordDataActions::weightWithStampsAndResolution()
{
    QFETCH(int, resolutionCode);
    QFETCH(QVariant, sessionResolution);
    WeighingSetupModel* weighing = Singleton<QuorvelApp>::instance().weighingSetupModel();
    // The reported resolution comes first, then the fine mode is chosen from it; with code 0 there
    // is nothing to derive a session resolution from.
    weighing->eh_loadcellResolutionChanged(resolutionCode, 1, 0, 0);
    weighing->setResolution(WeighingSetupModel::ResolutionFineMode(0));
    // Written directly, so that each row starts from a known value whatever an earlier row stored
    // for the same session.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = 0.2 WHERE sessionid = 1")));
    QSignalSpy weightEntered(signaller(), &SM::StateMachineSignaller::dataEnteredForWeightTable);
    QSignalSpy features(signaller(), &SM::StateMachineSignaller::featuresUpdated);
    QSignalSpy resolutionAsked(signaller(), &SM::StateMachineSignaller::sessionResolutionRequestToUpdate);

    QVERIFY(SM::updateWeightInWeightRecord());

    QCOMPARE(rdaWeight("weight", m_weight).toDouble(), 123.4);
    // The date column holds the local midnight at the start of the day. The time of day has its
    // own column, checked next.
    QCOMPARE(rdaWeight("datestamp", m_weight).toLongLong(), recorddate::localMidnight(QDate::currentDate()));
    QVERIFY(!rdaWeight("timestamp", m_weight).isNull());
    QCOMPARE(rdaValue("SessionTable", "sessionresolution", "sessionid", 1).toDouble(), sessionResolution.toDouble());
    QCOMPARE(weightEntered.count(), 1);
    // The signal carries the ID of the weight row, so listeners know which record to read.
    QCOMPARE(weightEntered.first().first().toLongLong(), m_weight);
    // The request is made once in both rows, even when no resolution has been reported.
    QCOMPARE(resolutionAsked.count(), 1);
    QCOMPARE(features.count(), 1);
    // The first argument is the map for the display. It carries the weight as the text the scale
    // shows and adds the session's name.
    const AVMap shown = features.first().first().value<AVMap>();
    QCOMPARE(shown.value("weight").toString(), QStringLiteral("123.4"));
    QCOMPARE(shown.value("sessionname").toString(), QStringLiteral("Session_001"));
}

// The two refusals strike at different places: one at another column of the weight row itself, the
// other in the session table. In both the weight alone could have been written.
void TestRecordDataActions::weightStoredWithAllThatBelongsToIt_data()
{
    QTest::addColumn<QString>("refusedTable"); // empty: nothing refused
    QTest::addColumn<QString>("refusedColumn");
    QTest::newRow("everything stored") << QString() << QString();
    QTest::newRow("raw counts refused") << "WeightTable" << kRdaRawCountsField;
    QTest::newRow("session resolution refused") << "SessionTable"
                                                << "sessionresolution";
}

// The weight, its companion values and the session's resolution are stored
// together or not at all, and the result says which; listeners of the
// weight row last read it as it is stored.
void TestRecordDataActions::weightStoredWithAllThatBelongsToIt()
{
    QFETCH(QString, refusedTable);
    QFETCH(QString, refusedColumn);
    WeighingSetupModel* weighing = Singleton<QuorvelApp>::instance().weighingSetupModel();
    weighing->eh_loadcellResolutionChanged(int(Resolution::Res0_5), 1, 0, 0);
    weighing->setResolution(WeighingSetupModel::ResolutionFineMode(0));
    // Has to come before the trigger is created, or the third row would refuse this preparation
    // too.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = 0.2 WHERE sessionid = 1")));
    if (!refusedTable.isEmpty()) {
        // UPDATE OF limits the trigger to statements that set this column. Other updates of the
        // table pass, so the failure comes in the middle of the work and not at its start.
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER rda_refuse_column BEFORE UPDATE OF %1 ON %2 BEGIN "
                                             "SELECT RAISE(ABORT, 'refused by test'); END")
                                  .arg(refusedColumn, refusedTable)));
    }
    QSignalSpy weightEntered(signaller(), &SM::StateMachineSignaller::dataEnteredForWeightTable);
    QSignalSpy features(signaller(), &SM::StateMachineSignaller::featuresUpdated);
    // Neither null nor a number, so silence can be told from an announcement of a null weight. The
    // comparison below therefore also demands that listeners hear of the row when the store was
    // refused.
    QVariant weightAtLastAnnouncement(QStringLiteral("not announced"));
    // The connection ends with this object. The lambda holds references to local variables, so it
    // must not outlive the test, even when a failed check leaves early.
    QObject context;
    // The row is read inside the handler, so it yields what a listener finds at that moment. Each
    // further announcement overwrites the value, and only the last one counts.
    connect(Database::m_instance->m_weightTablePublisher, &DatabaseTableEventPublisher::rowUpdated, &context,
            [&](qint64 id) {
                if (id == m_weight)
                    weightAtLastAnnouncement = rdaWeight("weight", m_weight);
            });

    const bool stored = SM::updateWeightInWeightRecord();

    // From here every expectation follows from this one result: weight, raw counts, session
    // resolution, signals and buffer must all say the same.
    QCOMPARE(stored, refusedTable.isEmpty());
    const QVariant weight = rdaWeight("weight", m_weight);
    QCOMPARE(weight.isNull(), !stored);
    QCOMPARE(weightAtLastAnnouncement, weight);
    QCOMPARE(rdaWeight(kRdaRawCountsField, m_weight).isNull(), !stored);
    // After a refusal the session must read 0.2 again, even if the resolution was not the part
    // that was refused.
    QCOMPARE(rdaValue("SessionTable", "sessionresolution", "sessionid", 1).toDouble(), stored ? 0.5 : 0.2);
    QCOMPARE(weightEntered.count(), stored ? 1 : 0);
    QCOMPARE(features.count(), stored ? 1 : 0);
    QCOMPARE(machine()->getAllData().contains("weight"), stored);
    if (stored) {
        QCOMPARE(weight.toDouble(), 123.4);
        QCOMPARE(rdaWeight(kRdaRawCountsField, m_weight).toInt(), 4711);
    }
}

// Covers the overwrite setting, a missing repeat value, a null column and a hidden field. With
// overwriting on, repeat "rep" over stored "old" gives "rep"; with it off, "old" stays, and only a
// null column takes "rep".
void TestRecordDataActions::repeatFields_data()
{
    QTest::addColumn<bool>("overwrites");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QVariant>("repeat");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    const QVariant null;
    const QVariant rep("rep");
    const QVariant old("old");
    QTest::newRow("overwriting: the repeat value replaces") << true << true << rep << old << rep;
    // A missing repeat value is not a value to write: overwriting must not clear what the record
    // holds.
    QTest::newRow("overwriting: no repeat value keeps the record's") << true << true << null << old << old;
    QTest::newRow("not overwriting: the record's value stays") << false << true << rep << old << old;
    QTest::newRow("not overwriting: a null column is filled") << false << true << rep << null << rep;
    QTest::newRow("hidden repeat field is never saved") << true << false << rep << null << null;
}

void TestRecordDataActions::repeatFields()
{
    QFETCH(bool, overwrites);
    QFETCH(bool, visible);
    QFETCH(QVariant, repeat);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    recording()->setRepeatValueOverwrites(overwrites);
    // One field from each table, so that the animal row and the weight row follow the same rules.
    for (const QString& name : {QStringLiteral("breed"), QStringLiteral("animalnotes")}) {
        showOnForm(name, visible);
        machine()->setRepeatData(name, repeat);
    }
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET breed = ? WHERE animalid = ?"), {stored, m_animal}));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = ? WHERE weightid = ?"),
                          {stored, m_weight}));

    // The event is not needed: fields, values and setting come from the layout, the machine and
    // the setup.
    SM::saveRepeatFields(nullptr);

    QCOMPARE(rdaAnimal("breed", m_animal).toString(), expected.toString());
    // An empty text and NULL both read as an empty string, so the text comparison above cannot
    // tell them apart. This does, and it matters for the hidden field, whose column must stay
    // NULL.
    QCOMPARE(rdaAnimal("breed", m_animal).isNull(), expected.isNull());
    QCOMPARE(rdaWeight("animalnotes", m_weight).toString(), expected.toString());
    QCOMPARE(rdaWeight("animalnotes", m_weight).isNull(), expected.isNull());
}

void TestRecordDataActions::treatmentsNeedAWeightRecord()
{
    const Drug drug = makeDrug();
    // Checked before the field is used, since the rest of the test enters its dose under this
    // field's name.
    QVERIFY(drug.dosageField());
    const QString dosage = drug.dosageField()->name();
    TreatmentManager* treatments = Singleton<QuorvelApp>::instance().treatmentManager();
    SM::SaveBufferedData save(true);

    // Without a weight record the dose waits in the buffer: no treatment.
    machine()->setWeightID(-1);
    save(AVMap {{dosage, "5"}});
    QVERIFY(treatments->allTreatments(qint64(-1)).isEmpty());
    // Counts the whole table, so a treatment stored under any other key would be noticed as well.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM TreatmentTable")).toInt(), 0);

    // With one the drug is given in the current session and the dose stored.
    machine()->setWeightID(m_weight);
    // The same entry with the same action now creates exactly one treatment, so the weight record
    // makes the difference.
    save(AVMap {{dosage, "5"}});
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM TreatmentTable")).toInt(), 1);
    // The column name is filled in for each query, while the weight ID is bound. The single
    // treatment of this record is found by it.
    const QString row = QStringLiteral("SELECT %1 FROM TreatmentTable WHERE weightid = ?");
    QCOMPARE(TestSql::value(row.arg("drugdosage"), {m_weight}).toString(), QStringLiteral("5"));
    QCOMPARE(TestSql::value(row.arg("animalid"), {m_weight}).toLongLong(), m_animal);
    QCOMPARE(TestSql::value(row.arg("sessionid"), {m_weight}).toLongLong(), qint64(1));
}

void TestRecordDataActions::dataEntryCompletesDrugFromRepeats()
{
    const Drug drug = makeDrug();
    const QString dosage = drug.dosageField()->name();
    const QString batch = drug.batchField()->name();
    const QString expiry = drug.expiryField()->name();
    IFieldAttributeTable* fat = m_fixture->db().fat();
    // The fields belong to the drug just made, so they are not yet repeat fields and are marked
    // here.
    for (const QString& name : {dosage, batch, expiry})
        QVERIFY(fat->setAttribute(name, F::kIsRepeatColumnName, "true"));
    // Repeat dose 7 differs from the entered 9 on purpose, so the result shows which of the two
    // was stored.
    machine()->setRepeatData(AVMap {{dosage, "7"}, {batch, "R-42"}, {expiry, "2027-03-01T00:00:00"}});

    // The entered dose stands; batch and expiry come from the repeats.
    SM::DataEntryEvent entry(dosage, QStringLiteral("9"));
    SM::saveDataEntryFields(&entry);

    const QString row = QStringLiteral("SELECT %1 FROM TreatmentTable WHERE weightid = ?");
    QCOMPARE(TestSql::value(row.arg("drugdosage"), {m_weight}).toString(), QStringLiteral("9"));
    QCOMPARE(TestSql::value(row.arg("drugbatch"), {m_weight}).toString(), QStringLiteral("R-42"));
    // The expiry is buffered as ISO text but stored as a number, the local midnight of that day,
    // so the expected value is computed the same way.
    QCOMPARE(TestSql::value(row.arg("drugexpiry"), {m_weight}).toLongLong(),
             recorddate::localMidnight(QDate(2027, 3, 1)));
    // Entering a value in a repeat field also makes it the new repeat value: 7 becomes 9 for the
    // next animal.
    QCOMPARE(machine()->getRepeatData(dosage).toString(), QStringLiteral("9"));
}

QTEST_MAIN(TestRecordDataActions)
#include "tst_recorddataactions.moc"
