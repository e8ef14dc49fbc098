#include "customwidgets/customdigitlabel.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

CustomDigitLabel::CustomDigitLabel(QWidget* parent)
    : ColouredTextLabel(parent)
{
}

namespace {

// Outlines kept for the labels of every weighing screen: a screen made anew
// paints its digits from here, and so does a weight coming back to digits it
// showed before. A digit in each of the panel's few sizes fits well within.
constexpr int kDigitOutlinesKept = 128;
// The live weight's colours: plain, recorded, and one more (a warning).
constexpr int kDigitColoursKept = 3;

QCache<QString, QPainterPath>& digitOutlines()
{
    static QCache<QString, QPainterPath> outlines(kDigitOutlinesKept);
    return outlines;
}

} // namespace

QPainterPath CustomDigitLabel::digitOutline(const QString& shown, const QFont& font, const QSize& size)
{
    const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                            .arg(shown, font.toString(), font.key())
                            .arg(size.width())
                            .arg(size.height());
    if (const QPainterPath* kept = digitOutlines().object(key))
        return *kept;
    QPainterPath outline;
    QPainterPath digit;
    digit.addText(QPointF(0, 0), font, QString(shown.at(0)));
    const QRectF ink = digit.boundingRect();
    if (ink.width() > 0 && ink.height() > 0) {
        QPainterPath glyphs;
        glyphs.addText(QPointF(0, 0), font, shown);
        const QTransform toLabel = QTransform::fromTranslate(-ink.left(), -ink.top())
                                   * QTransform::fromScale(qreal(size.width()) / ink.width(),
                                                           qreal(size.height()) / ink.height());
        outline = toLabel.map(glyphs);
    }
    digitOutlines().insert(key, new QPainterPath(outline));
    return outline;
}

void CustomDigitLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QString shown = text();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    const QChar c = shown.at(0);
    const qreal w = width();
    const qreal h = height();

    if (c.isDigit()) {
        // The digit's ink covers the label from edge to edge (not uniformly).
        // It is scaled from its outline, whose box is the ink itself: the
        // font metrics' box of a character is a whole-pixel box of the
        // unscaled glyph, and the glyph drawn stretched ran past the box
        // that the metrics promised, its foot cut off by the label's bottom.
        if (shown != m_digitPathText || font() != m_digitPathFont || size() != m_digitPathSize) {
            m_digitPathText = shown;
            m_digitPathFont = font();
            m_digitPathSize = size();
            m_digitPath = digitOutline(shown, font(), size());
            m_digitImages.clear();
        }
        if (m_digitPath.isEmpty())
            return;
        // The same pixels as the fill drawn straight onto the label: the
        // coverage of each pixel is the fill's, blended over the background
        // once.
        const QColor colour = painter.pen().color();
        const qreal ratio = devicePixelRatioF();
        int kept = 0;
        while (kept < m_digitImages.size()
               && (m_digitImages.at(kept).first != colour || m_digitImages.at(kept).second.devicePixelRatio() != ratio))
            ++kept;
        if (kept == m_digitImages.size()) {
            QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter fill(&image);
            fill.setRenderHint(QPainter::Antialiasing);
            fill.fillPath(m_digitPath, colour);
            fill.end();
            m_digitImages.prepend({colour, image});
            kept = 0;
            if (m_digitImages.size() > kDigitColoursKept)
                m_digitImages.removeLast();
        }
        painter.drawImage(QPointF(0, 0), m_digitImages.at(kept).second);
        return;
    }

    const QFontMetrics metrics(font());
    const QRect ink = metrics.boundingRect(c);
    const int bx = ink.left();
    const int bx2 = ink.right();
    const int by2 = ink.bottom();
    const int bw = bx2 + 1 - bx;
    const int ascent = metrics.height() - metrics.descent();
    QRect drawing(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    if (!c.isSpace()) {
        // Scaled uniformly to the width: a decimal point sits on the bottom
        // edge, any other character on its baseline there.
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
