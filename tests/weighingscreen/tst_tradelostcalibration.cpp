// A trade unit whose factory calibration is lost (its EEPROM record damaged,
// none in the settings document), in the program's own start-up with its
// screens: the weighing screen says so in place of the weight, the record key
// records nothing while a load stands on the own cell, and the settings
// document written then holds no calibration values it never had.

#include "weighingscreen_fixture.h"

#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/eeprom.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "weighingscreen/liveweightnumberpanel.h"
#include "weighingscreen/liveweightpresenter.h"
#include "weighingscreen/liveweightwidget.h"
#include "testsql.h"
#include "topbar/messagebarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"

#include <QDir>
#include <QFile>

namespace {

constexpr double kLostCalibrationLoadKg = 120.0;

QWidget* lostCalibrationKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

QString lostCalibrationShownWeight(MainWindow* window)
{
    for (LiveWeightWidget* page : window->findChildren<LiveWeightWidget*>()) {
        if (page->isVisible())
            return page->numberPanel()->text();
    }
    return QStringLiteral("<no live weight page>");
}

bool lostCalibrationCentreZeroShown(MainWindow* window)
{
    for (LiveWeightWidget* page : window->findChildren<LiveWeightWidget*>()) {
        if (page->isVisible())
            return page->numberPanel()->centreZeroLabel()->isVisible();
    }
    return false;
}

QString lostCalibrationTopBarText(MainWindow* window)
{
    QString text;
    for (QWidget* part : window->findChild<MessageBarWidget*>()->mainMessage()->parts())
        text += part->property("text").toString();
    return text;
}

// A grab of the window to look at, when QUORVEL_SHOT_DIR names a folder.
void lostCalibrationShot(QWidget* window)
{
    const QString dir = qEnvironmentVariable("QUORVEL_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(
        QStringLiteral("%1/tradelostcalibration-%2x%3.png").arg(dir).arg(window->width()).arg(window->height()));
}

} // namespace

class TestTradeLostCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void weighingScreenShowsTheLoss();
    void documentGetsNoCalibration();

private:
    WeighingScreenFixture m_fixture;
};

void TestTradeLostCalibration::initTestCase()
{
    // A unit sealed in OIML III whose factory calibration record is garbage.
    QVERIFY(m_fixture.board().isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kFactoryCalibrationOffset,
                               QByteArray("zq\x01\x7f#&=;;\xfe\xa0span=?", 17), true));
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset,
                               "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n",
                               true));
    QVERIFY(Eeprom().readFactoryCalibration().size() < 2);
    QVERIFY(m_fixture.start(true));
    QCOMPARE(WandMSetupModel::instance()->mode(), WandMSetupModel::WandMModeOIMLIII);
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestTradeLostCalibration::cleanupTestCase()
{
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
    m_fixture.stop();
}

void TestTradeLostCalibration::weighingScreenShowsTheLoss()
{
    MainWindow* window = m_fixture.window;
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // The engine finds the loss on its first conversion, which a busy machine can hold back.
    QTRY_COMPARE_WITH_TIMEOUT(scale->calibrationStatus(), int(WeighScaleFacade::CalibrationLost),
                              WeighingScreenFixture::kWeighingSettleMs);
    QVERIFY(QTest::qWaitFor(
        [] {
            return LiveWeightModel::_instance
                   && LiveWeightModel::_instance->liveWeightMessage() == WeighScaleFacade::FactoryCalibrationLost;
        },
        WeighingScreenFixture::kWeighingSettleMs));

    // The weighing screen, a load on the own cell, the record key.
    QTest::keyClick(lostCalibrationKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    const QString lost = LiveWeightPresenter::liveWeightMessageText(WeighScaleFacade::FactoryCalibrationLost);
    QVERIFY(!lost.isEmpty());
    // The empty platform: no weight is shown, so neither the centre-of-zero
    // mark nor an invitation to load the platform.
    QTRY_COMPARE(lostCalibrationShownWeight(window), lost);
    QTest::qWait(1000);
    QVERIFY(!lostCalibrationCentreZeroShown(window));
    QVERIFY2(lostCalibrationTopBarText(window) != QLatin1String("Load platform"),
             qPrintable(lostCalibrationTopBarText(window)));
    SimulatedAdcLoadCell::instance().setLoadKg(kLostCalibrationLoadKg);
    QTRY_COMPARE(lostCalibrationShownWeight(window), lost);
    // Several seconds of a steady load: no weight leaves the engine.
    QTest::qWait(3000);
    QVERIFY(!scale->isStable());
    QCOMPARE(lostCalibrationShownWeight(window), lost);
    QTest::keyClick(lostCalibrationKeyTarget(window), Qt::Key_F1);
    QTest::qWait(500);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable")).toInt(), 0);
    lostCalibrationShot(window);
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
}

void TestTradeLostCalibration::documentGetsNoCalibration()
{
    QVERIFY(Singleton<QuorvelApp>::instance().saveCurrentSettings());
    QFile settings(m_fixture.board().path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    QVERIFY(text.contains("<FactoryCalibration>"));
    QVERIFY2(!text.contains("<Zero_mVpV>"), text.mid(text.indexOf("<FactoryCalibration>"), 300).constData());
    QVERIFY2(!text.contains("<Two_mVpV>"), text.mid(text.indexOf("<FactoryCalibration>"), 300).constData());
}

QTEST_MAIN(TestTradeLostCalibration)
#include "tst_tradelostcalibration.moc"
