// A damaged weights-and-measures record (random bytes over it), in the
// program's own start-up with its screens and the service port: the first
// screen says so, the service About page too; until the mode is set again
// on the weights-and-measures page (a counted, confirmed change) the unit is
// protected as a trade scale: the virtual cell and the service commands are
// refused on the port and Play is refused on the logging page. The damaged
// bytes stay in the EEPROM until that setting writes the record anew.

#include "weighingscreen_fixture.h"

#include "testeeprom.h"

#include "customwidgets/custombutton.h"
#include "customwidgets/customcombobox.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/aboutscreenlayoutstrategy.h"
#include "layoutstrategy/generalsetuplayoutstrategy.h"
#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/wandmsetuplayoutstrategy.h"
#include "layoutstrategy/weighingsetuplayoutstrategy.h"
#include "mvp/about/aboutwidget.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/logging/loggingwidget.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupwidget.h"
#include "mvp/weighingsetup/weighingsetupwidget.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/subwindow.h"
#include "../screens/screens_service.h"
#include "../serialport/serial_simend.h"

#include <QDir>
#include <QLabel>
#include <QRandomGenerator>

namespace {

// The 256 bytes at the record's place in the simulated EEPROM's image.
QByteArray damagedRecordBytes()
{
    QFile image(Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress));
    if (!image.open(QIODevice::ReadOnly))
        return QByteArray();
    return image.readAll().mid(Eeprom::kWandMOffset, 256);
}

void damagedRecordShot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUORVEL_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(window->width()).arg(window->height()));
}

} // namespace

class TestTradeDamagedRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstScreenSaysSo();
    void serviceCommandsRefused();
    void aboutPageSaysSo();
    void playbackRefused();
    void screensKeepTradeLimits();
    void settingTheModeWritesTheRecord();

private:

    WeighingScreenFixture m_fixture;
    std::unique_ptr<SimEnd> m_line;
    QByteArray m_damaged;
    QObject m_context;
};

void TestTradeDamagedRecord::initTestCase()
{
    // A unit sealed in OIML III, then 256 random bytes over its record.
    QVERIFY(m_fixture.board().isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset,
                               "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n",
                               true));
    QRandomGenerator random(20261216);
    QByteArray noise(256, '\0');
    for (char& byte : noise)
        byte = char(random.bounded(256));
    // Bytes no write of the program would leave: programmed into the image.
    QVERIFY(TestSupport::programEeprom(Eeprom::kWandMOffset, noise));
    m_damaged = damagedRecordBytes();
    QCOMPARE(m_damaged, noise);

    QVERIFY(m_fixture.start(true));
    // As main() does once the first screen is up.
    Initialise::afterFirstScreen(&m_context);
    m_line = std::make_unique<SimEnd>(m_fixture.board().path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(m_line->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(m_line->exchange("{ZA1}{ZE1}", 2), QByteArray("^^"), 30000);
}

void TestTradeDamagedRecord::cleanupTestCase()
{
    m_line.reset();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    m_fixture.stop();
}

void TestTradeDamagedRecord::firstScreenSaysSo()
{
    MainWindow* window = m_fixture.window;
    WandMSetupModel* wandm = WandMSetupModel::instance();
    QVERIFY(wandm->isRecordDamaged());
    // The mode read is none, and the record is kept as it was.
    QCOMPARE(wandm->mode(), WandMSetupModel::WandMModeOff);
    QCOMPARE(damagedRecordBytes(), m_damaged);
    QTRY_VERIFY(weighingErrorTexts(window).contains(WandMSetupModel::damagedRecordText()));
    damagedRecordShot(window, QStringLiteral("tradedamagedrecord"));
    // Continue closes it.
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_Return);
    QTRY_VERIFY(weighingErrorTexts(window).isEmpty());
}

void TestTradeDamagedRecord::serviceCommandsRefused()
{
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    QVERIFY(scale->isTradeProtected());
    QCOMPARE(m_line->command("{KVCE02}"), QByteArray("(14)"));
    QCOMPARE(m_line->command("{KVVA5EF9}"), QByteArray("(14)"));
    QCOMPARE(m_line->command("{KVLC0}"), QByteArray("(14)"));
    QVERIFY(!scale->isVirtualLoadCell());
}

void TestTradeDamagedRecord::aboutPageSaysSo()
{
    MainWindow* window = m_fixture.window;
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new AboutScreenLayoutStrategy(nullptr, nullptr));
    AboutWidget* page = nullptr;
    QTRY_VERIFY((page = window->findChild<AboutWidget*>()) != nullptr);
    QCOMPARE(page->valueFor(QStringLiteral("Weights and Measures:")),
             QStringLiteral("Record damaged, trade mode unknown"));
    QVERIFY(page->captions().contains(QStringLiteral("Calibrations:")));
    damagedRecordShot(window, QStringLiteral("tradedamagedabout"));
}

void TestTradeDamagedRecord::playbackRefused()
{
    MainWindow* window = m_fixture.window;
    LoggingModel* log = LoggingModel::instance();
    QVERIFY(log);
    QFile file(LoggingModel::logFilePath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("ADC,Zero Level,EID,VID\n");
    for (int i = 0; i < LoggingModel::kLinesPerSecond; ++i)
        file.write(QByteArray::number(WeighingScreenFixture::counts(250.0)) + ",0,,\n");
    file.close();
    LoggingModel::m_PlaybackPosition = 0;

    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    LoggingWidget* page = nullptr;
    QTRY_VERIFY((page = ScreensService::shownPage<LoggingWidget>(window)) != nullptr);
    page->playButton()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->playButton()->hasFocus());
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_Return);
    QVERIFY(log->status() != LoggingModel::Playing);
    QTRY_VERIFY(weighingErrorTexts(window).contains(LoggingModel::playbackRefusedText()));
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_Return);
    QTRY_VERIFY(weighingErrorTexts(window).isEmpty());
}

void TestTradeDamagedRecord::screensKeepTradeLimits()
{
    // Protected as a trade scale with the mode unknown: the screens keep
    // the trade limits, and the setters the units.
    MainWindow* window = m_fixture.window;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    window->pushNewLayoutStrategy(new GeneralSetupLayoutStrategy(nullptr, nullptr));
    QWidget* metric = nullptr;
    QTRY_VERIFY((metric = window->findChild<QWidget*>(QStringLiteral("generalSetupMetric"))) != nullptr);
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("generalSetupImperial")));
    window->pushNewLayoutStrategy(new WeighingSetupLayoutStrategy(nullptr, nullptr));
    WeighingSetupWidget* weighing = nullptr;
    QTRY_VERIFY((weighing = ScreensService::shownPage<WeighingSetupWidget>(window)) != nullptr);
    QVERIFY(!weighing->resolutionBox()->isVisible());
    QVERIFY(!app.fieldManager()->getField(WeightTableModel::kWeightColumnName, true)->isUserEditable());
    app.regionalSettingsModel()->setWeightUnits(units::weight::Pounds);
    QCOMPARE(app.regionalSettingsModel()->weightUnits(), units::weight::Kilograms);
    QVERIFY(WandMSetupModel::instance()->isRecordDamaged());
}

void TestTradeDamagedRecord::settingTheModeWritesTheRecord()
{
    MainWindow* window = m_fixture.window;
    WandMSetupModel* wandm = WandMSetupModel::instance();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new WandMSetupLayoutStrategy(nullptr, nullptr));
    WandMSetupWidget* page = nullptr;
    QTRY_VERIFY((page = ScreensService::shownPage<WandMSetupWidget>(window)) != nullptr);
    page->modeBox()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->modeBox()->hasFocus());

    // The inspector sets OIML III: the change is counted and confirmed first.
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_1);
    QPointer<WAndMDialogWidget> dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    QCOMPARE(damagedRecordBytes(), m_damaged);
    QVERIFY(wandm->isRecordDamaged());
    auto* sub = qobject_cast<SubWindow*>(dialog->parentWidget());
    QVERIFY(sub);
    CustomButton* ok = nullptr;
    for (CustomButton* candidate : sub->findChildren<CustomButton*>())
        ok = candidate->text() == QLatin1String("OK") ? candidate : ok;
    QVERIFY(ok);
    ok->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(ok->hasFocus());
    QTest::keyClick(weighingKeyTarget(window), Qt::Key_Return);
    QTRY_VERIFY(dialog.isNull());

    QVERIFY(!wandm->isRecordDamaged());
    QCOMPARE(wandm->mode(), WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, 16).startsWith("m_mode=3\n"));
    // Now a trade scale known as one: still no virtual cell.
    QVERIFY(WeighingScreenFixture::scale()->isTradeProtected());
    QCOMPARE(m_line->command("{KVCE02}"), QByteArray("(14)"));
}

QTEST_MAIN(TestTradeDamagedRecord)
#include "tst_tradedamagedrecord.moc"
