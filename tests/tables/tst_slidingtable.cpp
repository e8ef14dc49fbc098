/*
 * Checks how a sliding table divides its viewport between a block of columns that always shows and
 * a window that moves over the remaining columns. makeContainer() gives every test the same seven
 * columns with known widths, so that the viewport width alone decides how many fit. The tests then
 * move the window by key, heading, property or memento, and read back its left and right columns
 * and the selected cell. In selectedCell(), x is the column and y the row.
 */
#include "customwidgets/customscrollbar.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "database/sqltablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include "mementos/abstractbasepagememento.h"
#include "windowwidgets/basepage.h"

#include "tablepage_fixture.h"

#include <QHeaderView>
#include <QtTest>

namespace {
// Capped widths of the worked example: position 0 without a width, the rest
// of the block 100, the five slidable columns 150 each.
const QList<int> kSlidingWidths {-1, 100, 150, 150, 150, 150, 150};
constexpr int kSlidingRowHeight = 30;

// A page that holds a table, as the record screens do.
class SlidingTablePage : public BasePage
{
public:
    using BasePage::BasePage;
    PageType pageType() const override { return PageType(16); }
};
} // namespace

class TestSlidingTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLayout_data();
    void windowLayout();
    void shownColumnsFitTheViewport_data();
    void shownColumnsFitTheViewport();
    void keysSlideAtTheEdges_data();
    void keysSlideAtTheEdges();
    void headingSlidesTheWindow();
    void windowPropertiesRestore();
    void rowsThatFit();
    void mementoKeepsWindowAndCell();

private:
    // A container of viewport width over the seven columns, widths set.
    SlidingTableViewContainer* makeContainer(int viewport);

    // The model holds pointers into the fixture's models, so the fixture has to outlive it.
    std::unique_ptr<TablePageFixture> m_fixture;
    std::unique_ptr<SqlTableModel> m_model;
};

void TestSlidingTable::init()
{
    m_fixture = std::make_unique<TablePageFixture>(LcdDisplay::Screen1024by600);
    // Three records give rows 0 to 2, which is what rowsThatFit() counts on and what the memento
    // test needs for its cell in row 2.
    for (int i = 0; i < 3; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i), QStringLiteral("Angus"));
    m_model = std::make_unique<SqlTableModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                              m_fixture->models->fieldManager(), m_fixture->models->regional(),
                                              &m_fixture->models->security);
    // Six names make seven columns, because the id column sits in front at position 0. The entries
    // of kSlidingWidths follow the same numbering.
    m_model->setColumnNames({"eid", "vid", "breed", "dob", "dameid", "damvid"});
}

void TestSlidingTable::cleanup()
{
    // The model goes first, as it uses the field manager, regional settings and security object of
    // the fixture.
    m_model.reset();
    m_fixture.reset();
}

SlidingTableViewContainer* TestSlidingTable::makeContainer(int viewport)
{
    auto* container = new SlidingTableViewContainer(kSlidingRowHeight, FontFactory::current()->dataTableHeaderFont(),
                                                    FontFactory::current()->defaultFieldFont(), nullptr);
    SlidingTableView* table = container->table();
    // Without a vertical scroll bar the viewport is as wide as the container, so the requested
    // width can be used directly in the sums.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setModel(m_model.get());
    m_fixture->place(container);
    container->resize(viewport, 300);
    m_model->select();
    // The header update adds this margin to each requested width. Taking it off beforehand makes
    // the columns come out at exactly 100 and 150; the -1 of column 0 is a marker and is passed on
    // unchanged.
    const int margin = StyleAttributeLibrary::current()->customTableColumnWidthMargin();
    QList<int> requested;
    for (int width : kSlidingWidths)
        requested << (width > 0 ? width - margin : width);
    table->updateHorizontalHeaderWidth(requested);
    return container;
}

void TestSlidingTable::windowLayout_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("lastWidth");
    QTest::addColumn<QList<int>>("bar");
    // Column 1 takes 100 and three slidable columns take 450, so 50 of the 600 pixels are left,
    // and the right column grows from 150 to 200. In the bar values, 2 and 3 add up to the five
    // slidable columns: three are in the window and two are outside it.
    QTest::newRow("window of three, 50 spare") << 600 << 4 << 200 << QList<int>{1, 0, 2, 3, 0};
    // All columns need 100 + 5 * 150 = 850. The 150 left over go to column 6, which becomes 300
    // wide, and the bar is reported as off with -1 for its other values.
    QTest::newRow("everything fits, no bar") << 1000 << 6 << 300 << QList<int>{0, -1, -1, -1, -1};
    // After the 100 of column 1 there are 150 pixels left, enough for a window of one column; the
    // bar then reports 4 and 1.
    QTest::newRow("capped at half the viewport") << 250 << 2 << 150 << QList<int>{1, 0, 4, 1, 0};
}

void TestSlidingTable::windowLayout()
{
    QFETCH(int, viewport);
    QFETCH(int, right);
    QFETCH(int, lastWidth);
    QFETCH(QList<int>, bar);
    SlidingTableViewContainer* container = makeContainer(viewport);
    SlidingTableView* table = container->table();
    // Attached after makeContainer(), whose own layouts are not to be counted: a single call must
    // report the bar exactly once.
    QSignalSpy barSpy(table, &SlidingTableView::customHorizontalScrollbarAttributeChanged);
    table->showOrHideColumns();
    QCOMPARE(table->viewport()->width(), viewport);
    QCOMPARE(table->slidingWindowLeftCol(), 2);
    QCOMPARE(table->slidingWindowRightCol(), right);
    QVERIFY(table->isColumnHidden(0));
    QCOMPARE(table->columnWidth(right), lastWidth);
    QCOMPARE(barSpy.count(), 1);
    QList<int> reported;
    for (const QVariant& value : barSpy.first())
        reported << value.toInt();
    QCOMPARE(reported, bar);
    QCOMPARE(!container->positionBar()->isHidden(), bar.first() == 1);
    delete container;
}

void TestSlidingTable::shownColumnsFitTheViewport_data()
{
    QTest::addColumn<int>("narrowest"); // the header's minimum section size; 0: its own
    QTest::newRow("the header's own") << 0;
    // A CJK header font: its widest glyph makes the least section wider
    // than the narrow columns ask for.
    QTest::newRow("wider than a column asks") << 160;
}

void TestSlidingTable::shownColumnsFitTheViewport()
{
    QFETCH(int, narrowest);
    SlidingTableViewContainer* container = makeContainer(600);
    SlidingTableView* table = container->table();
    if (narrowest > 0)
        table->horizontalHeader()->setMinimumSectionSize(narrowest);
    table->showOrHideColumns();
    // The always-shown block and the window, up to its right column.
    QVERIFY(table->slidingWindowRightCol() > 0);
    int shown = 0;
    for (int column = 0; column <= table->slidingWindowRightCol(); ++column) {
        if (!table->isColumnHidden(column))
            shown += table->columnWidth(column);
    }
    QCOMPARE(shown, table->viewport()->width());
    delete container;
}

void TestSlidingTable::keysSlideAtTheEdges_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("current");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QList<int>>("after"); // left, right, current column
    // The window 2 to 4 moves by one to 3 to 5, and the newly shown column 5 becomes current.
    QTest::newRow("Right at the right edge slides") << 2 << 4 << Qt::Key_Right << QList<int>{3, 5, 5};
    QTest::newRow("Right inside the window") << 2 << 3 << Qt::Key_Right << QList<int>{2, 4, 4};
    QTest::newRow("Left at the left edge slides back") << 3 << 3 << Qt::Key_Left << QList<int>{2, 4, 2};
    // With the window already at its first position there is nothing to slide back to, so Left
    // goes on into the always-shown block at column 1.
    QTest::newRow("Left at the first window column") << 2 << 2 << Qt::Key_Left << QList<int>{2, 4, 1};
    QTest::newRow("Right at the last column stays") << 4 << 6 << Qt::Key_Right << QList<int>{4, 6, 6};
}

void TestSlidingTable::keysSlideAtTheEdges()
{
    QFETCH(int, left);
    QFETCH(int, current);
    QFETCH(Qt::Key, key);
    QFETCH(QList<int>, after);
    SlidingTableViewContainer* container = makeContainer(600);
    SlidingTableView* table = container->table();
    // The window is placed before the cell is chosen, so that the chosen column is on show when it
    // becomes current.
    table->setSlidingWindowLeftCol(left);
    table->setCurrentIndex(m_model->index(0, current));
    // The focus is given to the container, which has to hand it on to the table for the key to
    // arrive there.
    container->setFocus();
    QTRY_VERIFY(table->hasFocus());
    m_fixture->press(key);
    QCOMPARE((QList<int>{table->slidingWindowLeftCol(), table->slidingWindowRightCol(), table->selectedCell().x()}),
             after);
    // Columns between the block and the window are hidden.
    for (int column = 2; column < table->slidingWindowLeftCol(); ++column)
        QVERIFY(table->isColumnHidden(column));
    QVERIFY(!table->isColumnHidden(table->selectedCell().x()));
    // Each heading shows over its column while the column shows, the ones
    // the slide brought in too.
    CustomSelectableHeaderView* header = container->selectableHeaderView();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QWidget* heading = header->widgetForSection(column);
        QVERIFY2(heading, qPrintable(QString::number(column)));
        // A column can be unhidden and still have no width; its heading must not show in that case
        // either.
        QCOMPARE(heading->isVisible(), !table->isColumnHidden(column) && header->sectionSize(column) > 0);
        if (heading->isVisible())
            QCOMPARE(heading->geometry(), QRect(header->sectionPosition(column), 0, header->sectionSize(column),
                                                header->height()));
    }
    delete container;
}

void TestSlidingTable::headingSlidesTheWindow()
{
    SlidingTableViewContainer* container = makeContainer(600);
    SlidingTableView* table = container->table();
    // Column 4 is the right edge of the window 2 to 4. Right on its heading therefore has to slide
    // the window and move the table's cell along with it.
    table->setCurrentIndex(m_model->index(0, 4));
    QWidget* heading = container->selectableHeaderView()->widgetForSection(4);
    heading->setFocus();
    QTRY_VERIFY(heading->hasFocus());
    m_fixture->press(Qt::Key_Right);
    QCOMPARE(table->selectedCell().x(), 5);
    QCOMPARE(table->slidingWindowLeftCol(), 3);
    QCOMPARE(table->slidingWindowRightCol(), 5);
    delete container;
}

void TestSlidingTable::windowPropertiesRestore()
{
    SlidingTableViewContainer* container = makeContainer(600);
    SlidingTableView* table = container->table();
    QVERIFY(table->setProperty("slidingWindowLeftCol", 4));
    QCOMPARE(table->property("slidingWindowRightCol").toInt(), 6);
    // The last two arguments end up as the left and right column of the window. They match the
    // position set above, so the window must stay at 4 to 6.
    table->setSlidingWindowColIndices(2, 4, 6);
    QCOMPARE(table->slidingWindowLeftCol(), 4);
    QCOMPARE(table->slidingWindowRightCol(), 6);
    // The property is set on the container and read from the table: column 5, row 1.
    QVERIFY(container->setProperty("selectedCell", QPoint(5, 1)));
    QCOMPARE(table->selectedCell(), QPoint(5, 1));
    delete container;
}

void TestSlidingTable::rowsThatFit()
{
    SlidingTableViewContainer* container = makeContainer(1000);
    QSignalSpy rows(container, &SlidingTableViewContainer::nPossibleRowsChanged);
    // One pixel more than the height given by makeContainer(), so that a resize really takes place
    // and the count is reported.
    container->resize(1000, 301);
    QVERIFY(rows.count() >= 1);
    // Once more at the same size: the heading now has its final height.
    container->placeChildWidgets();
    // Three rows as tall as their contents ask, and room for whole empty
    // rows of the default height under the heading.
    QHeaderView* rowHeader = container->table()->verticalHeader();
    const int rowsHeight = rowHeader->sectionSizeHint(0) + rowHeader->sectionSizeHint(1) + rowHeader->sectionSizeHint(2);
    const int room = 301 - container->table()->horizontalHeader()->height() - rowsHeight;
    const int rowHeight = rowHeader->defaultSectionSize();
    QVERIFY(room > rowHeight);
    // The division drops a partly visible row. With 130 pixels of room and rows of 30, for
    // example, the result is 3 - 1 + 4 = 6.
    QCOMPARE(rows.last().first().toInt(), 3 - 1 + room / rowHeight);
    // The height of the position bar is taken off even at this width, where all columns fit and
    // the bar is not needed.
    QCOMPARE(container->table()->geometry(), QRect(0, 0, 1000, 301 - container->positionBar()->height()));
    delete container;
}

void TestSlidingTable::mementoKeepsWindowAndCell()
{
    SlidingTableViewContainer* container = makeContainer(600);
    SlidingTableView* table = container->table();
    auto* page = new SlidingTablePage(QVariant(), m_fixture->page);
    // The container moves under the page so that the page's memento covers it. From here on the
    // page owns it, which is why only the page is deleted at the end.
    container->setParent(page);
    table->setSlidingWindowLeftCol(4);
    table->setSelectedCell(QPoint(6, 2));
    std::unique_ptr<AbstractBasePageMemento> memento(page->createMemento());
    QVERIFY(memento);
    // Both values are changed before restoring, so that the checks below cannot pass on values
    // that were simply left over.
    table->setSlidingWindowLeftCol(2);
    table->setSelectedCell(QPoint(1, 0));
    page->setStatesFromMemento(memento.get());
    QCOMPARE(table->slidingWindowLeftCol(), 4);
    QCOMPARE(table->slidingWindowRightCol(), 6);
    QCOMPARE(table->selectedCell(), QPoint(6, 2));
    delete page;
}

QTEST_MAIN(TestSlidingTable)
#include "tst_slidingtable.moc"
