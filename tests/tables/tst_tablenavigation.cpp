// Arrow keys between a sliding record table, its selectable heading buttons
// and the widgets around it on a page of the real main window: coming down
// onto the headings enters them at the first shown column, Down from a
// heading enters that column's first row, Right goes along the headings, and the sliding table's key column
// never counts as its first column.
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "database/sqltablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include "tablepage_fixture.h"

#include <QPushButton>
#include <QtTest>

namespace {
// Requested widths: the key column without one, the block 100, the five
// slidable columns 150 each; a 600 pixel viewport shows columns 1 to 4.
const QList<int> kTableNavWidths {-1, 100, 150, 150, 150, 150, 150};
constexpr int kTableNavRowHeight = 30;
} // namespace

// Works on a container laid out by init(), with space kept on the page for a button above it and
// one to its left. The tests give the focus to a start widget, press one key and check where the
// focus and the current cell end up.
class TestTableNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headingsAndTable_data();
    void headingsAndTable();
    void keyColumnNeverFirst_data();
    void keyColumnNeverFirst();

private:
    QWidget* button(const QString& name, const QRect& geometry);
    // Headings are looked up on each use and not stored, so a header that replaces its widgets
    // leaves no stale pointer here.
    QWidget* heading(int section) const { return m_container->selectableHeaderView()->widgetForSection(section); }
    SlidingTableView* table() const { return m_container->table(); }

    std::unique_ptr<TablePageFixture> m_fixture;
    std::unique_ptr<SqlTableModel> m_model;
    // Also a child of the fixture's page. It is deleted in cleanup() and set back to null, so no
    // pointer to a dead container remains between tests.
    SlidingTableViewContainer* m_container = nullptr;
};

void TestTableNavigation::init()
{
    m_fixture = std::make_unique<TablePageFixture>(LcdDisplay::Screen1024by600);
    for (int i = 0; i < 4; ++i)
        ModelsFixture::addAnimal(QStringLiteral("N%1").arg(i), QStringLiteral("Angus"));
    m_model = std::make_unique<SqlTableModel>(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                                              m_fixture->models->fieldManager(), m_fixture->models->regional(),
                                              &m_fixture->models->security);
    m_model->setColumnNames({"eid", "vid", "breed", "dob", "dameid", "damvid"});
    m_container = new SlidingTableViewContainer(kTableNavRowHeight, FontFactory::current()->dataTableHeaderFont(),
                                                FontFactory::current()->defaultFieldFont(), m_fixture->page);
    table()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table()->setModel(m_model.get());
    // Starts at x 150 and y 60, which leaves room for the left button (x 10 to 110) and for the
    // one above (y 10 to 40).
    m_container->setGeometry(150, 60, 600, 300);
    m_container->show();
    m_model->select();
    const int margin = StyleAttributeLibrary::current()->customTableColumnWidthMargin();
    QList<int> requested;
    // Takes off the margin that the header update adds again; the -1 of the key column is passed
    // through as it is.
    for (int width : kTableNavWidths)
        requested << (width > 0 ? width - margin : width);
    table()->updateHorizontalHeaderWidth(requested);
    // The tests rely on this window: 100 + 3 * 150 = 550 fits into 600 and a further 150 does not,
    // so columns 2 to 4 are shown beside column 1.
    QCOMPARE(table()->slidingWindowRightCol(), 4);
}

void TestTableNavigation::cleanup()
{
    // The container goes before the model its table shows, and the model before the fixture whose
    // objects it uses.
    delete m_container;
    m_container = nullptr;
    m_model.reset();
    m_fixture.reset();
}

QWidget* TestTableNavigation::button(const QString& name, const QRect& geometry)
{
    auto* widget = new QPushButton(name, m_fixture->page);
    widget->setObjectName(name);
    // Strong focus makes the button reachable by keyboard, which it must be as the place the arrow
    // keys start from or arrive at.
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setGeometry(geometry);
    widget->show();
    return widget;
}

void TestTableNavigation::headingsAndTable_data()
{
    QTest::addColumn<int>("startSection"); // -1: the button above heading 4
    QTest::addColumn<int>("focusedSection"); // -1: the table has the focus
    QTest::addColumn<QPoint>("cell"); // row, column
    QTest::addColumn<Qt::Key>("key");
    // The button stands over heading 4, yet the focus has to land on heading 1: the first shown
    // column wins over the nearest one. The cell (-1, -1) is not checked when a heading is
    // expected.
    QTest::newRow("down onto the headings: first shown one") << -1 << 1 << QPoint(-1, -1) << Qt::Key_Down;
    QTest::newRow("down from a window heading: its first row") << 3 << -1 << QPoint(0, 3) << Qt::Key_Down;
    QTest::newRow("right from a heading: the next heading") << 2 << 3 << QPoint(-1, -1) << Qt::Key_Right;
}

void TestTableNavigation::headingsAndTable()
{
    QFETCH(int, startSection);
    QFETCH(int, focusedSection);
    QFETCH(QPoint, cell);
    QFETCH(Qt::Key, key);
    // A button above the page's table, over heading 4.
    const QRect over = heading(4)->geometry();
    // The heading's geometry is relative to its parent inside the container, while the button is a
    // child of the page, so the corner has to be converted.
    const QPoint overLeft = heading(4)->parentWidget()->mapTo(m_fixture->page, over.topLeft());
    QWidget* above = button(QStringLiteral("above"), QRect(overLeft.x(), 10, over.width(), 30));
    // Starts at row 2, column 2, away from the expected cell (0, 3), so that a match can only come
    // from the key.
    table()->setCurrentIndex(m_model->index(2, 2));

    QWidget* start = startSection < 0 ? above : heading(startSection);
    start->setFocus(Qt::OtherFocusReason);
    // Focus may arrive with a delay, and a key pressed earlier would go to another widget.
    QTRY_COMPARE(QApplication::focusWidget(), start);
    m_fixture->press(key);

    if (focusedSection >= 0) {
        QCOMPARE(QApplication::focusWidget(), heading(focusedSection));
    } else {
        QCOMPARE(QApplication::focusWidget(), table());
        // Here the point is built as row, then column, the reverse of selectedCell() on the same
        // table.
        QCOMPARE(QPoint(table()->currentIndex().row(), table()->currentIndex().column()), cell);
    }
}

void TestTableNavigation::keyColumnNeverFirst_data()
{
    QTest::addColumn<bool>("keyColumnShown");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("key column shown: Left from column 1 leaves") << true << 1 << true;
    QTest::newRow("key column hidden: Left from column 1 leaves") << false << 1 << true;
    QTest::newRow("Left inside the window stays") << false << 3 << false;
}

void TestTableNavigation::keyColumnNeverFirst()
{
    QFETCH(bool, keyColumnShown);
    QFETCH(int, column);
    QFETCH(bool, leaves);
    // Placed at the height of the table's rows, so that it is the neighbour that Left reaches when
    // it leaves the table.
    QWidget* left = button(QStringLiteral("left"), QRect(10, 150, 100, 30));
    // Shows column 0 to the left of column 1. Left must still leave the table from column 1 and
    // not step into the key column.
    if (keyColumnShown)
        table()->setColumnHidden(0, false);
    table()->setCurrentIndex(m_model->index(1, column));
    table()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(table()->hasFocus());
    m_fixture->press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), leaves ? left : static_cast<QWidget*>(table()));
    // Inside the window Left moves one column, from 3 to 2, and the table keeps the focus.
    if (!leaves)
        QCOMPARE(table()->currentIndex().column(), column - 1);
}

QTEST_MAIN(TestTableNavigation)
#include "tst_tablenavigation.moc"
