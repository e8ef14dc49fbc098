// QUORVEL_TEST_TIMEZONES
#include "drugs/treatmentmanager.h"
#include "field/field.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"

#include "drugs_fixture.h"

#include <QtTest>

#include <memory>

namespace {
using TrtCols = TreatmentTableModel;

// The weight on the platform, as the weighing screen's model reports it.
class TreatmentTestLiveWeight : public ILiveWeightModel
{
public:
    double value = 0;
    bool stable = false;
    bool valid = true;

    void resetDamping() override {}
    QString weight() override { return QString::number(value); }
    double weightAsDouble() const override { return value; }
    bool isStable() override { return stable; }
    // A weight of 0 is invalid even while the valid flag is set, which is how a test gets the
    // state without a weight.
    bool isValidWeight() override { return valid && value > 0; }
    qint32 grossAtoDCounts() const override { return 0; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }
};

// The column name is placed in the text because SQL cannot bind identifiers; the id is bound.
// Callers read an invalid result as "no such row" and a null one as an empty column.
QVariant treatmentRowValue(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM TreatmentTable WHERE treatmentid = ?").arg(column), {id});
}

QVariant treatmentAnimalValue(const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE animalid = 1").arg(column));
}

// Counts stored rows; a treatment that the manager merely holds as pending does not appear here.
qint64 treatmentRowCount()
{
    return TestDb::value(QStringLiteral("SELECT COUNT(*) FROM TreatmentTable")).toLongLong();
}

qint64 treatmentMidnight(const QDate& date)
{
    // The start of the day in the local time zone, so expected values follow the zone the test
    // runs in.
    return date.startOfDay().toSecsSinceEpoch();
}
} // namespace

// Each test gets a fresh fixture from init() and drives the manager through its public calls or,
// for the eh_ slots, by name through the meta-object. Results are read from the tables, from the
// manager's pending treatments and from its signals.
class TestTreatmentManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void appliesWithWithholdingDates();
    void storesChangesAndWithdraws();
    void keepsUndosedTreatmentsPending();
    void forcedUpdateWithoutDoseLeavesNoRow();
    void calculatesDoses_data();
    void calculatesDoses();
    void userOverridesAutomaticDoses();
    void dosesAllDrugsWithOneLayoutCheck();
    void dosesADocumentOnce();

private:
    Drug makeDrug(const QString& name, double dosage, bool proRata, double increment, int whpDays, int esiDays);
    void calculate(double weight, bool stable);

    std::unique_ptr<DrugsFixture> m_fixture;
    TreatmentTestLiveWeight m_liveWeight;
    // Borrowed from the application singleton, not owned; valid between init() and cleanup().
    TreatmentManager* m_manager = nullptr;
};

void TestTreatmentManager::init()
{
    m_fixture = std::make_unique<DrugsFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (1)")));
    // Two weight records for the same animal and session, so that a test can give the animal
    // treatments on separate records.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, animalid) VALUES (1, 1, 1), (2, 1, 1)")));
    // The member outlives a single test, so it is reset to no weight and unstable before the
    // manager can see it.
    m_liveWeight = TreatmentTestLiveWeight();
    // Registers the address of a member, which cleanup() must withdraw.
    ILiveWeightModel::setInstance(&m_liveWeight);
    m_manager = Singleton<QuorvelApp>::instance().treatmentManager();
}

void TestTreatmentManager::cleanup()
{
    // The global pointer is withdrawn before the fixture goes, so teardown no longer reaches the
    // test's weight. QtTest calls cleanup() after a failed test as well.
    ILiveWeightModel::setInstance(nullptr);
    m_manager = nullptr;
    m_fixture.reset();
}

// A withholding period of 0 days yields today's date and 28 yields today plus 28, while -1 yields
// no date at all. With proRata the dosage is multiplied by the weight, otherwise it is the dose
// per head; increment is the step the dose is rounded to.
Drug TestTreatmentManager::makeDrug(const QString& name, double dosage, bool proRata, double increment, int whpDays,
                                    int esiDays)
{
    DrugManager* drugs = m_fixture->drugs();
    Drug drug = drugs->newDrug();
    drug.setDrugName(name);
    drug.setDosage(dosage);
    drug.setProRata(proRata);
    drug.setDosageIncrement(increment);
    drug.setDomesticSlaughterWithholdingDays(whpDays);
    drug.setExportSlaughterWithholdingDays(esiDays);
    drugs->saveDrug(drug);
    return drug;
}

void TestTreatmentManager::calculate(double weight, bool stable)
{
    // The model is given the same values as the call below, so the result does not depend on which
    // of the two the manager reads.
    m_liveWeight.value = weight;
    m_liveWeight.stable = stable;
    // Called by name; invokeMethod() returns false if no slot with this name and these argument
    // types exists. The callers inspect the signals straight afterwards, so the call must be
    // direct, not queued.
    QVERIFY(QMetaObject::invokeMethod(m_manager, "eh_calculateDosage", Q_ARG(double, weight), Q_ARG(bool, stable)));
}

void TestTreatmentManager::appliesWithWithholdingDates()
{
    // Covers both special values in one drug: -1 leaves the domestic date invalid and 0 makes the
    // export date today.
    const Drug none = makeDrug(QStringLiteral("None"), 1, true, 1, -1, 0);
    const Drug later = makeDrug(QStringLiteral("Later"), 1, true, 1, 28, -1);
    // Must precede applyTreatment(), which copies the drug's default batch into the new treatment.
    // The other drug has no default, so its batch stays empty.
    m_manager->setDefaultTreatmentBatch(QStringLiteral("B1"), later);
    const Treatment a = m_manager->applyTreatment(none, 1, 1, 1);
    QVERIFY(!a.domesticSlaughterWithholdingDate().isValid());
    QCOMPARE(a.exportSlaughterWithholdingDate(), QDate::currentDate());
    QVERIFY(a.batch().isEmpty());
    const Treatment b = m_manager->applyTreatment(later, 1, 1, 1);
    QCOMPARE(b.domesticSlaughterWithholdingDate(), QDate::currentDate().addDays(28));
    QVERIFY(!b.exportSlaughterWithholdingDate().isValid());
    QCOMPARE(b.batch(), QStringLiteral("B1"));
    // The id stays at -1 until the treatment is stored; applying it alone writes no row.
    QCOMPARE(b.treatmentID(), qint64(-1));
    QCOMPARE(treatmentRowCount(), 0);
    qint64 weightId = 1;
    QCOMPARE(m_manager->getTreatment(weightId, later), b);
    // Both treatments are pending on weight record 1, and the manager lists them although the
    // table is empty.
    QCOMPARE(m_manager->allTreatments(weightId).size(), 2);

    // Equality: the auto-calculate flag takes no part, the dose text does.
    Treatment c = b;
    c.setAutoCalculate(true);
    QVERIFY(c == b);
    c.setDosage(QStringLiteral("2.50"));
    Treatment d = b;
    d.setDosage(QStringLiteral("2.5"));
    QVERIFY(c != d);
    // Setting a drug is enough to make a treatment differ from the null one, which the manager
    // returns when it finds nothing.
    Treatment n = Treatment::null();
    n.setDrug(later);
    QVERIFY(n != Treatment::null());
}

void TestTreatmentManager::storesChangesAndWithdraws()
{
    const Drug first = makeDrug(QStringLiteral("First"), 1, true, 1, 10, 20);
    const Drug second = makeDrug(QStringLiteral("Second"), 1, true, 1, 30, -1);
    // Stored on weight record 2 with 10 and 20 withholding days. It stays in place throughout, and
    // the animal's dates fall back to it at the end.
    Treatment other = m_manager->applyTreatment(first, 1, 2, 1);
    other.setDosage(QStringLiteral("2"));
    QVERIFY(m_manager->updateAppliedTreatment(other, false));

    Treatment treatment = m_manager->applyTreatment(second, 1, 1, 1);
    treatment.setBatch(QStringLiteral("B7"));
    treatment.setDosage(QStringLiteral("1.5"));
    // Created after the first treatment was stored, so the single signal counted below belongs to
    // the second one.
    QSignalSpy features(m_manager, &TreatmentManager::featuresUpdated);
    QVERIFY(m_manager->updateAppliedTreatment(treatment, false));
    // updateAppliedTreatment() writes the new row's id back into the treatment passed to it.
    const qint64 id = treatment.treatmentID();
    QVERIFY(id > other.treatmentID());
    QCOMPARE(treatmentRowValue(id, TrtCols::kDrugDosageColumnName).toDouble(), 1.5);
    // No expiry was set, and the column then holds this number instead of NULL, unlike the missing
    // export date checked below.
    QCOMPARE(treatmentRowValue(id, TrtCols::kDrugExpiryColumnName).toLongLong(), qint64(4294967295LL));
    QCOMPARE(treatmentRowValue(id, TrtCols::kDomesticSlaughterWithholdingDateColumnName).toLongLong(),
             treatmentMidnight(QDate::currentDate().addDays(30)));
    QVERIFY(treatmentRowValue(id, TrtCols::kExportSlaughterWithholdingDateColumnName).isNull());
    QCOMPARE(features.count(), 1);
    const AVMap dates = features.at(0).at(0).value<AVMap>();
    QCOMPARE(dates.size(), 2);
    qint64 weightId = 1;
    // The first treatment sits on record 2, so record 1 has just this one, even after it moved
    // from pending to stored.
    QVERIFY(m_manager->allTreatments(weightId).size() == 1);

    // Changed: the expiry date is stored as its local midnight.
    Treatment stored = m_manager->getTreatment(weightId, second);
    QCOMPARE(stored.treatmentID(), id);
    QCOMPARE(stored.dosage(), QStringLiteral("1.5"));
    QCOMPARE(stored.domesticSlaughterWithholdingDate(), QDate::currentDate().addDays(30));
    stored.setExpiry(QDate(2031, 3, 30));
    stored.setDosage(QStringLiteral("3"));
    QVERIFY(m_manager->updateAppliedTreatment(stored, false));
    QCOMPARE(treatmentRowValue(id, TrtCols::kDrugExpiryColumnName).toLongLong(),
             treatmentMidnight(QDate(2031, 3, 30)));
    QCOMPARE(m_manager->getTreatment(weightId, second).expiryDate(), QDate(2031, 3, 30));
    // The animal takes the latest date among its treatments: of 10 and 30 days, the 30 count.
    QCOMPARE(treatmentAnimalValue(AnimalTableModel::kEarliestDomesticSlaughterDateColumnName).toLongLong(),
             treatmentMidnight(QDate::currentDate().addDays(30)));

    // Withdrawn: the animal's dates come from the other treatment again.
    stored.setDosage(QString());
    QVERIFY(m_manager->updateAppliedTreatment(stored, false));
    QVERIFY(!treatmentRowValue(id, TrtCols::kTreatmentIdColumnName).isValid());
    // With the 30-day treatment gone, the remaining one decides again: 10 days domestic and 20
    // export.
    QCOMPARE(treatmentAnimalValue(AnimalTableModel::kEarliestDomesticSlaughterDateColumnName).toLongLong(),
             treatmentMidnight(QDate::currentDate().addDays(10)));
    QCOMPARE(treatmentAnimalValue(AnimalTableModel::kEarliestExportSlaughterDateColumnName).toLongLong(),
             treatmentMidnight(QDate::currentDate().addDays(20)));
    // The session check follows the stored rows: the withdrawn drug no longer counts as given in
    // session 1.
    QVERIFY(m_manager->treatmentAppliedInSession(first, 1));
    QVERIFY(!m_manager->treatmentAppliedInSession(second, 1));
}

void TestTreatmentManager::keepsUndosedTreatmentsPending()
{
    const Drug drug = makeDrug(QStringLiteral("Drug"), 1, true, 1, -1, -1);
    Treatment treatment = m_manager->applyTreatment(drug, 1, 1, 1);
    treatment.setBatch(QStringLiteral("B2"));
    // Succeeds without writing a row: with no dose, the changed batch is kept in the pending
    // treatment.
    QVERIFY(m_manager->updateAppliedTreatment(treatment, false));
    qint64 weightId = 1;
    QCOMPARE(m_manager->getTreatment(weightId, drug).batch(), QStringLiteral("B2"));
    QCOMPARE(treatmentRowCount(), 0);

    // A dose without a weight record stays pending and is refused.
    Treatment early = m_manager->applyTreatment(drug, 1, -1, 1);
    early.setDosage(QStringLiteral("2"));
    QVERIFY(!m_manager->updateAppliedTreatment(early, false));
    qint64 none = -1;
    // The refused update still keeps the dose, and the pending treatment is found under the same
    // -1.
    QCOMPARE(m_manager->getTreatment(none, drug).dosage(), QStringLiteral("2"));
    QCOMPARE(treatmentRowCount(), 0);

    QVERIFY(m_manager->removeTreatment(early));
    QVERIFY(m_manager->getTreatment(none, drug) == Treatment::null());
    // Ends the handling of the current animal, which drops the treatment still pending on record
    // 1.
    QVERIFY(QMetaObject::invokeMethod(m_manager, "eh_EOA"));
    QVERIFY(m_manager->getTreatment(weightId, drug) == Treatment::null());
}

void TestTreatmentManager::forcedUpdateWithoutDoseLeavesNoRow()
{
    const Drug drug = makeDrug(QStringLiteral("Drug"), 1, true, 1, -1, -1);
    Treatment treatment = m_manager->applyTreatment(drug, 1, 1, 1);
    // The spies listen to the treatment table's own publisher, so they see row events even if the
    // row is gone before the test can query it.
    QSignalSpy inserted(Database::m_instance->m_treatmentTablePublisher, &DatabaseTableEventPublisher::rowInserted);
    QSignalSpy deleted(Database::m_instance->m_treatmentTablePublisher, &DatabaseTableEventPublisher::rowDeleted);
    // Passing true forces the row to be written despite the missing dose; it is then removed in
    // the same call. Hence one insertion, one deletion, an empty table and nothing left pending.
    QVERIFY(m_manager->updateAppliedTreatment(treatment, true));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(treatmentRowCount(), 0);
    qint64 weightId = 1;
    QVERIFY(m_manager->getTreatment(weightId, drug) == Treatment::null());
}

void TestTreatmentManager::calculatesDoses_data()
{
    QTest::addColumn<double>("dosage");
    QTest::addColumn<bool>("proRata");
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("weight");
    QTest::addColumn<bool>("stable");
    QTest::addColumn<QString>("dose");

    // 0.1 times 123.4 is 12.34, and the nearest multiple of 0.5 is 12.5.
    QTest::newRow("pro rata") << 0.1 << true << 0.5 << 123.4 << true << "12.5";
    // The weight plays no part in the amount here: 5 at 321. With a step of 1 the text has no
    // decimal.
    QTest::newRow("per head") << 5.0 << false << 1.0 << 321.0 << true << "5";
    // 10.25 is 20.5 steps of 0.5; the half goes up to 21 steps, which is 10.5.
    QTest::newRow("half rounds up") << 1.0 << true << 0.5 << 10.25 << true << "10.5";
    // The decimals follow the step, not the value: 26 steps of 0.5 are written 13.0.
    QTest::newRow("whole steps keep a decimal") << 1.0 << true << 0.5 << 13.0 << true << "13.0";
    // The dashes are sent in place of a dose, so the field is updated even when nothing can be
    // computed.
    QTest::newRow("unstable") << 1.0 << true << 1.0 << 100.0 << false << "---";
    QTest::newRow("no weight") << 1.0 << true << 1.0 << 0.0 << true << "---";
}

void TestTreatmentManager::calculatesDoses()
{
    QFETCH(double, dosage);
    QFETCH(bool, proRata);
    QFETCH(double, increment);
    QFETCH(double, weight);
    QFETCH(bool, stable);
    QFETCH(QString, dose);
    DrugManager* drugs = m_fixture->drugs();
    // The one drug of the four that must be dosed. The others each miss one condition: manual has
    // no automatic calculation, hidden is not visible and undosed has a dosage of 0.
    const Drug automatic = makeDrug(QStringLiteral("Auto"), dosage, proRata, increment, -1, -1);
    drugs->setDrugAutoCalculation(automatic, true);
    const Drug manual = makeDrug(QStringLiteral("Manual"), dosage, proRata, increment, -1, -1);
    const Drug hidden = makeDrug(QStringLiteral("Hidden"), dosage, proRata, increment, -1, -1);
    drugs->setDrugAutoCalculation(hidden, true);
    drugs->setDrugVisibity(hidden, false);
    const Drug undosed = makeDrug(QStringLiteral("Undosed"), 0, proRata, increment, -1, -1);
    drugs->setDrugAutoCalculation(undosed, true);

    // Created after the drugs are set up, because saving or changing a drug can itself trigger a
    // calculation.
    QSignalSpy features(m_manager, &TreatmentManager::featuresUpdated);
    calculate(weight, stable);
    QCOMPARE(features.count(), 1);
    // The whole map is compared, so an entry for one of the other three drugs would fail the test.
    QCOMPARE(features.at(0).at(0).value<AVMap>(), (AVMap{{automatic.dosageField()->name(), dose}}));
}

void TestTreatmentManager::userOverridesAutomaticDoses()
{
    DrugManager* drugs = m_fixture->drugs();
    // Different dosages, 1 and 2, tell the fields apart: at a weight of 50 the computed doses are
    // 50 and 100.
    const Drug a = makeDrug(QStringLiteral("A"), 1, true, 1, -1, -1);
    const Drug b = makeDrug(QStringLiteral("B"), 2, true, 1, -1, -1);
    drugs->setDrugAutoCalculation(a, true);
    drugs->setDrugAutoCalculation(b, true);
    const QString columnA = a.dosageField()->name();
    const QString columnB = b.dosageField()->name();
    QSignalSpy availability(m_manager, &TreatmentManager::featureAvailabilityChanged);
    QSignalSpy features(m_manager, &TreatmentManager::featuresUpdated);
    // An entry is addressed by the name of the drug's dosage field, the same key the dose signals
    // use.
    QVERIFY(QMetaObject::invokeMethod(m_manager, "eh_dataEntry", Q_ARG(QString, columnA), Q_ARG(QString, "7")));
    QVERIFY(QMetaObject::invokeMethod(m_manager, "eh_dataEntry", Q_ARG(QString, columnB), Q_ARG(QString, "8")));
    // The second signal names both fields, not just the one entered last; false marks a field
    // whose dose is overridden.
    QCOMPARE(availability.at(1).at(0).value<AVMap>(), (AVMap{{columnA, false}, {columnB, false}}));
    // An unstable weight would give dashes, but entered doses are reported regardless of it.
    calculate(50, false);
    QCOMPARE(features.takeLast().at(0).value<AVMap>(), (AVMap{{columnA, "7"}, {columnB, "8"}}));

    // Cleared: the computed dose again, for that field only.
    QVERIFY(QMetaObject::invokeMethod(m_manager, "eh_dataEntry", Q_ARG(QString, columnA), Q_ARG(QString, "")));
    QCOMPARE(availability.last().at(0).value<AVMap>(), (AVMap{{columnA, true}}));
    calculate(50, true);
    // A is computed again as 1 times 50, while B keeps the 8 entered by the user.
    QCOMPARE(features.takeLast().at(0).value<AVMap>(), (AVMap{{columnA, "50"}, {columnB, "8"}}));

    // The animal leaves: every override ends, one signal each.
    availability.clear();
    QVERIFY(QMetaObject::invokeMethod(m_manager, "eh_EOA"));
    QCOMPARE(availability.count(), 1);
    // A's override had already ended when its field was cleared, so B is the one field reported.
    QCOMPARE(availability.at(0).at(0).value<AVMap>(), (AVMap{{columnB, true}}));
    calculate(50, true);
    QCOMPARE(features.takeLast().at(0).value<AVMap>(), (AVMap{{columnA, "50"}, {columnB, "100"}}));
}

// QtTest finds the tests through the slots declared in the class, so those defined after this
// macro run as well.
QTEST_GUILESS_MAIN(TestTreatmentManager)
void TestTreatmentManager::dosesAllDrugsWithOneLayoutCheck()
{
    // A check of the form's layout costs as much as the catalogue is long:
    // one for each drug dosed made a drug's save cost its square.
    DrugManager* drugs = m_fixture->drugs();
    QList<int> checks;
    // The second pass keeps the first pass's 3 drugs and adds 9. The catalogue must hold no other
    // drugs, since each pass expects exactly count doses.
    for (int count : {3, 12}) {
        while (drugs->allDrugs(true).size() < count) {
            // The current size serves as the number in the name, which gives D0, D1 and so on
            // without repeats.
            const Drug drug = makeDrug(QStringLiteral("D%1").arg(drugs->allDrugs(true).size()), 1, true, 1, -1, -1);
            drugs->setDrugAutoCalculation(drug, true);
        }
        QSignalSpy features(m_manager, &TreatmentManager::featuresUpdated);
        // The counter runs on across calls, so the cost of one calculation is the difference
        // around it.
        const quint64 before = FieldLayoutSetupModel::layoutChecks();
        calculate(50, true);
        checks << int(FieldLayoutSetupModel::layoutChecks() - before);
        QCOMPARE(features.count(), 1);
        QCOMPARE(features.at(0).at(0).value<AVMap>().size(), count);
    }
    // The same number of checks for 3 and 12 drugs shows that the cost does not grow with the
    // catalogue; the next line pins it to one.
    QCOMPARE(checks.at(1), checks.at(0));
    QCOMPARE(checks.at(0), 1);
}

void TestTreatmentManager::dosesADocumentOnce()
{
    // Each drug of a document dosed the whole catalogue again: its drugs
    // are dosed once, when it is applied, and not at all when it is refused.
    DrugManager* drugs = m_fixture->drugs();
    QList<Drug> made;
    for (int i = 0; i < 6; ++i) {
        made << makeDrug(QStringLiteral("D%1").arg(i), 1, true, 1, -1, -1);
        drugs->setDrugAutoCalculation(made.last(), true);
    }
    // Set directly instead of through calculate(), so the doses sent later come from a calculation
    // that the catalogue's changes set off, with the weight read from the model.
    m_liveWeight.value = 50;
    m_liveWeight.stable = true;
    QSignalSpy features(m_manager, &TreatmentManager::featuresUpdated);
    for (bool apply : {true, false}) {
        features.clear();
        drugs->beginDocument();
        // Iterates by reference so that the raised dosages stay in made: 1 becomes 2 in the
        // applied pass and 3 in the refused one.
        for (Drug& drug : made) {
            drug.setDosage(drug.dosage() + 1);
            QVERIFY(drugs->saveDrug(drug));
        }
        // While the document is open, six saves cause no calculation.
        QCOMPARE(features.count(), 0);
        // Applying the document sends one signal for its six drugs; refusing it sends none.
        drugs->endDocument(apply);
        QCOMPARE(features.count(), apply ? 1 : 0);
    }
    QCOMPARE(drugs->inDocument(), false);
    // Outside a document each change doses at once, with the drug as written.
    drugs->saveDrug(made.first());
    QCOMPARE(features.count(), 1);
    QCOMPARE(features.at(0).at(0).value<AVMap>().value(made.first().dosageField()->name()).toString(),
             QStringLiteral("150"));
}

#include "tst_treatmentmanager.moc"
