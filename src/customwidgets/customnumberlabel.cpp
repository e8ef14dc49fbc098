#include "customwidgets/customnumberlabel.h"

#include <QPainter>

namespace {
// The baseline sits this far above the bottom edge, less the font's descent.
constexpr int kNumberLabelBaselineLift = 5;
} // namespace

CustomNumberLabel::CustomNumberLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CustomNumberLabel::setDigitMode(bool on)
{
    m_digitMode = on;
    update();
}

void CustomNumberLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setFont(font());
    if (!m_digitMode) {
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
        return;
    }
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    // A font given a percentage spacing gets room for it; Qt's unset spacing
    // (a percentage of 0) is none.
    qreal extra = 0;
    if (font().letterSpacingType() == QFont::PercentageSpacing && font().letterSpacing() != 0)
        extra = (1 - font().letterSpacing() / 100) * metrics.horizontalAdvance(QLatin1Char('9'));
    const int left = width() - int(textWidth + extra);
    const QRect drawing(QPoint(left, 0),
                        QPoint(width() - 1, height() - 1 - kNumberLabelBaselineLift + metrics.descent()));
    painter.drawText(drawing, Qt::AlignLeft | Qt::AlignBottom, text());
}
