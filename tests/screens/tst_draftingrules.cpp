// The drafting rule list on the drafting summary and the rule editor, driven
// by keys in the real main window: the list's keys and their enabled states,
// new, modify, move and delete, the editor's keys, the direction, label and
// conditions written into the live rules, and a rule reopened as written.

#include "../database/models_fixture.h"

#include "contextaction/abstractcontextaction.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"
#include "layoutstrategy/editdraftingrulelayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/conditiontableview.h"
#include "mvp/draftingsetupsummary/draftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "mvp/draftingsetupsummary/editdraftingrulewidget.h"
#include "mvp/draftingsetupsummary/ruledraftingsetuptablemodel.h"
#include "mvp/draftingsetupsummary/rulesdraftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/ruletableview.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include "drafting_unit.h"
#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

using RuleTable = QVector<QVector<QString>>;

// Walks a unit with three weight rules through the rule list and the rule editor by key presses,
// and compares the shown keys and table texts with the live rules. RulesUnit loads the rules and
// switches drafting by rules on before it shows the window; openList() then goes through the menus
// to the list. rules() hands out the setup's own list, so a test can change it before opening the
// page and read an edit straight after the key that made it. Pages are looked up again after each
// change of screen, because list() and editor() answer only for the page now shown.
const QString kRulesGrade = QStringLiteral("wtf1_grade");
const QString kLess = QStringLiteral("(Less than)");
// The five parts stand for the keys F4 to F8: the tests press F4 for New Rule, F5 for Modify, F7
// for Delete and F8 for the last one. A "~" after a name marks a disabled key, and an empty part a
// key without text.
const QString kListKeys = QStringLiteral("New Rule|Modify|Move Rule|Delete|<Other draft settings");

// Below 300 left (Light), below 400 right, then stop.
const RuleTable kThreeRules{{"weight", "", "", "", "Arrow"},
                            {kLess, "", "", "", ""},
                            {"300", "", "", "", "-2 (Light)"},
                            {"400", "", "", "", "-3 ()"},
                            {"", "", "", "", "S"}};

// The unit on the chosen panel with drafting by rules, on its home screen.
class RulesUnit : public DraftingUnit
{
public:
    // The base class builds the unit first, then the setup is filled, and the window comes last,
    // so the pages find the rules already in place.
    explicit RulesUnit(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
        : DraftingUnit(panel, {{kRulesGrade, "WeightTable", "listofvaluetype", false}}, Telemetry::None)
    {
        // The first row names the field, the second holds the comparison, and each further row is
        // one rule with its limit and its direction, the label in brackets. This gives "-2"
        // labelled Light below 300, "-3" without a label below 400, and "S" without a limit, which
        // takes every animal left over.
        setup()->fromVectorVector(kThreeRules);
        setup()->setDraftingVisualisation(DraftingConfiguration::DRAFTING_RULES);
        setup()->setDraftingEnabled(true);
        showWindow();
    }

    // A reference to the live list, not a copy: what a test removes or changes here is what the
    // page and the editor work on.
    QList<DraftRule>& rules() const { return setup()->draftingRules().rules(); }

    // Home, Settings, Drafting.
    void openList()
    {
        QVERIFY(openDraftingSummary());
        QVERIFY(list());
    }

    // Null while another page is shown, so tests that come back from the editor wait for it before
    // using it.
    RulesDraftingSetupSummaryWidget* list() const
    {
        auto* summary = shownPage<DraftingSetupSummaryWidget>();
        return summary ? summary->rulesSummary() : nullptr;
    }

    EditDraftingRuleWidget* editor() const { return shownPage<EditDraftingRuleWidget>(); }
    QString keys() const { return screensShownKeys(window.get()); }

    // The offscreen platform leaves no window active once a drop-down's list
    // has closed; the board gives the activation back.
    void focus(QWidget* widget)
    {
        // Qt only remembers setFocus() on a widget whose window is inactive, so the window is
        // activated first.
        QApplication::setActiveWindow(window.get());
        widget->setFocus(Qt::OtherFocusReason);
    }

    // The drop-down a cell's Enter opened, its entry with the data chosen.
    static bool choose(ConditionTableView* table, const QString& data)
    {
        // Looks only at visible boxes named "dropDown", since a hidden one may still hang on the
        // table. With no visible box, or no entry with this data, the index is -1 and the result
        // false, which the caller's QVERIFY reports.
        CustomComboBox* box = nullptr;
        for (CustomComboBox* found : table->findChildren<CustomComboBox*>(QStringLiteral("dropDown"))) {
            if (found->isVisible())
                box = found;
        }
        const int index = box ? box->findData(data) : -1;
        if (index < 0)
            return false;
        box->setCurrentIndex(index);
        return true;
    }
};

} // namespace

// Each test builds its own RulesUnit on the stack, so no rule or open page carries over from one
// test or data row to the next.
class TestDraftingRules : public QObject
{
    Q_OBJECT

private slots:
    void ruleListForm_data();
    void ruleListForm();
    void keysFollowTheCurrentRule_data();
    void keysFollowTheCurrentRule();
    void newRuleIsEditedAndReopened();
    void moveAndDelete();
    void returnOpensTheCurrentRule();
    void editorWithPensAndNoConditions();
    void draftingOffShowsNoRuleKeys();
};

void TestDraftingRules::ruleListForm_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestDraftingRules::ruleListForm()
{
    QFETCH(int, panel);
    RulesUnit unit{LcdDisplay::ScreenType(panel)};
    unit.openList();
    DraftingSetupSummaryWidget* summary = unit.shownPage<DraftingSetupSummaryWidget>();
    QCOMPARE(summary->pageStack()->currentWidget(), static_cast<QWidget*>(unit.list()));
    QVERIFY(unit.list()->isVisible());
    QCOMPARE(screensShownTitle(unit.window.get()), QStringLiteral("Settings > Drafting"));
    QCOMPARE(unit.keys(), kListKeys);
    RuleTableView* table = unit.list()->tableView();
    QVERIFY(table->hasFocus());
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(unit.list()->currentRuleIndex(), 0);
    const QAbstractItemModel* model = table->model();
    // A direction with an arrow is listed as its code, while the stop code "S" is spelled out as
    // STOP.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("-2"));
    QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("STOP"));
    // The description puts the label on a line of its own above the condition. The last rule has
    // neither, so it is a single line, which is why the row heights differ below.
    QVERIFY(model->index(0, 2).data().toString().startsWith(QStringLiteral("(Light)\n")));
    QVERIFY(model->index(0, 2).data().toString().endsWith(QStringLiteral(" is less than 300")));
    QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral(" matches all animals"));
    // Each row is as high as its lines: the description and the numbers fit.
    QVERIFY(table->rowHeight(0) > table->rowHeight(2));
    QVERIFY(table->columnWidth(2) > table->columnWidth(0));
    // The three columns have to fit the viewport without sideways scrolling; the comparison gives
    // way by one pixel.
    QVERIFY(table->viewport()->width() >= table->columnWidth(0) + table->columnWidth(1) + table->columnWidth(2) - 1);
    saveShot(unit.window.get(), QStringLiteral("draftingrules-list"));
    // Its context menu holds the moves.
    QCOMPARE(summary->actionList().size(), 2);
    QCOMPARE(summary->actionList().at(0)->action()->text(), QStringLiteral("Up"));
    // The wide key leads to the wizard.
    unit.press(Qt::Key_F8);
    QVERIFY(!IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
}

void TestDraftingRules::keysFollowTheCurrentRule_data()
{
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("downs"); // Down presses on the list
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("upOn");
    QTest::addColumn<bool>("downOn");

    // Without a rule only New Rule and the way to the other settings stay enabled. With one rule
    // it can be modified and deleted, but moving needs at least two.
    QTest::newRow("no rule") << 0 << 0 << "New Rule|Modify~|Move Rule~|Delete~|<Other draft settings" << false
                             << false;
    QTest::newRow("one rule: nothing to move") << 1 << 0
                                               << "New Rule|Modify|Move Rule~|Delete|<Other draft settings" << false
                                               << false;
    QTest::newRow("first of three") << 3 << 0 << kListKeys << false << true;
    QTest::newRow("middle of three") << 3 << 1 << kListKeys << true << true;
    QTest::newRow("last of three") << 3 << 2 << kListKeys << true << false;
}

void TestDraftingRules::keysFollowTheCurrentRule()
{
    QFETCH(int, rules);
    QFETCH(int, downs);
    QFETCH(QString, keys);
    QFETCH(bool, upOn);
    QFETCH(bool, downOn);
    RulesUnit unit;
    // Dropping from the end keeps the first rules as they are. It has to happen before the list is
    // opened, which then shows the shortened set.
    while (unit.rules().size() > rules)
        unit.rules().removeLast();
    unit.openList();
    for (int i = 0; i < downs; ++i)
        unit.press(Qt::Key_Down);
    // Each Down moves one row from the first, so the index equals the number of presses; an empty
    // list has no current rule and answers -1.
    QCOMPARE(unit.list()->currentRuleIndex(), rules ? downs : -1);
    QCOMPARE(unit.keys(), keys);
    const QList<QSharedPointer<AbstractContextAction>> moves = unit.list()->actionList();
    QCOMPARE(moves.at(0)->action()->isEnabled(), upOn);
    QCOMPARE(moves.at(1)->action()->isEnabled(), downOn);
}

void TestDraftingRules::newRuleIsEditedAndReopened()
{
    RulesUnit unit;
    unit.openList();
    unit.press(Qt::Key_F4); // New Rule
    QTRY_VERIFY(IsOnScreen<EditDraftingRuleLayoutStrategy>());
    // The new rule joins the live list as soon as the key is pressed, before anything is entered,
    // so all later checks read it as rules().last(). It starts with one condition row.
    QCOMPARE(unit.rules().size(), 4);
    EditDraftingRuleWidget* editor = unit.editor();
    QVERIFY(editor);
    QCOMPARE(screensShownTitle(unit.window.get()), QStringLiteral("Settings > Drafting setup > Edit Rule"));
    // Remove is off while the focus is on the arrows chooser; it comes on once focusRule(0) below
    // selects a condition row.
    QCOMPARE(unit.keys(), QStringLiteral("Add Row|Remove~|||"));
    QCOMPARE(editor->followingLabel()->text(), QStringLiteral(" when"));
    QCOMPARE(editor->table()->model()->rowCount(), 1);
    saveShot(unit.window.get(), QStringLiteral("draftingrules-editor-new"));

    // The arrows chooser has the focus: "4" picks top left, at once.
    QVERIFY(editor->arrowsBox()->hasFocus());
    unit.press(Qt::Key_4);
    QCOMPARE(unit.rules().last().direction(), QStringLiteral("-4"));

    // The label, at most six characters, when its editing finishes.
    unit.focus(editor->labelEdit());
    // The first Return starts the editing and the second one finishes it; the rule is read only
    // after the second.
    unit.press(Qt::Key_Return);
    unit.type(QStringLiteral("Bigger"));
    // "Bigger" already fills the six characters, so the X has to be dropped.
    unit.type(QStringLiteral("X"));
    unit.press(Qt::Key_Return);
    QCOMPARE(unit.rules().last().label(), QStringLiteral("Bigger"));

    // A condition: weight greater than 450, cell by cell.
    ConditionTableView* table = editor->table();
    // Selects the first cell of the condition row. From there Return opens the cell's editor and
    // Right moves on to the comparison and then to the value.
    editor->focusRule(0);
    QCOMPARE(unit.keys(), QStringLiteral("Add Row|Remove|||"));
    unit.press(Qt::Key_Return);
    QVERIFY(RulesUnit::choose(table, QStringLiteral("weight")));
    // The closed drop-down goes only when the event loop runs. The test waits for that before it
    // moves to the next cell, where a new box of the same name opens.
    QTRY_VERIFY(!table->findChild<CustomComboBox*>(QStringLiteral("dropDown")));
    QCOMPARE(unit.rules().last().conditions().at(0).field()->name(), QStringLiteral("weight"));
    unit.focus(table);
    unit.press(Qt::Key_Right);
    unit.press(Qt::Key_Return);
    QVERIFY(RulesUnit::choose(table, QStringLiteral("(Greater than)")));
    QTRY_VERIFY(!table->findChild<CustomComboBox*>(QStringLiteral("dropDown")));
    unit.focus(table);
    unit.press(Qt::Key_Right);
    unit.press(Qt::Key_Return);
    // The value cell opens a text field and not a drop-down, so it is found by another type and
    // name and filled with typed digits.
    auto* value = table->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QVERIFY(value);
    unit.focus(value);
    unit.type(QStringLiteral("450"));
    unit.press(Qt::Key_Return);
    // The value reaches the rule by way of the event loop, so the comparison is repeated until it
    // holds or times out.
    QTRY_COMPARE(unit.rules().last().conditions().at(0).value().toString(), QStringLiteral("450"));
    // Writing the conditions keeps the direction and the label shown.
    QCOMPARE(unit.rules().last().direction(), QStringLiteral("-4"));
    QCOMPARE(unit.rules().last().label(), QStringLiteral("Bigger"));
    saveShot(unit.window.get(), QStringLiteral("draftingrules-editor-filled"));

    // Back on the list the new rule reads as written ...
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
    QTRY_VERIFY(unit.list());
    const QAbstractItemModel* model = unit.list()->tableView()->model();
    // Row 3 is the new rule: it was added after the three that the unit starts with.
    QCOMPARE(model->index(3, 1).data().toString(), QStringLiteral("-4"));
    QVERIFY(model->index(3, 2).data().toString().startsWith(QStringLiteral("(Bigger)\n")));
    QVERIFY(model->index(3, 2).data().toString().endsWith(QStringLiteral(" is greater than 450")));

    // ... and reopened by Modify shows it.
    unit.list()->setCurrentRuleIndex(3);
    unit.press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<EditDraftingRuleLayoutStrategy>());
    // Fetched again, because the earlier pointer belongs to the page that was left with Escape.
    editor = unit.editor();
    QVERIFY(editor);
    QCOMPARE(editor->draftDirection(), QStringLiteral("-4"));
    QCOMPARE(editor->draftLabel(), QStringLiteral("Bigger"));
    const QAbstractItemModel* conditions = editor->table()->model();
    QCOMPARE(conditions->rowCount(), 1);
    // The field is compared by its stored name, which the cell holds under UserRole beside the
    // text it shows.
    QCOMPARE(conditions->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("weight"));
    QCOMPARE(conditions->index(0, 1).data().toString(), QStringLiteral("(Greater than)"));
    QCOMPARE(conditions->index(0, 2).data().toString(), QStringLiteral("450"));
}

void TestDraftingRules::moveAndDelete()
{
    RulesUnit unit;
    unit.openList();
    unit.press(Qt::Key_Down);
    QCOMPARE(unit.list()->currentRuleIndex(), 1);
    // "Up" from the context menu: the rule and the current row move together.
    unit.list()->actionList().at(0)->action()->trigger();
    // The order goes from -2, -3, S to -3, -2, S. The moved rule is now first and still current,
    // so Up must be off.
    QCOMPARE(unit.rules().at(0).direction(), QStringLiteral("-3"));
    QCOMPARE(unit.rules().at(1).direction(), QStringLiteral("-2"));
    QCOMPARE(unit.list()->currentRuleIndex(), 0);
    QVERIFY(!unit.list()->actionList().at(0)->action()->isEnabled());
    // Down undoes the move: -2, -3, S again, with the current row back at 1. The delete that
    // follows therefore takes "-3" and leaves -2 and S.
    unit.list()->actionList().at(1)->action()->trigger();
    QCOMPARE(unit.rules().at(1).direction(), QStringLiteral("-3"));
    QCOMPARE(unit.list()->currentRuleIndex(), 1);

    // Delete at once, without a question.
    unit.press(Qt::Key_F7);
    QCOMPARE(unit.rules().size(), 2);
    QCOMPARE(unit.rules().at(0).direction(), QStringLiteral("-2"));
    QCOMPARE(unit.rules().at(1).direction(), QStringLiteral("S"));
    QCOMPARE(unit.list()->tableView()->model()->rowCount(), 2);
    // Two more presses without choosing a row in between: after each delete a remaining rule has
    // to become current, or the list would not empty.
    unit.press(Qt::Key_F7);
    unit.press(Qt::Key_F7);
    QCOMPARE(unit.rules().size(), 0);
    QCOMPARE(unit.keys(), QStringLiteral("New Rule|Modify~|Move Rule~|Delete~|<Other draft settings"));
}

void TestDraftingRules::returnOpensTheCurrentRule()
{
    RulesUnit unit;
    unit.openList();
    unit.press(Qt::Key_Down);
    unit.press(Qt::Key_Return);
    QTRY_VERIFY(IsOnScreen<EditDraftingRuleLayoutStrategy>());
    EditDraftingRuleWidget* editor = unit.editor();
    QVERIFY(editor);
    QCOMPARE(editor->draftDirection(), QStringLiteral("-3"));
    // Column 2 is the condition's value, and 400 belongs to the second rule, so Return opened the
    // current rule and not the first.
    QCOMPARE(editor->table()->model()->index(0, 2).data().toString(), QStringLiteral("400"));
}

void TestDraftingRules::editorWithPensAndNoConditions()
{
    RulesUnit unit;
    // Both changes come before the list is opened. The loaded rules carry arrow codes, which have
    // a leading minus, so the first gets a pen number, written without one.
    unit.setup()->setUsesArrows(false);
    unit.rules()[0].setDirection(QStringLiteral("7"));
    unit.openList();
    unit.press(Qt::Key_F5); // Modify the first rule
    QTRY_VERIFY(IsOnScreen<EditDraftingRuleLayoutStrategy>());
    EditDraftingRuleWidget* editor = unit.editor();
    QVERIFY(editor);
    QVERIFY(editor->pensBox()->isVisible());
    QVERIFY(!editor->arrowsBox()->isVisible());
    QCOMPARE(editor->draftDirection(), QStringLiteral("7"));
    saveShot(unit.window.get(), QStringLiteral("draftingrules-editor-pens"));
    // Removing the only condition: the rule drafts any animal.
    editor->focusRule(0);
    unit.press(Qt::Key_F5); // Remove
    QCOMPARE(unit.rules().at(0).conditions().size(), 0);
    // Rewriting the conditions must not lose the pen, even when no condition is left.
    QCOMPARE(unit.rules().at(0).direction(), QStringLiteral("7"));
    QCOMPARE(editor->followingLabel()->text(), QStringLiteral(" on any animal"));
    // "0" picks stop on the pens chooser.
    unit.focus(editor->pensBox());
    unit.press(Qt::Key_0);
    QCOMPARE(unit.rules().at(0).direction(), QStringLiteral("S"));
}

void TestDraftingRules::draftingOffShowsNoRuleKeys()
{
    RulesUnit unit;
    unit.setup()->setDraftingEnabled(false);
    unit.openList();
    // list() still returns the widget, only hidden, so the check in openList() passes with
    // drafting off too.
    QVERIFY(!unit.list()->isVisible());
    QCOMPARE(unit.keys(), QStringLiteral("||||Enable and step through drafting configuration"));
}

QTEST_MAIN(TestDraftingRules)
#include "tst_draftingrules.moc"
