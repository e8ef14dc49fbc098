/*
 * Plots each icon pixel by pixel into a square image through a setter function, then converts it
 * to a pixmap. The drawing routines know only the setter, so wrapping it to swap or mirror
 * coordinates lets one thick shape serve several directions. The thin style spans the whole
 * square, while the thick one is drawn in the upper-left four fifths of a scratch image and then
 * shifted by a tenth of the size to gain its margin.
 */
#include "windowwidgets/iconfactory.h"

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using SetPixel = std::function<void(int x, int y)>;

// A setter that ignores pixels outside the square.
SetPixel blackSetter(QImage& image)
{
    // The image is captured by reference, so it must outlive the setter.
    return [&image](int x, int y) {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            image.setPixel(x, y, QColor(Qt::black).rgb());
    };
}

// Both ends are included; nothing is drawn when toX is less than fromX.
void setRow(const SetPixel& set, int y, int fromX, int toX)
{
    for (int x = fromX; x <= toX; ++x)
        set(x, y);
}

QImage filledImage(int size, QImage::Format format, const QColor& background)
{
    QImage image(size, size, format);
    // rgb() drops the background's alpha, so even a translucent colour gives an opaque square.
    image.fill(background.rgb());
    return image;
}

// --- thin style -----------------------------------------------------------

void drawThinVertical(const SetPixel& set, int size, bool up)
{
    const int c = size / 2;
    for (int y = 0; y < size; ++y)
        set(c - 1, y);
    // The head widens by one pixel on each side per row: at size 48, c is 24, the tip is column 23
    // and the last head row spans columns 0 to 46.
    for (int k = 0; k < c; ++k)
        setRow(set, up ? k : size - 1 - k, c - 1 - k, c - 1 + k);
}

void drawThinHorizontal(const SetPixel& set, int size, bool left)
{
    const int c = size / 2;
    for (int x = 0; x < size; ++x)
        set(x, c - 1);
    for (int k = 0; k < c; ++k) {
        const int column = left ? k : size - 1 - k;
        for (int y = c - 1 - k; y <= c - 1 + k; ++y)
            set(column, y);
    }
}

void drawThinDiagonal(const SetPixel& set, int size, bool left)
{
    const int c = size / 2;
    const int head = std::min(size, static_cast<int>(c * 1.4));
    for (int j = 0; j < size; ++j)
        set(left ? j : size - 1 - j, j);
    // The head is a right triangle filling the corner: at size 48, head is 33, so row 0 covers 33
    // pixels and row 32 only one.
    for (int y = 0; y < head; ++y) {
        if (left)
            setRow(set, y, 0, head - 1 - y);
        else
            setRow(set, y, size - head + y, size - 1);
    }
}

// --- thick style ----------------------------------------------------------

struct ThickGeometry {
    int extent;        // W: the drawing extent
    int axis;          // K: the arrow's axis
    int halfThickness; // t: half the tail's thickness
};

ThickGeometry thickGeometry(int size)
{
    // Size 48 gives extent 38, axis 18 and halfThickness 9. The head is 2 * axis + 1 = 37 pixels
    // wide, so an even extent leaves its last column blank.
    const int extent = (4 * size) / 5;
    const int axis = (extent + 1) / 2 - 1;
    return {extent, axis, axis / 2};
}

// The upward arrow; the other straight arrows are this one mirrored or turned.
void drawThickUp(const SetPixel& set, const ThickGeometry& g)
{
    for (int r = 0; r <= g.axis; ++r)
        setRow(set, r, g.axis - r, g.axis + r);
    for (int y = g.axis + 1; y < g.extent; ++y)
        setRow(set, y, g.axis - g.halfThickness, g.axis + g.halfThickness);
}

int roundHalfUp(float value)
{
    return static_cast<int>(value + 0.5f);
}

void drawThickTopLeft(const SetPixel& set, const ThickGeometry& g)
{
    const int head = std::min(g.extent, roundHalfUp(2 * g.axis / 1.4f + 1));
    for (int y = 0; y < head; ++y)
        setRow(set, y, 0, head - 1 - y);
    const int band = std::max(0, roundHalfUp(g.halfThickness / 1.4f));
    if (g.axis <= 0)
        return;
    // Starts the tail just past the head's slanted edge: with head 27 that edge crosses the
    // diagonal at 13, and first is 14.
    const int first = (head + 1) / 2;
    for (int a = first; a < first + g.axis; ++a) {
        if (a - band < 0 || a + band >= g.extent)
            break;
        for (int b = 0; b <= band; ++b) {
            set(a - b, a + b);
            set(a + b, a - b);
            // The two pixels above always have an even x + y; these fill the odd ones between,
            // without which the band would be a checkerboard. Skipping b == band on one side keeps
            // both edges equally far from the diagonal.
            if (band > 0) {
                set(a - b, a + b - 1);
                if (b < band)
                    set(a + b, a - b - 1);
            }
        }
    }
}

QIcon iconWithSelectedMode(const QImage& image)
{
    QIcon icon(QPixmap::fromImage(image));
    // Inverting swaps the colours for the selected state, so black on white becomes white on
    // black.
    QImage inverted = image;
    inverted.invertPixels();
    icon.addPixmap(QPixmap::fromImage(inverted), QIcon::Selected, QIcon::Off);
    return icon;
}

} // namespace

QIcon IconFactory::createArrowIconInstance(IconType type, int size, bool thin, const QColor& background)
{
    return thin ? createThinTailIconInstance(type, size, background)
                : createThickTailIconInstance(type, size, background);
}

QIcon IconFactory::createThinTailIconInstance(IconType type, int size, const QColor& background)
{
    QImage image = filledImage(size, QImage::Format_RGB32, background);
    const SetPixel set = blackSetter(image);
    switch (type) {
    case ArrowUp:
    case ArrowDown:
        drawThinVertical(set, size, type == ArrowUp);
        break;
    case ArrowLeft:
    case ArrowRight:
        drawThinHorizontal(set, size, type == ArrowLeft);
        break;
    case ArrowTopLeft:
    case ArrowTopRight:
        drawThinDiagonal(set, size, type == ArrowTopLeft);
        break;
    // NoIcon ends here too: the error is logged and the caller still gets an icon, showing only
    // the background.
    default:
        qCritical() << "IconFactory::createThinTailIconInstance (1) - should not be here";
        qCritical() << "IconFactory::createThinTailIconInstance (2) - should not be here";
        break;
    }
    return QIcon(QPixmap::fromImage(image));
}

QIcon IconFactory::createThickTailIconInstance(IconType type, int size, const QColor& background)
{
    QImage drawing = filledImage(size, QImage::Format_ARGB32, background);
    const SetPixel plain = blackSetter(drawing);
    const ThickGeometry g = thickGeometry(size);
    const int last = g.extent - 1;
    switch (type) {
    case ArrowUp:
        drawThickUp(plain, g);
        break;
    case ArrowDown:
        // Mirrors within the extent, not the whole square, so the margin stays the same: with
        // extent 38 the tip moves from row 0 to row 37.
        drawThickUp([&](int x, int y) { plain(x, last - y); }, g);
        break;
    case ArrowLeft:
        drawThickUp([&](int x, int y) { plain(y, x); }, g);
        break;
    case ArrowRight:
        drawThickUp([&](int x, int y) { plain(last - y, x); }, g);
        break;
    case ArrowTopLeft:
        drawThickTopLeft(plain, g);
        break;
    case ArrowTopRight:
        drawThickTopLeft([&](int x, int y) { plain(last - x, y); }, g);
        break;
    default:
        qCritical() << "IconFactory::createThickTailIconInstance - should not be here";
        break;
    }
    QImage image = filledImage(size, QImage::Format_RGB32, background);
    QPainter painter(&image);
    // At size 48 the offset is 4. The scratch image then overhangs the right and bottom edges by 4
    // pixels, but the part cut off holds only background.
    painter.drawImage(size / 10, size / 10, drawing);
    painter.end();
    return iconWithSelectedMode(image);
}
