#include "customwidgets/qprogressindicator.h"

#include <QPainter>
#include <QTimerEvent>

namespace {
constexpr int kProgressIndicatorFullTurn = 360;
} // namespace

QProgressIndicator::QProgressIndicator(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QProgressIndicator::setDisplayedWhenStopped(bool on)
{
    m_displayedWhenStopped = on;
    update();
}

void QProgressIndicator::setColor(const QColor& colour)
{
    m_colour = colour;
    update();
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(kSide, kSide);
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(kDelayMs);
    update();
}

void QProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return;
    m_angle = (m_angle + kProgressIndicatorFullTurn / kSpokes) % kProgressIndicatorFullTurn;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent*)
{
    if (!m_displayedWhenStopped && !isAnimated())
        return;
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int outer = side / 2;
    const int inner = side / 4;
    const qreal spokeWidth = side / 12.0;
    const qreal spokeLength = outer - inner;
    for (int i = 0; i < kSpokes; ++i) {
        QColor colour = m_colour;
        // The leading spoke darkest, the ones behind it fading out.
        colour.setAlphaF(1.0 - qreal(i) / kSpokes);
        painter.save();
        painter.translate(rect().center());
        painter.rotate(m_angle - i * (kProgressIndicatorFullTurn / kSpokes));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(-spokeWidth / 2, -(inner + spokeLength), spokeWidth, spokeLength),
                                spokeWidth / 2, spokeWidth / 2);
        painter.restore();
    }
}
