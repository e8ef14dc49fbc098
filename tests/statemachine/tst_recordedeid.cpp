// The recorded weight and the EID it is reported under: under automatic
// recording with ID, whatever the order in which animals' EIDs and loads
// arrive, every weightRecorded record names the animal whose weight row holds
// that weight, already when it is emitted (a serial template goes out from
// it at once, and the program may die right after).

#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionscreen.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "testboard.h"
#include "testsql.h"
#include "weighingwindow.h"
#include "weighscale/weighscalefacade.h"

#include <QtTest>

namespace {
constexpr int kRecEidSettleMs = 20000;
constexpr int kRecEidCellCode = 2;

class RecEidWeighingScreen : public SM::ISessionScreen
{
public:
    bool isWeighingScreenActive() const override { return true; }
    QStringList fieldsShownOnDataEntryForm() const override { return {}; }
    bool isFieldBeingEdited() const override { return false; }
};

RecEidWeighingScreen g_recEidWeighingScreen;

// One weightRecorded record, and what the store held at that moment.
struct RecEidReport
{
    QString sentEid;
    QString sentWeight;
    QString storedOwnerEid;
    QVariant storedWeight;
};
} // namespace

class TestRecordedEid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void reportNamesTheAnimalThatHoldsTheWeight_data();
    void reportNamesTheAnimalThatHoldsTheWeight();
    void noReportWhenTheAnimalIsRefused();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    SM::StateMachineSignaller* signaller() const { return machine()->getSignaller(); }
    RecordingSetupModel* recording() const { return Singleton<QuorvelApp>::instance().recordingSetupModel(); }
    WeighScaleFacade* facade() const { return Singleton<QuorvelApp>::instance().weighScaleFacade(); }
    bool settle(double kg);
    bool inInitialStates() const;

    TestBoard m_board;
    TestSupport::WeighingWindow m_program;
    int m_row = 0;
    QList<RecEidReport> m_reports;
};

void TestRecordedEid::initTestCase()
{
    QVERIFY(m_board.isValid());
    QString reason;
    QVERIFY2(m_program.start(kRecEidCellCode, kRecEidSettleMs, &g_recEidWeighingScreen, false, &reason),
             qPrintable(reason));
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoWithId);

    // What a kill right after the report would leave in the store.
    connect(signaller(), &SM::StateMachineSignaller::weightRecorded, this, [this](const AVMap& record) {
        const QString weightColumn = recording()->weightRecordingFieldName();
        RecEidReport report;
        report.sentEid = record.value(QStringLiteral("eid")).toString();
        report.sentWeight = record.value(weightColumn).toString();
        const QList<QVariant> key {machine()->getWeightID()};
        report.storedOwnerEid = TestSql::value(QStringLiteral("SELECT a.eid FROM WeightTable w JOIN AnimalTable a "
                                                              "ON a.animalid = w.animalid WHERE w.weightid = ?"),
                                               key)
                                    .toString();
        report.storedWeight =
            TestSql::value(QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = ?").arg(weightColumn), key);
        m_reports << report;
    });
}

void TestRecordedEid::cleanupTestCase()
{
    m_program.stop();
}

void TestRecordedEid::init()
{
    QVERIFY(settle(0));
    machine()->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::EOA)));
    QTRY_VERIFY(inInitialStates());
    m_reports.clear();
}

bool TestRecordedEid::inInitialStates() const
{
    using namespace SM::ChartNames;
    for (const QString& name : {kNoCurrentAnimalRecord, kNoCurrentWeightRecord, kNoRecordPending, kUnstable}) {
        if (!machine()->isInState(name))
            return false;
    }
    return machine()->getAnimalID() == -1 && machine()->getWeightID() == -1;
}

bool TestRecordedEid::settle(double kg)
{
    facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(kg), 0);
    return QTest::qWaitFor(
        [this, kg] {
            if (kg == 0)
                return facade()->weight() == 0.0;
            return facade()->isStable() && qAbs(facade()->weight() - kg) < 1.0;
        },
        kRecEidSettleMs);
}

// Steps: "A" or "B" an animal's EID from its reader; a number a load that
// settles there; "0" the platform emptied; "rec N" until N weights were
// recorded; "open" until the lock-out is over, the record still open.
void TestRecordedEid::reportNamesTheAnimalThatHoldsTheWeight_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("reportedAnimals");
    const QStringList oneThenTheNext {"A", "61", "rec 1", "B", "72", "rec 2"};
    QTest::newRow("unknown, next ID during the lock-out")
        << false << oneThenTheNext << QStringList {"A", "B"};
    QTest::newRow("known, next ID during the lock-out") << true << oneThenTheNext << QStringList {"A", "B"};
    QTest::newRow("unknown, next ID after the lock-out")
        << false << QStringList {"A", "61", "rec 1", "open", "B", "72", "rec 2"} << QStringList {"A", "B"};
    QTest::newRow("unknown, next ID after the load left")
        << false << QStringList {"A", "61", "rec 1", "0", "B", "72", "rec 2"} << QStringList {"A", "B"};
    QTest::newRow("unknown, next load before its ID")
        << false << QStringList {"A", "61", "rec 1", "0", "72", "B", "rec 2"} << QStringList {"A", "B"};
    // The ID replaced before the weight was taken: the weight is the later
    // animal's.
    QTest::newRow("unknown, next ID before the first is recorded")
        << false << QStringList {"A", "61", "B", "rec 1"} << QStringList {"B"};
}

void TestRecordedEid::reportNamesTheAnimalThatHoldsTheWeight()
{
    QFETCH(bool, known);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, reportedAnimals);
    ++m_row;
    auto eidOf = [this](const QString& animal) {
        return QStringLiteral("98200000%1%2").arg(m_row, 5, 10, QLatin1Char('0')).arg(animal == "A" ? 1 : 2, 2, 10,
                                                                                      QLatin1Char('0'));
    };
    if (known) {
        for (const QString& animal : {QStringLiteral("A"), QStringLiteral("B")})
            QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {eidOf(animal)}));
    }

    const QString weightColumn = recording()->weightRecordingFieldName();
    const QList<RecEidReport>& reports = m_reports;
    for (const QString& step : steps) {
        if (step == "A" || step == "B") {
            signaller()->eh_EIDReceived(eidOf(step));
        } else if (step.startsWith("rec ")) {
            QTRY_COMPARE_WITH_TIMEOUT(reports.size(), step.mid(4).toInt(), kRecEidSettleMs);
        } else if (step == "open") {
            QTRY_VERIFY(!machine()->isInState(SM::ChartNames::kRecordLockOut)
                        && machine()->isInState(SM::ChartNames::kWeightRecorded));
        } else {
            QVERIFY2(settle(step.toDouble()), qPrintable(step));
        }
    }
    // Nothing more is reported meanwhile.
    QTest::qWait(500);

    QCOMPARE(reports.size(), reportedAnimals.size());
    for (int i = 0; i < reports.size(); ++i) {
        const RecEidReport& report = reports.at(i);
        QCOMPARE(report.sentEid, eidOf(reportedAnimals.at(i)));
        QCOMPARE(report.storedOwnerEid, report.sentEid);
        QVERIFY2(!report.storedWeight.isNull(), qPrintable(report.sentWeight));
        QCOMPARE(report.storedWeight.toDouble(), report.sentWeight.toDouble());
        // Still there later: no reweigh of the same row took it back.
        QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable w JOIN AnimalTable a ON a.animalid "
                                               "= w.animalid WHERE a.eid = ? AND w.%1 = ?")
                                    .arg(weightColumn),
                                {report.sentEid, report.sentWeight.toDouble()})
                     .toInt(),
                 1);
    }
}

// The held ID never becomes an animal: the weight stays in a row of no
// animal, and nothing reports it under that ID.
void TestRecordedEid::noReportWhenTheAnimalIsRefused()
{
    const QString eid = QStringLiteral("982000000099001");
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER recEidRefuseAnimal BEFORE INSERT ON AnimalTable BEGIN "
                                         "SELECT RAISE(ABORT, 'refused by test'); END")));
    signaller()->eh_EIDReceived(eid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kUnknownID));
    QVERIFY(settle(58));
    QTRY_VERIFY_WITH_TIMEOUT(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE animalid IS NULL "
                                                          "OR animalid = -1"))
                                     .toInt()
                                 > 0,
                             kRecEidSettleMs);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
    QTest::qWait(500);
    QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER recEidRefuseAnimal")));
    QCOMPARE(m_reports.size(), 0);
}

QTEST_MAIN(TestRecordedEid)
#include "tst_recordedeid.moc"
