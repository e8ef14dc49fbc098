/*
 * Draws one side of a frame as a fixed-size strip. The position given at construction fixes the
 * strip's thickness from the style library and later selects the drawing, while the thin flag only
 * switches between two drawings of the same size. Changing the flag therefore needs a repaint but
 * no new layout.
 */
#include "customwidgets/customborder.h"

#include "style/styleattributelibrary.h"

#include <QPainter>

CustomBorder::CustomBorder(BorderPosition position, QWidget* parent)
    : QWidget(parent)
    , m_position(position)
{
    // The style library is used without a null check, so one must be current before a border is
    // built.
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    if (position == Top || position == Bottom) {
        setFixedHeight(style->customBorderHorizontalBorderHeight());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        setFixedWidth(style->customBorderVerticalBorderWidth());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
}

void CustomBorder::setBorderThickness(bool thick)
{
    m_thin = !thick;
    update();
}

void CustomBorder::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    // Last pixel column and row: a strip 20 pixels high has h = 19.
    const int w = width() - 1;
    const int h = height() - 1;
    switch (m_position) {
    // The content lies below a top strip, so the thin line takes the last row; a bottom strip uses
    // row 0 for the same reason.
    case Top:
        if (m_thin)
            painter.drawLine(0, h, w, h);
        else
            painter.fillRect(rect(), Qt::black);
        break;
    case Bottom:
        if (m_thin)
            painter.drawLine(0, 0, w, 0);
        else
            painter.fillRect(rect(), Qt::black);
        break;
    case Left:
        // A straight line two columns in from the content side, with single pixels curving its
        // ends towards the content. With h = 19 the line runs from row 4 to row 15 and the ends
        // sit at rows 2 and 17.
        if (m_thin) {
            painter.drawPoint(w, 2);
            painter.drawPoint(w - 1, 2);
            painter.drawPoint(w - 1, 3);
            painter.drawLine(w - 2, 4, w - 2, h - 4);
            painter.drawPoint(w - 1, h - 3);
            painter.drawPoint(w - 1, h - 2);
            painter.drawPoint(w, h - 2);
        } else {
            // Columns w - 2 and w - 3 form the two-pixel line; the short pieces in w - 1 and w
            // round its ends. This reaches four columns, so a narrower strip would clip it.
            painter.drawLine(w, 0, w, 2);
            painter.drawLine(w - 1, 1, w - 1, 3);
            painter.drawLine(w - 2, 1, w - 2, h - 1);
            painter.drawLine(w - 3, 3, w - 3, h - 3);
            painter.drawLine(w - 1, h - 1, w - 1, h - 3);
            painter.drawLine(w, h, w, h - 2);
        }
        break;
    case Right:
        // Mirror image of the left side, with column w - n becoming column n; a change to one
        // side's shape has to be made on both.
        if (m_thin) {
            painter.drawPoint(0, 2);
            painter.drawPoint(1, 2);
            painter.drawPoint(1, 3);
            painter.drawLine(2, 4, 2, h - 4);
            painter.drawPoint(1, h - 3);
            painter.drawPoint(1, h - 2);
            painter.drawPoint(0, h - 2);
        } else {
            painter.drawLine(0, 0, 0, 2);
            painter.drawLine(1, 1, 1, 3);
            painter.drawLine(2, 1, 2, h - 1);
            painter.drawLine(3, 3, 3, h - 3);
            painter.drawLine(1, h - 1, 1, h - 3);
            painter.drawLine(0, h, 0, h - 2);
        }
        break;
    }
}
