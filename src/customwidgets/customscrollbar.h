#pragma once

#include <QScrollBar>

// A flat scroll bar drawn from the palette whose slider is never shorter
// than the style library's minimum length.
class CustomScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit CustomScrollBar(QWidget* parent);

    // Lengthens the slider from *start to *end to the minimum length within
    // 0..max, pushing it back from the far end where it would not fit.
    void reDefineSliderCoOrd(int* start, int* end, int max) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
