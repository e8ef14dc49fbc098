/*
 * Paints a flat button and lets Return or Enter click it. Focus, the pressed state and two
 * alignment flags are read at each paint, so the flag setters only store a value and ask for a
 * repaint. Painting lays down the frame first, then moves the text box for the flags and the
 * pressed state, and finally places text and icon relative to that box.
 */
#include "customwidgets/custombutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int kCustomButtonCornerRadius = 3;
constexpr int kCustomButtonIconSide = 6;
} // namespace

CustomButton::CustomButton(QWidget* parent, bool moveTextBoxTopLeftOutwards, bool alignAbsCentreText)
    : QAbstractButton(parent)
    , m_moveTextBoxTopLeftOutwards(moveTextBoxTopLeftOutwards)
    , m_alignAbsCentreText(alignAbsCentreText)
{
}

void CustomButton::setMoveTextBoxTopLeftOutwards(bool move)
{
    m_moveTextBoxTopLeftOutwards = move;
    update();
}

void CustomButton::setAlignAbsCentreText(bool centre)
{
    m_alignAbsCentreText = centre;
    update();
}

void CustomButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The click is shown and then released by a timer, so clicked() comes after this handler
        // has returned. Accepting the event keeps the key from also reaching the parent.
        animateClick(kReturnClickMs);
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CustomButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setFont(font());
    const int w = width();
    const int h = height();
    QRect textBox(QPoint(0, 0), QPoint(w - 2, h - 2));
    // One pixel less than the widget each way, because the outline of a drawn rectangle reaches
    // one pixel past its width and height.
    const QRect frame(0, 0, w - 1, h - 1);
    painter.setPen(Qt::black);
    if (hasFocus()) {
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(frame, kCustomButtonCornerRadius, kCustomButtonCornerRadius, Qt::AbsoluteSize);
        // The pen stays white for the text below, which would not show on the black fill.
        painter.setPen(Qt::white);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, kCustomButtonCornerRadius, kCustomButtonCornerRadius, Qt::AbsoluteSize);
    }
    if (m_moveTextBoxTopLeftOutwards) {
        textBox.setLeft(textBox.left() + 1);
        textBox.setTop(textBox.top() + 2);
    }
    // Shifting only the contents, not the frame, gives the pressed look.
    if (isDown())
        textBox.translate(1, 1);

    if (icon().isNull()) {
        // The alignment flag matters only without an icon; text beside an icon is always aligned
        // to the top.
        const int flags = m_alignAbsCentreText ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignTop);
        painter.drawText(textBox, flags, text());
        return;
    }
    // A small marker icon: centred without text, right after the text with it.
    textBox.setRight(textBox.right() - 1);
    const int x1 = textBox.left();
    const int y1 = textBox.top();
    const int x2 = textBox.right();
    const QPixmap pixmap = icon().pixmap(QSize(kCustomButtonIconSide, kCustomButtonIconSide), QIcon::Normal);
    int iconLeft = 0;
    int iconRight = 0;
    // The edges are inclusive and integer division drops the half, so the icon is five or six
    // pixels wide depending on the button's width. An unshifted box in a 101-pixel button has x1 =
    // 0 and x2 = 98, which puts the icon at 48 to 53.
    if (text().isEmpty()) {
        iconLeft = x1 + 2 + (x2 - x1 - 5) / 2;
        iconRight = x2 + 1 + (x1 - x2 + 5) / 2;
    } else {
        // The text alone is centred and the icon follows after a one-pixel gap. With x1 = 0, x2 =
        // 97 and a text 30 pixels wide, the text ends at 63 and the icon takes 65 to 69.
        const int textWidth = painter.fontMetrics().horizontalAdvance(text());
        const int textRight = x2 + (textWidth + x1 - x2 - 1) / 2;
        painter.drawText(QRect(QPoint(x1, y1), QPoint(textRight, textBox.bottom())), Qt::AlignRight | Qt::AlignTop,
                         text());
        iconLeft = x1 + 1 + (x2 + 1 - x1 + textWidth) / 2;
        iconRight = x2 + 6 + (textWidth + x1 - x2 - 1) / 2;
    }
    painter.drawPixmap(QRect(QPoint(iconLeft, y1), QPoint(iconRight, y1 + kCustomButtonIconSide - 1)), pixmap);
}
