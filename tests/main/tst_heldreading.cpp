#include "database/animaltablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "misc/monotonictime.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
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
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {
constexpr int kHeldSettleMs = 20000;
constexpr int kHeldCellCode = 2;
constexpr double kHeldPressKg = 297;

// The weighing screen as the key listener and the guards ask for it.
class HeldReadingScreen : public SM::ISessionScreen
{
public:
    bool isWeighingScreenActive() const override { return true; }
    QStringList fieldsShownOnDataEntryForm() const override { return {}; }
    bool isFieldBeingEdited() const override { return false; }
};

HeldReadingScreen g_heldReadingScreen;

// What a reader of the live weight model was told.
struct HeldReadingSeen
{
    QString text;
    double value = -1;
    bool stable = false;
    bool valid = false;
    int message = -1;
};
} // namespace

// A record key acted on late records the reading shown when it was pressed;
// while the machine handles that press, everybody else who asks the live
// weight model (the top bar, the form, a drafter's or a PC's weight query)
// is told the weight on the platform now. Run on the program's own start-up
// on a simulated board.
class TestHeldReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void othersReadTheWeightNowDuringALatePress_data();
    void othersReadTheWeightNowDuringALatePress();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    SM::StateMachineSignaller* signaller() const { return machine()->getSignaller(); }
    WeighScaleFacade* facade() const { return Singleton<QuorvelApp>::instance().weighScaleFacade(); }
    bool settle(double kg);

    TestBoard m_board;
    TestSupport::WeighingWindow m_program;
};

void TestHeldReading::initTestCase()
{
    QVERIFY(m_board.isValid());
    QString reason;
    QVERIFY2(m_program.start(kHeldCellCode, kHeldSettleMs, &g_heldReadingScreen, true, &reason), qPrintable(reason));
}

void TestHeldReading::cleanupTestCase()
{
    m_program.stop();
}

bool TestHeldReading::settle(double kg)
{
    facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(kg), 0);
    return QTest::qWaitFor(
        [this, kg] {
            // An empty platform is not reported as a stable weight.
            if (kg == 0)
                return facade()->weight() == 0.0;
            return facade()->isStable() && qAbs(facade()->weight() - kg) < 1.0;
        },
        kHeldSettleMs);
}

void TestHeldReading::othersReadTheWeightNowDuringALatePress_data()
{
    // The weight on the platform when the press is acted on.
    QTest::addColumn<double>("nowKg");
    QTest::addColumn<QString>("eid");
    QTest::newRow("the weight moved") << 150.0 << QStringLiteral("982000000031001");
    QTest::newRow("the platform emptied") << 0.0 << QStringLiteral("982000000031002");
}

void TestHeldReading::othersReadTheWeightNowDuringALatePress()
{
    QFETCH(double, nowKg);
    QFETCH(QString, eid);
    TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {eid});
    signaller()->eh_EIDReceived(eid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QVERIFY(settle(kHeldPressKg));
    const qint64 pressedAt = MonotonicTime::getMilliSecondsSinceEpoch();
    QTest::qWait(20);
    QVERIFY(settle(nowKg));

    // A reader that runs while the machine handles the press: it hears of
    // the record as the top bar and the form do.
    LiveWeightModel* live = LiveWeightModel::_instance;
    HeldReadingSeen seen;
    const QMetaObject::Connection reader
        = connect(signaller(), &SM::StateMachineSignaller::weightRecorded, this, [&seen, live] {
              seen.text = live->weight();
              seen.value = live->weightAsDouble();
              seen.stable = live->isStable();
              seen.valid = live->isValidWeight();
              seen.message = live->liveWeightMessage();
          });
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    press.setTimestamp(ulong(pressedAt));
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : m_program.window(), &press);
    QTRY_COMPARE(recorded.count(), 1);
    disconnect(reader);

    // The record has the weight shown at the press ...
    const QVariant stored = TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"),
                                           {machine()->getWeightID()});
    QVERIFY2(qAbs(stored.toDouble() - kHeldPressKg) < 1.0, qPrintable(stored.toString()));
    // ... the reader the weight now.
    QVERIFY2(qAbs(seen.value - nowKg) < 1.0, qPrintable(QString::number(seen.value)));
    QCOMPARE(seen.text, live->weight());
    QCOMPARE(seen.stable, facade()->isStable());
    QCOMPARE(seen.valid, nowKg > 0);
    QCOMPARE(seen.message, int(WeighScaleFacade::WeightValid));

    QVERIFY(settle(0));
    machine()->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::EOA)));
    QTRY_VERIFY(machine()->getAnimalID() == -1);
}

QTEST_MAIN(TestHeldReading)
#include "tst_heldreading.moc"
