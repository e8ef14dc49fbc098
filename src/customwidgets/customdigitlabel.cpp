#include "customwidgets/customdigitlabel.h"

#include <QPainter>

CustomDigitLabel::CustomDigitLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CustomDigitLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QString shown = text();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QChar c = shown.at(0);
    const QRect ink = metrics.boundingRect(c);
    const int bx = ink.left();
    const int by = ink.top();
    const int bx2 = ink.right();
    const int by2 = ink.bottom();
    const int bw = bx2 + 1 - bx;
    const int bh = by2 + 1 - by;
    const int ascent = metrics.height() - metrics.descent();
    const qreal w = width();
    const qreal h = height();
    QRect drawing(QPoint(0, 0), QPoint(width() - 1, height() - 1));

    if (c.isDigit()) {
        const qreal sx = bw > 0 ? w / bw : 0;
        const qreal sy = bh > 0 ? h / bh : 0;
        if (sx > 0 && sy > 0) {
            painter.translate(-bx * sx, int(h - (by2 + ascent) * sy));
            painter.scale(sx, sy);
        }
    } else if (!c.isSpace()) {
        const qreal s = bw > 0 ? w / bw : 0;
        if (s > 0) {
            const int ty = c == QLatin1Char('.') ? int(h - (by2 + ascent) * s) : int(h - ascent * s);
            painter.translate(-bx * s, ty);
            painter.scale(s, s);
            drawing.setRight(int(w + bx * s) - 1);
        }
    }
    painter.drawText(drawing, Qt::AlignLeft | Qt::AlignTop, shown);
}
