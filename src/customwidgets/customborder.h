#pragma once

#include <QWidget>

// One side of the frame a sub-window draws around itself: a strip of the
// style library's border size with a thin black line on the side facing the
// content, or, when thick, filled (the top and bottom) or a two-pixel line
// with rounded ends (the sides).
class CustomBorder : public QWidget
{
    Q_OBJECT

public:
    // The side of the framed content the strip lies on.
    enum BorderPosition {
        Top = 0,
        Bottom = 1,
        Left = 2,
        Right = 3,
    };

    CustomBorder(BorderPosition position, QWidget* parent);

    BorderPosition position() const { return m_position; }
    bool isThin() const { return m_thin; }
    void setBorderThickness(bool thick);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BorderPosition m_position;
    bool m_thin = true;
};
