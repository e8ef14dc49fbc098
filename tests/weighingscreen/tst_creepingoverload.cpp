// A load creeping past the cell's capacity on the weighing screen, outside
// trade mode, on the program's own start-up with the virtual load cell driven
// over the RS-232 line's far end: the live weight becomes an overload though
// the damped output still holds the last stable weight, the top bar never
// invites a record, and the record key records nothing.

#include "weighingscreen_fixture.h"

#include "../serialport/serial_simend.h"

#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "testsql.h"
#include "topbar/messagebarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"

#include <QSignalSpy>

namespace {

constexpr int kCreepReplyMs = 10000;
constexpr double kCreepCapacityKg = 2000.0;
// Beyond capacity by more than the two divisions an overload allows.
constexpr double kCreepLastKg = 2010.0;
constexpr double kCreepStepKg = 1.0;
// Each step is a slow drift, well within the damping's latch.
constexpr int kCreepStepMs = 1000;
const QString kCreepPressRecord = QStringLiteral("Weight stable - Press record");

QWidget* creepKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

QString creepTopBarText(MainWindow* window)
{
    QString text;
    auto* bar = window->findChild<MessageBarWidget*>();
    if (!bar)
        return text;
    for (QWidget* part : bar->mainMessage()->parts())
        text += part->property("text").toString();
    return text;
}

} // namespace

class TestCreepingOverload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void creepingPastCapacityIsAnOverload();

private:
    bool load(double kg);

    WeighingScreenFixture m_fixture;
    std::unique_ptr<SimEnd> m_line;
};

void TestCreepingOverload::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    m_line = std::make_unique<SimEnd>(m_fixture.board().path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(m_line->isOpen());
    QVERIFY(m_line->write("{KVCE02}"));
    QCOMPARE(m_line->readAtLeast(2, kCreepReplyMs), QByteArray("[]"));
    QVERIFY(load(0));
    QVERIFY(QTest::qWaitFor([] { return WeighingScreenFixture::isZeroed() && WeighingScreenFixture::scale()->weight() == 0.0; },
                            WeighingScreenFixture::kWeighingSettleMs));
}

void TestCreepingOverload::cleanupTestCase()
{
    m_line.reset();
    m_fixture.stop();
}

bool TestCreepingOverload::load(double kg)
{
    const QByteArray counts = QByteArray::number(WeighingScreenFixture::counts(kg), 16).toUpper();
    if (!m_line->write("{KVVA" + counts + "}"))
        return false;
    return m_line->readAtLeast(2, kCreepReplyMs) == "[]";
}

void TestCreepingOverload::creepingPastCapacityIsAnOverload()
{
    MainWindow* window = m_fixture.window;
    QTest::keyClick(creepKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    LiveWeightModel* live = LiveWeightModel::_instance;
    QVERIFY(live);

    // A full platform, stable: the top bar invites the record.
    QVERIFY(load(kCreepCapacityKg));
    QTRY_VERIFY_WITH_TIMEOUT(scale->isStable() && scale->weight() == kCreepCapacityKg,
                             WeighingScreenFixture::kWeighingSettleMs);
    QTRY_COMPARE(creepTopBarText(window), kCreepPressRecord);

    // The load creeps on by a kilogram at a time.
    for (double kg = kCreepCapacityKg + kCreepStepKg; kg <= kCreepLastKg; kg += kCreepStepKg) {
        QVERIFY(load(kg));
        QTest::qWait(kCreepStepMs);
    }
    QTRY_VERIFY(live->isOverloaded());
    QVERIFY(!scale->isStable());
    QVERIFY(creepTopBarText(window) != kCreepPressRecord);

    // The record key records nothing while the platform is overloaded.
    const QString records = QStringLiteral("SELECT COUNT(*) FROM WeightTable");
    const int before = TestSql::value(records).toInt();
    QSignalSpy recorded(SM::ISessionStateMachine::instance()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    QTest::keyClick(creepKeyTarget(window), Qt::Key_F1);
    // The record key's answer comes through the state machine's queue.
    QVERIFY(!QTest::qWaitFor([&recorded] { return recorded.count() > 0; }, kCreepStepMs * 3));
    QCOMPARE(TestSql::value(records).toInt(), before);
    QVERIFY(creepTopBarText(window) != kCreepPressRecord);

    QVERIFY(load(0));
    QTRY_VERIFY_WITH_TIMEOUT(live->liveWeightMessage() == WeighScaleFacade::WeightValid && scale->weight() == 0.0,
                             WeighingScreenFixture::kWeighingSettleMs);
}

QTEST_MAIN(TestCreepingOverload)
#include "tst_creepingoverload.moc"
