// The weighing setup screen opened from the settings menu with keys, at both
// panel sizes: its keys, title and rows, the rows a trade mode hides, each
// editor's change reaching the model and the telemetry, the resolution box
// refilled quietly, the set tare text and the save on leaving.

#include "contextaction/contextmenumanager.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "layoutstrategy/weighingsetuplayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupwidget.h"
#include "platform/simulatedeeprom_sim.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_service.h"
#include "screens_keys.h"

#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>

namespace {

// The telemetry records written so far, as objects.
QList<QJsonObject> telemetryRecords()
{
    QList<QJsonObject> records;
    QFile log(Singleton<TelemetryLogger>::instance().currentFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            records << document.object();
    }
    return records;
}

// Both type and action must match. The log can hold records from earlier tests, so a count means
// something only next to one taken before the step under test.
int countWeighingRecords(const QString& type, const QString& action)
{
    int count = 0;
    for (const QJsonObject& record : telemetryRecords())
        count += record.value(QStringLiteral("type")).toString() == type
                 && record.value(QStringLiteral("action")).toString() == action;
    return count;
}

// The model belongs to the application singleton, not to the test, and cleanup() does not reset
// it. A test that depends on a starting value has to set it, before the page opens.
WeighingSetupModel* weighingModel()
{
    return Singleton<QuorvelApp>::instance().weighingSetupModel();
}

} // namespace

// The screen is reached by key presses from the home screen rather than pushed directly, so a
// change in the menus on the way breaks these tests as well.
class TestWeighingSetup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void reachedByKeys_data();
    void reachedByKeys();
    void rowsByMode_data();
    void rowsByMode();
    void changeReachesModel_data();
    void changeReachesModel();
    void resolutionRefillIsQuiet();
    void tareText_data();
    void tareText();

private:
    // Home, Settings, the menu's second page, Weighing Settings.
    WeighingSetupWidget* openByKeys();

    std::unique_ptr<ScreensFixture> m_fixture;
    // Filled only by rowsByMode(), which needs a trade mode; empty in the other tests.
    std::unique_ptr<WandMSetupModel> m_wandm;
};

// The window goes first, so no page is left when the weights-and-measures model is destroyed.
void TestWeighingSetup::cleanup()
{
    m_fixture.reset();
    m_wandm.reset();
}

// Needs m_fixture to be built, and any model values the page should start with to be set. Returns
// null if the keys did not lead to the page. Otherwise it waits for the damping box to have focus,
// so that the next key press is not sent to an earlier screen.
WeighingSetupWidget* TestWeighingSetup::openByKeys()
{
    m_fixture->press(Qt::Key_F9);
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F4);
    WeighingSetupWidget* page = ScreensService::shownPage<WeighingSetupWidget>(m_fixture->window.get());
    if (page)
        ScreensService::waitForFocus(page->dampSystemBox());
    return page;
}

void TestWeighingSetup::reachedByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestWeighingSetup::reachedByKeys()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    // Both counts are taken before the screen opens: the first must grow by one, the second must
    // stay, as filling the boxes must not be logged as a user's change.
    const int opened = countWeighingRecords(QStringLiteral("navigate"), QStringLiteral("weighing setup screen loaded"));
    const int changes = countWeighingRecords(QStringLiteral("weighing setup"), QStringLiteral("damp system changed"));
    MainWindow* window = m_fixture->window.get();
    WeighingSetupWidget* page = openByKeys();
    QVERIFY(page);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Weighing"));
    // The bar has five places separated by "|", for F4 to F8. Here the first, F4, is Span Cal, the
    // next three are blank and the fifth, F8, is Options, the key pressed further down.
    QCOMPARE(screensShownKeys(window), QStringLiteral("Span Cal||||Options"));
    QCOMPARE(countWeighingRecords(QStringLiteral("navigate"), QStringLiteral("weighing setup screen loaded")), opened + 1);
    // Opening changes nothing.
    QCOMPARE(countWeighingRecords(QStringLiteral("weighing setup"), QStringLiteral("damp system changed")), changes);
    saveShot(window, QStringLiteral("weighingsetup"));
    // Every row fits the page.
    for (QWidget* editor : {static_cast<QWidget*>(page->dampSystemBox()), static_cast<QWidget*>(page->loadBarBox()),
                            static_cast<QWidget*>(page->tareEdit())}) {
        // A widget counts as visible only if its parents are shown too, so this also catches a
        // hidden frame around the row.
        QVERIFY(editor->isVisible());
        QVERIFY(editor->mapTo(page, QPoint(editor->width(), editor->height())).x() <= page->width());
    }

    // Options lists the four screens further on.
    ContextMenuManager* menus = window->contextMenuManager().data();
    m_fixture->press(Qt::Key_F8);
    // The menu has to be present before its columns are read.
    QTRY_VERIFY(menus->isContextMenuPresent());
    QStringList texts;
    const CustomSingleColumnContextMenu* column = menus->openMenu()->columns().first();
    for (int row = 0; row < column->model()->rowCount(); ++row)
        texts << column->model()->item(row)->text().trimmed();
    // Checks that each entry is there, whatever its place; the full list is printed if one is
    // missing.
    for (const char* entry : {"Advanced Load Bar/Cell setup", "Span Calibration using test weights",
                              "Logging setup screen", "Factory Calibration setup screen"})
        QVERIFY2(texts.contains(QLatin1String(entry)), qPrintable(texts.join('|')));
    // The first entry, a service screen, asks for the service code first.
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(!menus->isContextMenuPresent());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Log in"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("||Cancel||Login+"));
    // Cancel stands third in the bar, and counting from F4 that is F6. It must lead back to the
    // weighing page, not to the service screen.
    m_fixture->press(Qt::Key_F6);
    QTRY_VERIFY(ScreensService::shownPage<WeighingSetupWidget>(window));
    // Looked up again, because the pointer from before the login screen may no longer be the page
    // on show.
    page = ScreensService::shownPage<WeighingSetupWidget>(window);

    // Leaving writes the settings document once more.
    const QString settings = QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile);
    // The file may exist from earlier saves. With it removed, its return can be put down to
    // leaving the page.
    QFile::remove(settings);
    // Escape goes to whatever has focus, so focus is first put inside the page.
    page->dampSystemBox()->setFocus(Qt::OtherFocusReason);
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!ScreensService::shownPage<WeighingSetupWidget>(window));
    QTRY_VERIFY(QFile::exists(settings));
}

// The banana mode has one damping entry more than livestock, 7 against 6. A trade mode leaves the
// damping list alone but hides the protected rows.
void TestWeighingSetup::rowsByMode_data()
{
    QTest::addColumn<bool>("bananas");
    QTest::addColumn<bool>("trade");
    QTest::addColumn<int>("dampingEntries");
    QTest::addColumn<bool>("protectedRowsShown");
    QTest::newRow("livestock") << false << false << 6 << true;
    QTest::newRow("bananas") << true << false << 7 << true;
    QTest::newRow("livestock, trade mode") << false << true << 6 << false;
}

void TestWeighingSetup::rowsByMode()
{
    QFETCH(bool, bananas);
    QFETCH(bool, trade);
    QFETCH(int, dampingEntries);
    QFETCH(bool, protectedRowsShown);
    m_fixture = std::make_unique<ScreensFixture>();
    // Blanked before the model reads it, so a mode stored by an earlier row cannot carry over.
    ScreensService::writeBlankEeprom();
    m_wandm.reset(WandMSetupModel::Initialise(nullptr));
    m_wandm->setWAndMMode(trade ? WandMSetupModel::WandMModeOIMLIII : WandMSetupModel::WandMModeOff);
    // Both modes are set before the page opens, so the page is built from them.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setApplicationMode(
        bananas ? IGeneralSetupModel::APPLICATION_BANANAS : IGeneralSetupModel::APPLICATION_LIVESTOCK);
    WeighingSetupWidget* page = openByKeys();
    QVERIFY(page);
    QCOMPARE(page->dampSystemBox()->count(), dampingEntries);
    // findData() gives -1 for a missing value, so the in-motion entry must be found with bananas
    // and absent without. Together with the count this shows which entry is the seventh.
    QCOMPARE(page->dampSystemBox()->findData(int(WeighingSetupModel::IN_MOTION)) >= 0, bananas);
    QVERIFY(page->dampSystemBox()->isVisible());
    QCOMPARE(page->resolutionBox()->isVisible(), protectedRowsShown);
    QCOMPARE(page->loadBarBox()->isVisible(), protectedRowsShown);
    QCOMPARE(page->lowerFrame()->isVisible(), protectedRowsShown);
    // The protected boxes must be read-only as well as hidden under a trade mode, and editable
    // otherwise.
    QCOMPARE(page->resolutionBox()->readOnly, !protectedRowsShown);
    QCOMPARE(page->loadBarBox()->readOnly, !protectedRowsShown);
    saveShot(m_fixture->window.get(), QStringLiteral("weighingsetup-%1").arg(QTest::currentDataTag()));
}

// Each row names an editor by its object name, the digit to press, and the record it should leave.
// An invalid "logged" means the logged value is not compared, only its presence, as for the load
// bar. "field" is an index into the list of model values built in the test, so the two must keep
// the same order.
void TestWeighingSetup::changeReachesModel_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("telemetryKey");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("logged");
    // Reads the model's value of the row.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("expected");
    QTest::newRow("damping") << "dampSystem" << int(Qt::Key_4) << "damp_system" << "damp system changed"
                             << QVariant(QStringLiteral("Fixed Weighing Time")) << 0
                             << int(WeighingSetupModel::FIXED_WEIGHING_TIME);
    QTest::newRow("load bar") << "loadBarType" << int(Qt::Key_2) << "loadbar" << "loadbar type changed"
                              << QVariant() << 1 << 2;
    QTest::newRow("zero tracking") << "autoZeroTrack" << int(Qt::Key_2) << "auto_zero_track"
                                   << "auto zero track changed" << QVariant(QStringLiteral("On Gross")) << 2
                                   << int(WeighingSetupModel::AUTO_ZERO_TRACK_ON_GROSS);
    QTest::newRow("power-up zero off") << "powerUpZero" << int(Qt::Key_0) << "power_up_zero"
                                       << "power up zero changed" << QVariant(false) << 3 << 0;
    QTest::newRow("reverse weighing on") << "reverseWeighing" << int(Qt::Key_1) << "reverse_weighing"
                                         << "reverse weighing changed" << QVariant(true) << 4 << 1;
}

void TestWeighingSetup::changeReachesModel()
{
    QFETCH(QString, editor);
    QFETCH(int, key);
    QFETCH(QString, telemetryKey);
    QFETCH(QString, action);
    QFETCH(QVariant, logged);
    QFETCH(int, field);
    QFETCH(int, expected);
    m_fixture = std::make_unique<ScreensFixture>();
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    WeighingSetupModel* model = weighingModel();
    // The key must make a real change: the power-up zero row switches it off and the reverse
    // weighing row switches it on, so they start from the opposite state.
    model->setPowerUpZero(true);
    model->setReverseWeighing(false);
    WeighingSetupWidget* page = openByKeys();
    QVERIFY(page);
    auto* widget = page->findChild<QWidget*>(editor);
    QVERIFY(widget);
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    // Counted after the page has opened and just before the key, so exactly one record can be put
    // down to the key.
    const int before = countWeighingRecords(QStringLiteral("weighing setup"), action);
    m_fixture->press(Qt::Key(key));

    // The positions are the "field" numbers: 0 damping, 1 load bar, 2 zero tracking, 3 power-up
    // zero, 4 reverse weighing.
    const QList<int> values{int(model->dampSystem()), int(model->loadBarType()), int(model->autoZeroTrack()),
                            int(model->powerUpZero()), int(model->reverseWeighing())};
    QCOMPARE(values.at(field), expected);
    QCOMPARE(countWeighingRecords(QStringLiteral("weighing setup"), action), before + 1);
    // Each match replaces the one before, which leaves the newest record, the one this key press
    // wrote.
    QJsonObject last;
    for (const QJsonObject& record : telemetryRecords()) {
        if (record.value(QStringLiteral("action")).toString() == action)
            last = record;
    }
    const QJsonValue value = last.value(QStringLiteral("data")).toObject().value(telemetryKey);
    // A missing key reads as undefined. This check matters most for the load bar row, where the
    // comparison below is skipped.
    QVERIFY2(!value.isUndefined(), qPrintable(telemetryKey));
    if (logged.isValid())
        QCOMPARE(value.toVariant(), logged);
}

void TestWeighingSetup::resolutionRefillIsQuiet()
{
    m_fixture = std::make_unique<ScreensFixture>();
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    WeighingSetupModel* model = weighingModel();
    // A cell offering 0.1, 0.2 and 0.5.
    model->eh_loadcellResolutionChanged(18, 3, 0, 0);
    // Index 1 in the list 0.1, 0.2, 0.5 is 0.2.
    model->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_1);
    WeighingSetupWidget* page = openByKeys();
    QVERIFY(page);
    const int changes = countWeighingRecords(QStringLiteral("weighing setup"), QStringLiteral("resolution changed"));
    CustomComboBox* box = page->resolutionBox();
    QCOMPARE(box->count(), model->getResolutionStrList().size());
    QCOMPARE(box->currentData().toInt(), 1);

    // A new list refills the box (0.2 stays chosen); the box raises no
    // change of its own.
    model->eh_loadcellResolutionChanged(19, 4, 0, 0);
    // Start code 19 with four entries gives 0.2, 0.5, 1 and 2. The choice is kept by value, not by
    // position: 0.2 moves from index 1 to index 0.
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->currentText(), QStringLiteral("0.2"));
    QCOMPARE(box->currentText(), model->getResolutionStrList().at(int(model->resolution())));
    QCOMPARE(countWeighingRecords(QStringLiteral("weighing setup"), QStringLiteral("resolution changed")), changes);

    // After refills the user's choice still arrives.
    model->eh_loadcellResolutionChanged(19, 2, 0, 0);
    box->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(box->hasFocus());
    // The list is now 0.2 and 0.5, so digit 1 moves the choice from 0.2 to 0.5, and this one
    // change must be logged.
    m_fixture->press(Qt::Key_1);
    QCOMPARE(int(model->resolution()), 1);
    QCOMPARE(countWeighingRecords(QStringLiteral("weighing setup"), QStringLiteral("resolution changed")), changes + 1);
    // If a refill left the box's signals blocked, later choices by the user would not reach the
    // model.
    QVERIFY(!box->signalsBlocked());
}

// An empty "typed" means no key is pressed and only the display of the model's tare is checked.
// The number of decimals follows the division: with 0.01, a typed 7.5 shows as 7.50. Text that is
// not a number stores 0, even over a tare of 12.
void TestWeighingSetup::tareText_data()
{
    QTest::addColumn<int>("startCode");
    QTest::addColumn<float>("tare");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("stored");
    // Code 15 is 0.01, code 21 is 1.
    QTest::newRow("0.01 division") << 15 << 12.0f << QString() << QStringLiteral("12.00") << 12.0f;
    QTest::newRow("1 division") << 21 << 12.0f << QString() << QStringLiteral("12") << 12.0f;
    QTest::newRow("typed number") << 15 << 0.0f << QStringLiteral("7.5") << QStringLiteral("7.50") << 7.5f;
    QTest::newRow("typed text, tare was set") << 15 << 12.0f << QStringLiteral("abc") << QStringLiteral("0.00")
                                              << 0.0f;
}

void TestWeighingSetup::tareText()
{
    QFETCH(int, startCode);
    QFETCH(float, tare);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    m_fixture = std::make_unique<ScreensFixture>();
    WeighingSetupModel* model = weighingModel();
    model->eh_loadcellResolutionChanged(startCode, 3, 0, 0);
    // Picks the first of the three divisions offered, so the one in use is exactly that of
    // startCode: 0.01 for code 15 and 1 for code 21.
    model->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_0);
    // Set before the page opens, so the text first shown comes from the model.
    model->setSetTare(tare);
    WeighingSetupWidget* page = openByKeys();
    QVERIFY(page);
    CustomLineEdit* edit = page->tareEdit();
    if (!typed.isEmpty()) {
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // The text is typed one character at a time, as from a keyboard, and Return then enters
        // it.
        QTest::keyClicks(m_fixture->keyTarget(), typed);
        m_fixture->press(Qt::Key_Return);
    }
    // Model and text are both checked, as the text is a rounded view: a stored 12 reads "12.00" or
    // "12" depending on the division.
    QCOMPARE(model->setTare(), stored);
    QCOMPARE(edit->text(), shown);
}

QTEST_MAIN(TestWeighingSetup)
#include "tst_weighingsetup.moc"
