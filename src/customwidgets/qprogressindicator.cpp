#include "customwidgets/qprogressindicator.h"

#include <QPainter>

namespace {
constexpr int kProgressIndicatorBars = 12;
constexpr int kProgressIndicatorDegreesPerBar = 360 / kProgressIndicatorBars;
constexpr int kProgressIndicatorSize = 20;
} // namespace

QProgressIndicator::QProgressIndicator(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor& colour)
{
    m_colour = colour;
    update();
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(kProgressIndicatorSize, kProgressIndicatorSize);
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(kProgressIndicatorStepMs);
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
    Q_UNUSED(event)
    m_angle = (m_angle + kProgressIndicatorDegreesPerBar) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!m_displayedWhenStopped && !isAnimated())
        return;
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int outerRadius = (side - 1) / 2;
    const int innerRadius = int(outerRadius * 0.38);
    const int barLength = outerRadius - innerRadius;
    const int barWidth = qMax(1, int(outerRadius * 0.16));
    for (int i = 0; i < kProgressIndicatorBars; ++i) {
        QColor colour = m_colour;
        colour.setAlphaF(1.0 - (double(i) / kProgressIndicatorBars));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.save();
        painter.translate(rect().center());
        painter.rotate(m_angle - i * kProgressIndicatorDegreesPerBar);
        painter.drawRoundedRect(-barWidth / 2, -(innerRadius + barLength), barWidth, barLength, barWidth / 2.0,
                                barWidth / 2.0);
        painter.restore();
    }
}
