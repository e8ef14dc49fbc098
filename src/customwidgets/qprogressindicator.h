#pragma once

#include <QColor>
#include <QWidget>

// A spinning busy indicator: twelve spokes turning while animated; while
// stopped it draws nothing unless told to, keeping its place in a layout.
class QProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 80;
    static constexpr int kSide = 24;

    explicit QProgressIndicator(QWidget* parent = nullptr);

    bool isAnimated() const { return m_timerId != -1; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    void setDisplayedWhenStopped(bool on);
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
    static constexpr int kSpokes = 12;

    int m_angle = 0;
    int m_timerId = -1;
    bool m_displayedWhenStopped = false;
    QColor m_colour = Qt::black;
};
