// The factory calibration page reached from the service pages' options with
// keys, at both panel sizes, over the running engine and the simulated cell:
// the status texts, the counts that change only when a span calibration
// completes, a failed EEPROM save shown as failed, and the trade warning
// before a span reading while the calibration counter is active.

#include "contextaction/contextmenumanager.h"
#include "customwidgets/custombutton.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "layoutstrategy/factorycalibrationscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "mvp/factorycalibration/factorycalibrationpresenter.h"
#include "mvp/factorycalibration/factorycalibrationwidget.h"
#include "mvp/service/serviceloginwidget.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedeeprom_sim.h"
#include "security/logonthrottle.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_service.h"
#include "screens_keys.h"

#include <QLabel>
#include <QStandardItemModel>

namespace {

// Readings of the virtual cell (ADC steps; the engine counts sixteenths).
constexpr int kZeroReading = 7600;  // 121600 counts
// 40600 steps are 649600 counts; less the 121600 of the zero, that leaves the 528000 expected as
// the span result.
constexpr int kTwoReading = 40600;  // 528000 counts above the zero
// The upper limit of a wait for one calibration step, not a fixed delay: the waits end as soon as
// the status text matches.
constexpr int kStepMs = 15000;

// Any write of the EEPROM image fails while a directory stands in its place.

QByteArray eepromCalibration()
{
    // Reads the stored calibration as raw bytes, so a test can prove that it was replaced or left
    // untouched. A calibration of 121600 and 528000 reads back as two text lines of 24 bytes
    // together, within the 64 asked for.
    return Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kFactoryCalibrationOffset, 64);
}

} // namespace

// Drives the page by keys and compares its labels with the engine's results, the EEPROM bytes and
// the trade counters. The slot order matters: reachedByKeys builds a window of its own for each
// panel size, statusTexts needs none, and calibrations starts the engine, after which one window
// serves the remaining rows. openPage and cleanup carry that shared state from row to row.
class TestFactoryCalibration : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void reachedByKeys_data();
    void reachedByKeys();
    void statusTexts_data();
    void statusTexts();
    void calibrations_data();
    void calibrations();

private:
    FactoryCalibrationWidget* openPage();
    void settle(int reading);
    void press(QWidget* button);
    void answerDialog(bool ok);

    std::unique_ptr<ScreensFixture> m_fixture;
    // Made anew for each row that opens the page, while the window and engine may stay.
    std::unique_ptr<WandMSetupModel> m_wandm;
    // Set once by openPage and not cleared again; it tells cleanup to keep the window.
    bool m_engineRunning = false;
};

void TestFactoryCalibration::cleanup()
{
    // The flag is static and would outlive the window, leaving the next test already logged in.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    if (m_engineRunning) {
        // Leaving for the home screen takes the calibration page down, so the next openPage starts
        // from a page newly laid out. The wait makes sure it is gone before the model behind the
        // trade mode is dropped.
        m_fixture->window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
        QTRY_VERIFY(!ScreensService::shownPage<FactoryCalibrationWidget>(m_fixture->window.get()));
        m_wandm->setWAndMMode(WandMSetupModel::WandMModeOff);
        // A new run of the trade counters for each test.
        m_wandm.reset();
        // The fixture stays alive here, since the engine started on it cannot be started a second
        // time in this process.
        return;
    }
    m_fixture.reset();
    m_wandm.reset();
}

// The window with the running engine, shared by the tests after the first:
// the engine runs once per process.
FactoryCalibrationWidget* TestFactoryCalibration::openPage()
{
    using namespace WeighScalePortPrivate;
    if (!m_engineRunning) {
        m_fixture = std::make_unique<ScreensFixture>();
        // The blank image has to be in place before the engine is initialised below, so that no
        // calibration from an earlier run is there to be found.
        ScreensService::writeBlankEeprom();
        WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
        VCELL_Code = 2;
        // The simulated cell is attached before the engine is initialised, so the engine finds it
        // from the start.
        VCELL_Attached = true;
        facade->initWeighScaleEngine();
        facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
        facade->startWeighScaleEngine();
        m_engineRunning = true;
    }
    if (!m_wandm)
        m_wandm.reset(WandMSetupModel::Initialise(nullptr));
    // Stands in for the login that reachedByKeys walks through with keys.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    m_fixture->window->pushNewLayoutStrategy(new FactoryCalibrationScreenLayoutStrategy(nullptr, nullptr));
    // Null when the page is not shown, so callers check the pointer first.
    return ScreensService::shownPage<FactoryCalibrationWidget>(m_fixture->window.get());
}

void TestFactoryCalibration::settle(int reading)
{
    using namespace WeighScalePortPrivate;
    // Sets the simulated load, then waits for the damped output, which follows with a delay. The
    // tolerance of 16 counts is one ADC step: for 7600 the output has to lie between 121584 and
    // 121616. Calibrating earlier would take a reading still on the move.
    VCELL_virtualAdcValue = reading;
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(DampFactory::GetDamp()->GetLiveOutputCounts() - long(reading) * 16) <= 16, 5000);
}

void TestFactoryCalibration::press(QWidget* button)
{
    // Return acts on the button that has the focus, so the key is sent only once the focus has
    // arrived.
    button->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(button->hasFocus());
    m_fixture->press(Qt::Key_Return);
}

void TestFactoryCalibration::answerDialog(bool ok)
{
    WAndMDialogWidget* dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    // The buttons are searched from the enclosing SubWindow, the parent of the dialog widget, not
    // from the dialog widget itself.
    auto* sub = qobject_cast<SubWindow*>(dialog->parentWidget());
    QVERIFY(sub);
    const QString text = ok ? QStringLiteral("OK") : QStringLiteral("CANCEL");
    CustomButton* button = nullptr;
    // Picks the button by its caption; the pointer stays null when none matches, which the check
    // below reports.
    for (CustomButton* candidate : sub->findChildren<CustomButton*>())
        button = candidate->text() == text ? candidate : button;
    QVERIFY(button);
    press(button);
}

void TestFactoryCalibration::reachedByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestFactoryCalibration::reachedByKeys()
{
    QFETCH(int, panel);
    // A new window for each panel size. The engine is not running yet, so cleanup deletes it after
    // the row.
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    ScreensService::writeBlankEeprom();
    m_wandm.reset(WandMSetupModel::Initialise(nullptr));
    ServiceLoginScreenLayoutStrategy::throttle().recordSuccess();
    // Settings, Service, the code and Login.
    MainWindow* window = m_fixture->window.get();
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F4);
    // The code is typed as key clicks, which need a focused field to land in.
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClicks(m_fixture->keyTarget(), ServiceLoginWidget::kDefaultServiceCode);
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Status"));
    // Options, then "Factory calibration...".
    m_fixture->press(Qt::Key_F8);
    ContextMenuManager* menus = window->contextMenuManager().data();
    QTRY_VERIFY(menus->isContextMenuPresent());
    CustomSingleColumnContextMenu* column = menus->openMenu()->columns().first();
    // Finds the entry by its text, so the test does not depend on its place in the menu; -1
    // remains when it is missing.
    int entry = -1;
    for (int row = 0; row < column->model()->rowCount(); ++row)
        entry = column->model()->item(row)->text().trimmed() == QLatin1String("Factory calibration...") ? row : entry;
    QVERIFY(entry >= 0);
    column->setCurrentSelectedContextAction(entry);
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(ScreensService::shownPage<FactoryCalibrationWidget>(window));
    FactoryCalibrationWidget* page = ScreensService::shownPage<FactoryCalibrationWidget>(window);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Factory Calibration"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||Options"));
    QTRY_VERIFY(page->zeroButton()->hasFocus());
    // The facade's last status and the counts in force replace "not ready".
    const WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    // The expected texts come from the facade, not from constants, because the engine has not been
    // started in this test.
    QCOMPARE(page->statusLabel()->text(), FactoryCalibrationPresenter::calibrationStatusToString(facade->calibrationStatus()));
    QCOMPARE(page->zeroResultLabel()->text(), QString::number(WeighScaleFacade::getZeroCalResult()));
    QCOMPARE(page->spanResultLabel()->text(), QString::number(WeighScaleFacade::getTwoCalResult()));
    QCOMPARE(page->zeroButton()->text(), QStringLiteral("DO ZERO CAL"));
    QCOMPARE(page->spanButton()->text(), QStringLiteral("DO SPAN CAL"));
    // Down reaches the span button.
    m_fixture->press(Qt::Key_Down);
    QTRY_VERIFY(page->spanButton()->hasFocus());
    saveShot(window, QStringLiteral("factorycalibration"));
    // No visible widget may reach past the right edge of the page, however deeply it is nested. On
    // a page 800 wide, one at x = 700 with a width of 90 ends at 790 and passes; with a width of
    // 120 it ends at 820 and fails.
    for (QWidget* field : page->findChildren<QWidget*>()) {
        if (field->isVisible())
            QVERIFY(field->mapTo(page, QPoint(field->width(), 0)).x() <= page->width());
    }
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!ScreensService::shownPage<FactoryCalibrationWidget>(window));
}

void TestFactoryCalibration::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // Values without a text of their own, 0 here and 9 in the last row, come back as plain digits.
    QTest::newRow("before the first poll") << 0 << "0";
    QTest::newRow("lost") << 1 << "Lost";
    QTest::newRow("busy zero") << 2 << "Busy Doing Cal Zero";
    QTest::newRow("zero done") << 3 << "Completed Cal Zero";
    QTest::newRow("busy two") << 4 << "Busy Doing Cal Two";
    QTest::newRow("two done") << 5 << "Completed Cal Two";
    QTest::newRow("okay") << 6 << "Calibration Okay";
    QTest::newRow("setting okay") << 7 << "Calibration Setting Okay";
    QTest::newRow("failed") << 8 << "Calibration Failed";
    QTest::newRow("unknown") << 9 << "9";
}

void TestFactoryCalibration::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QCOMPARE(FactoryCalibrationPresenter::calibrationStatusToString(status), text);
}

void TestFactoryCalibration::calibrations_data()
{
    QTest::addColumn<bool>("trade");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("eepromWrites");
    QTest::addColumn<QString>("result");
    // The result column is the status at the end of the row, and the one shown after the page is
    // reopened.
    QTest::newRow("zero then span") << false << true << true << "Completed Cal Two";
    QTest::newRow("failed EEPROM save") << false << true << false << "Calibration Failed";
    QTest::newRow("trade mode, OK counts one") << true << true << true << "Completed Cal Two";
    // Refusing the warning starts no span reading, so the status of the zero step remains.
    QTest::newRow("trade mode, exit takes nothing") << true << false << true << "Completed Cal Zero";
}

void TestFactoryCalibration::calibrations()
{
    QFETCH(bool, trade);
    QFETCH(bool, accept);
    QFETCH(bool, eepromWrites);
    QFETCH(QString, result);
    FactoryCalibrationWidget* page = openPage();
    QVERIFY(page);
    // A stored calibration to come back to, away from the one taken here.
    Singleton<QuorvelApp>::instance().weighScaleFacade()->resetFactoryCalibrationForTestingOnly(120000, 520000);
    // Engine and EEPROM get the same pair. It differs from the 121600 and 528000 taken below, so
    // an unwanted change shows in the labels as well as in the bytes.
    QVERIFY(Eeprom().saveFactoryCalibration(120000, 520000));
    const QString zeroBefore = QString::number(WeighScaleFacade::getZeroCalResult());
    const QString spanBefore = QString::number(WeighScaleFacade::getTwoCalResult());
    const QByteArray storedBefore = eepromCalibration();
    // The mode is set before the counters are read, so a count made by the change itself would not
    // distort the comparison at the end.
    m_wandm->setWAndMMode(trade ? WandMSetupModel::WandMModeOIMLIII : WandMSetupModel::WandMModeOff);
    const qint32 calibrations = m_wandm->calibrationCounter();
    const qint32 configurations = m_wandm->configurationCounter();

    settle(kZeroReading);
    press(page->zeroButton());
    QTRY_COMPARE_WITH_TIMEOUT(page->statusLabel()->text(), QStringLiteral("Completed Cal Zero"), kStepMs);
    // The zero waits for the span: the counts in force stay.
    QCOMPARE(page->zeroResultLabel()->text(), zeroBefore);
    QCOMPARE(page->spanResultLabel()->text(), spanBefore);

    settle(kTwoReading);
    // Blocked only after the zero is complete, so the failure can come from nothing but the span
    // step, the one that saves.
    if (!eepromWrites)
        ScreensService::blockEeprom(true);
    press(page->spanButton());
    if (trade) {
        QTRY_VERIFY(ScreensService::tradeDialog());
        QCOMPARE(ScreensService::tradeDialog()->descriptionText(), WAndMDialogWidget::weighsAndMeasuresCaliWarningMsg());
        // The warning comes before the reading: while it is open, the status still shows the
        // finished zero.
        QCOMPARE(page->statusLabel()->text(), QStringLiteral("Completed Cal Zero"));
        answerDialog(accept);
        QTRY_VERIFY(!ScreensService::tradeDialog());
    }
    // True only when the span was both allowed and saved; otherwise the labels and the stored
    // bytes must be the old ones. The failed save has accept true and eepromWrites false, which
    // gives false.
    const bool taken = accept && eepromWrites;
    // A span reading that was started needs time to reach its final status. A refused one leaves
    // the text as it was, so it is compared at once.
    if (taken || !eepromWrites)
        QTRY_COMPARE_WITH_TIMEOUT(page->statusLabel()->text(), result, kStepMs);
    else
        QCOMPARE(page->statusLabel()->text(), result);
    // Unblocked before the image is read back below, and so that the next row can write again.
    if (!eepromWrites)
        ScreensService::blockEeprom(false);
    QCOMPARE(page->zeroResultLabel()->text(), taken ? QStringLiteral("121600") : zeroBefore);
    QCOMPARE(page->spanResultLabel()->text(), taken ? QStringLiteral("528000") : spanBefore);
    QCOMPARE(eepromCalibration(), taken ? QByteArray("zero=121600\nspan=528000\n") : storedBefore);
    // Goes up by one only in trade mode with OK; outside trade mode, or after a refusal, it stays.
    // The configuration counter must not move in either case.
    QCOMPARE(m_wandm->calibrationCounter(), calibrations + (trade && accept ? 1 : 0));
    QCOMPARE(m_wandm->configurationCounter(), configurations);

    // Coming back shows the same.
    m_fixture->window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(!ScreensService::shownPage<FactoryCalibrationWidget>(m_fixture->window.get()));
    // The earlier pointer belongs to the page just left, so it is replaced with the new page
    // before the labels are read. Status and counts have to survive the change of page.
    page = openPage();
    QVERIFY(page);
    QCOMPARE(page->statusLabel()->text(), result);
    QCOMPARE(page->zeroResultLabel()->text(), taken ? QStringLiteral("121600") : zeroBefore);
}

QTEST_MAIN(TestFactoryCalibration)
#include "tst_factorycalibration.moc"
