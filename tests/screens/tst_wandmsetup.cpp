// The weights-and-measures settings screen and its warning dialog, driven
// with keys: changes apply at once with no trade mode; under a trade mode
// the first change of a run asks, OK counts one configuration event and
// applies the page, exit puts the page back; the counters outlive a
// restart; a record that cannot be written shows an error; the engine's
// zeroing warnings open a pop-up.

#include "contextaction/contextmenumanager.h"
#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/wandmsetuplayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupwidget.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedeeprom_sim.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_service.h"
#include "screens_keys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStandardItemModel>

namespace {

// Counts the "navigate" records with this action in the whole telemetry log. The log may already
// hold records from earlier tests, so callers take a count first and compare against it. A log
// that cannot be opened gives -1, so if it is unreadable both before and after, -1 is compared
// with -1 + 1 and the check fails rather than passing on two equal counts.
int countNavigate(const QString& action)
{
    int count = 0;
    QFile log(Singleton<TelemetryLogger>::instance().currentFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    // The log holds one JSON object per line. The piece after the last newline is empty and parses
    // to an empty object, whose type matches nothing, so it adds 0.
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        count += record.value(QStringLiteral("type")).toString() == QLatin1String("navigate")
                 && record.value(QStringLiteral("action")).toString() == action;
    }
    return count;
}

// Any write of the EEPROM image fails while a directory stands in its place.

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. Two kinds are special by
// name: cleanup() runs after each data row, and a slot ending in _data fills the table that its
// namesake reads with QFETCH.
class TestWandMSetup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void reachedFromServiceMenu_data();
    void reachedFromServiceMenu();
    void modeOffAppliesAtOnce();
    void tradeModeAsksOnce_data();
    void tradeModeAsksOnce();
    void failedWriteShowsError();
    void zeroingWarningPopup();

private:
    // A window on a blank EEPROM, the model in the given mode, the page open.
    WandMSetupWidget* open(WandMSetupModel::WeightsAndMeasuresMode mode,
                           LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480);
    void focus(QWidget* widget);
    // Return on the dialog's OK or CANCEL button; it opens on CANCEL.
    void answerDialog(bool ok);

    // The window must go before the model its page shows. Members are destroyed in reverse order
    // of declaration, which would take the model first, so cleanup() resets both by hand.
    std::unique_ptr<ScreensFixture> m_fixture;
    // Owns what Initialise() returns. Resetting it and calling Initialise() again stands for a
    // restart of the device.
    std::unique_ptr<WandMSetupModel> m_model;
};

// Runs after a failed test too, so nothing here may rely on the test having got far; resetting an
// empty pointer does nothing.
void TestWandMSetup::cleanup()
{
    // This flag is static and outlives the window. Left at true, it would let a later test past
    // the service login.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    m_fixture.reset();
    m_model.reset();
}

// Works on the dialog that is open now, so the key that raises it must have been pressed already.
// The buttons are searched from the enclosing SubWindow, not from the dialog widget itself.
void TestWandMSetup::answerDialog(bool ok)
{
    WAndMDialogWidget* dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    auto* sub = qobject_cast<SubWindow*>(dialog->parentWidget());
    QVERIFY(sub);
    const QString text = ok ? QStringLiteral("OK") : QStringLiteral("CANCEL");
    CustomButton* button = nullptr;
    for (CustomButton* candidate : sub->findChildren<CustomButton*>())
        button = candidate->text() == text ? candidate : button;
    QVERIFY(button);
    // Waits for CANCEL to gain focus by itself before focus() below forces it; the other way
    // round, a dialog that opened on OK would go unnoticed.
    if (!ok)
        QTRY_VERIFY(button->hasFocus());
    focus(button);
    m_fixture->press(Qt::Key_Return);
}

// Focus may arrive only once events have been handled, so this waits for it. A key pressed earlier
// could land on the widget that had focus before.
void TestWandMSetup::focus(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

// The order matters: the EEPROM is blanked before Initialise() so the model starts from an empty
// record, and the mode is set on the model before the page exists, so no question is asked.
// Setting a trade mode here already counts one configuration event. Returns null if the page did
// not show, which callers must check.
WandMSetupWidget* TestWandMSetup::open(WandMSetupModel::WeightsAndMeasuresMode mode, LcdDisplay::ScreenType panel)
{
    m_fixture = std::make_unique<ScreensFixture>(panel);
    ScreensService::writeBlankEeprom();
    m_model.reset(WandMSetupModel::Initialise(nullptr));
    m_model->setWAndMMode(mode);
    m_fixture->window->pushNewLayoutStrategy(new WandMSetupLayoutStrategy(nullptr, nullptr));
    WandMSetupWidget* page = ScreensService::shownPage<WandMSetupWidget>(m_fixture->window.get());
    if (page) {
        page->modeBox()->setFocus(Qt::OtherFocusReason);
        ScreensService::waitForFocus(page->modeBox());
    }
    return page;
}

void TestWandMSetup::reachedFromServiceMenu_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestWandMSetup::reachedFromServiceMenu()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    ScreensService::writeBlankEeprom();
    m_model.reset(WandMSetupModel::Initialise(nullptr));
    // Trade use is offered in English when the general setup allows it.
    const QLocale saved;
    // The saved locale is a copy of the default at this point. English has to be in force before
    // the menu is built, as the entry looked for depends on it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::NewZealand));
    Singleton<QuorvelApp>::instance().generalSetupModel()->setWandMEnableOnEnglish(true);
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    // Taken after the log is opened and before any navigation, so the later check sees just the
    // one record this visit adds.
    const int before = countNavigate(QStringLiteral("weights and measures screen loaded"));
    MainWindow* window = m_fixture->window.get();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    // F8 goes to the focused screen, so the newest sub-window is given focus first.
    window->subWindowList().last()->setFocus(Qt::OtherFocusReason);
    // Options, then the last entry of the menu.
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(window->contextMenuManager()->isContextMenuPresent());
    ContextMenuManager* menus = window->contextMenuManager().data();
    CustomSingleColumnContextMenu* column = menus->openMenu()->columns().first();
    int entry = -1;
    QStringList texts;
    // The row is found by its text, so the test holds if entries move. The texts are also
    // collected to show in the failure message when entry stays at -1.
    for (int row = 0; row < column->model()->rowCount(); ++row) {
        texts << column->model()->item(row)->text().trimmed();
        entry = texts.last() == QLatin1String("Weights and Measures") ? row : entry;
    }
    QLocale::setDefault(saved);
    QVERIFY2(entry >= 0, qPrintable(texts.join('|')));
    column->setCurrentSelectedContextAction(entry);
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(ScreensService::shownPage<WandMSetupWidget>(window));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Weights and Measures Settings"));
    QCOMPARE(screensShownKeys(window), QString());
    QCOMPARE(countNavigate(QStringLiteral("weights and measures screen loaded")), before + 1);
    WandMSetupWidget* page = ScreensService::shownPage<WandMSetupWidget>(window);
    // On a blank record the mode is Off, zero tracking is On, power-up zero is ticked and high
    // resolution is not. The other tests start from these values.
    QCOMPARE(page->modeBox()->count(), 2);
    QCOMPARE(page->modeBox()->currentText(), QStringLiteral("Off"));
    QCOMPARE(page->zeroTrackBox()->currentText(), QStringLiteral("On"));
    QVERIFY(page->powerUpZeroBox()->isChecked());
    QVERIFY(!page->highResolutionBox()->isChecked());
    // Maps each label's right edge into page coordinates. A label 180 wide that starts at x = 600
    // ends at 780 and needs a page at least 780 wide.
    for (QLabel* label : page->findChildren<QLabel*>())
        QVERIFY2(label->mapTo(page, QPoint(label->width(), 0)).x() <= page->width(), qPrintable(label->text()));
    saveShot(window, QStringLiteral("wandmsetup"));
}

void TestWandMSetup::modeOffAppliesAtOnce()
{
    WandMSetupWidget* page = open(WandMSetupModel::WandMModeOff);
    QVERIFY(page);
    // Power-up zero starts ticked, so it is cleared first; otherwise the later check that the
    // trade mode ticks it would prove nothing.
    focus(page->powerUpZeroBox());
    m_fixture->press(Qt::Key_0);
    QVERIFY(!m_model->powerUpZero());
    QVERIFY(!ScreensService::tradeDialog());

    // Choosing the trade mode also ticks power-up zero, through the model.
    focus(page->modeBox());
    // Digit 1 picks the second of the two modes. No question comes even though the new mode is a
    // trade mode, because the mode in force when the key is pressed is still Off.
    m_fixture->press(Qt::Key_1);
    QVERIFY(!ScreensService::tradeDialog());
    QCOMPARE(m_model->mode(), WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(m_model->powerUpZero());
    QVERIFY(page->powerUpZeroBox()->isChecked());
    // Coming into a trade mode is counted, in the same write.
    QCOMPARE(m_model->configurationCounter(), 1);
    QVERIFY(m_model->isConfigurationCounterActive());
}

void TestWandMSetup::tradeModeAsksOnce_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("exit") << false;
}

void TestWandMSetup::tradeModeAsksOnce()
{
    QFETCH(bool, accept);
    WandMSetupWidget* page = open(WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(page);
    Singleton<TelemetryLogger>::instance().setEnabled(true);
    Singleton<TelemetryLogger>::instance().open();
    const int dialogs = countNavigate(QStringLiteral("weights and measures dialog screen loaded"));
    // The blank record's mode set counted once.
    const qint32 sealed = m_model->configurationCounter();
    QCOMPARE(sealed, 1);
    QVERIFY(m_model->isConfigurationCounterActive());
    focus(page->zeroTrackBox());
    m_fixture->press(Qt::Key_0);
    // A QPointer turns null when the dialog is destroyed, which is how the test later sees that
    // the answer closed it.
    QPointer<WAndMDialogWidget> dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->descriptionText(), WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg());
    QVERIFY(dialog->descriptionText().startsWith(
        QLatin1String("This will increment the Weights and Measures inspection configuration event counter.")));
    QCOMPARE(countNavigate(QStringLiteral("weights and measures dialog screen loaded")), dialogs + 1);
    // The question opens on its exit button; the model still holds the old value.
    auto* sub = qobject_cast<SubWindow*>(dialog->parentWidget());
    QVERIFY(sub && sub->isDialogLike());
    QCOMPARE(m_model->zeroTrack(), WandMSetupModel::ZeroTrackOn);
    saveShot(m_fixture->window.get(), QStringLiteral("wandmdialog"));
    answerDialog(accept);
    QTRY_VERIFY(dialog.isNull());

    // The count starts at 1, so OK gives 2 and exit leaves 1. The box must follow the model both
    // ways: it keeps Off after OK and goes back to On after exit.
    QCOMPARE(m_model->configurationCounter(), sealed + (accept ? 1 : 0));
    QCOMPARE(m_model->zeroTrack(), accept ? WandMSetupModel::ZeroTrackOff : WandMSetupModel::ZeroTrackOn);
    QCOMPARE(page->zeroTrackBox()->currentData().toInt(), int(m_model->zeroTrack()));
    QCOMPARE(m_model->mode(), WandMSetupModel::WandMModeOIMLIII);

    // After an accepted question the run asks no more; after exit it asks again.
    focus(page->highResolutionBox());
    m_fixture->press(Qt::Key_1);
    // The row that accepted expects no dialog here and the row that left expects one, so "no
    // dialog" has to equal accept.
    QCOMPARE(!ScreensService::tradeDialog(), accept);
    if (!accept)
        return;
    QVERIFY(m_model->highResolutionMode());
    // Two settings have changed by now, but the count is still 2: one question covers the whole
    // run.
    QCOMPARE(m_model->configurationCounter(), sealed + 1);

    // The counter outlives a restart, which asks again.
    m_model.reset();
    // The earlier model is already destroyed, so the count of 2 and the active flag must come back
    // from the stored record.
    m_model.reset(WandMSetupModel::Initialise(nullptr));
    QCOMPARE(m_model->configurationCounter(), sealed + 1);
    QVERIFY(m_model->isConfigurationCounterActive());
}

void TestWandMSetup::failedWriteShowsError()
{
    WandMSetupWidget* page = open(WandMSetupModel::WandMModeOff);
    QVERIFY(page);
    focus(page->highResolutionBox());
    // The block surrounds just the key press. It is lifted before the checks, since a failing
    // check returns at once and would leave the EEPROM blocked for later tests.
    ScreensService::blockEeprom(true);
    m_fixture->press(Qt::Key_1);
    ScreensService::blockEeprom(false);
    QVERIFY(!m_model->highResolutionMode());
    // The page shows the model's value again, and the error.
    QVERIFY(!page->highResolutionBox()->isChecked());
    QTRY_COMPARE(m_fixture->window->findChildren<ErrorPopup*>().size(), 1);

    // Under a trade mode an accepted question that cannot be counted applies nothing.
    m_fixture->window->findChildren<ErrorPopup*>().first()->deleteLater();
    // Done while the EEPROM can be written, because entering the trade mode counts an event
    // itself. The count is read after it, so only the accepted question could change it.
    m_model->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    const qint32 sealed = m_model->configurationCounter();
    focus(page->highResolutionBox());
    m_fixture->press(Qt::Key_1);
    QPointer<WAndMDialogWidget> dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    // Blocked only once the dialog is open, so the write that fails is the one made on OK.
    ScreensService::blockEeprom(true);
    answerDialog(true);
    QTRY_VERIFY(dialog.isNull());
    ScreensService::blockEeprom(false);
    QCOMPARE(m_model->configurationCounter(), sealed);
    QVERIFY(!m_model->highResolutionMode());
    QVERIFY(!page->highResolutionBox()->isChecked());
    QTRY_COMPARE(m_fixture->window->findChildren<ErrorPopup*>().size(), 1);
}

void TestWandMSetup::zeroingWarningPopup()
{
    WandMSetupWidget* page = open(WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(page);
    // Code 0 must open nothing, while code 2 opens exactly one pop-up, and it is there as soon as
    // the call returns.
    m_model->eh_warningMessage(0);
    QCOMPARE(m_fixture->window->findChildren<InfoPopup*>().size(), 0);
    m_model->eh_warningMessage(2);
    const QList<InfoPopup*> popups = m_fixture->window->findChildren<InfoPopup*>();
    QCOMPARE(popups.size(), 1);
    QVERIFY(popups.first()->popupPage()->findChildren<QLabel*>().size() > 0);
    // The pop-up page may hold several labels, so one with the exact text is enough.
    bool found = false;
    for (QLabel* label : popups.first()->popupPage()->findChildren<QLabel*>())
        found = found || label->text() == QLatin1String("Load too large to zero.");
    QVERIFY(found);
    // It closes itself.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->window->findChildren<InfoPopup*>().size(), 0, 10000);
}

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included after it; without
// that line its meta-object would be missing at link time.
QTEST_MAIN(TestWandMSetup)
#include "tst_wandmsetup.moc"
