// A trade mode stored on a unit whose cell row is not span-calibrated (what a
// settings document lost or reset leaves behind), in the program's own
// start-up with its screens: the engine weighs without the trade rules, and
// the unit says so once its first screen is up and on the service About page.

#include "weighingscreen_fixture.h"

#include "layoutstrategy/aboutscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "mvp/about/aboutwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"

class TestTradeUnspanned : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startSaysSo();
    void aboutPageSaysSo();

private:
    WeighingScreenFixture m_fixture;
    QObject m_context;
};

void TestTradeUnspanned::initTestCase()
{
    QVERIFY(m_fixture.board().isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset,
                               "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n",
                               true));
    QVERIFY(m_fixture.start(true));
    // As main() does once the first screen is up.
    Initialise::afterFirstScreen(&m_context);
}

void TestTradeUnspanned::cleanupTestCase()
{
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    m_fixture.stop();
}

void TestTradeUnspanned::startSaysSo()
{
    QCOMPARE(WandMSetupModel::instance()->mode(), WandMSetupModel::WandMModeOIMLIII);
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    QTRY_VERIFY_WITH_TIMEOUT(scale->tradeRulesNotInForce(), WeighingScreenFixture::kWeighingSettleMs);
    QTRY_VERIFY(weighingErrorTexts(m_fixture.window).contains(WandMSetupModel::tradeRulesNotInForceText()));
    // Said once: Continue closes it for this run.
    QTest::keyClick(weighingKeyTarget(m_fixture.window), Qt::Key_Return);
    QTRY_VERIFY(weighingErrorTexts(m_fixture.window).isEmpty());
    QTest::qWait(500);
    QVERIFY(weighingErrorTexts(m_fixture.window).isEmpty());
}

void TestTradeUnspanned::aboutPageSaysSo()
{
    MainWindow* window = m_fixture.window;
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new AboutScreenLayoutStrategy(nullptr, nullptr));
    AboutWidget* page = nullptr;
    QTRY_VERIFY((page = window->findChild<AboutWidget*>()) != nullptr);
    QCOMPARE(page->valueFor(QStringLiteral("Trade rules:")),
             QStringLiteral("Not in force, load cell not span-calibrated"));
    QCOMPARE(page->valueFor(QStringLiteral("Calibrations:")), QStringLiteral("4"));
}

QTEST_MAIN(TestTradeUnspanned)
#include "tst_tradeunspanned.moc"
