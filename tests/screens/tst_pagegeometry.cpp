// Where pages go: every location's rectangle and the separation line it
// shows, on both panels, with the normal and the wide soft-key column, as
// the arithmetic of the page locations gives them; the soft-key columns and
// the layout-area metrics that screens read.

#include "layoutstrategy/abstractlayoutstrategy.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"

#include <QFrame>

namespace {

// Carries the locations from a test into the layout. A test fills the list before it pushes a
// GeometryScreen, since the strategy reads it only when the layout runs. Clones read the same
// list, so they need no copy of it.
QList<int> s_geometryLocations;

// Places an empty page at each location of the list, in order.
class GeometryScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    // The tests pass a null window and parent, yet runLayoutAlgorithm works through
    // mainLayoutWindow(), so the window must be set before the layout runs.
    GeometryScreen(IMainLayoutWindow* window, QObject* parent, bool wide)
        : AbstractLayoutStrategy(window, parent)
        , m_wide(wide)
    {
    }
    // The strategy passed in is ignored. Order counts: the line tests depend on which page came
    // first, and lineCombinations takes windows 0 and 1 as the first and second location placed.
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        for (int location : qAsConst(s_geometryLocations))
            mainLayoutWindow()->placeBasePage(BasePage::DummyPage, IMainLayoutWindow::BasePageLocation(location), false,
                                              QVariant());
    }
    // The clone has no parent, so whoever receives it must take care of its lifetime. It keeps the
    // column width choice.
    AbstractLayoutStrategy* cloneStrategy() override { return new GeometryScreen(mainLayoutWindow(), nullptr, m_wide); }
    bool isSKListWide() const override { return m_wide; }

private:
    bool m_wide;
};

// The quantities of the location arithmetic, read from the panel's style.
struct GeometryQuantities
{
    // The numbered Y values are top edges named after a location that starts there; Y9 also serves
    // 11, and Y10 serves 12 and 14.
    int W, H, T, A, S, L, D, B, R, P, N, Y9, Y10, Y13, Y15;
};

// Reads the current style afresh on each call, so call it once the fixture for the panel exists.
// The assignments build on one another and must keep their order.
GeometryQuantities geometryQuantities()
{
    AbstractStyleAttributeLibrary* s = StyleAttributeLibrary::current();
    GeometryQuantities q{};
    q.W = s->screenWidth();
    q.H = s->screenHeight();
    q.T = s->topMessageBarHeight();
    q.A = q.H - q.T;
    // The normal width is used even for a wide column, because pages stay where they are when the
    // column widens.
    q.S = s->softKeyMenuNormalWidth();
    q.L = s->mainScreenSeparationLineThickness() + 2 * s->mainScreenSeparationLineMargin();
    q.D = q.A - q.L;
    // Integer division may drop a pixel. If W - S - L is 655, B is 327: the left page takes B + 1
    // = 328 and the right one, running from R to the screen's edge, takes the other 327.
    q.B = (q.W - q.S - q.L) / 2;
    q.R = q.S + q.B + q.L + 1;
    q.P = q.T + int(q.D * 0.58);
    q.N = s->softKeyMenuNumItems();
    // Multiplying before dividing matters: with D = 401, 2 * D / 3 is 267, while 2 * (D / 3) would
    // be 266 and shift the page by a row.
    q.Y9 = q.T + 2 * q.D / 3 + q.L + 1;
    q.Y10 = q.T + q.D / 2 + q.L + 1;
    q.Y13 = q.T + q.D / 3 + q.L + 1;
    q.Y15 = q.P + q.L + 1;
    return q;
}

// The table of locations: x, y, width, height.
QRect geometryExpectedRect(int location)
{
    const GeometryQuantities q = geometryQuantities();
    switch (location) {
    // The + 1 makes the row at T + D / 3 part of the page. The line takes the next L rows, and
    // location 13 starts right below at Y13.
    case 0: return QRect(q.R, q.T, q.W - q.R, q.D / 3 + 1);
    case 1: return QRect(q.S, q.T, q.B + 1, q.D / 2 + 1);
    case 2: return QRect(q.R, q.T, q.W - q.R, q.D / 2 + 1);
    case 3: return QRect(q.S, q.T, q.W - q.S, q.D / 2 + 1);
    case 4: return QRect(q.S, q.T, q.W - q.S, 2 * q.D / 3 + 1);
    case 5: return QRect(q.S, q.T, q.B + 1, q.P - q.T + 1);
    case 6: return QRect(q.R, q.T, q.W - q.R, q.P - q.T + 1);
    case 7: return QRect(q.S, q.T, q.W - q.S, q.A / 5 + 1);
    // Heights counted in soft-key rows have no + 1 and leave no room for a line.
    case 8: return QRect(q.S, q.T, q.W - q.S, 4 * q.A / q.N);
    case 9: return QRect(q.S, q.Y9, q.B + 1, q.H - q.Y9);
    case 10: return QRect(q.S, q.Y10, q.B + 1, q.H - q.Y10);
    case 11: return QRect(q.R, q.Y9, q.W - q.R, q.H - q.Y9);
    case 12: return QRect(q.R, q.Y10, q.W - q.R, q.H - q.Y10);
    case 13: return QRect(q.R, q.Y13, q.W - q.R, q.H - q.Y13);
    case 14: return QRect(q.S, q.Y10, q.W - q.S, q.H - q.Y10);
    case 15: return QRect(q.S, q.Y15, q.W - q.S, q.H - q.Y15);
    case 16: return QRect(q.S, q.T, q.B + 1, q.A);
    // A position without a size: the page is placed but covers nothing.
    case 17: return QRect((q.W - q.L) / 2, q.T, 0, 0);
    case 18: return QRect(q.S, q.T, q.W - q.S, q.A);
    case 19: return QRect(0, q.T, q.W, q.A / q.N);
    case 20: return QRect(0, q.T, q.W, 2 * q.A / q.N);
    case 21: return QRect(0, q.T, q.W, 3 * q.A / q.N);
    case 22: return QRect(0, q.T, q.W, 4 * q.A / q.N);
    case 23: return QRect(0, q.T, q.W, q.A);
    default: return QRect(0, 0, 0, 0);
    }
}

// The line a location shows ("H1", "V2" ...) with its rectangle.
QMap<QString, QRect> geometryExpectedLines(int location)
{
    const GeometryQuantities q = geometryQuantities();
    const QRect r = geometryExpectedRect(location);
    // QRect::bottom() is top + height - 1, so one more is the first free row: top 40 and height
    // 201 give bottom 240 and a line from 241. The same holds for right().
    const QRect below(r.left(), r.bottom() + 1, r.width(), q.L);
    const QRect right(r.right() + 1, r.top(), q.L, r.height());
    switch (location) {
    case 0: return {{QStringLiteral("H4"), below}};
    case 1: return {{QStringLiteral("H2"), below}, {QStringLiteral("V2"), right}};
    case 2: return {{QStringLiteral("H3"), below}};
    case 3: return {{QStringLiteral("H1"), below}};
    case 4: return {{QStringLiteral("H0"), below}};
    case 9: return {{QStringLiteral("V0"), right}};
    case 10: return {{QStringLiteral("V1"), right}};
    // The only line above its page. Y10 - L equals T + D / 2 + 1, the very row where location 3
    // puts H1, so both halves agree on one rectangle.
    case 14: return {{QStringLiteral("H1"), QRect(r.left(), r.top() - q.L, r.width(), q.L)}};
    case 16: return {{QStringLiteral("V3"), right}};
    default: return {};
    }
}

} // namespace

class TestPageGeometry : public QObject
{
    Q_OBJECT

private slots:
    void locations_data();
    void locations();
    void lineCombinations_data();
    void lineCombinations();
    void softKeyColumnsAndMetrics_data();
    void softKeyColumnsAndMetrics();

private:
    static QMap<QString, QRect> visibleLines(const MainWindow* window);
};

// Tests isHidden() rather than isVisible(), so the result does not depend on the window itself
// being on screen. The map sorts by name, H before V, whatever the order of placing.
QMap<QString, QRect> TestPageGeometry::visibleLines(const MainWindow* window)
{
    QMap<QString, QRect> lines;
    for (int i = 0; i < MainWindow::kHorizontalLineCount; ++i) {
        if (!window->horizontalLine(i)->isHidden())
            lines.insert(QStringLiteral("H%1").arg(i), window->horizontalLine(i)->geometry());
    }
    for (int i = 0; i < MainWindow::kVerticalLineCount; ++i) {
        if (!window->verticalLine(i)->isHidden())
            lines.insert(QStringLiteral("V%1").arg(i), window->verticalLine(i)->geometry());
    }
    return lines;
}

void TestPageGeometry::locations_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("wide");
    // The casts make the values plain ints, as the column is declared; QFETCH needs the exact
    // type.
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        for (bool wide : {false, true})
            QTest::addRow("%s %s", panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600",
                          wide ? "wide" : "normal")
                << panel << wide;
    }
}

void TestPageGeometry::locations()
{
    QFETCH(int, panel);
    QFETCH(bool, wide);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    QCOMPARE(fixture.window->width(), panel == LcdDisplay::Screen800by480 ? 800 : 1024);
    QCOMPARE(fixture.window->height(), panel == LcdDisplay::Screen800by480 ? 480 : 600);
    // One window serves all 24 locations, so a page or line left over from the previous push also
    // fails the checks.
    for (int location = 0; location <= 23; ++location) {
        s_geometryLocations = {location};
        fixture.window->pushNewLayoutStrategy(new GeometryScreen(nullptr, nullptr, wide));
        const QByteArray where = QByteArray("location ") + QByteArray::number(location);
        const QList<SubWindow*> windows = fixture.window->subWindowList();
        // A failed QVERIFY2 returns from the test, so first() below is not reached with an empty
        // list.
        QVERIFY2(windows.size() == 1, where.constData());
        QVERIFY2(windows.first()->geometry() == geometryExpectedRect(location), where.constData());
        QVERIFY2(visibleLines(fixture.window.get()) == geometryExpectedLines(location), where.constData());
        // The full-width pages over three rows or more lie above the others.
        if (location >= 21)
            QVERIFY2(fixture.window->children().last() == windows.first(), where.constData());
    }
}

// Expected names must be listed in sorted order, because they are compared with the keys of a
// QMap.
void TestPageGeometry::lineCombinations_data()
{
    QTest::addColumn<QList<int>>("placed");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("top half then left top half: H1 and V2, not H2") << QList<int>{3, 1} << QStringList{"H1", "V2"};
    QTest::newRow("top half then right top half: H1 only") << QList<int>{3, 2} << QStringList{"H1"};
    // Alone, 1 shows H2 and V2 and 2 shows H3. Placing 14 leaves H1 in place of H2 and H3, while
    // V2 stays between the upper pages.
    QTest::newRow("side halves then bottom half cancels their lines") << QList<int>{1, 2, 14} << QStringList{"H1", "V2"};
    QTest::newRow("top and bottom half share H1") << QList<int>{3, 14} << QStringList{"H1"};
    QTest::newRow("unknown location: no line") << QList<int>{24} << QStringList{};
}

void TestPageGeometry::lineCombinations()
{
    QFETCH(QList<int>, placed);
    QFETCH(QStringList, lines);
    ScreensFixture fixture(LcdDisplay::Screen800by480);
    s_geometryLocations = placed;
    fixture.window->pushNewLayoutStrategy(new GeometryScreen(nullptr, nullptr, false));
    // Only the names are compared here; the rectangle of H1 is checked below for the shared case.
    QCOMPARE(visibleLines(fixture.window.get()).keys(), lines);
    if (placed == QList<int>{3, 14}) {
        // The top half ends at T + D/2, H1 fills the next L rows, the bottom
        // half starts right after it.
        const GeometryQuantities q = geometryQuantities();
        const QList<SubWindow*> windows = fixture.window->subWindowList();
        QCOMPARE(windows.at(0)->geometry().bottom(), q.T + q.D / 2);
        QCOMPARE(fixture.window->horizontalLine(1)->geometry(), QRect(q.S, q.T + q.D / 2 + 1, q.W - q.S, q.L));
        QCOMPARE(windows.at(1)->geometry().top(), q.T + q.D / 2 + q.L + 1);
    }
    if (placed == QList<int>{24})
        QCOMPARE(fixture.window->subWindowList().first()->geometry(), QRect(0, 0, 0, 0));
}

void TestPageGeometry::softKeyColumnsAndMetrics_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("wide");
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        for (bool wide : {false, true})
            QTest::addRow("%s %s", panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600",
                          wide ? "wide" : "normal")
                << panel << wide;
    }
}

void TestPageGeometry::softKeyColumnsAndMetrics()
{
    QFETCH(int, panel);
    QFETCH(bool, wide);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    s_geometryLocations = {18};
    fixture.window->pushNewLayoutStrategy(new GeometryScreen(nullptr, nullptr, wide));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const GeometryQuantities q = geometryQuantities();
    // The one expected value that follows the wide flag; the column and the layout area's width
    // are both checked against it.
    const int column = wide ? style->softKeyMenuWideWidth() : style->softKeyMenuNormalWidth();

    QCOMPARE(fixture.window->softKeyMenuWidget()->geometry(), QRect(0, q.T, column, q.H - q.T));
    // The right-hand column covers half the screen whether or not the left one is wide: x 400 on
    // an 800 pixel panel.
    QCOMPARE(fixture.window->softKeyMenuWidgetRHS()->geometry(), QRect(q.W / 2, q.T, q.W / 2, q.H - q.T));
    QCOMPARE(fixture.window->layoutAreaWidth(), q.W - column);
    QCOMPARE(fixture.window->layoutAreaHeight(), q.A);
    // Pages do not move with the column's width.
    QCOMPARE(fixture.window->subWindowList().first()->geometry(), geometryExpectedRect(18));
    // With a custom sub-window border the reported line height is 0; otherwise it is the thickness
    // plus both margins.
    QCOMPARE(fixture.window->horizontalSeparationLineHeight(), style->subWindowHasCustomBorder() ? 0 : q.L);
}

QTEST_MAIN(TestPageGeometry)
#include "tst_pagegeometry.moc"
