/*
 * Drives the started program with key clicks and simulated loads, then reads back what the top
 * bar, live-weight page and lamp show. The helpers turn widgets into plain strings, so a failed
 * comparison prints both sides. Loads go in through the fixture's settle() and come back as
 * digits, message text and lamp state; where these arrive late they are polled with the QTRY
 * macros. The test functions share one running program and run in declaration order: the home
 * screen check must come first, because the later ones move on to the weighing screen.
 */
#include "../weighingscreen/weighingscreen_fixture.h"

#include "database/animaltablemodel.h"
#include "hardware/stableled.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "style/styleattributelibrary.h"
#include "testsql.h"
#include "topbar/iconbarwidget.h"
#include "topbar/messagebarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/liveweightnumberpanel.h"
#include "weighingscreen/liveweightwidget.h"
#include "weighingscreen/recordannunciatormodel.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

constexpr int kTopBarScreenCellCode = 2;
// Compared word for word with the bar's text, so a change of wording in the program has to be made
// here too.
const QString kTopBarScreenPressRecord = QStringLiteral("Weight stable - Press record");
const QString kTopBarScreenLoadPlatform = QStringLiteral("Load platform");

// A key click needs a widget to go to. Qt reports a null focus widget when nothing has the focus,
// and the window stands in then.
QWidget* topBarScreenKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

MessageBarWidget* topBarScreenBar(MainWindow* window)
{
    // The window must already hold a bar, since the callers use the result directly.
    return window->findChild<MessageBarWidget*>();
}

// The main message as shown: its text parts one after the other.
QString topBarScreenText(MainWindow* window)
{
    QString text;
    for (QWidget* part : topBarScreenBar(window)->mainMessage()->parts())
        text += part->property("text").toString();
    return text;
}

// The category the bar shows and the colour its background is painted in,
// clear of its icons and text, as "category/colour".
QString topBarScreenLook(MessageBarWidget* bar)
{
    // Reads one column in from the right edge and one row below the top: on a bar 800 pixels wide
    // that is x 798, y 1.
    const QColor background = bar->grab().toImage().pixelColor(bar->width() - 2, 1);
    return QString::number(bar->category()) + QLatin1Char('/') + background.name();
}

// Builds the expected string in the same format as topBarScreenLook(), with the colour taken from
// the current style. One comparison thus checks both the reported category and the colour really
// painted.
QString topBarScreenLookOf(MessageCategory::Category category)
{
    const QBrush background = StyleAttributeLibrary::current()->messageBarBackgroundBrush(category);
    return QString::number(category) + QLatin1Char('/') + background.color().name();
}

// The live-weight page's background, in its margin.
QString topBarScreenPageBackground(MainWindow* window)
{
    auto* page = window->findChild<LiveWeightWidget*>();
    // The placeholder text makes a missing page fail the comparison with a readable value instead
    // of crashing.
    return page ? page->grab().toImage().pixelColor(1, 1).name() : QStringLiteral("<no page>");
}

// Counts the polishes and style changes of widgets and everything in them.
class TopBarScreenPolishCounter : public QObject
{
public:
    // The filter goes on the roots and on the descendants they have at this moment. Widgets
    // created later are not counted, so build the counter just before the step to be watched.
    explicit TopBarScreenPolishCounter(const QList<QWidget*>& roots)
    {
        for (QWidget* root : roots) {
            root->installEventFilter(this);
            for (QWidget* child : root->findChildren<QWidget*>())
                child->installEventFilter(this);
        }
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
            ++count;
        // The base class returns false, so the event still reaches its widget and counting does
        // not alter the styling.
        return QObject::eventFilter(watched, event);
    }
};

// The digits the live-weight page shows, without the spaces.
QString topBarScreenDigits(MainWindow* window)
{
    auto* page = window->findChild<LiveWeightWidget*>();
    if (!page)
        return QStringLiteral("<no page>");
    QString digits;
    for (QLabel* label : page->numberPanel()->digitLabels()) {
        // Hidden labels may still carry text, so they are left out. Trimming removes blanks at the
        // two ends, not between digits.
        if (!label->isHidden())
            digits += label->text();
    }
    return digits.trimmed();
}

DataEntryFormWidget* topBarScreenMainForm(MainWindow* window)
{
    // Returns null until a visible main form exists, which lets a test poll for it.
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isViewMainForm() && form->isVisible())
            return form;
    }
    return nullptr;
}

SM::ISessionStateMachine* topBarScreenMachine()
{
    return SM::ISessionStateMachine::instance();
}

} // namespace

// The weighing screen's top bar, live-weight page and stable-weight lamp in
// the program's own start-up, driven by keys and the virtual load cell.
class TestWeighingScreenTopBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void homeScreenShowsNoWeighingHints();
    void hintsFromEmptyPlatformToRecordedWeight();
    void pressRecordOnlyInManualRecording_data();
    void pressRecordOnlyInManualRecording();

private:
    void toWeighingScreen();

    WeighingScreenFixture m_fixture;
};

void TestWeighingScreenTopBar::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // The empty-platform counts are set before the cell is attached, so that the cell comes up
    // unloaded; settle(0) then waits for that.
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kTopBarScreenCellCode, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    // Drafting off: its notice belongs to the draft arrow, which the default
    // form does not show, so it must not cover the weighing hints.
    Singleton<QuorvelApp>::instance().draftingSetupModel()->setDraftingEnabled(false);
    // The tests use the lamp's instance without a check of their own, so a missing one must stop
    // the run here.
    QVERIFY(StableLed::m_instance);
    QVERIFY(RecordAnnunciatorModel::instance());
}

void TestWeighingScreenTopBar::cleanupTestCase()
{
    m_fixture.stop();
}

void TestWeighingScreenTopBar::toWeighingScreen()
{
    // F11 is pressed only when needed, so a test can call this whether or not an earlier one
    // already changed the screen.
    if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        QTest::keyClick(topBarScreenKeyTarget(m_fixture.window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
}

void TestWeighingScreenTopBar::homeScreenShowsNoWeighingHints()
{
    MainWindow* window = m_fixture.window;
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QVERIFY(topBarScreenText(window) != kTopBarScreenLoadPlatform);
    QVERIFY(topBarScreenBar(window)->iconBar()->isVisible());
    QVERIFY(!StableLed::m_instance->getValue());
}

void TestWeighingScreenTopBar::hintsFromEmptyPlatformToRecordedWeight()
{
    MainWindow* window = m_fixture.window;
    toWeighingScreen();
    MessageBarWidget* bar = topBarScreenBar(window);
    QTRY_COMPARE(topBarScreenText(window), kTopBarScreenLoadPlatform);
    QCOMPARE(topBarScreenLook(bar), topBarScreenLookOf(MessageCategory::Normal));
    QVERIFY(bar->iconBar()->isVisible());
    QTRY_COMPARE(topBarScreenDigits(window), QStringLiteral("0.0"));

    // An animal on the form, then its weight: stable, so press record.
    const QString vid = QStringLiteral("T501");
    // The animal is stored before its VID is typed, so that the entry meets an existing record.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid}));
    DataEntryFormWidget* form = nullptr;
    // The assignment sits inside the polled condition, so the form is looked up again on each try
    // and kept once found.
    QTRY_VERIFY((form = topBarScreenMainForm(window)) != nullptr);
    QWidget* vidEditor = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        // Editors carry their column name as object name, which is how the VID row is picked out.
        if (editor->objectName() == AnimalTableModel::kVIDColumnName)
            vidEditor = editor;
    }
    QVERIFY(vidEditor);
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), vidEditor);
    QTest::keyClicks(vidEditor, vid);
    QTest::keyClick(vidEditor, Qt::Key_Return);
    // Wait for the open record before loading the platform; the confirmation checked later names
    // this animal.
    QTRY_VERIFY(topBarScreenMachine()->isInState(SM::ChartNames::kAnimalRecordOpen));

    QVERIFY(WeighingScreenFixture::settle(64.0));
    QTRY_COMPARE(topBarScreenDigits(window), QStringLiteral("64.0"));
    QTRY_COMPARE(topBarScreenText(window), kTopBarScreenPressRecord);
    QCOMPARE(topBarScreenLook(bar), topBarScreenLookOf(MessageCategory::Yellow));
    QTRY_VERIFY(StableLed::m_instance->getValue());

    // F1 records: the confirmation names the animal, the panel turns green.
    // The bar and the page are painted anew; none of their widgets is
    // polished again, as a new style sheet on either would polish them all.
    QSignalSpy recorded(topBarScreenMachine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    TopBarScreenPolishCounter polishes({bar, window->findChild<LiveWeightWidget*>()});
    QTest::keyClick(topBarScreenKeyTarget(window), Qt::Key_F1);
    QTRY_COMPARE(recorded.count(), 1);
    const QString label
        = WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true)->longLabel();
    // With the VID typed above, the text ends in ="T501". Passing both values in one arg() call
    // keeps a percent sign in the label from being taken for a place marker.
    QTRY_COMPARE(topBarScreenText(window), QStringLiteral("Weight recorded for %1=\"%2\"").arg(label, vid));
    QCOMPARE(topBarScreenLook(bar), topBarScreenLookOf(MessageCategory::Green));
    QCOMPARE(topBarScreenPageBackground(window), QStringLiteral("#008000"));
    // Checked after both colours have changed, so the count covers the repainting of the bar and
    // of the page.
    QCOMPARE(polishes.count, 0);

    // The load leaves: back to the empty platform, the lamp off.
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_COMPARE(topBarScreenText(window), kTopBarScreenLoadPlatform);
    QTRY_VERIFY(!StableLed::m_instance->getValue());
    QTRY_COMPARE(topBarScreenPageBackground(window), QStringLiteral("#ffffff"));
}

void TestWeighingScreenTopBar::pressRecordOnlyInManualRecording_data()
{
    // The mode travels as an int, which QtTest can store without registering the enum; the test
    // casts it back.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pressRecord");
    QTest::newRow("manual") << int(IRecordingSetupModel::WeightRecordingManual) << true;
    QTest::newRow("automatic without ID") << int(IRecordingSetupModel::WeightRecordingAutoNoId) << false;
    QTest::newRow("automatic with mandatory ID") << int(IRecordingSetupModel::WeightRecordingAutoWithMandatoryId)
                                                 << false;
}

void TestWeighingScreenTopBar::pressRecordOnlyInManualRecording()
{
    QFETCH(int, mode);
    QFETCH(bool, pressRecord);
    RecordingSetupModel* setup = Singleton<QuorvelApp>::instance().recordingSetupModel();
    // No animal is entered in this test, so the rows differ in the recording mode alone.
    setup->setWeightRecording(IRecordingSetupModel::WeightRecording(mode));
    toWeighingScreen();
    QVERIFY(WeighingScreenFixture::settle(30.0));
    // The comparison further down is made once, without polling. The text must therefore have left
    // the empty-platform hint and the model must be stable first.
    QTRY_VERIFY(topBarScreenText(m_fixture.window) != kTopBarScreenLoadPlatform);
    QTRY_VERIFY(LiveWeightModel::_instance->isStable());
    auto* presenter = topBarScreenBar(m_fixture.window)->presenter();
    presenter->initialiseView();
    // Both directions are checked: in the manual row true must equal true, in the automatic rows
    // the hint must be absent, false equal to false.
    QCOMPARE(topBarScreenText(m_fixture.window) == kTopBarScreenPressRecord, pressRecord);
    // Unloading lets the next row start from the empty-platform hint again.
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_COMPARE(topBarScreenText(m_fixture.window), kTopBarScreenLoadPlatform);
    // The setup model outlives the row, so the mode set in initTestCase() is put back.
    setup->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
}

// The Q_OBJECT class is defined in this source file, so its generated meta-object code is included
// at the end.
QTEST_MAIN(TestWeighingScreenTopBar)
#include "tst_weighingscreentopbar.moc"
