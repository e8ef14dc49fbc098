#pragma once

#include <QColor>
#include <QWidget>

// A spinning busy indicator: a ring of bars whose brightness turns while it
// is animated. Hidden while stopped unless told to stay displayed.
class QProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kProgressIndicatorStepMs = 40;

    explicit QProgressIndicator(QWidget* parent = nullptr);

    bool isAnimated() const { return m_timerId != -1; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor& colour);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override { return width; }

public slots:
    void startAnimation();
    void stopAnimation();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_angle = 0;
    int m_timerId = -1;
    bool m_displayedWhenStopped = false;
    QColor m_colour = Qt::black;
};
