// The load-cell setup screen reached from the service pages with keys, at
// both panel sizes, over the running engine: what it shows, the input it
// takes or refuses and what reaches the models, the engine and the
// telemetry, the trade warning that applies every protected edit shown, and
// the reset to the defaults with and without the warning.

#include "contextaction/contextmenumanager.h"
#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/loadcellsetupscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "mvp/loadcellsetup/loadcellsetupmodel.h"
#include "mvp/loadcellsetup/loadcellsetupwidget.h"
#include "mvp/service/serviceloginwidget.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedeeprom_sim.h"
#include "security/logonthrottle.h"
#include "weighscale/resolution.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_service.h"
#include "screens_keys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>

namespace {

// Re-reads the whole telemetry log on each call, so a test takes a count before an action and
// compares it with one taken after. A log that cannot be opened counts as 0. A piece that is not
// JSON, such as the empty one after the last newline, parses to an empty object whose type is ""
// and so is passed over.
int countRecords(const QString& type, const QString& action, const QString& key = QString(),
                 const QVariant& value = QVariant())
{
    QFile log(Singleton<TelemetryLogger>::instance().currentFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record.value(QStringLiteral("type")).toString() != type
            || record.value(QStringLiteral("action")).toString() != action)
            continue;
        // A key alone must be there; with a value it must hold it.
        const QJsonObject data = record.value(QStringLiteral("data")).toObject();
        if (!key.isEmpty() && (!data.contains(key) || (value.isValid() && data.value(key).toVariant() != value)))
            continue;
        ++count;
    }
    return count;
}

} // namespace

// Qt Test runs the slots in the order declared here and calls init and cleanup around each data
// row. reachedByKeys builds a window of its own for each row, while the later tests go through
// openPage, which starts the engine once and keeps its window. m_engineRunning tells init and
// cleanup which of the two ways applies, so reachedByKeys has to stay ahead of the tests that call
// openPage.
class TestLoadCellSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void reachedByKeys_data();
    void reachedByKeys();
    void shownValues_data();
    void shownValues();
    void edits_data();
    void edits();
    void tradeWarning_data();
    void tradeWarning();
    void setToDefaults_data();
    void setToDefaults();

private:
    // The window with the running engine, shared by the tests after the
    // first two: the engine runs once per process.
    void openEngineWindow();
    // Can return null when the page is not shown, so callers check the result before using it.
    LoadCellSetupWidget* openPage();
    void leavePage();
    void focus(QWidget* widget);
    void type(CustomLineEdit* edit, const QString& text);
    void answerDialog(bool ok);

    // Replaced for each row of reachedByKeys. Once openEngineWindow has made it, it stays until
    // cleanupTestCase.
    std::unique_ptr<ScreensFixture> m_fixture;
    // Made anew for each row, by init once the engine runs and by the test or openEngineWindow
    // before that.
    std::unique_ptr<WandMSetupModel> m_wandm;
    // This model and m_loadCell live for the whole run, because openEngineWindow connects the
    // facade to these very objects and does so only once.
    std::unique_ptr<SpanCalModel> m_spanCal;
    std::unique_ptr<LoadCellSetupModel> m_loadCell;
    // Set at the end of openEngineWindow and not cleared again, since the engine cannot be started
    // a second time in the process.
    bool m_engineRunning = false;
    // Turns null by itself when the page is deleted, which is what leavePage waits for. It is also
    // null on a row that opened no page.
    QPointer<LoadCellSetupWidget> m_page;
};

void TestLoadCellSetup::initTestCase()
{
    m_spanCal.reset(SpanCalModel::Initialise());
    m_loadCell.reset(LoadCellSetupModel::Initialise());
}

void TestLoadCellSetup::cleanupTestCase()
{
    // The window goes first, because its pages work on the two models released after it.
    m_fixture.reset();
    m_loadCell.reset();
    m_spanCal.reset();
}

// Before the engine runs there is nothing to do here: the test writes the blank EEPROM first and
// makes the weights and measures model after it.
void TestLoadCellSetup::init()
{
    if (!m_engineRunning)
        return;
    m_wandm.reset(WandMSetupModel::Initialise(nullptr));
    // Each row starts without a trade mode, so the starting values a test types are applied
    // without the trade warning. A test that wants the warning turns the mode on afterwards.
    m_wandm->setWAndMMode(WandMSetupModel::WandMModeOff);
}

void TestLoadCellSetup::cleanup()
{
    // The flag is static in the strategy class and would outlast the page, so it is cleared here
    // and openPage has to set it again.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    if (m_engineRunning) {
        // The page is closed while the weights and measures model still exists; the model is
        // dropped only after that.
        leavePage();
        m_wandm.reset();
        return;
    }
    // With no engine running the window belongs to this row alone, and it too goes before the
    // model.
    m_fixture.reset();
    m_wandm.reset();
}

// Returns at once when the engine is already up, so openPage can call it for each row. The first
// call works in a fixed order: window, blank EEPROM, weights and measures model, connections, cell
// values, then the engine itself.
void TestLoadCellSetup::openEngineWindow()
{
    using namespace WeighScalePortPrivate;
    if (m_engineRunning)
        return;
    m_fixture = std::make_unique<ScreensFixture>();
    // Written before the engine is initialised, so the engine does not start over contents left by
    // an earlier row.
    ScreensService::writeBlankEeprom();
    m_wandm.reset(WandMSetupModel::Initialise(nullptr));
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    // As the start-up connects them.
    SpanCalModel* spanCal = m_spanCal.get();
    // The links run both ways: the "FromUI" signals carry an edit to the engine, and the facade's
    // signals carry its settings and messages back to the models. They must be made only once, as
    // a second connect would deliver each signal twice.
    connect(spanCal, &SpanCalModel::spanCalCapacityCountsChangedFromUI, facade,
            &WeighScaleFacade::eh_spanCalCapacityChanged);
    connect(spanCal, &SpanCalModel::spanCalResolutionChangedFromUI, facade,
            &WeighScaleFacade::eh_spanCalResolutionChanged);
    connect(facade, &WeighScaleFacade::spanCalSettingsChanged, spanCal,
            &SpanCalModel::eh_spanCalSettingsChangedFromWeighScale);
    connect(facade, &WeighScaleFacade::spanCalMessageCodeChanged, spanCal, &SpanCalModel::eh_messageChanged);
    LoadCellSetupModel* loadCell = m_loadCell.get();
    connect(loadCell, &LoadCellSetupModel::loadCellSetupScreenActiveStatusChangedFromUI, facade,
            &WeighScaleFacade::eh_spanCalScreenAtive);
    connect(loadCell, &LoadCellSetupModel::platformAllowanceChangeFromUI, facade,
            &WeighScaleFacade::eh_loadCellPlatformAllowanceChanged);
    connect(loadCell, &LoadCellSetupModel::sensitivityChangedFromUI, facade, &WeighScaleFacade::eh_sensitivityChanged);
    connect(loadCell, &LoadCellSetupModel::autoResolutionChangedFromUI, facade,
            &WeighScaleFacade::eh_autoResolutionChanged);
    connect(loadCell, &LoadCellSetupModel::fineModeValidChangedFromUI, facade,
            &WeighScaleFacade::eh_fineModeValidChanged);
    connect(facade, &WeighScaleFacade::loadcellDataChanged, loadCell, &LoadCellSetupModel::eh_loadcellDataChanged);
    // Both values are set before initWeighScaleEngine, so the engine does not start on whatever
    // they held before.
    VCELL_Code = 2;
    VCELL_Attached = true;
    facade->initWeighScaleEngine();
    facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    facade->startWeighScaleEngine();
    // From here on init and cleanup keep the window and only change the page and the weights and
    // measures model.
    m_engineRunning = true;
    // countRecords reads the logger's current file, so the log has to be open before the first
    // count is taken.
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
}

// Puts the home screen in place of the page and waits until the page is really deleted, not just
// hidden. A failed check in a helper like this one marks the test as failed but leaves only the
// helper, so the caller carries on.
void TestLoadCellSetup::leavePage()
{
    m_fixture->window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    // Gone, presenter and all: it ends the engine's span calibration.
    QTRY_VERIFY(m_page.isNull());
    QVERIFY(!m_loadCell->isLoadCellSetupScreenActive());
}

// Opens the page without the key route: the service code is marked as given and the screen is
// pushed directly. reachedByKeys covers the route through the login.
LoadCellSetupWidget* TestLoadCellSetup::openPage()
{
    openEngineWindow();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    m_fixture->window->pushNewLayoutStrategy(new LoadCellSetupScreenLayoutStrategy(nullptr, nullptr));
    LoadCellSetupWidget* page = ScreensService::shownPage<LoadCellSetupWidget>(m_fixture->window.get());
    // Remembered so that leavePage can tell when the page is gone.
    m_page = page;
    // Waits for the page to give its first focus to the capacity editor. Without the wait that
    // focus could arrive late and take the keys away from the editor a test has moved to. The
    // result is dropped on purpose: a timeout still returns the page.
    if (page)
        (void)QTest::qWaitFor([page] { return page->capacityEdit()->hasFocus(); });
    return page;
}

// setFocus takes effect only once the window is active, so the focus is waited for before any key
// is sent.
void TestLoadCellSetup::focus(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

// Enters a value as a user would: focus, the characters, then Return to commit. The keys go to the
// fixture's key target and not to the editor itself, so they reach the editor only because it
// holds the focus.
void TestLoadCellSetup::type(CustomLineEdit* edit, const QString& text)
{
    focus(edit);
    // The first character starts the editing over the old text.
    QTest::keyClicks(m_fixture->keyTarget(), text);
    m_fixture->press(Qt::Key_Return);
}

// Answers the trade warning by its button text. The buttons are searched for in the SubWindow
// around the dialog, and the dialog's parent must therefore be that SubWindow. The answer is given
// with focus and Return, like any other key input.
void TestLoadCellSetup::answerDialog(bool ok)
{
    WAndMDialogWidget* dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    auto* sub = qobject_cast<SubWindow*>(dialog->parentWidget());
    QVERIFY(sub);
    const QString text = ok ? QStringLiteral("OK") : QStringLiteral("CANCEL");
    CustomButton* button = nullptr;
    // Goes through all the buttons and keeps the last one with the wanted text; with none the
    // pointer stays null and the check below stops here.
    for (CustomButton* candidate : sub->findChildren<CustomButton*>())
        button = candidate->text() == text ? candidate : button;
    QVERIFY(button);
    focus(button);
    m_fixture->press(Qt::Key_Return);
}

void TestLoadCellSetup::reachedByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// Goes the whole way from the home screen to the page with keys, on a new window for each panel.
// The expected field values are taken from the models and not written out, so the test holds
// whatever settings the blank EEPROM leads to.
void TestLoadCellSetup::reachedByKeys()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    ScreensService::writeBlankEeprom();
    m_wandm.reset(WandMSetupModel::Initialise(nullptr));
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    // The log may already hold records of an earlier row, so the test looks for exactly one more
    // than before.
    const int opened = countRecords(QStringLiteral("navigate"), QStringLiteral("load cell setup screen loaded"));
    ServiceLoginScreenLayoutStrategy::throttle().recordSuccess();
    // The engine is not started here: it only needs a factory calibration
    // for the cell table the screen reads.
    Singleton<QuorvelApp>::instance().weighScaleFacade()->resetFactoryCalibrationForTestingOnly(120576, 536864);

    // Settings, Service, the code, Login, then the Load Cell key.
    MainWindow* window = m_fixture->window.get();
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F4);
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClicks(m_fixture->keyTarget(), ServiceLoginWidget::kDefaultServiceCode);
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Status"));
    m_fixture->press(Qt::Key_F7);
    QTRY_VERIFY(ScreensService::shownPage<LoadCellSetupWidget>(window));
    LoadCellSetupWidget* page = ScreensService::shownPage<LoadCellSetupWidget>(window);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Load Cell"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status|Logging|Terminal|Load Cell*|Options"));
    QTRY_VERIFY(page->capacityEdit()->hasFocus());
    QVERIFY(m_loadCell->isLoadCellSetupScreenActive());
    QCOMPARE(countRecords(QStringLiteral("navigate"), QStringLiteral("load cell setup screen loaded")), opened + 1);
    // The box shows the resolution as a number, from "0.001" at index 0 to "20" at index 13, but
    // each item carries the code as its data. The model's resolution is compared with that code
    // and not with the text.
    QCOMPARE(page->resolutionBox()->count(), 14);
    QCOMPARE(page->resolutionBox()->itemText(0), QStringLiteral("0.001"));
    QCOMPARE(page->resolutionBox()->itemText(13), QStringLiteral("20"));
    QCOMPARE(page->resolutionBox()->currentData().toInt(), m_spanCal->resolution());
    // The model's own number of decimals is used for the text, since it changes with the
    // resolution.
    QCOMPARE(page->capacityEdit()->text(), QString::number(m_spanCal->capacity(), 'f', m_spanCal->decimalPlaces()));
    QCOMPARE(page->sensitivityEdit()->text(), QString::number(m_loadCell->sensitivity(), 'f', 4));
    // Down walks the editors in order.
    m_fixture->press(Qt::Key_Down);
    QTRY_VERIFY(page->platformAllowanceEdit()->hasFocus());
    saveShot(window, QStringLiteral("loadcellsetup"));
    // The right edge of each visible label and button, in page coordinates, must not lie beyond
    // the page. A label at x 700 that is 120 wide would end at 820 and fail on a page 800 wide.
    for (QWidget* field : page->findChildren<QWidget*>()) {
        if (field->isVisible() && (qobject_cast<QLabel*>(field) || qobject_cast<CustomButton*>(field)))
            QVERIFY2(field->mapTo(page, QPoint(field->width(), field->height())).x() <= page->width(),
                     qPrintable(field->objectName()));
    }

    // Down past the form's last row brings the engine's readings into view.
    focus(page->fineModeValidBox());
    m_fixture->press(Qt::Key_Down);
    // The label's whole rectangle has to lie inside the viewport, so a row that is only half
    // scrolled in does not pass. The focus stays on the last box: this Down scrolls and does not
    // move on.
    QTRY_VERIFY(page->viewport()->rect().contains(
        QRect(page->weightLabel()->mapTo(page->viewport(), QPoint(0, 0)), page->weightLabel()->size())));
    QVERIFY(page->fineModeValidBox()->hasFocus());
    // With no engine running in this test, the reading is handed to the model's slots directly.
    // 12.34 is shown with one decimal, as "12.3 kg".
    m_loadCell->eh_weightChanged(12.34, true);
    m_loadCell->eh_liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    QCOMPARE(page->weightLabel()->text(), QStringLiteral("12.3 kg"));
    saveShot(window, QStringLiteral("loadcellsetup-readings"));

    // The options are the service pages' menu.
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(window->contextMenuManager()->isContextMenuPresent());
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!window->contextMenuManager()->isContextMenuPresent());
    // Leaving ends the screen's hold on the engine.
    page->capacityEdit()->setFocus(Qt::OtherFocusReason);
    // Taken before Escape, because that key deletes the page. The plain pointer must not be used
    // after it.
    QPointer<LoadCellSetupWidget> left = page;
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(left.isNull());
    QVERIFY(!m_loadCell->isLoadCellSetupScreenActive());
}

// The message decides what the weight row shows, and the number appears only for WeightValid.
// Overload comes with the same 12.34 but shows its text, and ZeroPending leaves the row empty
// although the weight is 5.0.
void TestLoadCellSetup::shownValues_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("weightRow");
    QTest::newRow("valid weight") << int(WeighScaleFacade::WeightValid) << 12.34 << "12.3 kg";
    QTest::newRow("overload") << int(WeighScaleFacade::Overload) << 12.34 << "Overload";
    QTest::newRow("no load bar") << int(WeighScaleFacade::NoLoadBar) << 0.0 << "No load bar connected";
    QTest::newRow("zeroing not ready") << int(WeighScaleFacade::ZeroPending) << 5.0 << "";
}

// Calls the models' slots as the engine's signals would. Each label is compared straight after its
// call, without going back to the event loop, so a queued or timed reading of the running engine
// cannot come in between.
void TestLoadCellSetup::shownValues()
{
    QFETCH(int, message);
    QFETCH(double, weight);
    QFETCH(QString, weightRow);
    LoadCellSetupWidget* page = openPage();
    QVERIFY(page);
    m_loadCell->eh_weightChanged(weight, true);
    m_loadCell->eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage(message));
    QCOMPARE(page->weightLabel()->text(), weightRow);
    // The last argument is the cell code, shown in hexadecimal without a prefix: 0x1A gives "1A".
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(2000, 24, 0, 24, 8, false, 0x1A);
    QCOMPARE(page->cellCodeLabel()->text(), QStringLiteral("1A"));
    // The measurement is shown with five decimals and its sign.
    m_spanCal->eh_loadcellMeasurementChanged(-0.12);
    QCOMPARE(page->measurementLabel()->text(), QStringLiteral("-0.12000 mV/V"));
    // The last two arguments are scaled for display: 1234 is shown as 12.34 microvolts, a
    // hundredth of it, and 567 as 56.7 counts, a tenth of it.
    m_loadCell->eh_loadcellDataChanged(80, 20, 20000, 3000, false, false, true, false, 1234, 567);
    QCOMPARE(page->divisionsLabel()->text(), QStringLiteral("3000"));
    QCOMPARE(page->spanCalibratedLabel()->text(), QStringLiteral("Yes"));
    QCOMPARE(page->modifiedLabel()->text(), QStringLiteral("No"));
    QCOMPARE(page->microVoltsLabel()->text(), QStringLiteral("12.34"));
    QCOMPARE(page->adcCountsLabel()->text(), QStringLiteral("56.7"));
    m_spanCal->eh_messageChanged(99);
    QCOMPARE(page->messageLabel()->text(), QStringLiteral("99"));
}

// Each row leads to one telemetry record, the refused inputs included, so the key and action are
// given for those too.
void TestLoadCellSetup::edits_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    // The value the engine is sent (allowance counts, capacity counts,
    // sensitivity x 10000), or -1 when the input is refused.
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("telemetryKey");
    QTest::addColumn<QString>("telemetryAction");
    const QString sensitivity = QStringLiteral("loadCellSensitivity");
    const QString allowance = QStringLiteral("loadCellPlatformAllowance");
    const QString capacity = QStringLiteral("loadCellCapacity");
    // The engine gets the sensitivity times 10000, so 9.9999 arrives as 99999. The next row's 10
    // would be 100000 and is refused.
    QTest::newRow("sensitivity") << sensitivity << "9.9999" << 99999 << "sensitivity" << "sensitivity changed";
    QTest::newRow("sensitivity 10 refused") << sensitivity << "10" << -1 << "sensitivity" << "sensitivity changed";
    // Zero and negative sensitivities are not refused but replaced by 2, which the engine gets as
    // 20000. Only text that is no number, or a value too large, leaves the old one.
    QTest::newRow("sensitivity 0 becomes 2") << sensitivity << "0" << 20000 << "sensitivity" << "sensitivity changed";
    QTest::newRow("sensitivity -1 becomes 2") << sensitivity << "-1" << 20000 << "sensitivity"
                                              << "sensitivity changed";
    QTest::newRow("sensitivity not a number") << sensitivity << "abc" << -1 << "sensitivity" << "sensitivity changed";
    // Zero is a real value for the allowance, whereas a capacity of 0 brings the old capacity
    // back.
    QTest::newRow("allowance 0") << allowance << "0" << 0 << "platform_allowance" << "platform allowance changed";
    // Too large an allowance is cut to 65000 counts and still applied; a negative one is refused.
    QTest::newRow("allowance limited") << allowance << "2000000" << 65000 << "platform_allowance"
                                       << "platform allowance changed";
    QTest::newRow("allowance negative") << allowance << "-5" << -1 << "platform_allowance"
                                        << "platform allowance changed";
    QTest::newRow("capacity") << capacity << "1500" << 1500 << "capacity" << "load cell capacity changed";
    QTest::newRow("capacity 0 restores") << capacity << "0" << -1 << "capacity" << "load cell capacity changed";
    QTest::newRow("capacity negative") << capacity << "-50" << -1 << "capacity" << "load cell capacity changed";
}

// Brings the page to known values, makes the one edit of the row, then follows it to three places:
// the telemetry, the engine's report or the model, and the text left in the editor.
void TestLoadCellSetup::edits()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(int, engine);
    QFETCH(QString, telemetryKey);
    QFETCH(QString, telemetryAction);
    LoadCellSetupWidget* page = openPage();
    QVERIFY(page);
    // A known start: resolution "1" (no decimals), capacity 1000, allowance
    // 10, sensitivity 3.
    focus(page->resolutionBox());
    m_fixture->press(Qt::Key_9);
    QTRY_COMPARE(m_spanCal->resolution(), 9);
    // The resolution has to be set first: only at "1" is one count one unit, so that 1000 typed
    // gives 1000 counts.
    type(page->capacityEdit(), QStringLiteral("1000"));
    QTRY_COMPARE(m_spanCal->capacityCounts(), 1000u);
    type(page->platformAllowanceEdit(), QStringLiteral("10"));
    QTRY_COMPARE(m_loadCell->platformAllowance(), 10.0);
    type(page->sensitivityEdit(), QStringLiteral("3"));
    QTRY_COMPARE(m_loadCell->sensitivity(), 3.0);

    const bool isCapacity = editor == QLatin1String("loadCellCapacity");
    const bool isSensitivity = editor == QLatin1String("loadCellSensitivity");
    // Reads the model again on each call, so the same expression serves for the value before the
    // edit and after it.
    const auto stored = [&] {
        return isCapacity ? m_spanCal->capacity()
                          : isSensitivity ? m_loadCell->sensitivity() : m_loadCell->platformAllowance();
    };
    // What the page shows of the stored value.
    const auto storedText = [&] {
        // The allowance has a resolution code of its own, so its decimals are worked out from that
        // code and not taken from the capacity's.
        const int allowanceDecimals = Resolution::determineDecimalPlaces(Resolution::resolutionEnumToNumber(
            Resolution::ResolutionCode(m_loadCell->platformAllowanceResolutionCode())));
        const int decimals = isCapacity ? m_spanCal->decimalPlaces() : isSensitivity ? 4 : allowanceDecimals;
        return QString::number(stored(), 'f', decimals);
    };
    const double before = stored();
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    // Listening starts before the edit, so the engine's answer to it cannot be missed.
    QSignalSpy reports(facade, &WeighScaleFacade::loadcellDataChanged);
    // The row's editor name is the object name of the field on the page.
    auto* edit = page->findChild<CustomLineEdit*>(editor);
    QVERIFY(edit);
    const int edited = countRecords(QStringLiteral("service settings"), telemetryAction);
    type(edit, typed);
    // One record of the edit, under its key.
    QTRY_COMPARE(countRecords(QStringLiteral("service settings"), telemetryAction), edited + 1);
    QCOMPARE(countRecords(QStringLiteral("service settings"), telemetryAction, telemetryKey), edited + 1);
    if (engine < 0) {
        // The telemetry record has already arrived here, so the edit has been handled and an
        // unchanged value means it was refused.
        QCOMPARE(stored(), before);
    } else if (isCapacity) {
        QTRY_COMPARE(m_spanCal->capacityCounts(), quint32(engine));
    } else {
        // In loadcellDataChanged argument 0 is the allowance in counts and argument 2 the
        // sensitivity times 10000. The engine may report more than once, so the latest report is
        // looked at again on each try until it holds the value.
        const int argument = isSensitivity ? 2 : 0;
        QTRY_VERIFY(!reports.isEmpty());
        QTRY_COMPARE(reports.last().at(argument).toLongLong(), qint64(engine));
    }
    // The page shows what the models hold.
    QTRY_COMPARE(edit->text(), storedText());
}

void TestLoadCellSetup::tradeWarning_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK applies every edit shown") << true;
    QTest::newRow("exit restores") << false;
}

// Two edits are open when the warning comes, one committed and one only shown in its editor. OK
// must apply both and leaving must undo both, in the models as well as on the page.
void TestLoadCellSetup::tradeWarning()
{
    QFETCH(bool, accept);
    LoadCellSetupWidget* page = openPage();
    QVERIFY(page);
    focus(page->resolutionBox());
    m_fixture->press(Qt::Key_9);
    QTRY_COMPARE(m_spanCal->resolution(), 9);
    type(page->capacityEdit(), QStringLiteral("1000"));
    QTRY_COMPARE(m_spanCal->capacityCounts(), 1000u);
    type(page->sensitivityEdit(), QStringLiteral("3"));
    QTRY_COMPARE(m_loadCell->sensitivity(), 3.0);
    // Turned on only after the starting values are in, as these edits would otherwise raise the
    // warning themselves.
    m_wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    // Read after the mode change, so the comparison below counts only what the answer to the
    // warning adds.
    const qint32 configurations = m_wandm->configurationCounter();
    // Reopened under the trade mode: the resolution switches are locked.
    leavePage();
    // The page behind the old pointer was deleted by leavePage, so the pointer is replaced before
    // it is used again.
    page = openPage();
    QVERIFY(page);
    QVERIFY(!page->autoResolutionBox()->isEnabled());
    QVERIFY(!page->fineModeValidBox()->isEnabled());

    // A sensitivity shown but not committed, then a committed capacity: the
    // warning asks once and its answer settles both.
    page->sensitivityEdit()->setText(QStringLiteral("2.5"));
    // Only this edit ends with Return. The 2.5 was put in with setText and has not reached the
    // model, which still holds 3.
    type(page->capacityEdit(), QStringLiteral("1200"));
    QPointer<WAndMDialogWidget> dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->descriptionText(), WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg());
    // The model still has the old capacity while the dialog is open: the warning comes before
    // anything is applied.
    QCOMPARE(m_spanCal->capacity(), 1000.0);
    answerDialog(accept);
    QTRY_VERIFY(dialog.isNull());
    // An accepted warning counts as one configuration although two values change with it; leaving
    // the dialog counts none.
    QCOMPARE(m_wandm->configurationCounter(), configurations + (accept ? 1 : 0));
    QTRY_COMPARE(m_spanCal->capacity(), accept ? 1200.0 : 1000.0);
    QTRY_COMPARE(m_loadCell->sensitivity(), accept ? 2.5 : 3.0);
    QCOMPARE(page->capacityEdit()->text(), accept ? QStringLiteral("1200") : QStringLiteral("1000"));
    QCOMPARE(page->sensitivityEdit()->text(), accept ? QStringLiteral("2.5000") : QStringLiteral("3.0000"));
}

// The first row's "accept" is not used, since without a trade mode no dialog is there to answer.
void TestLoadCellSetup::setToDefaults_data()
{
    QTest::addColumn<bool>("trade");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("no trade mode: at once") << false << true << true;
    QTest::newRow("trade mode, OK") << true << true << true;
    QTest::newRow("trade mode, exit") << true << false << false;
}

void TestLoadCellSetup::setToDefaults()
{
    QFETCH(bool, trade);
    QFETCH(bool, accept);
    QFETCH(bool, cleared);
    using namespace WeighScalePortPrivate;
    LoadCellSetupWidget* page = openPage();
    QVERIFY(page);
    // A sensitivity away from the default: the reset brings the default back.
    type(page->sensitivityEdit(), QStringLiteral("3"));
    QTRY_COMPARE(m_loadCell->sensitivity(), 3.0);
    // The mode follows the sensitivity edit for the same reason as in tradeWarning: the 3 has to
    // be stored without a question.
    if (trade)
        m_wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    const int records = countRecords(QStringLiteral("service setup"),
                                     QStringLiteral("load cell settings reset to defaults"));
    focus(page->defaultsButton());
    m_fixture->press(Qt::Key_Return);
    // The record is written when the button is pressed and not when the defaults are applied, so
    // it is expected before the answer and also in the row that leaves the dialog.
    QTRY_COMPARE(countRecords(QStringLiteral("service setup"), QStringLiteral("load cell settings reset to defaults")),
                 records + 1);
    if (trade) {
        QTRY_VERIFY(ScreensService::tradeDialog());
        // Nothing is cleared before the answer.
        QCOMPARE(m_loadCell->sensitivity(), 3.0);
        answerDialog(accept);
        QTRY_VERIFY(!ScreensService::tradeDialog());
    }
    // The default itself is not named; any value other than 3 shows the reset. The change may take
    // a moment to come back to the model, so it is waited for.
    if (cleared)
        QTRY_VERIFY(m_loadCell->sensitivity() != 3.0);
    else
        QCOMPARE(m_loadCell->sensitivity(), 3.0);
}

// The test class is declared in a .cpp file, so the moc output included below is needed for its
// slots to be found and linked.
QTEST_MAIN(TestLoadCellSetup)
#include "tst_loadcellsetup.moc"
