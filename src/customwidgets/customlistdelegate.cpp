/*
 * Draws each item by itself from the model's decoration, font and display roles, without calling
 * the base class's painting. One rectangle is narrowed step by step: the indent comes off its left
 * edge, then the icon's width off the side the text is aligned to, and the text gets what is left.
 */
#include "customwidgets/customlistdelegate.h"

#include <QIcon>
#include <QPainter>

CustomListDelegate::CustomListDelegate(QObject* parent, int indent, bool alignLeft)
    : QStyledItemDelegate(parent)
    , m_indent(indent)
    , m_alignLeft(alignLeft)
{
}

void CustomListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool focused = option.state & QStyle::State_HasFocus;
    const QVariant decoration = index.data(Qt::DecorationRole);
    const QIcon icon = decoration.canConvert<QIcon>() ? decoration.value<QIcon>() : QIcon();
    const QVariant fontData = index.data(Qt::FontRole);
    const QFont font = fontData.canConvert<QFont>() ? fontData.value<QFont>() : option.font;

    // The view uses one painter for item after item, so the font and pen set below must be undone
    // by the restore at the end.
    painter->save();
    painter->setFont(font);
    QRect area = option.rect;
    const QColor fill = focused ? QColor(Qt::black) : QColor(Qt::white);
    // The bottom pixel row is left as it is, a line between items.
    painter->fillRect(QRect(area.topLeft(), QPoint(area.right(), area.bottom() - 1)), fill);
    painter->setPen(focused ? QColor(Qt::white) : QColor(Qt::black));
    // Indenting after the fill keeps the background across the item's full width.
    area.setLeft(area.left() + m_indent);

    if (!icon.isNull()) {
        const QSize size = icon.actualSize(area.size(), QIcon::Normal, QIcon::Off);
        // A smaller icon is centred: 16 pixels high in a 30-pixel row, it starts 7 below the top.
        int top = area.top();
        if (size.height() < area.height())
            top += (area.height() - size.height()) / 2;
        const int left = m_alignLeft ? area.left() : area.right() - size.width();
        const QRect iconRect(QPoint(left, top), size);
        painter->drawPixmap(iconRect, icon.pixmap(size, focused ? QIcon::Selected : QIcon::Normal, QIcon::Off));
        if (m_alignLeft)
            area.setLeft(area.left() + size.width());
        else
            area.setRight(area.right() - size.width());
    }
    const int alignment = (m_alignLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    painter->drawText(area, alignment, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
