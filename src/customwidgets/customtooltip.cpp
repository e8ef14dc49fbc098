#include "customwidgets/customtooltip.h"

#include "style/fontfactory.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRegion>
#include <QPolygonF>
#include <QStyle>

#include <algorithm>

// Neither the unit's compositor nor a plain X server blends a translucent
// window over the page: they show its clear corners black. So the balloon is
// a child of the window it shows over, drawn over the page like any other
// widget; without such a window it is a window of its own, cut to its
// outline.
CustomToolTip::CustomToolTip(QWidget* parent, const QColor& background)
    : QLabel(parent, parent ? Qt::WindowFlags() : Qt::ToolTip | Qt::FramelessWindowHint)
    , m_bgColour(background)
{
    setWordWrap(true);
    if (AbstractFontFactory* fonts = FontFactory::current())
        setFont(fonts->customToolTipFont());
    setStyleSheet(QStringLiteral("background:transparent"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMargin(12);
}

void CustomToolTip::setGlobalGeometry(const QRect& tip, const QRect& target)
{
    const int cx = (std::min(tip.right(), target.right()) + std::max(tip.left(), target.left())) / 2;
    if (target.top() >= tip.bottom()) {
        m_pointerSide = PointerBottom;
        m_targetPoint = QPoint(cx, tip.bottom());
    } else if (tip.top() >= target.bottom()) {
        m_pointerSide = PointerTop;
        m_targetPoint = QPoint(cx, tip.top());
    } else {
        const int y = (target.top() + target.bottom()) / 2;
        if (tip.left() < target.right()) {
            m_pointerSide = PointerRight;
            m_targetPoint = QPoint(tip.right(), y);
        } else {
            m_pointerSide = PointerLeft;
            m_targetPoint = QPoint(tip.left(), y);
        }
    }
    QRect local = tip;
    if (QWidget* owner = parentWidget())
        local = QRect(owner->mapFromGlobal(tip.topLeft()), owner->mapFromGlobal(tip.bottomRight()));
    setGeometry(local);
    fitMask();
}

void CustomToolTip::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitMask();
}

void CustomToolTip::fitMask()
{
    if (!isWindow()) {
        clearMask();
        return;
    }
    // The outline with its pen, which reaches a pixel beyond the path.
    QPainterPathStroker pen;
    pen.setWidth(2);
    const QPainterPath path = outline();
    setMask(QRegion(path.united(pen.createStroke(path)).toFillPolygon().toPolygon(), Qt::WindingFill));
}

void CustomToolTip::setBgColour(const QColor& colour)
{
    m_bgColour = colour;
    update();
}

QPainterPath CustomToolTip::outline() const
{
    const int w = width() - 1;
    const int h = height() - 1;
    // The target point in widget coordinates: the geometry is the tip
    // rectangle, so the global point less the tip's global corner.
    const QPoint origin = isWindow() || !parentWidget() ? pos() : parentWidget()->mapToGlobal(pos());
    const QPoint p = m_targetPoint - origin;

    QPainterPath body;
    body.addRoundedRect(QRectF(10, 10, w - 19, h - 19), 6, 6);

    QPointF a;
    QPointF b;
    switch (m_pointerSide) {
    case PointerTop:
        a = QPointF(std::max(p.x() - 10, 16), 11);
        b = QPointF(std::min(p.x() + 10, w - 16), 11);
        break;
    case PointerBottom:
        a = QPointF(std::max(p.x() - 10, 16), h - 10);
        b = QPointF(std::min(p.x() + 10, w - 16), h - 10);
        break;
    default: {
        const double d = 0.2 * (h - 19);
        int ay = int(p.y() - d);
        if (ay <= 9)
            ay = h - 10 <= 15 ? 10 : 16;
        int by = int(p.y() + d);
        if (by > h - 10)
            by = h - 16 > 9 ? h - 16 : h - 10;
        const int x = m_pointerSide == PointerRight ? w - 10 : 11;
        a = QPointF(x, ay);
        b = QPointF(x, by);
        break;
    }
    }
    QPainterPath pointer;
    pointer.addPolygon(QPolygonF({a, QPointF(p), b, a}));
    return body.united(pointer);
}

void CustomToolTip::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(m_bgColour);
        painter.drawPath(outline());
    }
    QLabel::paintEvent(event);
}
