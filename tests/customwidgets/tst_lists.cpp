// The list view whose arrows stop at the ends, the two-colour list delegate,
// the two-column tree walked with the arrows and the flat scroll bar with
// its minimum slider length.

#include "customwidgets/customlistdelegate.h"
#include "customwidgets/customlistview.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/customtreeview.h"

#include "editors_fixture.h"

#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

// One fixture serves all tests of this class, built once before the first, so a test must not
// leave changes in it that another could notice.
class TestLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void listArrowsStopAtEnds_data();
    void listArrowsStopAtEnds();
    void listFocusSignals();
    void delegatePaintsTwoColours_data();
    void delegatePaintsTwoColours();
    void treeArrows();
    void scrollBarSlider_data();
    void scrollBarSlider();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestLists::initTestCase()
{
    m_fixture = std::make_unique<EditorsFixture>();
}

void TestLists::cleanupTestCase()
{
    m_fixture.reset();
}

// The model has five rows, 0 to 4, so rows 4 and 0 are the ends where Down and Up must stay.
void TestLists::listArrowsStopAtEnds_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");

    QTest::newRow("down on the last row stays") << 4 << int(Qt::Key_Down) << 4;
    QTest::newRow("up on the first row stays") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("down inside moves") << 3 << int(Qt::Key_Down) << 4;
    QTest::newRow("up inside moves") << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("left never moves") << 2 << int(Qt::Key_Left) << 2;
    QTest::newRow("right never moves") << 2 << int(Qt::Key_Right) << 2;
}

void TestLists::listArrowsStopAtEnds()
{
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, row);
    QStringListModel model({"a", "b", "c", "d", "e"});
    CustomListView view(nullptr);
    view.setModel(&model);
    view.setCurrentIndex(model.index(startRow));
    // The event is built by hand because QTest::keyClick() would hide whether it was accepted.
    // Acceptance matters at the ends too: an ignored arrow would travel on to the parent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QVERIFY(press.isAccepted());
    QCOMPARE(view.currentIndex().row(), row);
}

void TestLists::listFocusSignals()
{
    QWidget window;
    auto* view = new CustomListView(&window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    QSignalSpy gained(view, &CustomListView::focusGained);
    QSignalSpy lost(view, &CustomListView::focusLost);
    window.show();
    // Focus events come only in an active window, so the test waits for that before moving focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    QTRY_COMPARE(gained.count(), 1);
    other->setFocus();
    QTRY_COMPARE(lost.count(), 1);
}

void TestLists::delegatePaintsTwoColours_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("alignLeft");
    QTest::addColumn<int>("iconLeft");

    QTest::newRow("focused, left: icon after the indent") << true << true << 10;
    // 200 - 1 - 16 is 183: the icon fills columns 183 to 198 and leaves the last column free.
    QTest::newRow("unfocused, right: icon at the right edge") << false << false << 200 - 1 - 16;
}

void TestLists::delegatePaintsTwoColours()
{
    QFETCH(bool, focused);
    QFETCH(bool, alignLeft);
    QFETCH(int, iconLeft);

    // A solid red icon can be found by colour, apart from the black and white of background and
    // text.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QStandardItemModel model;
    auto* item = new QStandardItem(QIcon(red), QStringLiteral("Hereford"));
    model.appendRow(item);

    CustomListDelegate delegate(nullptr, 10, alignLeft);
    QImage image(200, 30, QImage::Format_RGB32);
    // Green is used by nothing the delegate draws, so green left over marks pixels it did not
    // touch.
    image.fill(Qt::green);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 30);
    option.state = focused ? QStyle::State_HasFocus : QStyle::State_None;
    {
        // The inner scope ends the painter before any pixel of the image is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    const QColor background = focused ? QColor(Qt::black) : QColor(Qt::white);
    QCOMPARE(QColor(image.pixel(2, 2)), background);
    // The bottom pixel row is left for the line between items.
    QCOMPARE(QColor(image.pixel(2, 29)), QColor(Qt::green));
    // A focused item shows the icon's selected (tinted) form.
    auto isIcon = [](QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 100; };
    // Four probes fix the icon to exactly 16 columns: with the left edge at 10, columns 10 and 25
    // are icon while 9 and 26 are not. White fails the test through its high green, black through
    // its low red.
    QVERIFY(isIcon(image.pixel(iconLeft, 15)));
    QVERIFY(!isIcon(image.pixel(iconLeft - 1, 15)));
    QVERIFY(isIcon(image.pixel(iconLeft + 15, 15)));
    QVERIFY(!isIcon(image.pixel(iconLeft + 16, 15)));
    // The text is drawn in the other colour.
    const QColor textColour = focused ? QColor(Qt::white) : QColor(Qt::black);
    bool text = false;
    for (int y = 0; y < 29 && !text; ++y)
        for (int x = 0; x < 200 && !text; ++x)
            text = QColor(image.pixel(x, y)) == textColour;
    QVERIFY(text);
}

// Each step starts from the current item and expansion the previous one left, so the order of the
// key presses matters.
void TestLists::treeArrows()
{
    QStandardItemModel model;
    auto* parent = new QStandardItem(QStringLiteral("Mob A"));
    parent->appendRow({new QStandardItem(QStringLiteral("Cow 1")), new QStandardItem(QStringLiteral("locked"))});
    model.appendRow({parent, new QStandardItem(QStringLiteral("open"))});
    model.appendRow({new QStandardItem(QStringLiteral("Mob B")), new QStandardItem(QStringLiteral("open"))});

    CustomTreeView view(nullptr);
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex mobA = model.index(0, 0);
    view.setCurrentIndex(mobA);

    // Right has three outcomes in turn: it expands the closed parent, then moves to the second
    // column, then stays there.
    QTest::keyClick(&view, Qt::Key_Right);
    QVERIFY(view.isExpanded(mobA));
    QCOMPARE(view.currentIndex(), mobA);
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.currentIndex(), model.index(0, 1));
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.currentIndex(), model.index(0, 1));
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.currentIndex(), mobA);

    // A child without children goes up to its parent; an expanded parent collapses.
    const QModelIndex cow = model.index(0, 0, mobA);
    view.setCurrentIndex(cow);
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.currentIndex(), mobA);
    QTest::keyClick(&view, Qt::Key_Left);
    // The first Left went from child to parent without closing it; only this second one collapses.
    QVERIFY(!view.isExpanded(mobA));
    QCOMPARE(view.currentIndex(), mobA);
    // A top-level item has no parent to go to.
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.currentIndex(), mobA);

    // A leaf moves right at once.
    view.setCurrentIndex(model.index(1, 0));
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.currentIndex(), model.index(1, 1));
    view.toAbove();
    QCOMPARE(view.currentIndex(), model.index(0, 1));
    view.toAbove();
    QCOMPARE(view.currentIndex(), model.index(0, 1));
    // The step from "Mob A" reaches "Mob B" directly because the parent was collapsed above; were
    // it open, its child row would lie between.
    view.toBelow();
    QCOMPARE(view.currentIndex(), model.index(1, 1));
}

void TestLists::scrollBarSlider_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("first"); // first slider row, -1 for none
    QTest::addColumn<int>("last");

    // The minimum length comes from the style, so the expected rows are computed from it and not
    // fixed.
    const int shortest = StyleAttributeLibrary::current()->customScrollBarSliderMinLength();
    // 300 x 50 / 110 = 136 to 300 x 60 / 110 = 163, lengthened when the style asks.
    QTest::newRow("middle of the range") << 0 << 100 << 10 << 50 << 136 << qMax(162, 136 + shortest - 2);
    // The slider runs from 300 x 50 / 200 = 75 up to 300 x 150 / 200 = 225, so its last row is
    // 224.
    QTest::newRow("long slider") << 0 << 100 << 100 << 50 << 75 << 224;
    QTest::newRow("placed from the minimum") << 100 << 200 << 100 << 150 << 75 << 224;
    // Unaided the slider would be under one pixel long. It gets the minimum length and grows
    // upwards here, as there is no room below; in the next row it grows downwards.
    QTest::newRow("short slider at the end pushed back") << 0 << 10000 << 1 << 10000 << 300 - shortest << 298;
    QTest::newRow("short slider at the start lengthened") << 0 << 10000 << 1 << 0 << 0 << shortest - 2;
    QTest::newRow("empty document: no slider") << 0 << 0 << 0 << 0 << -1 << -1;
}

void TestLists::scrollBarSlider()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, pageStep);
    QFETCH(int, value);
    QFETCH(int, first);
    QFETCH(int, last);

    CustomScrollBar bar(nullptr);
    bar.setOrientation(Qt::Vertical);
    QPalette palette = bar.palette();
    // All three groups are set because the bar is never shown, and the colours must not depend on
    // which group it paints with.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    bar.setPalette(palette);
    bar.resize(20, 300);
    bar.setRange(minimum, maximum);
    bar.setPageStep(pageStep);
    bar.setValue(value);
    const QImage image = bar.grab().toImage();
    QList<int> rows;
    // Reads the middle column of the 20-pixel bar and leaves out the outline rows, which would
    // otherwise count as slider.
    for (int y = 1; y < 298; ++y)
        if (QColor(image.pixel(10, y)) == QColor(Qt::black))
            rows << y;
    if (first < 0) {
        QVERIFY2(rows.isEmpty(), qPrintable(QString::number(rows.value(0))));
        return;
    }
    // Rows 0 and 298 are the track's outline.
    first = qMax(first, 1);
    // Clips the expected rows to those scanned: an expected 0 to 298 would become 1 to 297.
    last = qMin(last, 297);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), first);
    QCOMPARE(rows.last(), last);
    // With first and last row right, the count proves that the slider is one block without gaps.
    QCOMPARE(rows.size(), last - first + 1);
}

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
