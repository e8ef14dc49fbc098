#pragma once

#include "customwidgets/colouredtextlabel.h"

#include <QImage>
#include <QPainterPath>

// One large character, normally a digit of the live weight, stretched so that
// a digit's ink fills the label edge to edge (not uniformly); other
// characters are scaled uniformly to the label's width, a decimal point
// sitting on the bottom edge. Drawn in the colour its owner sets.
class CustomDigitLabel : public ColouredTextLabel
{
    Q_OBJECT

public:
    explicit CustomDigitLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The outline of `shown` stretched so that the ink of its first
    // character fills `size`; empty when that character has no ink.
    static QPainterPath digitOutline(const QString& shown, const QFont& font, const QSize& size);

    // The outline of a digit as last drawn, for the text, font and size it
    // was made for: building it from the font is half of a digit's painting,
    // and the live weight is painted again with the same digits whenever its
    // colours change.
    QPainterPath m_digitPath;
    QString m_digitPathText;
    QFont m_digitPathFont;
    QSize m_digitPathSize;
    // The outline filled in each of its last colours over nothing: an
    // antialiased fill of a digit this size costs many times the copy of its
    // pixels, and the weighing screen paints the same digits at every turn
    // of a screen, in the colour of a record and back. Emptied when the
    // outline changes.
    QList<QPair<QColor, QImage>> m_digitImages;
};
