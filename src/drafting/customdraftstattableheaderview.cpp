/*
 * Paints each heading itself instead of leaving it to the style, and omits the right-hand rule on
 * the section shown last.
 */
#include "drafting/customdraftstattableheaderview.h"

#include <QPainter>

CustomDraftStatTableHeaderView::CustomDraftStatTableHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

int CustomDraftStatTableHeaderView::lastVisibleSection() const
{
    // Walks the visual order from the right, because moved sections have different visual and
    // logical positions, and hidden ones must not count as last.
    for (int visual = count() - 1; visual >= 0; --visual) {
        const int logical = logicalIndex(visual);
        if (!isSectionHidden(logical))
            return logical;
    }
    return -1;
}

void CustomDraftStatTableHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!painter || !rect.isValid())
        return;
    painter->save();
    painter->setPen(Qt::black);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (logicalIndex != lastVisibleSection())
        painter->drawLine(rect.topRight(), rect.bottomRight());
    // Without a model the rules are still drawn, with empty text.
    const QString text =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}
