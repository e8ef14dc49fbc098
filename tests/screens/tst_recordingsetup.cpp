// The basic and advanced recording pages as the keypad opens them, at both
// panel sizes: keys and titles, the record-mode choices and the no-ID
// time-out reaching the recording model, the drafting note, the advanced
// switches and the telemetry written on opening.

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customlineedit.h"
#include "layoutstrategy/recordingadvancedsetuplayoutstrategy.h"
#include "layoutstrategy/recordingbasicsetuplayoutstrategy.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupadvancedwidget.h"
#include "mvp/recordingsetup/recordingsetupbasicwidget.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>

namespace {

// Searches the window's sub-windows for a page of the given type. qobject_cast gives null for a
// page of another class, so the loop goes on to the next sub-window, and the first match wins. A
// null result means that no such page is open, which reachedByKeys() relies on to prove that
// Escape left the screen. Page has to be a class with Q_OBJECT for the cast to work.
template<typename Page>
Page* shownSetupPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Gives a test one row per panel size. The enum is stored as int because an int column needs no
// metatype registration; the test casts it back to LcdDisplay::ScreenType after QFETCH.
void addPanels()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// The model belongs to the application singleton, not to a page, so a test can preset it before a
// page opens and read it again after the clicks.
RecordingSetupModel* recordingModel()
{
    return Singleton<QuorvelApp>::instance().recordingSetupModel();
}

// How many records of the telemetry file hold the text.
int telemetryRows(const QString& text)
{
    // The file is opened afresh on each call, so the count covers what has reached it by then. The
    // search runs over the bytes of the whole file, which may hold entries from earlier steps, so
    // callers compare two counts and never expect a fixed number. A file that cannot be opened
    // counts as 0.
    QFile log(Singleton<TelemetryLogger>::instance().currentFilePath());
    return log.open(QIODevice::ReadOnly) ? log.readAll().count(text.toUtf8()) : 0;
}

// Has to run before the first telemetryRows() call of a test, because that function reads whatever
// file the logger names as its current one.
void openTelemetryPage()
{
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
}

// Looks through all levels of the page's children by object name. A name that matches nothing
// returns null, and the warning tells which name it was before the caller stops or uses the
// result.
CustomCheckBox* box(QWidget* page, const QString& name)
{
    auto* found = page->findChild<CustomCheckBox*>(name);
    if (!found)
        qWarning() << "no box" << name;
    return found;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. The tests share no page pointers: each one builds its own fixture and
// finds its pages through shownSetupPage().
class TestRecordingSetup : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, also when a failed check has left the test early, so the next row
    // never meets the window of the previous one.
    void cleanup() { m_fixture.reset(); }
    void reachedByKeys_data() { addPanels(); }
    void reachedByKeys();
    void recordModes_data();
    void recordModes();
    void noIdTimeout_data();
    void noIdTimeout();
    void draftingNote();
    void advancedSwitches_data();
    void advancedSwitches();
    void advancedOffspringPairing();

private:
    MainWindow* openBasic();
    std::unique_ptr<ScreensFixture> m_fixture;
};

// Builds a fresh fixture on the default panel and shows the basic page once. Tests that need the
// page to open on certain model values set them afterwards and push the strategy a second time, so
// the page they examine is built from those values. The window stays owned by m_fixture.
MainWindow* TestRecordingSetup::openBasic()
{
    m_fixture = std::make_unique<ScreensFixture>();
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new RecordingBasicSetupLayoutStrategy(nullptr, nullptr));
    return window;
}

void TestRecordingSetup::reachedByKeys()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window.get();
    // Home, Settings, the menu's second page, Recording.
    m_fixture->press(Qt::Key_F9);
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F5);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Recording > Basic"));
    // The string lists the labels of F4 to F8, parted by bars: Basic is on F4, Advanced on F5, and
    // the last three are blank. The star moves to "Advanced" once that page is shown.
    QCOMPARE(screensShownKeys(window), QStringLiteral("Basic*|Advanced|||"));
    auto* basic = shownSetupPage<RecordingSetupBasicWidget>(window);
    QVERIFY(basic);
    // isVisible() is true only when all parents are shown as well, so this proves that the page is
    // really on screen and not just created.
    QVERIFY(basic->findChild<CustomCheckBox*>(QStringLiteral("m_manualWeightRecordingCheckBox"))->isVisible());
    saveShot(window, QStringLiteral("recording-basic"));

    m_fixture->press(Qt::Key_F5);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Recording > Advanced"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Basic|Advanced*|||"));
    auto* advanced = shownSetupPage<RecordingSetupAdvancedWidget>(window);
    QVERIFY(advanced);
    QVERIFY(box(advanced, QStringLiteral("allowDuplicates"))->isVisible());
    saveShot(window, QStringLiteral("recording-advanced"));

    m_fixture->press(Qt::Key_F4);
    // F4 has to lead back from the advanced page before Escape is tried, so that the last check
    // proves that leaving closes the basic page.
    QVERIFY(shownSetupPage<RecordingSetupBasicWidget>(window));
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(!shownSetupPage<RecordingSetupBasicWidget>(window));
}

// Each row lists the boxes to click in order, starting from manual recording with the time-out
// off, and then the state expected after the last click. The order matters, since a later click
// builds on the mode that the earlier ones left.
void TestRecordingSetup::recordModes_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("idOptionsShown");
    QTest::addColumn<bool>("timeoutEditable");
    QTest::addColumn<bool>("timeoutFlag");

    // No ID option chosen yet: the model's first automatic mode.
    QTest::newRow("automatic") << QStringList{QStringLiteral("m_autoWhenWeightStableCheckBox")}
                               << int(IRecordingSetupModel::WeightRecordingAutoNoId) << true << false << false;
    // The second click moves on from the automatic mode to the one with a time-out, so the editor
    // opens for input and the time-out flag is set.
    QTest::newRow("wait up to")
        << QStringList{QStringLiteral("m_autoWhenWeightStableCheckBox"), QStringLiteral("m_noEIDTimeoutCheckBox")}
        << int(IRecordingSetupModel::WeightRecordingAutoWithIdTimeout) << true << true << true;
    // Continues the previous row by one click: choosing to wait for the ID closes the editor again
    // and clears the flag that the second click had set.
    QTest::newRow("wait for ID")
        << QStringList{QStringLiteral("m_autoWhenWeightStableCheckBox"), QStringLiteral("m_noEIDTimeoutCheckBox"),
                       QStringLiteral("m_autoWithIDWeightRecordingCheckBox")}
        << int(IRecordingSetupModel::WeightRecordingAutoWithId) << true << false << false;
    QTest::newRow("mandatory ID")
        << QStringList{QStringLiteral("m_autoWhenWeightStableCheckBox"),
                       QStringLiteral("m_autoWithMandatoryIDFieldCheckBox")}
        << int(IRecordingSetupModel::WeightRecordingAutoWithMandatoryId) << true << false << false;
    // Going back to manual hides the ID options but leaves the time-out choice as it was: the flag
    // stays true and the editor stays enabled, ready for the next switch to automatic.
    QTest::newRow("back to manual")
        << QStringList{QStringLiteral("m_autoWhenWeightStableCheckBox"), QStringLiteral("m_noEIDTimeoutCheckBox"),
                       QStringLiteral("m_manualWeightRecordingCheckBox")}
        << int(IRecordingSetupModel::WeightRecordingManual) << false << true << true;
}

void TestRecordingSetup::recordModes()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, mode);
    QFETCH(bool, idOptionsShown);
    QFETCH(bool, timeoutEditable);
    QFETCH(bool, timeoutFlag);

    MainWindow* window = openBasic();
    // Both values are set after the first page has opened, so the strategy is pushed again below
    // to get a page that starts from them. Without this, a mode left in the model could change
    // what the first click does.
    recordingModel()->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    recordingModel()->setNoEidTimeoutEnabled(false);
    window->pushNewLayoutStrategy(new RecordingBasicSetupLayoutStrategy(nullptr, nullptr));
    auto* page = shownSetupPage<RecordingSetupBasicWidget>(window);
    QVERIFY(page);
    openTelemetryPage();
    // Counted after the page has opened, so only entries written by the clicks can raise the
    // number.
    const int before = telemetryRows(QStringLiteral("weight recording changed"));
    for (const QString& name : clicks) {
        CustomCheckBox* clicked = box(page, name);
        QVERIFY(clicked);
        clicked->click();
    }
    QCOMPARE(int(recordingModel()->weightRecording()), mode);
    // The model and the page are asked separately, because a click could change one and leave the
    // other behind.
    QCOMPARE(int(page->getWeightRecording()), mode);
    // This one box stands for the whole group of ID options: it is hidden in manual mode and shown
    // in each automatic mode.
    auto* idPanelBox = box(page, QStringLiteral("m_autoNoIDWeightRecordingCheckBox"));
    QCOMPARE(idPanelBox->isVisible(), idOptionsShown);
    auto* editor = page->findChild<CustomLineEdit*>(QStringLiteral("m_noEIDTimeoutLineEdit"));
    QVERIFY(editor);
    QCOMPARE(editor->isKeypadEnabled(), timeoutEditable);
    // The expected value is true when the row says so or when the mode itself is the time-out one.
    // For "back to manual" only the row's flag makes it true.
    QCOMPARE(recordingModel()->isNoEidTimeoutEnabledForAWR(),
             timeoutFlag || mode == int(IRecordingSetupModel::WeightRecordingAutoWithIdTimeout));
    QVERIFY(telemetryRows(QStringLiteral("weight recording changed")) > before);
}

// Rows with a refused entry expect 3.0, the value set before the page opens, both in the model and
// in the editor.
void TestRecordingSetup::noIdTimeout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("seconds") << QStringLiteral("4") << 4.0 << QStringLiteral("4.0");
    // The model keeps the typed precision while the editor shows one decimal: 2.34 is stored,
    // "2.3" is displayed.
    QTest::newRow("fraction shown rounded") << QStringLiteral("2.34") << 2.34 << QStringLiteral("2.3");
    // Together with "too long" this row pins the upper limit: 999 is accepted, 999.5 is refused.
    QTest::newRow("longest") << QStringLiteral("999") << 999.0 << QStringLiteral("999.0");
    QTest::newRow("not a number") << QStringLiteral("abc") << 3.0 << QStringLiteral("3.0");
    QTest::newRow("zero") << QStringLiteral("0") << 3.0 << QStringLiteral("3.0");
    QTest::newRow("negative") << QStringLiteral("-5") << 3.0 << QStringLiteral("3.0");
    QTest::newRow("too long") << QStringLiteral("999.5") << 3.0 << QStringLiteral("3.0");
}

void TestRecordingSetup::noIdTimeout()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);

    MainWindow* window = openBasic();
    recordingModel()->setNoEidTimeoutValue(3.0);
    // The editor takes input in this mode, which is checked below before anything is typed.
    recordingModel()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoWithIdTimeout);
    window->pushNewLayoutStrategy(new RecordingBasicSetupLayoutStrategy(nullptr, nullptr));
    auto* page = shownSetupPage<RecordingSetupBasicWidget>(window);
    QVERIFY(page);
    auto* editor = page->findChild<CustomLineEdit*>(QStringLiteral("m_noEIDTimeoutLineEdit"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("3.0"));
    QVERIFY(editor->isKeypadEnabled());
    // setText() does not emit editingFinished(), so the signal is emitted by hand to make the page
    // take the text over.
    editor->setText(typed);
    emit editor->editingFinished();
    // QCOMPARE compares doubles with a small tolerance, so 2.34 need not match to the last bit.
    QCOMPARE(recordingModel()->noEidTimeout(), stored);
    QCOMPARE(editor->text(), shown);
}

void TestRecordingSetup::draftingNote()
{
    MainWindow* window = openBasic();
    DraftingSetupModel* drafting = Singleton<QuorvelApp>::instance().draftingSetupModel();
    QVERIFY(drafting);
    // The note and the recording choices replace each other, so each pass checks both. The
    // strategy is pushed again in each pass to get a page opened with the new setting, and ending
    // on false leaves drafting switched off.
    for (const bool on : {true, false}) {
        drafting->setDraftingEnabled(on);
        window->pushNewLayoutStrategy(new RecordingBasicSetupLayoutStrategy(nullptr, nullptr));
        auto* page = shownSetupPage<RecordingSetupBasicWidget>(window);
        QVERIFY(page);
        auto* note = page->findChild<QLabel*>(QStringLiteral("draftingOnNote"));
        QVERIFY(note);
        QCOMPARE(note->isVisible(), on);
        QCOMPARE(box(page, QStringLiteral("m_manualWeightRecordingCheckBox"))->isVisible(), !on);
    }
}

// Each row names a box, the telemetry text its change writes and the model value behind an
// unchecked box. For "allow duplicates" that value is true, so checking the box has to turn
// useExistingRecords() to false.
void TestRecordingSetup::advancedSwitches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action");
    // The model's value that leaves the box unchecked.
    QTest::addColumn<bool>("uncheckedValue");

    QTest::newRow("record IDs immediately")
        << QStringLiteral("recordIdImmediately") << QStringLiteral("record IDs immediately changed") << false;
    // The box shows the opposite of using existing records.
    QTest::newRow("allow duplicates") << QStringLiteral("allowDuplicates")
                                      << QStringLiteral("allow duplicates changed") << true;
    QTest::newRow("repeat overwrites") << QStringLiteral("repeatValueOverwrites")
                                       << QStringLiteral("overwrite existing data changed") << false;
}

void TestRecordingSetup::advancedSwitches()
{
    QFETCH(QString, name);
    QFETCH(QString, action);
    QFETCH(bool, uncheckedValue);

    m_fixture = std::make_unique<ScreensFixture>();
    MainWindow* window = m_fixture->window.get();
    RecordingSetupModel* model = recordingModel();
    // Reads the one model value that belongs to the row's box. Any name other than the first two
    // falls through to repeatValueOverwrites(), so a new row needs its own branch here.
    const auto modelValue = [model, &name] {
        if (name == QLatin1String("recordIdImmediately"))
            return model->idEntryCreatesFileRecord();
        if (name == QLatin1String("allowDuplicates"))
            return model->useExistingRecords();
        return model->repeatValueOverwrites();
    };
    // These four values give a page with every box unchecked and none disabled by offspring
    // pairing, whatever an earlier row left in the model.
    model->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    model->setIdEntryCreatesFileRecord(false);
    model->setUseExistingRecords(true);
    model->setRepeatValueOverwrites(false);
    openTelemetryPage();

    // All boxes unchecked: opening writes only the navigation record.
    const int navigated = telemetryRows(QStringLiteral("recording advanced setup screen loaded"));
    // Both counts are taken before the push, so the checks below see exactly what opening the page
    // adds: one navigation entry and no change entry.
    const int changed = telemetryRows(action);
    window->pushNewLayoutStrategy(new RecordingAdvancedSetupLayoutStrategy(nullptr, nullptr));
    auto* page = shownSetupPage<RecordingSetupAdvancedWidget>(window);
    QVERIFY(page);
    QCOMPARE(telemetryRows(QStringLiteral("recording advanced setup screen loaded")), navigated + 1);
    QCOMPARE(telemetryRows(action), changed);
    CustomCheckBox* shown = box(page, name);
    QVERIFY(!shown->isChecked());
    QCOMPARE(modelValue(), uncheckedValue);

    // Checking reaches the model at once, and unchecking too.
    shown->click();
    QCOMPARE(modelValue(), !uncheckedValue);
    QCOMPARE(telemetryRows(action), changed + 1);
    shown->click();
    QCOMPARE(modelValue(), uncheckedValue);
    QCOMPARE(telemetryRows(action), changed + 2);

    // Checked when opened: its handler runs once, before the navigation record.
    shown->click();
    window->pushNewLayoutStrategy(new RecordingAdvancedSetupLayoutStrategy(nullptr, nullptr));
    // The count has risen by one for each of three clicks and by one more for the reopening, which
    // makes changed + 4. The model value must survive that extra handler run.
    QCOMPARE(telemetryRows(action), changed + 4);
    QCOMPARE(modelValue(), !uncheckedValue);
}

void TestRecordingSetup::advancedOffspringPairing()
{
    m_fixture = std::make_unique<ScreensFixture>();
    MainWindow* window = m_fixture->window.get();
    // With offspring pairing the first box is disabled, so the focus has to start on the next one,
    // "allowDuplicates"; in manual mode it starts on "recordIdImmediately". Each pass pushes the
    // page again after setting the mode.
    for (const bool pairing : {true, false}) {
        recordingModel()->setWeightRecording(pairing ? IRecordingSetupModel::WeightRecordingOffspringPairing
                                                     : IRecordingSetupModel::WeightRecordingManual);
        window->pushNewLayoutStrategy(new RecordingAdvancedSetupLayoutStrategy(nullptr, nullptr));
        auto* page = shownSetupPage<RecordingSetupAdvancedWidget>(window);
        QVERIFY(page);
        QCOMPARE(box(page, QStringLiteral("recordIdImmediately"))->isEnabled(), !pairing);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 pairing ? QStringLiteral("allowDuplicates") : QStringLiteral("recordIdImmediately"));
    }
}

// The test class is declared in this source file, so the moc output has to be included at the end;
// without it the Q_OBJECT class would not link.
QTEST_MAIN(TestRecordingSetup)
#include "tst_recordingsetup.moc"
