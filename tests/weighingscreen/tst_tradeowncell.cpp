// A trade unit weighs only what its own cell carries, in the program's own
// start-up with its screens and the service port: a virtual cell carrying a
// load when the trade mode is switched on by keys on the weights-and-measures
// page is taken away and the own (empty) cell weighed again, after a fresh
// power-up zero; the service port's virtual-cell commands are refused from
// then on; the Play button of the ADC log's page is refused with a message
// and the logged load is never weighed.

#include "weighingscreen_fixture.h"

#include "database/weighttablemodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/wandmsetuplayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "customwidgets/custombutton.h"
#include "customwidgets/customcombobox.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/logging/loggingwidget.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupwidget.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "scp/scpmodel.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"
#include "windowwidgets/errorpopup.h"
#include "testsql.h"
#include "../screens/screens_service.h"
#include "../serialport/serial_simend.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

constexpr int kOwnCellVirtualCode = 2;
constexpr double kOwnCellVirtualLoadKg = 300.0;
constexpr double kOwnCellLoggedLoadKg = 250.0;

QByteArray ownCellVirtualValue(double kg)
{
    return "{KVVA" + QByteArray::number(WeighingScreenFixture::counts(kg), 16).toUpper() + "}";
}

} // namespace

class TestTradeOwnCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tradeModeTakesTheVirtualCellAway();
    void tradeModeRefusesPlayback();

private:
    // A command on the service port, and its reply (error replies are on).

    WeighingScreenFixture m_fixture;
    std::unique_ptr<SimEnd> m_line;
};

void TestTradeOwnCell::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    QVERIFY(m_fixture.waitForLoadCell());
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
    m_line = std::make_unique<SimEnd>(m_fixture.board().path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(m_line->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(m_line->exchange("{ZA1}{ZE1}", 2), QByteArray("^^"), 30000);
}

void TestTradeOwnCell::cleanupTestCase()
{
    m_line.reset();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    m_fixture.stop();
}

void TestTradeOwnCell::tradeModeTakesTheVirtualCellAway()
{
    using namespace WeighScalePortPrivate;
    MainWindow* window = m_fixture.window;
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    WandMSetupModel* wandm = WandMSetupModel::instance();
    QVERIFY(wandm);
    QCOMPARE(wandm->mode(), WandMSetupModel::WandMModeOff);

    // The virtual cell on the service port carries 300 kg.
    QCOMPARE(m_line->command("{KVCE02}"), QByteArray("[]"));
    QCOMPARE(m_line->command(ownCellVirtualValue(0)), QByteArray("[]"));
    QVERIFY(QTest::qWaitFor([] { return WeighingScreenFixture::isZeroed() && VCELL_Code == kOwnCellVirtualCode; },
                            WeighingScreenFixture::kWeighingSettleMs));
    QCOMPARE(m_line->command(ownCellVirtualValue(kOwnCellVirtualLoadKg)), QByteArray("[]"));
    QVERIFY2(QTest::qWaitFor(
                 [scale] { return scale->isStable() && qAbs(scale->weight() - kOwnCellVirtualLoadKg) < 1.0; },
                 WeighingScreenFixture::kWeighingSettleMs),
             qPrintable(QString::number(scale->weight())));

    // Settings > Service > Weights and Measures: Off to OIML III with a key.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new WandMSetupLayoutStrategy(nullptr, nullptr));
    WandMSetupWidget* page = nullptr;
    QTRY_VERIFY((page = ScreensService::shownPage<WandMSetupWidget>(window)) != nullptr);
    page->modeBox()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->modeBox()->hasFocus());
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_1);
    QCOMPARE(wandm->mode(), WandMSetupModel::WandMModeOIMLIII);

    // The virtual cell is gone; the own cell is identified and zeroed anew
    // and weighs its empty platform.
    QVERIFY(!scale->isVirtualLoadCell());
    QVERIFY2(QTest::qWaitFor(
                 [scale] {
                     return WeighingScreenFixture::isZeroed() && !ZERO_PowerUpZeroInProgress() && scale->isStable()
                            && scale->weight() == 0.0;
                 },
                 WeighingScreenFixture::kWeighingSettleMs),
             qPrintable(QString::number(scale->weight())));
    // The simulated load cannot come back over the service port.
    QCOMPARE(m_line->command("{KVCE02}"), QByteArray("(14)"));
    QCOMPARE(m_line->command(ownCellVirtualValue(kOwnCellVirtualLoadKg)), QByteArray("(14)"));
    QVERIFY(!scale->isVirtualLoadCell());

    // Home, the weighing screen and the record key: no 300 kg record.
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_F9);
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_F1);
    QTest::qWait(500);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE weight >= ?"), {1.0}).toInt(), 0);
    QCOMPARE(scale->weight(), 0.0);
}

void TestTradeOwnCell::tradeModeRefusesPlayback()
{
    MainWindow* window = m_fixture.window;
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    LoggingModel* log = LoggingModel::instance();
    QVERIFY(log);
    // A trade mode is in force (set by keys in the test before, or stored).
    WandMSetupModel* wandm = WandMSetupModel::instance();
    if (wandm->mode() == WandMSetupModel::WandMModeOff)
        wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(scale->isTradeProtected());

    // The service ADC log holds 250 kg, two seconds of it.
    QFile file(LoggingModel::logFilePath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("ADC,Zero Level,EID,VID\n");
    const QByteArray sample = QByteArray::number(WeighingScreenFixture::counts(kOwnCellLoggedLoadKg)) + ",0,,\n";
    for (int i = 0; i < 2 * LoggingModel::kLinesPerSecond; ++i)
        file.write(sample);
    file.close();
    LoggingModel::m_PlaybackPosition = 0;

    // Service > Logging > Play, with the key.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    LoggingWidget* page = nullptr;
    QTRY_VERIFY((page = ScreensService::shownPage<LoggingWidget>(window)) != nullptr);
    page->playButton()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->playButton()->hasFocus());
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_Return);

    QVERIFY(log->status() != LoggingModel::Playing);
    QTRY_VERIFY(weighingErrorTexts(window).contains(LoggingModel::playbackRefusedText()));
    QVERIFY(page->statusLabel()->text() != QLatin1String("Playing"));
    // Longer than the log lasts: the empty platform is all that is weighed.
    QTest::qWait(2500);
    QCOMPARE(log->status() == LoggingModel::Playing, false);
    QVERIFY2(scale->weight() < 1.0, qPrintable(QString::number(scale->weight())));
    QVERIFY(LoggingModel::m_PlaybackPosition == 0);
}

QTEST_MAIN(TestTradeOwnCell)
#include "tst_tradeowncell.moc"
