/*
 * Paints a label's text cut to the longest form that fits and reports size hints that let a layout
 * squeeze it to nothing.
 */
#include "customwidgets/customformfieldlabel.h"

#include <QPainter>

QSize CustomFormFieldLabel::sizeHint() const
{
    QSize hint = CustomFocusableLabel::sizeHint();
    hint.setWidth(maximumWidth());
    return hint;
}

QSize CustomFormFieldLabel::minimumSizeHint() const
{
    return QSize(0, 0);
}

void CustomFormFieldLabel::setFixedSizeForText()
{
    const QFontMetrics metrics(font());
    setFixedSize(metrics.horizontalAdvance(text()), metrics.height());
}

void CustomFormFieldLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QString full = text();
    if (full.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const bool colon = full.endsWith(QLatin1Char(':'));
    // "Weight:" is tried whole at k = 7, as "Weigh:" at k = 6, down to ":" at k = 1; if even that
    // is too wide, nothing is drawn.
    for (int k = full.size(); k >= 1; --k) {
        const QString candidate = colon ? full.left(k - 1) + QLatin1Char(':') : full.left(k);
        if (metrics.horizontalAdvance(candidate) <= width()) {
            painter.drawText(rect(), int(alignment()), candidate);
            return;
        }
    }
}
