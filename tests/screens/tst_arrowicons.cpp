// The arrow icons drawn pixel by pixel: thin and thick styles, where the
// tip, the head's base and the tail fall for a given size, the margin of the
// thick style, its colour-inverted selected mode, and the style switch.

#include "windowwidgets/iconfactory.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

using ArrowIconPoints = QVector<QPoint>;
// Columns of the data table hold these lists, and Qt Test stores column values by their meta-type.
Q_DECLARE_METATYPE(ArrowIconPoints)

namespace {

// The colour differs from black, and its inverse (55, 35, 15) differs from both, so arrow,
// background and inverted background stay distinguishable.
const QColor kArrowIconsBackground(200, 220, 240);

QImage arrowIconImage(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    // In RGB32, pixel() returns an opaque value that compares directly with QColor::rgb(), and
    // whole images share one format before they are inverted or compared.
    return icon.pixmap(size, size, mode).toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel of one row between two columns, both included.
ArrowIconPoints arrowIconRow(int y, int fromX, int toX)
{
    ArrowIconPoints points;
    for (int x = fromX; x <= toX; ++x)
        points.append(QPoint(x, y));
    return points;
}

} // namespace

class TestArrowIcons : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void selectedModeIsInverted();
    void styleSwitch();
};

void TestArrowIcons::pixels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("thin");
    QTest::addColumn<int>("size");
    QTest::addColumn<ArrowIconPoints>("black");
    QTest::addColumn<ArrowIconPoints>("background");

    ArrowIconPoints thinUpTail;
    for (int y = 0; y < 16; ++y)
        thinUpTail.append(QPoint(7, y));
    // The head's base spans 15 pixels centred on column 7, so column 15 of the 16 stays
    // background. The point (7, 7) is in both joined lists, which merely checks it twice.
    QTest::newRow("thin up 16: tail column 7, tip alone, row 7 wide")
        << int(IconFactory::ArrowUp) << true << 16 << (thinUpTail + arrowIconRow(7, 0, 14))
        << ArrowIconPoints{QPoint(6, 0), QPoint(8, 0), QPoint(15, 7)};
    // Flipping y to 15 - y moves the base from row 7 to row 8; the background point (0, 7) checks
    // that the head does not start a row early.
    QTest::newRow("thin down 16: the head at the bottom")
        << int(IconFactory::ArrowDown) << true << 16 << arrowIconRow(8, 0, 14)
        << ArrowIconPoints{QPoint(6, 15), QPoint(8, 15), QPoint(0, 7)};
    QTest::newRow("thin top-left 16: head of 11")
        << int(IconFactory::ArrowTopLeft) << true << 16 << (arrowIconRow(0, 0, 10) + ArrowIconPoints{QPoint(15, 15)})
        << ArrowIconPoints{QPoint(11, 0), QPoint(15, 0)};

    // Thick style at 20: W 16, K 7, t 3, margin 2.
    ArrowIconPoints thickUpTail;
    // The tail is 7 columns wide, centred on the tip's column 9. It follows the head's base in row
    // 9 and ends at row 17, leaving row 18 as margin.
    for (int y = 10; y <= 17; ++y)
        thickUpTail += arrowIconRow(y, 6, 12);
    QTest::newRow("thick up 20: tip, head base, tail")
        << int(IconFactory::ArrowUp) << false << 20 << (ArrowIconPoints{QPoint(9, 2)} + arrowIconRow(9, 2, 16) + thickUpTail)
        << ArrowIconPoints{QPoint(8, 2), QPoint(10, 2), QPoint(1, 9), QPoint(17, 9), QPoint(5, 12), QPoint(13, 12),
                           QPoint(9, 18), QPoint(0, 0), QPoint(1, 1)};
    // Swapping x and y of the up arrow gives these points: the tip (9, 2) becomes (2, 9), and the
    // tail's last corners (6, 17) and (12, 17) become (17, 6) and (17, 12).
    QTest::newRow("thick left 20: the up arrow turned")
        << int(IconFactory::ArrowLeft) << false << 20 << (ArrowIconPoints{QPoint(2, 9), QPoint(9, 2), QPoint(9, 16), QPoint(17, 6), QPoint(17, 12)})
        << ArrowIconPoints{QPoint(2, 8), QPoint(2, 10), QPoint(18, 9), QPoint(17, 5)};
    QTest::newRow("thick top-left 20: head of 11, band centres 6 to 12")
        << int(IconFactory::ArrowTopLeft) << false << 20
        << (arrowIconRow(2, 2, 12) + ArrowIconPoints{QPoint(8, 8), QPoint(14, 14), QPoint(12, 16), QPoint(16, 12)})
        << ArrowIconPoints{QPoint(13, 2), QPoint(15, 15), QPoint(1, 2)};
    // Mirroring maps x to 19 - x: the head's columns 2 to 12 become 17 to 7, and the tail point
    // (14, 14) becomes (5, 14).
    QTest::newRow("thick top-right 20: the top-left mirrored")
        << int(IconFactory::ArrowTopRight) << false << 20 << (arrowIconRow(2, 7, 17) + ArrowIconPoints{QPoint(5, 14)})
        << ArrowIconPoints{QPoint(6, 2), QPoint(18, 2), QPoint(14, 14)};
}

void TestArrowIcons::pixels()
{
    QFETCH(int, type);
    QFETCH(bool, thin);
    QFETCH(int, size);
    QFETCH(ArrowIconPoints, black);
    QFETCH(ArrowIconPoints, background);
    const QIcon icon = IconFactory::createArrowIconInstance(IconFactory::IconType(type), size, thin, kArrowIconsBackground);
    const QImage image = arrowIconImage(icon, size);
    // QIcon::pixmap() may return a smaller pixmap than asked for, so the size is settled before
    // pixel() reads fixed coordinates.
    QCOMPARE(image.size(), QSize(size, size));
    for (const QPoint& p : black)
        QVERIFY2(image.pixel(p) == QColor(Qt::black).rgb(), qPrintable(QStringLiteral("(%1, %2) not black").arg(p.x()).arg(p.y())));
    for (const QPoint& p : background)
        QVERIFY2(image.pixel(p) == kArrowIconsBackground.rgb(),
                 qPrintable(QStringLiteral("(%1, %2) not background").arg(p.x()).arg(p.y())));
}

void TestArrowIcons::selectedModeIsInverted()
{
    const QIcon icon = IconFactory::createThickTailIconInstance(IconFactory::ArrowRight, 24, kArrowIconsBackground);
    // The expected image comes from the normal mode itself: black turns white and the background
    // turns (55, 35, 15), so the test needs no second list of pixels.
    QImage expected = arrowIconImage(icon, 24);
    expected.invertPixels();
    QCOMPARE(arrowIconImage(icon, 24, QIcon::Selected), expected);
}

void TestArrowIcons::styleSwitch()
{
    for (bool thin : {true, false}) {
        const QImage made = arrowIconImage(
            IconFactory::createArrowIconInstance(IconFactory::ArrowDown, 18, thin, kArrowIconsBackground), 18);
        const QImage direct = arrowIconImage(
            thin ? IconFactory::createThinTailIconInstance(IconFactory::ArrowDown, 18, kArrowIconsBackground)
                 : IconFactory::createThickTailIconInstance(IconFactory::ArrowDown, 18, kArrowIconsBackground),
            18);
        QCOMPARE(made, direct);
    }
    // The loop alone would also pass if both styles drew the same picture; this comparison makes
    // the thin flag matter.
    QVERIFY(arrowIconImage(IconFactory::createThinTailIconInstance(IconFactory::ArrowDown, 18, kArrowIconsBackground), 18)
            != arrowIconImage(IconFactory::createThickTailIconInstance(IconFactory::ArrowDown, 18, kArrowIconsBackground), 18));
}

QTEST_MAIN(TestArrowIcons)
#include "tst_arrowicons.moc"
