// The multi-criteria table on the keypad: focus moves that skip cells which
// cannot be edited, the editor each kind of cell opens, the digit keys, what
// direction cells show, the context menu's choices and the line editor's
// check of pen numbers.

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "drafting/direction.h"
#include "mvp/draftingsetup/advanceddraftingsetuptabledelegate.h"
#include "mvp/draftingsetup/advanceddraftingsetuptableview.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include "drafting_fixture.h"

#include <QtTest>

#include <memory>

using namespace draftingtest;

namespace {


// Weight (numeric), grade (list A, B, C) and a date; each way starts empty.
QList<AdvancedDraftingSetupCriteriaTypeInfo> viewCriteria()
{
    // The date is offered but not put on a column by TableUnderTest, so the tests can still choose
    // it for the free column 2.
    return {{kWeight, 1, {}, {kLess, kEquals}},
            {kGrade, 2, {"A", "B", "C"}, {kEquals}},
            {kChecked, 3, {}, {kLess, kEquals}}};
}

// A shown table of two ways on weight and grade, with its delegate.
struct TableUnderTest
{
    TableUnderTest()
        : model(viewCriteria(), 2, nullptr)
        , view(nullptr)
        , delegate(new AdvancedDraftingSetupTableDelegate(&view))
    {
        model.setCurrentCriteriaNames({kWeight, kGrade});
        view.setItemDelegate(delegate);
        view.setModel(&model);
        view.resize(600, 300);
        // The view has to be shown: isVisible() is false for a child of a hidden window, and
        // editor() would then find nothing.
        view.show();
    }

    // Takes the row first, while cell() gives a QPoint with the column as x and the row as y.
    void at(int row, int column) { view.setCurrentIndex(model.index(row, column)); }
    void press(Qt::Key key) { QTest::keyClick(&view, key); }
    QPoint cell() const { return view.selectedCell(); }
    QWidget* editor(const QString& name) const
    {
        // findChild() also returns hidden widgets, and an editor that is not visible counts as
        // none.
        QWidget* found = view.findChild<QWidget*>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    // The order of these members matters. They are built from top to bottom, and the delegate is
    // given the view's address. They are destroyed in reverse, so the view goes before the model
    // it shows.
    AdvancedDraftingSetupTableModel model;
    AdvancedDraftingSetupTableView view;
    AdvancedDraftingSetupTableDelegate* delegate;
};

// Collects the entries' data, which are the values that get stored, and not the texts shown.
QStringList comboData(const QComboBox* box)
{
    QStringList data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i).toString();
    return data;
}

} // namespace

class TestMultiCriteriaView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void focusSkipsCellsThatCannotBeEdited_data();
    void focusSkipsCellsThatCannotBeEdited();
    void enterOpensTheCellsEditor_data();
    void enterOpensTheCellsEditor();
    void dateCellWithoutMenuGetsDateEditor();
    void digitKeys_data();
    void digitKeys();
    void criterionUsedElsewhereIsRefused();
    void directionCellTexts_data();
    void directionCellTexts();
    void contextMenuChoices();
    void lineEditPenNumbers_data();
    void lineEditPenNumbers();

private:
    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<QObject> m_styles;
};

void TestMultiCriteriaView::initTestCase()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->isOpen());
    m_styles = std::make_unique<QObject>();
    FontFactory::Initialise(m_styles.get());
    StyleAttributeLibrary::Initialise(m_styles.get());
}

void TestMultiCriteriaView::cleanupTestCase()
{
    // The style objects are released while the fixture still exists.
    m_styles.reset();
    m_fixture.reset();
}

void TestMultiCriteriaView::focusSkipsCellsThatCannotBeEdited_data()
{
    QTest::addColumn<QPoint>("from"); // (column, row)
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("to");

    // The heading in column 4 cannot be edited and no column follows it, so the focus ends where
    // it started.
    QTest::newRow("right into the heading goes back") << QPoint(3, 0) << int(Qt::Key_Right) << QPoint(3, 0);
    // Column 2 has no criterion in TableUnderTest, so its operator in row 1 is skipped and the
    // focus goes from row 0 to row 2. Column 0 holds the weight, and there the focus stops at row
    // 1.
    QTest::newRow("down over an unused operator") << QPoint(2, 0) << int(Qt::Key_Down) << QPoint(2, 2);
    QTest::newRow("up over an unused operator") << QPoint(2, 2) << int(Qt::Key_Up) << QPoint(2, 0);
    QTest::newRow("down onto a used operator") << QPoint(0, 0) << int(Qt::Key_Down) << QPoint(0, 1);
    QTest::newRow("right along a way") << QPoint(3, 2) << int(Qt::Key_Right) << QPoint(4, 2);
}

void TestMultiCriteriaView::focusSkipsCellsThatCannotBeEdited()
{
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(QPoint, to);
    TableUnderTest table;
    // The points hold (column, row) but at() wants the row first, hence y before x.
    table.at(from.y(), from.x());
    table.press(Qt::Key(key));
    QCOMPARE(table.cell(), to);
}

void TestMultiCriteriaView::enterOpensTheCellsEditor_data()
{
    QTest::addColumn<QString>("operatorText");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("entries"); // the drop-down's data

    // The operator decides about the editor. With equals the cell can also take the markers, so it
    // opens a drop-down that must include the stored 300 to keep it selectable. With less than
    // there are no markers, and the value is typed.
    QTest::newRow("numeric, equals: the value and the markers")
        << kEquals << 0 << "300" << "dropDown" << QStringList{"300", "(Blank)", "(Not blank)"};
    QTest::newRow("numeric, less than: typed") << kLess << 0 << "300" << "lineEdit" << QStringList();
    QTest::newRow("list: the empty entry and the values")
        << kEquals << 1 << "B" << "dropDown" << QStringList{"", "A", "B", "C", "(Blank)", "(Not blank)"};
    QTest::newRow("direction: the arrows") << kLess << 4 << "-2" << "dropDown"
                                           << QStringList{"-1", "-2", "-3", "-4", "-5", "S"};
}

void TestMultiCriteriaView::enterOpensTheCellsEditor()
{
    QFETCH(QString, operatorText);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, editor);
    QFETCH(QStringList, entries);
    TableUnderTest table;
    // The operator goes to column 0 whichever column is tested. The grade in column 1 keeps its
    // own, and the direction column has none.
    table.model.setData(table.model.index(1, 0), operatorText, Qt::DisplayRole);
    table.model.setData(table.model.index(2, column), value, Qt::DisplayRole);
    table.at(2, column);
    table.press(Qt::Key_Return);
    QWidget* opened = table.editor(editor);
    QVERIFY2(opened, qPrintable(editor));
    // An open editor that is no combo box is taken for a line edit. The QVERIFY2 above has already
    // returned if nothing opened, so the cast works on a real widget.
    if (auto* box = qobject_cast<QComboBox*>(opened)) {
        QCOMPARE(comboData(box), entries);
        // The entry that matches the stored value is preselected, so opening the list does not by
        // itself change the cell.
        QCOMPARE(box->currentData().toString(), value);
    } else {
        QCOMPARE(qobject_cast<QLineEdit*>(opened)->text(), value);
    }
}

void TestMultiCriteriaView::dateCellWithoutMenuGetsDateEditor()
{
    TableUnderTest table;
    // Column 2 is the free one, so it can take the date criterion without a clash with weight or
    // grade.
    table.model.setData(table.model.index(0, 2), kChecked, Qt::DisplayRole);
    table.model.setData(table.model.index(2, 2), QStringLiteral("2026-03-04"), Qt::DisplayRole);
    // Enter asks for the menu: the stored date and "(Today)".
    table.at(2, 2);
    table.press(Qt::Key_Return);
    auto* box = qobject_cast<QComboBox*>(table.editor(QStringLiteral("dropDown")));
    QVERIFY(box);
    // The first and the last entry are checked, and what stands between them is left open.
    QVERIFY(comboData(box).startsWith(QStringLiteral("2026-03-04")));
    QCOMPARE(comboData(box).last(), QStringLiteral("(Today)"));
    // Opened any other way, a date cell takes a date editor.
    QStyleOptionViewItem option;
    // This call comes after the key press above and still gives the date editor, so the request
    // for the menu must not outlast the opening it was made for. The editor has no parent, and the
    // unique_ptr deletes it.
    std::unique_ptr<QWidget> editor(table.delegate->createEditor(nullptr, option, table.model.index(2, 2)));
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("dateEdit"));
}

void TestMultiCriteriaView::digitKeys_data()
{
    QTest::addColumn<bool>("pens");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("written");

    QTest::newRow("3 on an arrow cell") << false << 4 << int(Qt::Key_3) << "-3";
    QTest::newRow("3 on a pen cell") << true << 4 << int(Qt::Key_3) << "3";
    // A digit picks by position, counted from 1, in the values the cell offers. For the grade
    // these are "", "A", "B", "C", so 3 gives "B" and 1 gives the empty entry.
    QTest::newRow("3 on a list cell: its second value") << false << 1 << int(Qt::Key_3) << "B";
    QTest::newRow("1 on a list cell clears it") << false << 1 << int(Qt::Key_1) << "";
    // Six entries are offered for arrows, so 8 picks none. "was" is the text digitKeys() puts into
    // the cell beforehand, and it marks a cell that the key left alone.
    QTest::newRow("8 beyond the arrows: nothing") << false << 4 << int(Qt::Key_8) << "was";
    QTest::newRow("digits on a numeric cell are typed") << false << 0 << int(Qt::Key_3) << "was";
}

void TestMultiCriteriaView::digitKeys()
{
    QFETCH(bool, pens);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QString, written);
    TableUnderTest table;
    // The display type is set before the cell is filled, because a switch to pens rewrites
    // directions already stored, as arrowsAndPens() in tst_multicriteriatable.cpp shows.
    if (pens)
        table.delegate->setArrowOrPenNumberDisplayType(AdvancedDraftingSetupTableDelegate::PenNumbers, &table.model);
    table.model.setData(table.model.index(2, column), QStringLiteral("was"), Qt::DisplayRole);
    table.at(2, column);
    table.press(Qt::Key(key));
    QCOMPARE(table.model.data(table.model.index(2, column)).toString(), written);
}

void TestMultiCriteriaView::criterionUsedElsewhereIsRefused()
{
    TableUnderTest table;
    QModelIndex third = table.model.index(0, 2);
    // A criterion may stand on one column at a time. The weight is already on column 0, so the
    // write to column 2 returns false and leaves the name empty, while the date is free and goes
    // in.
    QVERIFY(!AdvancedDraftingSetupTableDelegate::setDataForListType(&table.model, third, kWeight));
    QCOMPARE(table.model.criteriaName(2), QString());
    QVERIFY(AdvancedDraftingSetupTableDelegate::setDataForListType(&table.model, third, kChecked));
    QCOMPARE(table.model.criteriaName(2), kChecked);
    // The column's own criterion again is no refusal.
    QVERIFY(AdvancedDraftingSetupTableDelegate::setDataForListType(&table.model, table.model.index(0, 0), kWeight));
}

void TestMultiCriteriaView::directionCellTexts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");

    // The arrow is drawn as an icon and its label is left out of the text. A pen has no icon, so
    // its whole value is shown as text.
    QTest::newRow("arrow with label: the arrow only") << "-3 (Heavy)" << "" << true;
    QTest::newRow("pen with label: the text") << "3 (Heavy)" << "3 (Heavy)" << false;
    QTest::newRow("stop") << "S" << Direction::kStopForView() << false;
    // "0" is a value without a direction and gives neither text nor icon.
    QTest::newRow("none") << "0" << "" << false;
}

void TestMultiCriteriaView::directionCellTexts()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(bool, icon);
    QIcon shown;
    // The text is the return value and the icon comes back through the pointer. The icon stays
    // null for values that have none.
    QCOMPARE(AdvancedDraftingSetupTableDelegate::translateArrowOrPenNumberToDisplayTextAndIcon(value, &shown, 16),
             text);
    QCOMPARE(!shown.isNull(), icon);
}

void TestMultiCriteriaView::contextMenuChoices()
{
    TableUnderTest table;
    QList<QString> texts;
    QList<QString> values;
    QString heading;
    // Starts at a value other than the expected 2, so the check below fails if the call does not
    // set it.
    int current = -2;
    QVERIFY(table.delegate->needComboBoxForThisModelIndex(table.model.index(0, 1), &texts, &values, nullptr,
                                                          &heading, &current));
    // The weight is offered although column 0 already uses it. The refusal comes with the write,
    // see criterionUsedElsewhereIsRefused().
    QCOMPARE(values, (QList<QString>{"", kWeight, kGrade, kChecked}));
    QCOMPARE(texts.first(), QString());
    QCOMPARE(texts.at(2), QStringLiteral("GRADE"));
    // Column 1 holds the grade, which is at index 2 behind the empty entry and the weight. Texts
    // and values run in parallel, with the label "GRADE" at the same index.
    QCOMPARE(current, 2);
    QVERIFY(!heading.isEmpty());
    // A numeric way cell offers no menu.
    QVERIFY(!table.delegate->needComboBoxForThisModelIndex(table.model.index(2, 0), nullptr, nullptr, nullptr,
                                                           nullptr, nullptr));
    // The choice is written straight to the cell without an editor; row 2 is way 0.
    QVERIFY(table.delegate->setModelDataForModelIndexWithPossibleComboBox(table.model.index(2, 1),
                                                                          QStringLiteral("C")));
    QCOMPARE(table.model.criteriaValue(0, 1), QStringLiteral("C"));
}

void TestMultiCriteriaView::lineEditPenNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("a pen") << "7" << "7";
    // The table is still set to arrows here, yet a typed text has to pass as a pen number. "-2" is
    // an arrow code and "abc" no number, so the stored "5" stays in both cases.
    QTest::newRow("a negative number") << "-2" << "5";
    QTest::newRow("letters") << "abc" << "5";
}

void TestMultiCriteriaView::lineEditPenNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TableUnderTest table;
    table.model.setData(table.model.index(2, 4), QStringLiteral("5"), Qt::DisplayRole);
    CustomLineEdit editor(nullptr, QString());
    editor.setReadOnly(false);
    editor.setText(typed);
    // The editor is made by hand and handed over directly, so the check on storing is tested apart
    // from opening the cell.
    table.delegate->setModelData(&editor, &table.model, table.model.index(2, 4));
    QCOMPARE(table.model.criteriaArrowOrPenNumber(0), stored);
}

QTEST_MAIN(TestMultiCriteriaView)
#include "tst_multicriteriaview.moc"
