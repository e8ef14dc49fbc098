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
        const int dx = m_alignment == Qt::AlignRight ? int(line.width() - line.naturalTextWidth()) : 0;
        if (height() < y + 2 * lineSpacing) {
            // The last line that fits takes the rest of the text.
            const QString rest = m_text.mid(line.textStart());
            painter.drawText(QPoint(dx, y + metrics.ascent()), metrics.elidedText(rest, Qt::ElideRight, width()));
            elided = layout.createLine().isValid();
            break;
        }
        line.draw(&painter, QPoint(dx, y));
        y += lineSpacing;
    }
    layout.endLayout();
    if (elided != m_elided) {
        m_elided = elided;
        emit elisionChanged(elided);
    }
}
