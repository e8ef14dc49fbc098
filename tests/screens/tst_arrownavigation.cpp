// Arrow keys move the focus geometrically: on a grid of fixed geometry each
// arrow lands where it should, tables are entered on the side the focus
// comes from and left at their edges, and a run of Down presses keeps to
// the column where it started.

#include "windowwidgets/keylistener.h"

#include "screens_fixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

namespace {

// The grid (window coordinates):
//   a b c                 buttons along the top
//   d [ table t 3x3 ] e   t's cells are 80 x 30
//   f   g   h(disabled) k
//   m1
//   w (wide)
//   n1        n2
class ArrowNavGrid : public QWidget
{
public:
    ArrowNavGrid()
    {
        setGeometry(0, 0, 760, 440);
        add("a", QRect(20, 20, 100, 30));
        add("b", QRect(200, 20, 100, 30));
        add("c", QRect(380, 20, 100, 30));
        add("d", QRect(20, 100, 100, 30));
        add("e", QRect(480, 100, 100, 30));
        add("f", QRect(20, 200, 100, 30));
        add("g", QRect(250, 200, 100, 30));
        // It lies between g and k in their row, so a move right from g that ignored the enabled
        // state would stop here.
        add("h", QRect(400, 200, 60, 30))->setEnabled(false);
        add("k", QRect(500, 200, 100, 30));
        add("m1", QRect(60, 260, 60, 30));
        add("w", QRect(20, 310, 400, 30));
        add("n1", QRect(60, 370, 60, 30));
        add("n2", QRect(260, 370, 60, 30));

        model.setRowCount(3);
        model.setColumnCount(3);
        table = new QTableView(this);
        table->setObjectName(QStringLiteral("t"));
        table->setModel(&model);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setFrameShape(QFrame::NoFrame);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The sections exist only once the model with its 3 columns and 3 rows is set, so sizing
        // them has to follow setModel().
        for (int i = 0; i < 3; ++i) {
            table->setColumnWidth(i, 80);
            table->setRowHeight(i, 30);
        }
        // The size is exactly 3 x 80 by 3 x 30. With no headers, frame or scroll bars the cells
        // start at (200, 80): row 1 covers y 110 to 139 and column 1 covers x 280 to 359, which
        // the expected cells rely on.
        table->setGeometry(200, 80, 240, 90);
    }

    QWidget* add(const char* name, const QRect& geometry)
    {
        auto* button = new QPushButton(QString::fromLatin1(name), this);
        // arrows() finds the start widget by this name and compares the final focus against it, so
        // names must stay unique in the grid.
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(geometry);
        return button;
    }

    // Held by value, while the table is a child that the widget deletes.
    QStandardItemModel model;
    QTableView* table = nullptr;
};

} // namespace

class TestArrowNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arrows_data();
    void arrows();
    void noFocusWidgetConsumesArrow();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ArrowNavGrid> m_grid;
};

void TestArrowNavigation::init()
{
    // Runs before each data row, so no focus, current cell or grid carries over from the previous
    // one.
    m_fixture = std::make_unique<ScreensFixture>();
    m_grid = std::make_unique<ArrowNavGrid>();
    m_grid->show();
    QApplication::setActiveWindow(m_grid.get());
    // QApplication::focusWidget() reports a widget only in the active window, so the focus checks
    // would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_grid.get()));
}

void TestArrowNavigation::cleanup()
{
    m_grid.reset();
    m_fixture.reset();
}

void TestArrowNavigation::arrows_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QPoint>("startCell");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QPoint>("expectedCell");
    // As a start cell it leaves the table's current cell alone; as an expected cell it skips the
    // cell check.
    const QPoint none(-1, -1);

    QTest::newRow("right along the top row") << "a" << none << "R" << "b" << none;
    QTest::newRow("right twice") << "a" << none << "RR" << "c" << none;
    QTest::newRow("no wrap at the right edge") << "k" << none << "R" << "k" << none;
    // Nothing else stands in c's row to its right. e begins at x 480, just past c's last column
    // 479, and is closer than k, which is a row further down.
    QTest::newRow("nothing aligned: the nearest beyond") << "c" << none << "R" << "e" << none;
    QTest::newRow("no wrap at the top") << "a" << none << "U" << "a" << none;
    QTest::newRow("down to the aligned one") << "a" << none << "D" << "d" << none;
    QTest::newRow("disabled widget skipped") << "g" << none << "R" << "k" << none;
    // Rows and columns of cells are given as (row, column).
    QTest::newRow("table from above: first cell") << "b" << none << "D" << "t" << QPoint(0, 0);
    // The middle of d is at about y 115, inside row 1 (110 to 139). Coming from e gives the same
    // row, as it has the same y range.
    QTest::newRow("table from the left: nearest row, first column") << "d" << none << "R" << "t" << QPoint(1, 0);
    QTest::newRow("table from the right: nearest row, last column") << "e" << none << "L" << "t" << QPoint(1, 2);
    // The middle of g is at about x 300, inside column 1 (280 to 359).
    QTest::newRow("table from below: last row, nearest column") << "g" << none << "U" << "t" << QPoint(2, 1);
    QTest::newRow("inside the table the table moves") << "t" << QPoint(0, 0) << "D" << "t" << QPoint(1, 0);
    QTest::newRow("inside the table, right") << "t" << QPoint(1, 0) << "RR" << "t" << QPoint(1, 2);
    QTest::newRow("left out of the first column") << "t" << QPoint(1, 0) << "L" << "d" << none;
    QTest::newRow("right out of the last column") << "t" << QPoint(1, 2) << "R" << "e" << none;
    // The cell covers x 200 to 279 and g starts at 250, so they overlap; f ends at 119.
    QTest::newRow("down out of the last row") << "t" << QPoint(2, 0) << "D" << "g" << none;
    QTest::newRow("up out of the first row") << "t" << QPoint(0, 1) << "U" << "b" << none;
    // The first press enters at row 0, the next two reach rows 1 and 2, and the fourth leaves for
    // g.
    QTest::newRow("through the table and out") << "b" << none << "DDDD" << "g" << none;
    // The middle of w is at about x 220. n2 starts 40 to its right, while n1 ends about 100 to its
    // left.
    QTest::newRow("down alone goes by the side point") << "w" << none << "D" << "n2" << none;
    // The second press also starts on w, yet lands on n1, which shares m1's x range of 60 to 119.
    // Compare the row above, where w is the start and n2 wins.
    QTest::newRow("a down chain keeps to its column") << "m1" << none << "DD" << "n1" << none;
    QTest::newRow("the chain ends with another key") << "m1" << none << "DUD" << "w" << none;
}

void TestArrowNavigation::arrows()
{
    QFETCH(QString, start);
    QFETCH(QPoint, startCell);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(QPoint, expectedCell);

    auto* first = m_grid->findChild<QWidget*>(start);
    QVERIFY(first);
    // The point's x is the row and its y the column. The cell is set before the focus because an
    // item view that gains focus without a current cell picks one itself.
    if (startCell.x() >= 0)
        m_grid->table->setCurrentIndex(m_grid->model.index(startCell.x(), startCell.y()));
    first->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    // Any other key ends a key chain left by an earlier case.
    QTest::keyClick(first, Qt::Key_Shift);

    for (const QChar k : keys) {
        const Qt::Key key = k == QLatin1Char('U') ? Qt::Key_Up
                            : k == QLatin1Char('D') ? Qt::Key_Down
                            : k == QLatin1Char('L') ? Qt::Key_Left
                                                    : Qt::Key_Right;
        // The target is looked up for each press, since the press before may have moved the focus.
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    if (expectedCell.x() >= 0)
        QCOMPARE(QPoint(m_grid->table->currentIndex().row(), m_grid->table->currentIndex().column()), expectedCell);
}

void TestArrowNavigation::noFocusWidgetConsumesArrow()
{
    KeyListener* listener = m_fixture->window->keyListener();
    QWidget* focused = QApplication::focusWidget();
    if (focused)
        focused->clearFocus();
    // A window remembers its focus child even while inactive; clearing the focus has to reset that
    // as well, or the listener would have a starting point.
    QVERIFY(!m_grid->focusWidget());
    // The listener is called directly, as there is no focused widget to send a key to. True means
    // that the key is consumed although nothing moves.
    QVERIFY(listener->arrowKeyPressedEvent(Qt::Key_Down));
    QVERIFY(!m_grid->focusWidget());
}

QTEST_MAIN(TestArrowNavigation)
#include "tst_arrownavigation.moc"
