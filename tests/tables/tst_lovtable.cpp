// QUORVEL_TEST_TIMEZONES
#include "contextaction/actionobject.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/listofvaluestableview.h"
#include "customwidgets/listofvaluestableviewdelegate.h"
#include "customwidgets/widgethelper.h"
#include "database/sqltablemodel.h"
#include "style/styleattributelibrary.h"

#include "tablepage_fixture.h"

#include <QDateTime>
#include <QScrollBar>
#include <QtTest>

namespace {

// Puts a list-of-values table on a real page and drives it by keys, focus, headings and the
// context menu, checking results in the model and in the database. init() supplies five animals,
// the breed list and this layout; makeTable() joins model, delegate and view, while tests that
// need a special model or delegate do the joining themselves. Column 0 holds the record id, so the
// named columns start at 1. Each test deletes its table while the model still exists.
const QString kLovTestLayout = QStringLiteral("TablesTestLayout");

// Gives one column a fixed width in the header data, as some screens do.
class LovFixedWidthModel : public SqlTableModel
{
public:
    using SqlTableModel::SqlTableModel;
    // Public so that a test can set them before the view asks. Section 1 is the first named
    // column, since section 0 is the id.
    int column = 1;
    int width = 40;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only the fixed-width role of that one column is answered here; the heading text still
        // comes from the real model.
        if (role == ListOfValuesTableViewDelegate::kFixedWidthRole && section == column)
            return width;
        return SqlTableModel::headerData(section, orientation, role);
    }
};

// A record table whose cells the screen shows read-only.
class LovReadOnlyModel : public SqlTableModel
{
public:
    using SqlTableModel::SqlTableModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Clears just the one flag, so the cell can still become current and receive keys.
        return SqlTableModel::flags(index) & ~Qt::ItemIsEditable;
    }
};

// Counts how often the columns are measured.
class LovMeasureCounter : public ListOfValuesTableViewDelegate
{
public:
    using ListOfValuesTableViewDelegate::ListOfValuesTableViewDelegate;
    // Mutable because the measuring method that counts is const.
    mutable int measures = 0;
    int maxWidthOfColumn(const QString& fieldName, const QString& headingText) const override
    {
        ++measures;
        return ListOfValuesTableViewDelegate::maxWidthOfColumn(fieldName, headingText);
    }
};

// Asks the database and not the model, so a change shown on screen but never saved is noticed.
// NULL and an empty text both come back as an empty string.
QString lovStoredBreed(const QString& eid)
{
    return TestSql::value(QStringLiteral("SELECT breed FROM AnimalTable WHERE eid = ?"), {eid}).toString();
}

} // namespace

class TestLovTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columnLayout_data();
    void columnLayout();
    void keysInCells_data();
    void keysInCells();
    void keysLeaveReadOnlyCells_data();
    void keysLeaveReadOnlyCells();
    void returnOpensEditorOfFieldType_data();
    void returnOpensEditorOfFieldType();
    void headingMovesCurrentCell();
    void oneColumnHasNoCurrentCell();
    void fixedWidthOrHeading_data();
    void fixedWidthOrHeading();
    void columnsMeasuredForFirstRowsOnly();
    void valueListDropsTrailingEmpties_data();
    void valueListDropsTrailingEmpties();
    void selectedCellRoundTrip();
    void contextMenuOffersCellValues_data();
    void contextMenuOffersCellValues();

private:
    // The view with its delegate over an animal model of the columns, on the
    // page, with the test layout showing every column.
    ListOfValuesTableView* makeTable(const QStringList& columns);

    // Declared before the model, so the model is destroyed first even without cleanup(); it uses
    // the fixture's field manager and security object.
    std::unique_ptr<TablePageFixture> m_fixture;
    std::unique_ptr<SqlTableModel> m_model;
    // Set anew with each table and only meant for the test that made it.
    ListOfValuesTableViewDelegate* m_delegate = nullptr;
};

void TestLovTable::init()
{
    m_fixture = std::make_unique<TablePageFixture>();
    // All animals have the same breed, so tests on the breed need not know which animal is in the
    // first row; they read its eid from the model.
    for (int i = 0; i < 5; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i), QStringLiteral("Angus"));
    TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dob = ?"),
                  {QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch()});
    IFieldManager* fields = m_fixture->models->fieldManager();
    // Five real values followed by two empty ones. The positions matter to the key tests: 2 is
    // Hereford and 5 is Wagyu, and the empties at the end must not count as choices.
    fields->getField(QStringLiteral("breed"), true)
        ->setListOfValues({QStringLiteral("Angus"), QStringLiteral("Hereford"), QStringLiteral("Jersey"),
                           QStringLiteral("Angus X"), QStringLiteral("Wagyu"), QString(), QString()});
    // Holds every field that any test shows, including vid; each table picks its own subset
    // through the column names.
    FieldList layout(kLovTestLayout, -1);
    for (const char* name : {"eid", "vid", "breed", "dob"})
        layout << QSharedPointer<LayoutField>::create(QString::fromLatin1(name), true,
                                                      m_fixture->models->db().fat(), fields);
    fields->layouts()->setFieldLayout(kLovTestLayout, layout, -1);
}

void TestLovTable::cleanup()
{
    m_model.reset();
    m_fixture.reset();
}

ListOfValuesTableView* TestLovTable::makeTable(const QStringList& columns)
{
    m_model = std::make_unique<SqlTableModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                              m_fixture->models->fieldManager(), m_fixture->models->regional(),
                                              &m_fixture->models->security);
    // The model adds the id column in front: three names give four columns, and no names give one.
    m_model->setColumnNames(columns);
    auto* table = new ListOfValuesTableView(nullptr);
    m_delegate = new ListOfValuesTableViewDelegate(table, m_model.get(), true);
    // The key is set before the model is attached and the rows are read, so that the delegate
    // knows its layout when widths are worked out.
    m_delegate->setLayoutKey(kLovTestLayout);
    table->setItemDelegate(m_delegate);
    table->setModel(m_model.get());
    // The table gets its place and size before the rows are selected, because the share of each
    // column depends on the width of the viewport.
    m_fixture->place(table);
    m_model->select();
    // Asks for the widths explicitly once the rows are there.
    m_delegate->initialiseHorizontalHeaderWidthRequestFromView();
    return table;
}

void TestLovTable::columnLayout_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("viewport");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<bool>>("hidden");
    // Columns 0 and 1 take 250 of 400. The next needs 200 and does not fit, so it is hidden along
    // with everything after it, even though the last one's 120 would fit. The spare 150 goes to
    // column 1, which becomes 300.
    QTest::newRow("third column overflows") << QList<int>{100, 150, 200, 120} << 400 << QList<int>{300, 0, 0}
                                            << QList<bool>{false, false, true, true};
    // The widths add up to 570. The spare 30 is split among the three columns after the id, 10
    // each.
    QTest::newRow("all fit, spare shared") << QList<int>{100, 150, 200, 120} << 600 << QList<int>{160, 210, 130}
                                           << QList<bool>{false, false, false, false};
    // A width of -1 hides the column without hiding those behind it. The rest need 450 of 600, and
    // each shown column gains 50 of the spare 150: the split is still by three, although only two
    // of those columns are visible.
    QTest::newRow("no width hides") << QList<int>{100, -1, 150, 200} << 600 << QList<int>{0, 200, 250}
                                    << QList<bool>{false, true, false, false};
    // Column 1 would bring the total to 500, beyond 300. It ends the row, so the 150 of column 2
    // is not tried in its place; the id column stays.
    QTest::newRow("only column 0 fits") << QList<int>{100, 400, 150, 200} << 300 << QList<int>{0, 0, 0}
                                        << QList<bool>{false, true, true, true};
}

void TestLovTable::columnLayout()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, viewport);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<bool>, hidden);
    ListOfValuesTableView* table = makeTable({"eid", "vid", "breed"});
    // Without the vertical header and scroll bar the viewport is as wide as the table, which the
    // check below confirms before any column is measured.
    table->verticalHeader()->hide();
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->resize(viewport, 300);
    QCOMPARE(table->viewport()->width(), viewport);
    const int margin = StyleAttributeLibrary::current()->customTableColumnWidthMargin();
    QList<int> requested;
    // The view adds the margin to each real width, so it is taken off here to make the table's
    // round numbers come out. The -1 is a mark and not a width, and is passed unchanged.
    for (int width : widths)
        requested << (width > 0 ? width - margin : width);
    table->updateHorizontalHeaderWidth(requested);
    QCOMPARE(table->requestedWidths(), widths);
    for (int column = 0; column < 4; ++column)
        QCOMPARE(table->isColumnHidden(column), hidden.at(column));
    // Column 0 has no expected size, so the sizes start with column 1. Hidden columns are skipped,
    // and the 0 in their place is only a filler.
    for (int column = 1; column < 4; ++column) {
        if (!hidden.at(column))
            QCOMPARE(table->columnWidth(column), sizes.at(column - 1));
    }
    delete table;
}

void TestLovTable::keysInCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("editor");
    // Columns: 1 eid, 2 breed (a list), 3 dob.
    QTest::newRow("2 picks the second value") << 2 << Qt::Key_2 << QStringLiteral("Hereford") << false;
    QTest::newRow("5 picks the last value") << 2 << Qt::Key_5 << QStringLiteral("Wagyu") << false;
    QTest::newRow("0 clears a list cell") << 2 << Qt::Key_0 << QString() << false;
    // The raw list has seven entries, the seventh of them empty. If the trailing empties counted,
    // this key would clear the cell; instead it must do nothing and still not open an editor.
    QTest::newRow("digit past the list is consumed") << 2 << Qt::Key_7 << QStringLiteral("Angus") << false;
    QTest::newRow("Backspace clears") << 2 << Qt::Key_Backspace << QString() << false;
    // A list cell takes digits only; a letter does not search the list by its first character.
    QTest::newRow("letter in a list cell does nothing") << 2 << Qt::Key_A << QStringLiteral("Angus") << false;
    // Opening the editor alone writes nothing, so the breed is still the old one.
    QTest::newRow("Return opens the list") << 2 << Qt::Key_Return << QStringLiteral("Angus") << true;
    // Only Return opens an editor: a typed key never starts overwriting a cell.
    QTest::newRow("digit in a text cell opens no editor") << 1 << Qt::Key_7 << QStringLiteral("Angus") << false;
    // The expected text is always the breed, in whichever column the key is pressed. In a text
    // cell the key must therefore leave the neighbouring cell alone too.
    QTest::newRow("letter in a text cell opens no editor") << 1 << Qt::Key_B << QStringLiteral("Angus") << false;
}

void TestLovTable::keysInCells()
{
    QFETCH(int, column);
    QFETCH(Qt::Key, key);
    QFETCH(QString, expected);
    QFETCH(bool, editor);
    ListOfValuesTableView* table = makeTable({"eid", "breed", "dob"});
    table->setCurrentIndex(m_model->index(0, column));
    table->setFocus();
    // The key is sent to whichever widget has the focus, so the test waits until that is the
    // table.
    QTRY_VERIFY(table->hasFocus());
    // The eid is read before the key, to name the animal that has to change in the database.
    const QString eid = m_model->data(m_model->index(0, 1)).toString();
    m_fixture->press(key);
    QCOMPARE(lovStoredBreed(eid), expected);
    QCOMPARE(m_model->data(m_model->index(0, 2)).toString(), expected);
    // Any of the three editor types counts, so an editor of the wrong kind is noticed as well.
    const bool opened = table->findChild<CustomLineEdit*>() || table->findChild<CustomComboBox*>() ||
                        table->findChild<CustomDateEdit*>();
    QCOMPARE(opened, editor);
    delete table;
}

void TestLovTable::keysLeaveReadOnlyCells_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("digit") << Qt::Key_2;
    QTest::newRow("Backspace") << Qt::Key_Backspace;
}

void TestLovTable::keysLeaveReadOnlyCells()
{
    QFETCH(Qt::Key, key);
    // makeTable() always creates the ordinary model, so this table is put together by hand, in the
    // same order.
    LovReadOnlyModel model(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                           m_fixture->models->fieldManager(), m_fixture->models->regional(),
                           &m_fixture->models->security);
    model.setColumnNames({"eid", "breed"});
    auto* table = new ListOfValuesTableView(nullptr);
    auto* delegate = new ListOfValuesTableViewDelegate(table, &model, true);
    delegate->setLayoutKey(kLovTestLayout);
    table->setItemDelegate(delegate);
    table->setModel(&model);
    m_fixture->place(table);
    model.select();
    table->setCurrentIndex(model.index(0, 2));
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    const QString eid = model.data(model.index(0, 1)).toString();
    // On an editable cell, 2 would store Hereford and Backspace an empty text. The typing
    // shortcuts do not pass through an editor, so they have to respect the flag themselves.
    m_fixture->press(key);
    QCOMPARE(lovStoredBreed(eid), QStringLiteral("Angus"));
    // The model lives on the stack and ends with this function; the view goes first.
    delete table;
}

void TestLovTable::returnOpensEditorOfFieldType_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QString>("text");
    // In truncate mode the editor starts empty, ready for a new text, although the cell has one.
    QTest::newRow("text, truncate mode") << 1 << false << QStringLiteral("CustomLineEdit") << QString();
    // Append mode starts with the cell's own text. A4, the last animal added, stands in the first
    // row.
    QTest::newRow("text, append mode") << 1 << true << QStringLiteral("CustomLineEdit") << QStringLiteral("A4");
    QTest::newRow("list") << 2 << false << QStringLiteral("CustomComboBox") << QStringLiteral("Angus");
    // The text column is not used for dates; the date is checked by its own getter in the test.
    QTest::newRow("date") << 3 << false << QStringLiteral("CustomDateEdit") << QString();
}

void TestLovTable::returnOpensEditorOfFieldType()
{
    QFETCH(int, column);
    QFETCH(bool, append);
    QFETCH(QString, editorClass);
    QFETCH(QString, text);
    ListOfValuesTableView* table = makeTable({"eid", "breed", "dob"});
    // The mode has to be chosen before Return, as the editor takes its text when it opens.
    if (append)
        m_delegate->eh_enableAppendMode();
    table->setCurrentIndex(m_model->index(0, column));
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    m_fixture->press(Qt::Key_Return);
    // The view is asked for the editor of the cell; if it knows none, the widget with the focus is
    // taken.
    QWidget* editor = table->indexWidget(m_model->index(0, column));
    if (!editor)
        editor = QApplication::focusWidget();
    QVERIFY(editor);
    // Compares by class name along the whole inheritance chain, so a subclass of the expected
    // editor passes too.
    QVERIFY2(editor->inherits(editorClass.toLatin1().constData()), editor->metaObject()->className());
    if (auto* line = qobject_cast<CustomLineEdit*>(editor))
        QCOMPARE(line->text(), text);
    if (auto* combo = qobject_cast<CustomComboBox*>(editor)) {
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(combo->itemText(0), QString());
        // One empty choice plus the five real breeds; the two trailing empties of the list are
        // gone.
        QCOMPARE(combo->count(), 6);
    }
    if (auto* date = qobject_cast<CustomDateEdit*>(editor))
        QCOMPARE(date->isoDateStr(), QStringLiteral("2024-03-01"));
    delete table;
}

void TestLovTable::headingMovesCurrentCell()
{
    ListOfValuesTableView* table = makeTable({"eid", "breed", "dob"});
    table->setFocus();
    // The point holds the column as x and the row as y. The first named cell is current without
    // the test having chosen one.
    QCOMPARE(table->selectedCell(), QPoint(1, 0));
    QWidget* heading = table->selectableHeaderView()->widgetForSection(3);
    QVERIFY(heading && !heading->isHidden());
    // Giving the focus to a heading makes its column current and keeps the row.
    heading->setFocus();
    QTRY_VERIFY(heading->hasFocus());
    QCOMPARE(table->selectedCell(), QPoint(3, 0));
    // The key goes to the heading, which has the focus, and must still move the table's cell by
    // one column.
    m_fixture->press(Qt::Key_Left);
    QCOMPARE(table->selectedCell(), QPoint(2, 0));
    table->selectableHeaderView()->widgetForSection(1)->setFocus();
    QTRY_COMPARE(table->selectedCell(), QPoint(1, 0));
    delete table;
}

void TestLovTable::oneColumnHasNoCurrentCell()
{
    // No names leave just the id column. There are rows, yet no cell may become current and the
    // table must not take the focus.
    ListOfValuesTableView* table = makeTable({});
    QCOMPARE(m_model->columnCount(), 1);
    QVERIFY(m_model->rowCount() > 0);
    QCOMPARE(table->selectedCell(), QPoint(-1, -1));
    QVERIFY(!table->hasFocus());
    delete table;
}

void TestLovTable::fixedWidthOrHeading_data()
{
    QTest::addColumn<int>("fixed");
    QTest::addColumn<bool>("headingWins");
    // The two widths are picked to lie on either side of the heading's width, whatever the font;
    // the test checks that this holds.
    QTest::newRow("narrower than the heading") << 4 << true;
    QTest::newRow("wider than the heading") << 400 << false;
}

void TestLovTable::fixedWidthOrHeading()
{
    QFETCH(int, fixed);
    QFETCH(bool, headingWins);
    LovFixedWidthModel model(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                             m_fixture->models->fieldManager(), m_fixture->models->regional(),
                             &m_fixture->models->security);
    model.setColumnNames({"eid", "breed"});
    // Set before the view and delegate see the model, so no width computed from the default 40 can
    // remain.
    model.width = fixed;
    auto* table = new ListOfValuesTableView(nullptr);
    auto* delegate = new ListOfValuesTableViewDelegate(table, &model, true);
    table->setModel(&model);
    // Measured with the header's own font, since that is the font the heading has to fit in.
    const int heading = WidgetHelper::textWidth(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                                                table->horizontalHeader()->font(), false);
    QVERIFY(heading > 4 && heading < 400);
    // Asks for the range from column 1 to column 1, hence a list of one. The larger of heading and
    // fixed width wins, and no rows are needed for it.
    QCOMPARE(delegate->columnWidths(1, 1), QList<int>{headingWins ? heading : fixed});
    delete table;
}

void TestLovTable::columnsMeasuredForFirstRowsOnly()
{
    SqlTableModel model(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                        m_fixture->models->fieldManager(), m_fixture->models->regional(), &m_fixture->models->security);
    model.setColumnNames({"eid", "breed"});
    // Five animals with a batch of two: select() returns with two rows, and three are left to load
    // later.
    model.setBatchSize(2);
    auto* table = new ListOfValuesTableView(nullptr);
    auto* delegate = new LovMeasureCounter(table, &model, true);
    table->setModel(&model);
    // Attaching the model may already have measured, so the count starts again just before the
    // rows are read.
    delegate->measures = 0;
    QVERIFY(model.select());
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(delegate->measures > 0);
    // The rest of the rows, read in batches behind the first ones, change no
    // heading and no field: the columns are not measured again.
    delegate->measures = 0;
    // Loads all five rows, so the zero below is not due to nothing having been read.
    QVERIFY(model.ensureLoaded(5));
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(delegate->measures, 0);
    delete table;
}

void TestLovTable::valueListDropsTrailingEmpties_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("trailing empties") << QStringList{"A", "B", "", ""} << QStringList{"", "A", "B"};
    // Everything in the list is dropped, and the empty choice that is put in front remains.
    QTest::newRow("only empties") << QStringList{"", ""} << QStringList{""};
    // Only empties at the end are dropped. One in the middle stays, so the values after it keep
    // their positions.
    QTest::newRow("inner empty kept") << QStringList{"A", "", "B"} << QStringList{"", "A", "", "B"};
}

void TestLovTable::valueListDropsTrailingEmpties()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, offered);
    ListOfValuesTableView* table = makeTable({"eid", "breed"});
    // Changed after the table was built: the delegate has to read the list from the field when
    // asked, not keep the earlier one.
    m_fixture->models->fieldManager()->getField(QStringLiteral("breed"), true)->setListOfValues(values);
    QCOMPARE(m_delegate->listOfValuesWithEmptyOption(QStringLiteral("breed"), m_model->index(0, 2)), offered);
    QStringList texts;
    // Starts at a value that cannot be right, to show that the call writes it. The cell still
    // holds Angus, which is in none of the new lists, so the result is -1.
    int current = 5;
    QVERIFY(m_delegate->needComboBoxForThisModelIndex(m_model->index(0, 2), &texts, nullptr, nullptr, nullptr,
                                                      &current));
    QCOMPARE(texts, offered);
    QCOMPARE(current, -1);
    // A text column has no list and must say no. Null may be passed for the results the caller
    // does not want.
    QVERIFY(!m_delegate->needComboBoxForThisModelIndex(m_model->index(0, 1), &texts, nullptr, nullptr, nullptr,
                                                       nullptr));
    delete table;
}

void TestLovTable::selectedCellRoundTrip()
{
    ListOfValuesTableView* table = makeTable({"eid", "breed", "dob"});
    // setProperty() returns true only for a declared, writable property; for an unknown name it
    // would store a dynamic one and return false. The cell is in the last column and the last row.
    QVERIFY(table->setProperty("selectedCell", QPoint(3, 4)));
    QCOMPARE(table->property("selectedCell").toPoint(), QPoint(3, 4));
    // Selecting the last column must not scroll the table sideways.
    QCOMPARE(table->horizontalScrollBar()->value(), 0);
    delete table;
}

void TestLovTable::contextMenuOffersCellValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("stored"); // after choosing the third entry
    const QStringList breeds{"", "Angus", "Hereford", "Jersey", "Angus X", "Wagyu"};
    QTest::newRow("list cell") << 2 << false << breeds << "Hereford";
    // The values are still listed for a read-only cell, but choosing one must not write it.
    QTest::newRow("read-only list cell keeps its value") << 2 << true << breeds << "Angus";
    QTest::newRow("text cell offers nothing") << 1 << false << QStringList() << "Angus";
}

void TestLovTable::contextMenuOffersCellValues()
{
    QFETCH(int, column);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, offered);
    QFETCH(QString, stored);
    if (readOnly) {
        // Held through the base type; the overridden flags still apply because they are virtual.
        m_model = std::make_unique<LovReadOnlyModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                                     m_fixture->models->fieldManager(),
                                                     m_fixture->models->regional(), &m_fixture->models->security);
    } else {
        m_model = std::make_unique<SqlTableModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                                  m_fixture->models->fieldManager(), m_fixture->models->regional(),
                                                  &m_fixture->models->security);
    }
    m_model->setColumnNames({"eid", "breed"});
    auto* table = new ListOfValuesTableView(nullptr);
    m_delegate = new ListOfValuesTableViewDelegate(table, m_model.get(), true);
    m_delegate->setLayoutKey(kLovTestLayout);
    table->setItemDelegate(m_delegate);
    table->setModel(m_model.get());
    m_fixture->place(table);
    m_model->select();
    // The second row, so that a write to the first row by default would not pass.
    table->setCurrentIndex(m_model->index(1, column));
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    const QString eid = m_model->index(1, 1).data().toString();

    ContextMenuManager* manager = m_fixture->window->contextMenuManager().data();
    // The manager builds the list from the widget that has the focus, so the table must have it by
    // now.
    const QList<ActionObject*> objects = manager->actionObjectListFromCurrentFocusWidget();
    QStringList texts;
    for (const ActionObject* object : objects)
        texts << object->text();
    QCOMPARE(texts, offered);
    // A text cell gives an empty list, and there is then no third entry to trigger.
    if (!offered.isEmpty()) {
        QCOMPARE(manager->currentFocusWidgetCurrentIndex(), 1);
        QCOMPARE(manager->currentFocusWidgetHeading(),
                 m_model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString());
        objects.at(2)->trigger();
    }
    QCOMPARE(lovStoredBreed(eid), stored);
    // The actions were made for this table's cell, so the manager drops them while the table still
    // exists.
    manager->clearCurrFocusWidgetContextActionList();
    delete table;
}

QTEST_MAIN(TestLovTable)
#include "tst_lovtable.moc"
