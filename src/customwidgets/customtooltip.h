#pragma once

#include <QColor>
#include <QLabel>
#include <QPainterPath>

// The help balloon: a rounded box with a pointer towards the widget it
// explains, drawn over the page of the window it is given. Deletes itself
// when closed.
class CustomToolTip : public QLabel
{
    Q_OBJECT

public:
    enum PointerSide {
        PointerBottom = 0,
        PointerTop = 1,
        PointerLeft = 2,
        PointerRight = 3,
    };

    CustomToolTip(QWidget* parent, const QColor& background);

    // Both rectangles in global coordinates: the balloon goes to tip and
    // points at target from the side facing it.
    void setGlobalGeometry(const QRect& tip, const QRect& target);
    void setBgColour(const QColor& colour);

    int pointerSide() const { return m_pointerSide; }
    QPoint targetPoint() const { return m_targetPoint; }
    QColor bgColour() const { return m_bgColour; }
    // Body and pointer in widget coordinates.
    QPainterPath outline() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A balloon that is a window of its own shows only its outline.
    void fitMask();

    int m_pointerSide = PointerBottom;
    QPoint m_targetPoint;
    QColor m_bgColour;
};
