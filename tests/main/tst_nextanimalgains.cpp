/*
 * Starts the program once, then runs each data row against the same running objects and database.
 * A row seeds two animals and an earlier weighing for the first, opens that one by tag until the
 * gain model shows a gain, closes its record in the row's way, then opens the second and checks
 * that the model holds nothing. Loads go in through the scale facade, tags and the record key
 * through the signaller, and results are polled while the event loop runs.
 */
#include "database/animaltablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "features/weightgainmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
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
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Upper bound for the program's start and for each settle(); the plain QTRY checks use Qt Test's
// default of five seconds.
constexpr int kNextGainsSettleMs = 20000;
constexpr int kNextGainsCellCode = 2;

// The weighing screen as the key listener and the guards ask for it.
class NextGainsScreen : public SM::ISessionScreen
{
public:
    bool isWeighingScreenActive() const override { return true; }
    QStringList fieldsShownOnDataEntryForm() const override { return {}; }
    bool isFieldBeingEdited() const override { return false; }
};

NextGainsScreen g_nextGainsScreen;
} // namespace

// The gains the weighing form shows are the animal's on the platform: an
// animal without earlier weighings, opened after one with them, shows no
// previous weight and no gain, however the last animal's record ended. Run
// on the program's own start-up on a simulated board.
class TestNextAnimalGains : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void nextAnimalShowsNoGainOfTheLast_data();
    void nextAnimalShowsNoGainOfTheLast();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    SM::StateMachineSignaller* signaller() const { return machine()->getSignaller(); }
    WeighScaleFacade* facade() const { return Singleton<QuorvelApp>::instance().weighScaleFacade(); }
    bool settle(double kg);
    qint64 addAnimal(const QString& eid);

    // Members are destroyed in reverse order, so the board outlives the program that runs on it.
    TestBoard m_board;
    TestSupport::WeighingWindow m_program;
};

void TestNextAnimalGains::initTestCase()
{
    QVERIFY(m_board.isValid());
    QString reason;
    QVERIFY2(m_program.start(kNextGainsCellCode, kNextGainsSettleMs, &g_nextGainsScreen, true, &reason), qPrintable(reason));
}

void TestNextAnimalGains::cleanupTestCase()
{
    m_program.stop();
}

void TestNextAnimalGains::init()
{
    // Runs before every data row: the row before leaves its second animal open with 251 kg on the
    // platform.
    QVERIFY(settle(0));
    machine()->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::EOA)));
    QTRY_VERIFY(machine()->getAnimalID() == -1);
}

bool TestNextAnimalGains::settle(double kg)
{
    // Returns false if the reading has not arrived in time, so callers wrap it in QVERIFY.
    facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(kg), 0);
    return QTest::qWaitFor(
        [this, kg] {
            if (kg == 0)
                return facade()->weight() == 0.0;
            // The limit is strict: when 251 is asked for after 250, a reading still at 250.0 is
            // off by exactly 1.0 and is not accepted.
            return facade()->isStable() && qAbs(facade()->weight() - kg) < 1.0;
        },
        kNextGainsSettleMs);
}

qint64 TestNextAnimalGains::addAnimal(const QString& eid)
{
    TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {eid});
    return TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE eid = ?"), {eid}).toLongLong();
}

void TestNextAnimalGains::nextAnimalShowsNoGainOfTheLast_data()
{
    // How the last animal's record ends before the next animal's tag.
    QTest::addColumn<QString>("ending");
    QTest::newRow("the next tag ends it") << QStringLiteral("tag");
    // The record is ended by the chart without an end of animal to the
    // gains.
    QTest::newRow("its weight record is deleted") << QStringLiteral("deleted");
}

void TestNextAnimalGains::nextAnimalShowsNoGainOfTheLast()
{
    QFETCH(QString, ending);
    // Static, so it counts on across data rows, which share one database: row 1 uses tag endings
    // 1002 and 1003, row 2 uses 1004 and 1005. addAnimal() finds the id by tag and needs it
    // unique.
    static int row = 0;
    ++row;
    const QString lastEid = QStringLiteral("98200000004%1").arg(1000 + 2 * row);
    const QString nextEid = QStringLiteral("98200000004%1").arg(1001 + 2 * row);
    const qint64 last = addAnimal(lastEid);
    const qint64 next = addAnimal(nextEid);
    // The last animal was weighed 200 kg in a session ten days ago.
    TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname, sessionstartdate) VALUES (?, ?)"),
                  {QStringLiteral("Earlier %1").arg(row), QDateTime::currentDateTime().addDays(-10).toSecsSinceEpoch()});
    // Must be read before the next insert, which would replace the session's row id with its own.
    const qint64 earlier = TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, timestamp) VALUES (?, ?, ?, ?)"),
                  {last, earlier, 200.0, QStringLiteral("09:00:00")});
    const WeightGainModel* gains = WeightGainModel::m_instance;
    QVERIFY(gains);

    QVERIFY(settle(250));
    signaller()->eh_EIDReceived(lastEid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen) && machine()->getAnimalID() == last);
    QTRY_COMPARE(gains->previousWeight(), 200.0);
    // 250 kg on the platform less the earlier 200 kg. Text that is no number converts to 0 and
    // fails too.
    QTRY_VERIFY2(qAbs(gains->getValue().toDouble() - 50) < 0.01, qPrintable(gains->getValue()));

    if (ending == QLatin1String("deleted")) {
        // Recorded, then its record deleted from the session's table.
        QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
        signaller()->eh_REC(false);
        QTRY_COMPARE(recorded.count(), 1);
        // Taken while the animal is still open, since the deletion below ends its record.
        const qint64 weightId = machine()->getWeightID();
        QVERIFY(weightId != -1);
        QVERIFY(WeightTableModel::_instance->deleteWeightRecordUsingWeightId(weightId));
        // Without this wait the next tag could arrive with the last animal still open, which is
        // the other row's case.
        QTRY_VERIFY(machine()->getAnimalID() == -1);
    }
    signaller()->eh_EIDReceived(nextEid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen) && machine()->getAnimalID() == next);
    // A changed load makes a new weight arrive with the next animal open; measured against a
    // leftover 200 kg it would show a gain of 51.
    QVERIFY(settle(251));
    // Waits for the model to move to the next animal, so the immediate checks below do not read
    // the last one's values.
    QTRY_COMPARE(gains->animalId(), next);
    QCOMPARE(gains->previousWeight(), WeightGainModel::INVALID_DOUBLE_VALUE);
    QCOMPARE(gains->gainDays(), -1);
    QCOMPARE(gains->totalDays(), -1);
    QVERIFY2(!gains->isValueValid(), qPrintable(gains->getValue()));
    QCOMPARE(gains->overallGain(), AbstractFeature::kInvalidValue);
}

QTEST_MAIN(TestNextAnimalGains)
#include "tst_nextanimalgains.moc"
