#pragma once

#include <QIcon>

class QColor;

// Draws the arrow icons of draft directions and arrow labels pixel by pixel,
// in black on the caller's background, at any size.
class IconFactory
{
public:
    enum IconType {
        ArrowUp = 0,
        ArrowDown = 1,
        ArrowLeft = 2,
        ArrowRight = 3,
        ArrowTopLeft = 4,
        ArrowTopRight = 5,
        // No arrow: the value of fields and items that carry none.
        NoIcon = 6,
    };

    // Thin one-pixel tail when thin is true, thick tail with a margin otherwise.
    static QIcon createArrowIconInstance(IconType type, int size, bool thin, const QColor& background);
    static QIcon createThinTailIconInstance(IconType type, int size, const QColor& background);
    static QIcon createThickTailIconInstance(IconType type, int size, const QColor& background);
};
