/*
 * Paints table cells in two ways: a draft direction column gets a label with an arrow, any other
 * column gets text that is formatted through its data field when it has one. Each paint finds the
 * field through the column's header data and then the field's entry in the layout, and asks the
 * virtual hooks for the fill, the weight and the ordinary text. The table view is optional;
 * without it, selected rows and row spans play no part.
 */
#include "customwidgets/customtableviewdelegate.h"

#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "style/styleattributelibrary.h"
#include "customwidgets/widgetutils.h"

#include <QCoreApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTableView>

namespace {
constexpr int kCellTextRightInsetPx = 4;
constexpr int kBoldWeight = 75;
} // namespace

CustomTableViewDelegate::CustomTableViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

bool CustomTableViewDelegate::keyPressEvent(QKeyEvent* /*event*/)
{
    return false;
}

QString CustomTableViewDelegate::cellText(const QModelIndex& index) const
{
    if (!index.model())
        return QString();
    return index.data(Qt::DisplayRole).toString();
}

QColor CustomTableViewDelegate::rowBgColour(const QModelIndex& index) const
{
    if (index.row() < 0)
        return QColor();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    // Rows count from zero: rows 0 and 2 take the first colour, rows 1 and 3 the second.
    return index.row() % 2 ? style->customTableViewAlternatingRowSecondColour()
                           : style->customTableViewAlternatingRowFirstColour();
}

QColor CustomTableViewDelegate::focusedColour() const
{
    return Qt::black;
}

bool CustomTableViewDelegate::shouldBeBold(const QModelIndex& /*index*/) const
{
    return false;
}

int CustomTableViewDelegate::calIconWidth(const QFont& font)
{
    // A font 20 pixels high with a margin of 4 gives an icon side of 16.
    return QFontMetrics(font).height() - StyleAttributeLibrary::current()->customTableViewIconMargin();
}

FieldPtr CustomTableViewDelegate::indexToField(const QModelIndex& index)
{
    if (!index.model())
        return FieldPtr();
    // The field name sits in the header's user role, apart from the heading shown, so the
    // heading's wording does not matter here. An empty name must stop below, because the manager
    // makes a field for a name it does not know.
    const QString name = index.model()->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString();
    if (name.isEmpty() || !Singleton<QuorvelApp>::exists())
        return FieldPtr();
    IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
    return manager ? manager->getField(name, true) : FieldPtr();
}

bool CustomTableViewDelegate::isDraftDirectionField(const QString& name)
{
    return name == WeightTableModel::kDraftDirectionColumnName ||
           name == WeightTableModel::kRecalcDraftDirectionColumnName;
}

QSharedPointer<LayoutField> CustomTableViewDelegate::layoutFieldFor(const FieldPtr& field, const QString& layoutKey)
{
    if (!field || !Singleton<QuorvelApp>::exists())
        return QSharedPointer<LayoutField>();
    IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
    if (!manager || !manager->layouts())
        return QSharedPointer<LayoutField>();
    // Without a session model the layout is asked for with session -1.
    const qint64 session = SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1;
    FieldList list = manager->layouts()->fieldLayout(layoutKey, session);
    return list.field(field, false);
}

QString CustomTableViewDelegate::mapDraftDirectionStrToDisplayText(const QString& value, int iconSize, QIcon* icon,
                                                                   const QColor& colour)
{
    // An empty value also clears the caller's icon, so that no arrow from an earlier value
    // remains.
    if (value.isEmpty()) {
        if (icon)
            *icon = QIcon();
        return QString();
    }
    bool known = false;
    const Direction::DirectionType type = Direction::mapStringToDirectionType(value, &known);
    const QString label = DraftingModel::label(value);
    QString text;
    QIcon arrow;
    if (known && type == Direction::Stop) {
        const QString stop = QCoreApplication::translate("WeighScreen_Drafting", "Stop");
        // A stop with the label "A" reads "A,Stop", the word being translated; without a label it
        // is the word alone. It gets no arrow.
        text = label.isEmpty() ? stop : label + QStringLiteral(",") + stop;
    } else if (known) {
        text = label;
        arrow = Direction::mapDirectionTypeToIcon(type, iconSize, colour);
    } else {
        // An unknown value that has a label is shown whole, otherwise only what the drafting model
        // gives as its direction. It gets no arrow either.
        text = label.isEmpty() ? DraftingModel::direction(value) : value;
    }
    if (icon)
        *icon = arrow;
    return text;
}

void CustomTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QV_ASSERT(index.isValid());
    if (!index.isValid())
        return;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);

    const FieldPtr field = indexToField(index);
    const QSharedPointer<LayoutField> layoutField = layoutFieldFor(field, m_layoutKey);

    const QVariant fontData = index.data(Qt::FontRole);
    QFont font = fontData.canConvert<QFont>() ? fontData.value<QFont>() : QFont();
    if (shouldBeBold(index))
        font.setWeight(kBoldWeight);

    bool focused = opt.state & QStyle::State_HasFocus;
    // Where whole rows are selected, every cell of a selected row is painted as focused while the
    // table has the keyboard focus, not just the current cell. Once the table loses the focus, the
    // row goes back to its ordinary colour.
    if (m_tableView && m_tableView->selectionBehavior() == QAbstractItemView::SelectRows &&
        m_tableView->selectionModel() && m_tableView->selectionModel()->isRowSelected(index.row(), index.parent()))
        focused = m_tableView->hasFocus();

    const QColor fill = focused ? focusedColour() : rowBgColour(index);
    const QColor iconColour = focused ? QColor(Qt::white) : fill;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRect(opt.rect);
    painter->restore();

    painter->save();
    painter->setPen(focused ? Qt::white : Qt::black);
    QRect textRect = opt.rect.adjusted(0, 0, -kCellTextRightInsetPx, 0);

    if (field && isDraftDirectionField(field->name())) {
        // The icon is measured with the painter's own font because the draft text is drawn in it;
        // the model's font and the bold weight are set only for ordinary cells further down.
        int size = calIconWidth(painter->font());
        QIcon icon;
        const QString text = mapDraftDirectionStrToDisplayText(index.data(Qt::DisplayRole).toString(), size, &icon,
                                                               iconColour);
        int offset = 0;
        if (icon.isNull()) {
            // Without an arrow the size becomes zero, which skips the drawing and leaves the text
            // the full width.
            size = 0;
        } else {
            const int span = m_tableView ? m_tableView->rowSpan(index.row(), index.column()) : 1;
            if (!m_tableView || span <= 1) {
                offset = (opt.rect.height() - size) / 2;
            } else {
                // A spanning cell shows its arrow in its first visible row, so that it stays in
                // sight while the span scrolls. If the cell starts at row 2, the viewport's top
                // row is 4, rows are 30 high and the icon is 20, the offset is 30 + 30 + (30 - 20)
                // / 2 = 65. If the starting row is not above the viewport's top row, the arrow is
                // centred in that starting row.
                const int first = m_tableView->rowAt(0);
                if (first > index.row()) {
                    for (int r = index.row(); r < first; ++r)
                        offset += m_tableView->rowHeight(r);
                    offset += (m_tableView->rowHeight(first) - size) / 2;
                } else {
                    offset = (m_tableView->rowHeight(index.row()) - size) / 2;
                }
            }
            // An icon taller than its row would start above the cell; it is put at the top edge
            // instead.
            offset = std::max(offset, 0);
        }
        if (size > 0) {
            const QPixmap pixmap = icon.pixmap(size, size,
                                               (option.state & QStyle::State_HasFocus) ? QIcon::Selected
                                                                                       : QIcon::Normal,
                                               QIcon::Off);
            if (m_leftAligned)
                painter->drawPixmap(opt.rect.left(), opt.rect.top() + offset, pixmap);
            else
                painter->drawPixmap(opt.rect.right() - size, opt.rect.top() + offset, pixmap);
        }
        // The text gives up the arrow's width on the arrow's side. Right aligned, with the cell's
        // right edge at 99 and a size of 16, the arrow starts at 83 and the text ends at 79,
        // because the right inset is already taken off.
        if (m_leftAligned)
            textRect.setLeft(textRect.left() + size);
        else
            textRect.setRight(textRect.right() - size);
        painter->drawText(textRect, (m_leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
        painter->restore();
        return;
    }

    // Only ordinary cells go through this hook; draft cells read the display role directly, so a
    // subclass that overrides it does not change them. The layout entry passed to the formatting
    // may be null when the layout lacks the field.
    QString text = cellText(index);
    if (field)
        text = WidgetUtils::formatAsField(layoutField, text, m_tableView);
    painter->setFont(font);
    // Wrapping anywhere lets a long value without spaces continue on the next line instead of
    // running out of the cell.
    painter->drawText(textRect,
                      (m_leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextWordWrap |
                          Qt::TextWrapAnywhere,
                      text);
    painter->restore();
}
