#pragma once

#include <QLabel>

// One large character, normally a digit of the live weight, stretched so that
// a digit's ink fills the label edge to edge (not uniformly); other
// characters are scaled uniformly to the label's width, a decimal point
// sitting on the bottom edge.
class CustomDigitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CustomDigitLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
