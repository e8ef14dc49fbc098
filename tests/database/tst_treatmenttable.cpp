// QUORVEL_TEST_TIMEZONES
#include "database/animaltablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "startup/quorvelapp.h"

#include "tables_fixture.h"

#include <QtTest>

#include <memory>

namespace {
using Trt = TreatmentTableModel;

// Reads through SQL instead of the model, so a check sees what reached the table. The result tells
// two cases apart: an invalid QVariant means no row has this id, while a valid but null one means
// the row is there with NULL in the column. The column name goes into the text because SQL cannot
// bind identifiers.
QVariant treatmentStored(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM TreatmentTable WHERE treatmentid = ?").arg(column), {id});
}

QVariant animalStored(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE animalid = ?").arg(column), {id});
}

// Steps by calendar days and then takes the local start of that day, in seconds since the epoch. A
// clock change on the way makes the distance differ from daysFromToday * 86400, so adding seconds
// to today's midnight would give another value.
qint64 treatmentLocalMidnight(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).startOfDay().toSecsSinceEpoch();
}

// Turns recorded signals into texts that QCOMPARE can print, one per signal and in the order they
// were sent: "7" for a signal with an id alone, "7:drugbatch,drugid" for one that also carries
// column names.
QStringList treatmentEvents(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& call : spy) {
        QString text = QString::number(call.at(0).toLongLong());
        // The one-argument signals, such as rowDeleted, have no second entry, and at(1) on them
        // would be out of range.
        if (call.size() > 1)
            text += QLatin1Char(':') + call.at(1).value<QList<QString>>().join(QLatin1Char(','));
        texts << text;
    }
    return texts;
}
} // namespace

// Drives the model on a database that init builds anew for each test or data row. Results are
// checked from three sides: the model's return values, the publisher's signals caught by
// QSignalSpy, and the rows read back with SQL.
class TestTreatmentTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storesAndWithdraws_data();
    void storesAndWithdraws();
    void missingForeignKeysBecomeNull();
    void addsAndDeletes();
    void answersQueries();

private:
    DatabaseTableEventPublisher* publisher() const { return Database::m_instance->m_treatmentTablePublisher; }
    // A stored treatment of animal 1 with the given withholding dates.
    qint64 storeTreatment(qint64 weightId, qint64 drugId, const QVariant& whp, const QVariant& esi);

    std::unique_ptr<TablesFixture> m_fixture;
    std::unique_ptr<QObject> m_appParent;
    // Raw pointers because neither model is owned by a parent or a smart pointer here; cleanup
    // deletes them and sets them back to nullptr.
    AnimalTableModel* m_animals = nullptr;
    Trt* m_treatments = nullptr;
};

void TestTreatmentTable::init()
{
    m_fixture = std::make_unique<TablesFixture>();
    QVERIFY(m_fixture->isOpen());
    m_appParent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(m_appParent.get());
    m_animals = AnimalTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(),
                                             m_fixture->animalPublisher(), &m_fixture->features);
    m_treatments = Singleton<Trt>::construct(m_appParent.get());
    // The model must come out of construct without a parent even though m_appParent was passed in.
    // Resetting m_appParent therefore does not delete it, and cleanup has to.
    QVERIFY(!m_treatments->parent());
    // The rows that the treatments' foreign keys refer to. Both weight records belong to animal 1
    // in session 1, so treatments stored against either of them count towards the same animal's
    // dates.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (1), (2)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, animalid) VALUES (1, 1, 1), (2, 1, 1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid) VALUES (1), (2)")));
}

// Takes things down in the reverse order of init: the models first, then the app, its parent
// object, and last the fixture whose publishers and field manager the models were given.
void TestTreatmentTable::cleanup()
{
    delete m_treatments;
    m_treatments = nullptr;
    delete m_animals;
    m_animals = nullptr;
    delete &Singleton<QuorvelApp>::instance();
    m_appParent.reset();
    m_fixture.reset();
}

// Works in two steps: addRecord makes the row and yields its id, then updateRow fills it. The dose
// of 1.5 matters, because an updateRow with a map that has no positive dose deletes the row
// instead. Returns -1 when the update is refused.
qint64 TestTreatmentTable::storeTreatment(qint64 weightId, qint64 drugId, const QVariant& whp, const QVariant& esi)
{
    const qint64 id = m_treatments->addRecord();
    const AVMap row{{Trt::kAnimalIdColumnName, 1},
                    {Trt::kSessionIdColumnName, 1},
                    {Trt::kWeightIdColumnName, weightId},
                    {Trt::kDrugIdColumnName, drugId},
                    {Trt::kDrugBatchColumnName, QStringLiteral("B7")},
                    {Trt::kDrugDosageColumnName, QStringLiteral("1.5")},
                    {Trt::kDrugExpiryColumnName, Trt::kNoExpiryDate},
                    {Trt::kDomesticSlaughterWithholdingDateColumnName, whp},
                    {Trt::kExportSlaughterWithholdingDateColumnName, esi}};
    if (!m_treatments->updateRow(id, row))
        return -1;
    return id;
}

// Five forms of "no dose", which must have the same effect: the treatment is withdrawn.
void TestTreatmentTable::storesAndWithdraws_data()
{
    QTest::addColumn<QVariant>("dose");

    QTest::newRow("zero") << QVariant(QStringLiteral("0"));
    QTest::newRow("negative") << QVariant(-1.0);
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("not a number") << QVariant(QStringLiteral("---"));
    // An invalid QVariant, unlike the empty text above, which is valid and is passed on. The test
    // leaves the dosage key out of the map for this one.
    QTest::newRow("missing") << QVariant();
}

void TestTreatmentTable::storesAndWithdraws()
{
    QFETCH(QVariant, dose);
    const QVariant nullDate(QVariant::LongLong);
    // The dates are spread so that each maximum comes from a different treatment: the domestic
    // date from late (30 against 10 days), the export date from early (20 days against NULL).
    const qint64 early = storeTreatment(1, 1, treatmentLocalMidnight(10), treatmentLocalMidnight(20));
    const qint64 late = storeTreatment(2, 2, treatmentLocalMidnight(30), nullDate);
    QVERIFY(early > 0 && late > early);
    QCOMPARE(treatmentStored(late, Trt::kDrugDosageColumnName).toDouble(), 1.5);
    QCOMPARE(treatmentStored(late, Trt::kDrugBatchColumnName).toString(), QStringLiteral("B7"));
    // The expiry is kept as the unsigned 32-bit value 4294967295, not as -1. Narrowed to qint32 it
    // has the same bits as -1, which the next check pins down.
    QCOMPARE(treatmentStored(late, Trt::kDrugExpiryColumnName).toLongLong(), qint64(4294967295LL));
    QCOMPARE(qint32(treatmentStored(late, Trt::kDrugExpiryColumnName).toLongLong()), -1);
    QVERIFY(treatmentStored(late, Trt::kExportSlaughterWithholdingDateColumnName).isNull());
    // The animal keeps the latest of its treatments' dates.
    QCOMPARE(animalStored(1, AnimalTableModel::kEarliestDomesticSlaughterDateColumnName).toLongLong(),
             treatmentLocalMidnight(30));
    QCOMPARE(animalStored(1, AnimalTableModel::kEarliestExportSlaughterDateColumnName).toLongLong(),
             treatmentLocalMidnight(20));

    // The spies start after both treatments are stored, so they record the withdrawal alone.
    QSignalSpy updated(publisher(), &DatabaseTableEventPublisher::rowUpdated);
    QSignalSpy deleted(publisher(), &DatabaseTableEventPublisher::rowDeleted);
    AVMap withdrawal{{Trt::kAnimalIdColumnName, 1}, {Trt::kWeightIdColumnName, 2}, {Trt::kDrugIdColumnName, 2}};
    if (dose.isValid())
        withdrawal.insert(Trt::kDrugDosageColumnName, dose);
    // A withdrawal is a successful update for the caller, although the row is gone afterwards.
    // Listeners are told of a deletion and get no rowUpdated.
    QVERIFY(m_treatments->updateRow(late, withdrawal));
    QCOMPARE(treatmentEvents(deleted), QStringList{QString::number(late)});
    QCOMPARE(updated.count(), 0);
    QVERIFY(!treatmentStored(late, Trt::kTreatmentIdColumnName).isValid());
    QVERIFY(treatmentStored(early, Trt::kTreatmentIdColumnName).isValid());
    // Recomputed from the remaining treatment.
    QCOMPARE(animalStored(1, AnimalTableModel::kEarliestDomesticSlaughterDateColumnName).toLongLong(),
             treatmentLocalMidnight(10));
    // The export date stays at 20 days because late had none to contribute, while the domestic
    // date falls from 30 back to 10.
    QCOMPARE(animalStored(1, AnimalTableModel::kEarliestExportSlaughterDateColumnName).toLongLong(),
             treatmentLocalMidnight(20));

    // The last one withdrawn leaves the animal without dates.
    QVERIFY(m_treatments->updateRow(early, AVMap{{Trt::kAnimalIdColumnName, 1}}));
    QVERIFY(animalStored(1, AnimalTableModel::kEarliestDomesticSlaughterDateColumnName).isNull());
    QVERIFY(animalStored(1, AnimalTableModel::kEarliestExportSlaughterDateColumnName).isNull());
}

// With a map, updateRow writes NULL for a foreign key that is zero, negative or left out. The two
// spies then show which columns the update touched.
void TestTreatmentTable::missingForeignKeysBecomeNull()
{
    const qint64 id = storeTreatment(1, 1, QVariant(QVariant::LongLong), QVariant(QVariant::LongLong));
    QSignalSpy aboutToUpdate(publisher(), &DatabaseTableEventPublisher::rowAboutToUpdate);
    QSignalSpy updated(publisher(), &DatabaseTableEventPublisher::rowUpdated);
    // Animal 0 and weight -3 are not usable ids, and the session and drug are not named at all;
    // the four end up NULL. The dose of 2 keeps this from being a withdrawal.
    QVERIFY(m_treatments->updateRow(id, AVMap{{Trt::kAnimalIdColumnName, 0},
                                              {Trt::kWeightIdColumnName, -3},
                                              {Trt::kDrugDosageColumnName, 2}}));
    // The announced columns include sessionid and drugid, which the caller did not pass, and come
    // in alphabetical order.
    const QString entry = QStringLiteral("%1:animalid,drugdosage,drugid,sessionid,weightid").arg(id);
    QCOMPARE(treatmentEvents(aboutToUpdate), QStringList{entry});
    QCOMPARE(treatmentEvents(updated), QStringList{entry});
    for (const QString& column : {Trt::kAnimalIdColumnName, Trt::kSessionIdColumnName, Trt::kWeightIdColumnName,
                                  Trt::kDrugIdColumnName})
        QVERIFY2(treatmentStored(id, column).isNull(), qPrintable(column));
    // A column that is no foreign key keeps its value when the map leaves it out.
    QCOMPARE(treatmentStored(id, Trt::kDrugBatchColumnName).toString(), QStringLiteral("B7"));

    // A column the table lacks is refused: announced, not completed.
    aboutToUpdate.clear();
    updated.clear();
    QVERIFY(!m_treatments->updateRow(id, AVMap{{QStringLiteral("nosuchcolumn"), 1}, {Trt::kDrugDosageColumnName, 2}}));
    // A name that carries SQL text is refused as an unknown column, so neither drugbatch nor
    // drugdosage is written.
    QVERIFY(!m_treatments->updateRow(id, QStringLiteral("drugbatch = 'x', drugdosage"), 3));
    QCOMPARE(aboutToUpdate.count(), 2);
    QCOMPARE(updated.count(), 0);
    // The single-column form touches just that column: without a dose it neither withdraws the
    // treatment nor sets foreign keys to NULL.
    QVERIFY(m_treatments->updateRow(id, Trt::kDrugBatchColumnName, QStringLiteral("C9")));
    QCOMPARE(treatmentEvents(updated), QStringList{QStringLiteral("%1:drugbatch").arg(id)});
    QCOMPARE(treatmentStored(id, Trt::kDrugBatchColumnName).toString(), QStringLiteral("C9"));
}

void TestTreatmentTable::addsAndDeletes()
{
    QSignalSpy inserted(publisher(), &DatabaseTableEventPublisher::rowInserted);
    QSignalSpy aboutToDelete(publisher(), &DatabaseTableEventPublisher::rowAboutToDelete);
    QSignalSpy deleted(publisher(), &DatabaseTableEventPublisher::rowDeleted);
    const qint64 first = m_treatments->addRecord();
    QVERIFY(m_treatments->deleteRecord(first));
    // Added after the highest id was deleted, the case in which a plain SQLite rowid would be
    // handed out again.
    const qint64 second = m_treatments->addRecord();
    QVERIFY2(second > first, "ids are never reused");
    QCOMPARE(treatmentEvents(inserted), QStringList({QString::number(first), QString::number(second)}));
    // An id without a row still runs and announces.
    QVERIFY(m_treatments->deleteRecord(999));
    QCOMPARE(treatmentEvents(aboutToDelete), QStringList({QString::number(first), QStringLiteral("999")}));
    QCOMPARE(treatmentEvents(deleted), treatmentEvents(aboutToDelete));
}

void TestTreatmentTable::answersQueries()
{
    const QVariant none(QVariant::LongLong);
    // Three pairs of weight and drug: a is (1, 1), b is (1, 2) and c is (2, 1). Each look-up below
    // has both a match and a row to leave out. Results are sorted first, so no order is demanded
    // of the model.
    const qint64 a = storeTreatment(1, 1, none, none);
    const qint64 b = storeTreatment(1, 2, none, none);
    const qint64 c = storeTreatment(2, 1, none, none);
    QList<qint64> drugs = m_treatments->drugIdsForSessionID(1);
    std::sort(drugs.begin(), drugs.end());
    // Drug 1 was given twice in the session, in a and c, but is listed once.
    QCOMPARE(drugs, QList<qint64>({1, 2}));
    QVERIFY(m_treatments->drugIdsForSessionID(2).isEmpty());
    QList<qint64> ofWeight = m_treatments->treatmentIdsForWeightID(1);
    std::sort(ofWeight.begin(), ofWeight.end());
    QCOMPARE(ofWeight, QList<qint64>({a, b}));
    QList<qint64> ofDrug = m_treatments->treatmentIdsForDrugID(1);
    std::sort(ofDrug.begin(), ofDrug.end());
    QCOMPARE(ofDrug, QList<qint64>({a, c}));
    QCOMPARE(m_treatments->treatmentIdForWeightIDAndDrugID(1, 2), b);
    QCOMPARE(m_treatments->treatmentIdForWeightIDAndDrugID(2, 2), qint64(-1));
    // A second treatment with the same weight and drug as c is accepted. The look-up for the pair
    // may then return either id, so callers cannot count on the older or the newer one.
    const qint64 twice = storeTreatment(2, 1, none, none);
    const qint64 found = m_treatments->treatmentIdForWeightIDAndDrugID(2, 1);
    QVERIFY(found == c || found == twice);
}

QTEST_GUILESS_MAIN(TestTreatmentTable)
#include "tst_treatmenttable.moc"
