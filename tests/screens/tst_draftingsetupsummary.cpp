// The drafting setup summary reached from the settings menu with keys: the
// form chosen for each setup, its keys and title, what leaving writes (the
// settings document, the session's copy, telemetry) and the record key's
// recalculation followed by the statistics screen.

#include "../database/models_fixture.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"
#include "layoutstrategy/draftingsetupwizardlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/sessionstatisticscreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/draftingsetup/advanceddraftingsetuptableview.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/basicdraftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/draftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/draftlimitseditor.h"
#include "mvp/draftingsetupsummary/multicriteriadraftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/singlefielddraftingsetupsummarywidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "platform/boardpaths.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "settings/settingscontainer.h"
#include "startup/initialise.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include "drafting_unit.h"
#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_language.h"
#include "screens_textfit.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>

namespace {

using RuleTable = QVector<QVector<QString>>;

// Takes a unit with two sessions from the home screen to the drafting summary and checks which
// form it shows and what edits, leaving and the record key write. A test builds a SummaryUnit,
// fills the live setup with useSetup() and then calls openSummary(); that order matters, because
// the page chooses its form from the setup it finds. Edits go through keys or directly through a
// form's presenter, and are read back from the setup, the widgets, the settings file, the session
// table or the telemetry log. Directions are often compared together with their label, as in "-2
// (Light)", where empty brackets mean no label.
const QString kSummaryGrade = QStringLiteral("wtf1_grade");
const QString kLessThan = QStringLiteral("(Less than)");

// The three ways by weight: below 300 left, below 400 right, then stop.
const RuleTable kWeightRanges{{"weight", "", "", "", "Arrow"},
                              {kLessThan, "", "", "", ""},
                              {"300", "", "", "", "-2 (Light)"},
                              {"400", "", "", "", "-3 ()"},
                              {"", "", "", "", "S"}};

// Sessions 1 (current) and 2 with a weight table, the roles and users behind
// the keys, the chosen panel's fonts and styles, telemetry on, and the main
// window on its home screen.
class SummaryUnit : public DraftingUnit
{
public:
    // Telemetry is recorded here because the tests for leaving and for the record key read its
    // log. The window is shown with whatever setup the base class made; useSetup() replaces it
    // afterwards.
    explicit SummaryUnit(LcdDisplay::ScreenType panel)
        : DraftingUnit(panel, {{kSummaryGrade, "WeightTable", "listofvaluetype", false}}, Telemetry::Recording)
    {
        showWindow();
    }

    // Writes the live setup directly, without passing through a page. Call it before
    // openSummary().
    void useSetup(const RuleTable& table, DraftingConfiguration::DraftVisualisation visualisation, bool enabled)
    {
        setup()->fromVectorVector(table);
        setup()->setDraftingVisualisation(visualisation);
        setup()->setDraftingEnabled(enabled);
    }

    // Home, Settings, Drafting.
    void openSummary()
    {
        QVERIFY(openDraftingSummary());
        QVERIFY(page());
    }

    // Null when another page is on screen, so openSummary() uses it to check that the menus led
    // here.
    DraftingSetupSummaryWidget* page() const { return shownPage<DraftingSetupSummaryWidget>(); }

    // The telemetry written so far.
    static QString telemetry()
    {
        // Opens the log anew at each call, so a test can compare what stood there before and after
        // a key. A file that cannot be opened gives an empty string, on which a contains() check
        // fails.
        QFile log(Singleton<TelemetryLogger>::instance().currentFilePath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

} // namespace

// Each test and each data row builds its own SummaryUnit, so setup, sessions and window start
// afresh.
class TestDraftingSetupSummary : public QObject
{
    Q_OBJECT

private slots:
    void formOfEachSetup_data();
    void formOfEachSetup();
    void leavingWritesTheSetup_data();
    void leavingWritesTheSetup();
    void recordKeyRecalculatesAndOpensStatistics_data();
    void recordKeyRecalculatesAndOpensStatistics();
    void multiCriteriaEditReachesTheLiveSetup();
    void rangeLinesShowTheLimits();
    void rangeLimitEdits_data();
    void rangeLimitEdits();
    void rangeDirectionAndLabel();
    void singleFieldLines();
    void labelHintsStandWhole_data();
    void labelHintsStandWhole();
};

void TestDraftingSetupSummary::formOfEachSetup_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<RuleTable>("table");
    QTest::addColumn<int>("visualisation");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("form"); // the page of the stack; -1 no rules panel
    QTest::addColumn<bool>("summaryShown");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("recalcKey");
    QTest::addColumn<bool>("wide");

    // A field with a list of values is compared with "(Equals to)", one way for each value. There
    // is no closing row for the rest, so this makes two ways, not three.
    const RuleTable byGrade{{kSummaryGrade, "", "", "", "Arrow"},
                            {"(Equals to)", "", "", "", ""},
                            {"A", "", "", "", "-1 ()"},
                            {"B", "", "", "", "-2 ()"}};
    // Neither a field nor a comparison, only one way with a direction. With simple drafting this
    // still has to lead to the single-field form.
    const RuleTable noCriterion{{"", "", "", "", "Arrow"}, {"", "", "", "", ""}, {"", "", "", "", "-1 ()"}};
    // Four empty places and then the wide key, the same notation as in the rule list's keys.
    const QString wizardKey = QStringLiteral("||||\u25C0 Change other draft settings");
    const QString recalc = QStringLiteral("Recalculate draft \u25B6");
    // The six setups run at both panel sizes, which makes twelve rows. The size goes in front of
    // the row's name, since names must tell the rows and their screenshots apart.
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        const QByteArray size = panel == int(LcdDisplay::Screen800by480) ? "800x480 " : "1024x600 ";
        // With drafting off no rules panel is shown, so the form is -1. The summary text stays,
        // the wide key offers to enable drafting, and the key for recalculation has no text.
        QTest::newRow(size + "drafting off")
            << panel << kWeightRanges << int(DraftingConfiguration::DRAFTING_SIMPLE) << false << -1 << true
            << QStringLiteral("||||Enable and step through drafting configuration") << QString() << true;
        // This row, the multi-criteria row and the rule list use the same weight table; only the
        // visualisation differs, and it selects form 0, 1 or 3. Simple drafting has two forms: 0
        // for the weight ranges, 2 for the list field.
        QTest::newRow(size + "ranges by weight") << panel << kWeightRanges
                                                 << int(DraftingConfiguration::DRAFTING_SIMPLE) << true << 0 << true
                                                 << wizardKey << recalc << true;
        QTest::newRow(size + "multi-criteria") << panel << kWeightRanges << int(DraftingConfiguration::DRAFTING_MULTI)
                                               << true << 1 << true << wizardKey << recalc << true;
        QTest::newRow(size + "single field by a list") << panel << byGrade
                                                       << int(DraftingConfiguration::DRAFTING_SIMPLE) << true << 2
                                                       << true << wizardKey << recalc << true;
        QTest::newRow(size + "single field without criterion")
            << panel << noCriterion << int(DraftingConfiguration::DRAFTING_SIMPLE) << true << 2 << true << wizardKey
            << recalc << true;
        // The only form with five keys of its own in place of one wide key. It also hides the
        // summary panel but keeps the key for recalculation.
        QTest::newRow(size + "rule list") << panel << kWeightRanges << int(DraftingConfiguration::DRAFTING_RULES)
                                          << true << 3 << false
                                          << QStringLiteral("New Rule|Modify|Move Rule|Delete|<Other draft settings")
                                          << recalc << false;
    }
}

void TestDraftingSetupSummary::formOfEachSetup()
{
    QFETCH(int, panel);
    QFETCH(RuleTable, table);
    QFETCH(int, visualisation);
    QFETCH(bool, enabled);
    QFETCH(int, form);
    QFETCH(bool, summaryShown);
    QFETCH(QString, keys);
    QFETCH(QString, recalcKey);
    QFETCH(bool, wide);
    SummaryUnit unit{LcdDisplay::ScreenType(panel)};
    unit.useSetup(table, DraftingConfiguration::DraftVisualisation(visualisation), enabled);
    unit.openSummary();
    DraftingSetupSummaryWidget* page = unit.page();
    QCOMPARE(screensShownTitle(unit.window.get()), QStringLiteral("Settings > Drafting"));
    QCOMPARE(page->rulesPanel()->isVisible(), form >= 0);
    QCOMPARE(page->summaryPanel()->isVisible(), summaryShown);
    // With form -1 the panel around the stack is hidden, so its current page means nothing and is
    // not compared.
    if (form >= 0)
        QCOMPARE(page->pageStack()->currentIndex(), form);
    QVERIFY(!page->summaryMessage()->text().isEmpty());
    if (!keys.isEmpty())
        QCOMPARE(screensShownKeys(unit.window.get()), keys);
    // The last of the secondary keys is the one for recalculation; its text is empty when drafting
    // is off.
    QCOMPARE(screensKeyText(page->secondarySoftKeys().at(4)), recalcKey);
    // The ordinary soft keys and the wide key exclude each other, so one must be hidden when the
    // other is shown.
    QCOMPARE(page->softKeysShown(), !wide);
    // Blanks in the row's name become underscores, for example draftingsummary-800x480_rule_list.
    saveShot(unit.window.get(), QStringLiteral("draftingsummary-%1").arg(QTest::currentDataTag()).replace(' ', '_'));

    // The wizard key leaves for the wizard.
    if (!keys.isEmpty()) {
        unit.press(Qt::Key_F8);
        QVERIFY(IsOnScreen<DraftingSetupWizardLayoutStrategy>());
    }
}

void TestDraftingSetupSummary::leavingWritesTheSetup_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("drafting on") << true;
    QTest::newRow("drafting off") << false;
}

void TestDraftingSetupSummary::leavingWritesTheSetup()
{
    QFETCH(bool, enabled);
    SummaryUnit unit{LcdDisplay::Screen800by480};
    unit.useSetup(kWeightRanges, DraftingConfiguration::DRAFTING_SIMPLE, enabled);
    // The path is taken and the file removed before the page opens, so a file found later can only
    // come from this visit.
    const QString settingsFile = unit.models->db().app()->currentSettings()->fileName();
    QFile::remove(settingsFile);
    // Clears the copies of both sessions. A value found in session 1 afterwards was then written
    // by this test, and the NULL in session 2 shows that it was left alone.
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionenv = NULL"));
    unit.openSummary();
    // Opening the page logs the rules as they are; the "new" entry may appear only on leaving.
    // Checking for its absence here gives the last check of the test its meaning.
    QVERIFY(SummaryUnit::telemetry().contains(QLatin1String("current drafting rules")));
    QVERIFY(!SummaryUnit::telemetry().contains(QLatin1String("new drafting rules")));
    // Nothing changed, and leaving writes all the same.
    unit.press(Qt::Key_Escape);
    // The screen changes during the key press itself, but the writing happens only when the page
    // is destroyed, hence the wait for the file below.
    QVERIFY(!IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
    // The page goes when the event loop next turns.
    QTRY_VERIFY(QFile::exists(settingsFile));
    QFile settings(settingsFile);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("DraftingSetupModel"));
    // The current session keeps its own copy of the settings, so the setup has to arrive there as
    // well as in the file.
    const QString environment =
        TestSql::value(QStringLiteral("SELECT sessionenv FROM SessionTable WHERE sessionid = 1")).toString();
    QVERIFY2(environment.contains(QLatin1String("DraftingSetupModel")), qPrintable(environment));
    QVERIFY(TestSql::value(QStringLiteral("SELECT sessionenv FROM SessionTable WHERE sessionid = 2")).isNull());
    QVERIFY(SummaryUnit::telemetry().contains(QLatin1String("new drafting rules")));
}

void TestDraftingSetupSummary::recordKeyRecalculatesAndOpensStatistics_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("recalculated");
    // 250 is below 300 and gets "-2 (Light)"; 500 is below neither limit and falls to the last
    // way, stored as "S ()". Both rows expect the same, because recalculation works with drafting
    // off too.
    QTest::newRow("drafting on") << true << QStringList{"-2 (Light)", "S ()"};
    QTest::newRow("drafting off") << false << QStringList{"-2 (Light)", "S ()"};
}

void TestDraftingSetupSummary::recordKeyRecalculatesAndOpensStatistics()
{
    QFETCH(bool, enabled);
    QFETCH(QStringList, recalculated);
    SummaryUnit unit{LcdDisplay::Screen800by480};
    unit.useSetup(kWeightRanges, DraftingConfiguration::DRAFTING_SIMPLE, enabled);
    // The records must exist before the key is pressed. addRecord() returns their ids, which the
    // loop below uses to read each row back in the same order as the expected directions.
    const QList<qint64> records{ModelsFixture::addRecord(-1, 1, 250), ModelsFixture::addRecord(-1, 1, 500)};
    unit.openSummary();
    unit.press(Qt::Key_F1);
    QTRY_VERIFY(IsOnScreen<SessionStatisticScreenLayoutStrategy>());
    QVERIFY(SummaryUnit::telemetry().contains(QLatin1String("recalculate draft triggered")));
    for (int i = 0; i < records.size(); ++i) {
        // Reads the column for recalculated directions, which holds the direction and the label as
        // one text.
        const QVariant stored = TestSql::value(
            QStringLiteral("SELECT recalcdraftdirection FROM WeightTable WHERE weightid = ?"), {records.at(i)});
        QCOMPARE(stored.toString(), recalculated.at(i));
    }
    SessionStatisticsSettingsModel* statistics = unit.models->db().app()->sessionStatisticsSettingsModel();
    // The recalculation also sets the first grouping of the statistics to the new column, so the
    // screen that opens is arranged by the fresh result.
    QCOMPARE(statistics->groupBy1(QStringLiteral("Default")), QStringLiteral("recalcdraftdirection"));
}

void TestDraftingSetupSummary::multiCriteriaEditReachesTheLiveSetup()
{
    SummaryUnit unit{LcdDisplay::Screen800by480};
    unit.useSetup(kWeightRanges, DraftingConfiguration::DRAFTING_MULTI, true);
    unit.openSummary();
    MultiCriteriaDraftingSetupSummaryWidget* multi = unit.page()->multiCriteriaSummary();
    QVERIFY(multi->tableView()->hasFocus());
    // Down to the first way's direction, then key 4 for top left.
    for (int i = 0; i < 2; ++i)
        unit.press(Qt::Key_Down);
    // From the first cell two rows down pass the field and the comparison, and four columns right
    // lead to the direction: column 4, row 2, which selectedCell() gives as x and y.
    for (int i = 0; i < 4; ++i)
        unit.press(Qt::Key_Right);
    QCOMPARE(multi->tableView()->selectedCell(), QPoint(4, 2));
    unit.press(Qt::Key_4);
    // The cell holds direction and label as one text, so the key replaces "-2 (Light)" as a whole
    // and the label is empty afterwards. The single-field form, by contrast, keeps the label.
    QCOMPARE(unit.setup()->draftingRuleTableDirectionList().first(), QStringLiteral("-4 ()"));
}

void TestDraftingSetupSummary::rangeLinesShowTheLimits()
{
    SummaryUnit unit{LcdDisplay::Screen800by480};
    unit.useSetup(kWeightRanges, DraftingConfiguration::DRAFTING_SIMPLE, true);
    unit.openSummary();
    BasicDraftingSetupSummaryWidget* ranges = unit.page()->rangeSummary();
    // Two limits divide the weights into three ways; the last way has no limit of its own in the
    // table.
    QCOMPARE(ranges->basicDraftingNWays(), 3);
    // Each limit shows twice: as the upper limit of one line and the lower
    // limit of the next.
    const QStringList lower{"", "300.0", "400.0"};
    // Limits are shown with one decimal, so 300 reads "300.0". The open ends, below the first way
    // and above the last, are empty.
    const QStringList upper{"300.0", "400.0", ""};
    for (int line = 0; line < 3; ++line) {
        QCOMPARE(ranges->basicDraftingLowerLimit(line), lower.at(line));
        QCOMPARE(ranges->basicDraftingUpperLimit(line), upper.at(line));
    }
    QCOMPARE(ranges->basicDraftingDirection(0), QStringLiteral("-2"));
    // The pen number is the same direction without the minus: "-2" as an arrow is "2" as a pen.
    // The line holds an editor for both, and the checks at the end expect only the arrow one to be
    // visible.
    QCOMPARE(ranges->basicDraftingPenNumber(0), QStringLiteral("2"));
    QCOMPARE(ranges->basicDraftingDirection(2), QStringLiteral("S"));
    QCOMPARE(ranges->lines().at(0).label->text(), QStringLiteral("Light"));
    // The first line's upper limit takes the focus.
    QVERIFY(ranges->lines().at(0).upperLimit->childHasFocus());
    QVERIFY(ranges->lines().at(0).direction->isVisible());
    QVERIFY(!ranges->lines().at(0).penNumber->isVisible());
}

void TestDraftingSetupSummary::rangeLimitEdits_data()
{
    QTest::addColumn<int>("line"); // the line whose editor is typed in
    QTest::addColumn<bool>("upperEditor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored0");
    QTest::addColumn<double>("stored1");
    QTest::addColumn<QString>("shown0");
    QTest::addColumn<QString>("shown1");

    QTest::newRow("first limit on line 0") << 0 << true << "350" << 350.0 << 400.0 << "350.0" << "400.0";
    QTest::newRow("first limit on line 1") << 1 << false << "320" << 320.0 << 400.0 << "320.0" << "400.0";
    QTest::newRow("second limit on line 1") << 1 << true << "420" << 300.0 << 420.0 << "300.0" << "420.0";
    QTest::newRow("second limit on line 2") << 2 << false << "410.5" << 300.0 << 410.5 << "300.0" << "410.5";
    // Typing the stored value again changes nothing, yet the test still expects an announcement.
    QTest::newRow("the same value again") << 0 << true << "300" << 300.0 << 400.0 << "300.0" << "400.0";
}

void TestDraftingSetupSummary::rangeLimitEdits()
{
    QFETCH(int, line);
    QFETCH(bool, upperEditor);
    QFETCH(QString, typed);
    QFETCH(double, stored0);
    QFETCH(double, stored1);
    QFETCH(QString, shown0);
    QFETCH(QString, shown1);
    SummaryUnit unit{LcdDisplay::Screen800by480};
    unit.useSetup(kWeightRanges, DraftingConfiguration::DRAFTING_SIMPLE, true);
    unit.openSummary();
    BasicDraftingSetupSummaryWidget* ranges = unit.page()->rangeSummary();
    const BasicDraftingSetupSummaryWidget::RuleEditorLine& edited = ranges->lines().at(line);
    DraftLimitsEditor* editor = upperEditor ? edited.upperLimit : edited.lowerLimit;
    editor->setFocus(Qt::OtherFocusReason);
    // The editor passes the focus on to a child, and the typed keys go to whatever has the focus,
    // so the test waits for the child to have it.
    QTRY_VERIFY(editor->childHasFocus());
    // The spy starts after the focus has moved, so that it counts only what the typing and Return
    // cause.
    QSignalSpy announced(unit.setup(), &DraftingSetupModel::draftingCriteriaChanged);
    // Digits map to keys by offset, so '4' gives Qt::Key_0 + 4. A point has no digit value and
    // needs its own key: "410.5" becomes 4, 1, 0, Period, 5. The typed text replaces the old limit
    // and is not added to it.
    for (const QChar c : typed)
        unit.press(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue()));
    unit.press(Qt::Key_Return);
    QVERIFY(!announced.isEmpty());
    // Rules 0 and 1 carry the two limits. The third rule has none, so it is not read.
    const QList<DraftRule>& rules = unit.setup()->draftingRules().rules();
    QCOMPARE(rules.at(0).conditions().first().value().toDouble(), stored0);
    QCOMPARE(rules.at(1).conditions().first().value().toDouble(), stored1);
    // Both editors of a limit have to follow, whichever of them was typed in.
    QCOMPARE(ranges->basicDraftingUpperLimit(0), shown0);
    QCOMPARE(ranges->basicDraftingLowerLimit(1), shown0);
    QCOMPARE(ranges->basicDraftingUpperLimit(1), shown1);
    QCOMPARE(ranges->basicDraftingLowerLimit(2), shown1);
}

void TestDraftingSetupSummary::rangeDirectionAndLabel()
{
    SummaryUnit unit{LcdDisplay::Screen800by480};
    unit.useSetup(kWeightRanges, DraftingConfiguration::DRAFTING_SIMPLE, true);
    unit.openSummary();
    BasicDraftingSetupSummaryWidget* ranges = unit.page()->rangeSummary();
    // The middle line's direction: key 4 is top left.
    ranges->lines().at(1).direction->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(ranges->lines().at(1).direction->hasFocus());
    QSignalSpy announced(unit.setup(), &DraftingSetupModel::draftingCriteriaChanged);
    unit.press(Qt::Key_4);
    QCOMPARE(unit.setup()->nThRangeDirection(1), QStringLiteral("-4"));
    // Exactly one announcement: the spy was set after the focus had moved, so the focus change
    // cannot be counted.
    QCOMPARE(announced.size(), 1);
    // A letter typed as a limit is not stored: the stored limit shows again.
    ranges->presenter()->basicDraftRuleUpperRangeLimitEditFinished(0, QStringLiteral("abc"));
    // The rejected text must vanish from the editor as well, or the line would show something
    // other than the rule holds.
    QCOMPARE(ranges->basicDraftingUpperLimit(0), QStringLiteral("300.0"));
    QCOMPARE(unit.setup()->draftingRules().rules().at(0).conditions().first().value().toDouble(), 300.0);
    // A label is kept in the rule, without an announcement.
    announced.clear();
    ranges->presenter()->draftLabelChanged(2, QStringLiteral("Heavy"));
    // The stop way can carry a label too; only the part in brackets changes and the "S" stays.
    QCOMPARE(unit.setup()->nThRangeDirectionAndLabel(2), QStringLiteral("S (Heavy)"));
    QVERIFY(announced.isEmpty());
}

void TestDraftingSetupSummary::singleFieldLines()
{
    SummaryUnit unit{LcdDisplay::Screen800by480};
    // The drop-down takes its values from the field's list, so the list must be set before the
    // page is opened.
    unit.models->fieldManager()->getField(kSummaryGrade, true)->setListOfValues({"A", "B"});
    // The second threshold is stored in another case than the list has it.
    unit.useSetup({{kSummaryGrade, "", "", "", "Arrow"},
                   {"(Equals to)", "", "", "", ""},
                   {"A", "", "", "", "-1 (Ewes)"},
                   {"b", "", "", "", "-2 (Rams)"}},
                  DraftingConfiguration::DRAFTING_SIMPLE, true);
    unit.openSummary();
    SingleFieldDraftingSetupSummaryWidget* single = unit.page()->singleFieldSummary();
    // One line for each value and none for the rest, unlike the weight ranges.
    QCOMPARE(single->lines().size(), 2);
    CustomComboBox* threshold = single->lines().at(1).thresholdComboBox;
    QVERIFY(threshold);
    QStringList offered;
    for (int i = 0; i < threshold->count(); ++i)
        offered << threshold->itemText(i);
    // The field's own values come first, in their order, followed by the two entries for blank and
    // not blank.
    QCOMPARE(offered, (QStringList{"A", "B", "(Blank)", "(Not blank)"}));
    // The stored "b" is matched to the entry "B" without regard to case; a strict comparison would
    // not find it in the list.
    QCOMPARE(threshold->currentText(), QStringLiteral("B"));
    QCOMPARE(single->singleFieldDraftingDirection(1), QStringLiteral("-2"));
    QCOMPARE(single->lines().at(1).label->text(), QStringLiteral("Rams"));
    // The first line's value has the focus.
    QVERIFY(single->lines().at(0).thresholdComboBox->hasFocus());

    // A new direction keeps the label, a new label keeps the direction.
    single->lines().at(1).direction->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(single->lines().at(1).direction->hasFocus());
    unit.press(Qt::Key_3);
    QCOMPARE(unit.setup()->nThRangeDirectionAndLabel(1), QStringLiteral("-3 (Rams)"));
    single->presenter()->draftLabelChanged(1, QStringLiteral("Tups"));
    QCOMPARE(unit.setup()->nThRangeDirectionAndLabel(1), QStringLiteral("-3 (Tups)"));
    // A new value goes into the rule.
    threshold->setCurrentIndex(2);
    // Entry 2 of the list compared above is "(Blank)". The line's index is also its place among
    // the setup's values, so the choice lands at 1 and the first value is not touched.
    QCOMPARE(unit.setup()->draftingRuleTableCriteriaValuesList(kSummaryGrade).at(1), QStringLiteral("(Blank)"));
}

void TestDraftingSetupSummary::labelHintsStandWhole_data()
{
    // The helper fills in the columns "language" and "panel" that the test fetches.
    screenslanguage::addPanelAndLanguageRows();
}

// On the program's style sheet and resolution, in the unit's language at both
// sizes, the hint of each rule's empty label box reads whole ("Name", not
// "Bezeichnun").
void TestDraftingSetupSummary::labelHintsStandWhole()
{
    QFETCH(QString, language);
    QFETCH(int, panel);
    // Measured at the resolution the program draws at, not QtTest's 96 dpi.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // The guards undo the changes even when a check returns early. They run in reverse order
    // around the unit: English comes back while the window still exists, the style sheet is
    // cleared after the window has gone, and the resolution is restored last.
    const auto programResolution = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); });
    // Loaded after the resolution has been changed and before the unit is built, so that the
    // widgets get their final fonts from the start.
    Initialise::loadStyleSheetAndFonts();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    SummaryUnit unit{LcdDisplay::ScreenType(panel)};
    // The language as start-up installs it, with its faces.
    QVERIFY2(screenslanguage::install(language), qPrintable(language));
    const auto english = qScopeGuard([] { screenslanguage::restoreEnglish(); });
    // Three ways by weight, none labelled yet.
    unit.useSetup({{"weight", "", "", "", "Arrow"},
                   {kLessThan, "", "", "", ""},
                   {"300", "", "", "", "-1 ()"},
                   {"400", "", "", "", "-2 ()"},
                   {"", "", "", "", "-3 ()"}},
                  DraftingConfiguration::DRAFTING_SIMPLE, true);
    unit.openSummary();
    BasicDraftingSetupSummaryWidget* ranges = unit.page()->rangeSummary();
    QCOMPARE(ranges->lines().size(), 3);
    // Opening the page leaves layout requests in the queue. They are delivered first and the
    // remaining events next, so that the boxes have their final width when the hints are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    saveShot(unit.window.get(), QStringLiteral("drafting-summary-%1").arg(language));
    QStringList faults;
    for (const auto& line : ranges->lines()) {
        // A hint is painted only while its box is empty, so a box with text would make the
        // measurement meaningless.
        QVERIFY(line.label->text().isEmpty());
        // An empty result means that the hint fits. Faults are collected over all three lines, so
        // one failure names every box that is too narrow.
        const QString fault = textFitHint(line.label);
        if (!fault.isEmpty())
            faults << fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDraftingSetupSummary)
#include "tst_draftingsetupsummary.moc"
