/*
 * Wraps and draws the text during painting, which is also where elision is worked out. The setters
 * only store a value and request a repaint, so isElided tells the state of the last paint, not of
 * a text just set.
 */
#include "customwidgets/elidedlabel.h"

#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QFrame(parent)
    , m_text(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text)
{
    m_text = text;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    bool elided = false;
    int y = 0;
    QTextLayout layout(m_text, painter.font());
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        const bool right = m_alignment == Qt::AlignRight;
        // True when no further line would fit below this one. With a spacing of 20 and a height of
        // 50, the line at 0 passes (50 < 40 is false) and the line at 20 becomes the last (50 <
        // 60).
        if (height() < y + 2 * lineSpacing) {
            // The last line that fits takes the rest of the text, aligned
            // by its own width: it may run longer than the wrapped line.
            const QString rest = metrics.elidedText(m_text.mid(line.textStart()), Qt::ElideRight, width());
            const int dx = right ? qMax(0, width() - metrics.horizontalAdvance(rest)) : 0;
            painter.drawText(QPoint(dx, y + metrics.ascent()), rest);
            // Another line after this one means the text did not fit.
            elided = layout.createLine().isValid();
            break;
        }
        const int dx = right ? int(line.width() - line.naturalTextWidth()) : 0;
        line.draw(&painter, QPoint(dx, y));
        y += lineSpacing;
    }
    layout.endLayout();
    if (elided != m_elided) {
        m_elided = elided;
        emit elisionChanged(elided);
    }
}
