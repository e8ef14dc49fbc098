// The zero key of a trade unit in OIML III, on the program's own start-up and
// weighing screen, with a load on the board's own simulated cell (a trade
// unit refuses the virtual cell): a load beyond the zero range becomes a
// tare, and the weight line then says that the weight is net while the tare
// is held; the centre-of-zero mark stays for the gross zero alone, never for
// the net zero, until the zero key on the empty platform drops the tare.

#include "testshots.h"
#include "weighingscreen_fixture.h"

#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "weighingscreen/liveweightnumberpanel.h"
#include "weighingscreen/liveweightwidget.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"

#include <QDir>
#include <QLabel>

namespace {

// 3 % of the 2000 kg cell: beyond the 2 % zero range.
constexpr double kTradeZeroLoadKg = 60.0;
constexpr double kTradeZeroCapacityKg = 2000.0;
constexpr double kTradeZeroTestWeightKg = 1000.0;
// The span calibration's messages: the no-load and the test-weight reading done.
constexpr int kTradeZeroNoLoadDone = 2;
constexpr int kTradeZeroTestWeightDone = 4;

QWidget* tradeZeroKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

LiveWeightWidget* tradeZeroLivePage(MainWindow* window)
{
    for (LiveWeightWidget* page : window->findChildren<LiveWeightWidget*>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

bool tradeZeroNetShown(LiveWeightWidget* page)
{
    auto* net = page->findChild<QLabel*>(QStringLiteral("m_label_Net"));
    return net && net->isVisible() && !net->text().isEmpty();
}

} // namespace

class TestTradeZeroKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zeroKeyBeyondTheZeroRangeShowsNet();

private:
    // Puts the load on the board's own cell and waits for its stable weight.
    static bool settleOwnCell(double kg, double weight);
    // Puts the load on the board's own cell and waits for the damped output.
    static bool outputFollows(double kg);
    void press(Qt::Key key) { QTest::keyClick(tradeZeroKeyTarget(m_fixture.window), key); }

    WeighingScreenFixture m_fixture;
};

void TestTradeZeroKey::initTestCase()
{
    // The wide panel when the grabs are to show it.
    if (qEnvironmentVariable("QUORVEL_SHOT_PANEL") == QLatin1String("1024x600"))
        QVERIFY(m_fixture.board().writeFile(QStringLiteral("/proc/cmdline"),
                                            "console=ttyS0 lcdmodel=WSVGA_1024X600\n"));
    // A still load: the zero key's tare is then exactly the load.
    SimulatedAdcLoadCell::instance().setNoiseKg(0.0);
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    QVERIFY(QTest::qWaitFor([scale] { return WeighingScreenFixture::isZeroed() && scale->weight() == 0.0; },
                            WeighingScreenFixture::kWeighingSettleMs));

    // The trade modes weigh by a span calibration of the cell's row.
    SpanCalModel* spanCal = SpanCalModel::instance();
    QVERIFY(spanCal);
    QVERIFY(outputFollows(0.0));
    spanCal->setSpanCalActive(true);
    scale->spanCalPrepare();
    spanCal->setCapacity(kTradeZeroCapacityKg);
    scale->startZeroCalibrationForSpanCal();
    QTRY_COMPARE_WITH_TIMEOUT(spanCal->messageCode(), kTradeZeroNoLoadDone, WeighingScreenFixture::kWeighingSettleMs);
    spanCal->setTestWeight(kTradeZeroTestWeightKg);
    QVERIFY(outputFollows(kTradeZeroTestWeightKg));
    scale->startTestWeightCalibrationForSpanCal();
    QTRY_COMPARE_WITH_TIMEOUT(spanCal->messageCode(), kTradeZeroTestWeightDone,
                              WeighingScreenFixture::kWeighingSettleMs);
    spanCal->setSpanCalActive(false);
    scale->spanCalExit();

    WandMSetupModel::instance()->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(WandMSetupModel::instance()->isWeightsAndMeasuresOn());
    QVERIFY(settleOwnCell(0.0, 0.0));
}

void TestTradeZeroKey::cleanupTestCase()
{
    m_fixture.stop();
}

bool TestTradeZeroKey::settleOwnCell(double kg, double weight)
{
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    SimulatedAdcLoadCell::instance().setLoadKg(kg);
    return QTest::qWaitFor([scale, weight] { return scale->isStable() && qAbs(scale->weight() - weight) < 0.01; },
                           WeighingScreenFixture::kWeighingSettleMs);
}

bool TestTradeZeroKey::outputFollows(double kg)
{
    using namespace WeighScalePortPrivate;
    SimulatedAdcLoadCell::instance().setLoadKg(kg);
    const double counts = SimulatedAdcLoadCell::countsForKg(kg) * 16.0;
    return QTest::qWaitFor([counts] { return qAbs(double(DampFactory::GetDamp()->GetLiveOutputCounts()) - counts) <= 16.0; },
                           WeighingScreenFixture::kWeighingSettleMs);
}

void TestTradeZeroKey::zeroKeyBeyondTheZeroRangeShowsNet()
{
    MainWindow* window = m_fixture.window;
    press(Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    LiveWeightWidget* page = nullptr;
    QTRY_VERIFY((page = tradeZeroLivePage(window)) != nullptr);
    QLabel* centreZero = page->numberPanel()->centreZeroLabel();
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // A real empty platform is never still.
    SimulatedAdcLoadCell::instance().setNoiseKg(0.05);

    // The empty platform: gross zero, marked; nothing net.
    QTRY_VERIFY(centreZero->isVisible());
    QVERIFY(!tradeZeroNetShown(page));

    QVERIFY(settleOwnCell(kTradeZeroLoadKg, kTradeZeroLoadKg));
    // The mark follows the engine's next reports, late on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(!centreZero->isVisible(), WeighingScreenFixture::kWeighingSettleMs);
    QVERIFY(!tradeZeroNetShown(page));

    // The zero key: the load becomes tare, the weight reads a net zero.
    press(Qt::Key_F3);
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::ZEROData.Tare != 0 && scale->isStable() && scale->weight() == 0.0,
                             WeighingScreenFixture::kWeighingSettleMs);
    QTRY_VERIFY(tradeZeroNetShown(page));
    QVERIFY2(!centreZero->isVisible(), "a net zero is marked as the centre of zero");
    saveShot(window, QStringLiteral("trade-net-zero"));

    // Taken off: a negative net weight, still net, on a platform at its
    // gross zero.
    QVERIFY(settleOwnCell(0.0, -kTradeZeroLoadKg));
    QVERIFY(tradeZeroNetShown(page));
    QTRY_VERIFY_WITH_TIMEOUT(centreZero->isVisible(), WeighingScreenFixture::kWeighingSettleMs);
    saveShot(window, QStringLiteral("trade-net-negative"));

    // The zero key on the empty platform drops the tare: gross zero again.
    press(Qt::Key_F3);
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::ZEROData.Tare == 0 && scale->isStable() && scale->weight() == 0.0,
                             WeighingScreenFixture::kWeighingSettleMs);
    QTRY_VERIFY(!tradeZeroNetShown(page));
    QTRY_VERIFY_WITH_TIMEOUT(centreZero->isVisible(), WeighingScreenFixture::kWeighingSettleMs);
}

QTEST_MAIN(TestTradeZeroKey)
#include "tst_tradezerokey.moc"
