/*
 * Draws the cells of a grouped statistics table and offers actions on its group cells. The model
 * steers the drawing through its vertical header, which tells for each row the background shade
 * and whether a new primary group starts there. Columns 0 and 1 hold the groups and the later ones
 * the figures, while the last row is a summary that paints differently and offers no actions. Key
 * presses reach the delegate before the table.
 */
#include "mvp/sessionstatistics/sessionstatistictableview.h"

#include "contextaction/moveanimalscreencontextaction.h"
#include "field/fieldutils.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int kSummaryRightInset = 4;
constexpr int kSeparatorPenWidth = 2;
} // namespace

SessionStatisticTableView::SessionStatisticTableView(QWidget* parent)
    : CustomTableView(parent)
{
}

void SessionStatisticTableView::keyPressEvent(QKeyEvent* event)
{
    // A key the delegate reports as handled stops here; with another kind of delegate the cast
    // gives null and the table gets every key.
    if (auto* delegate = qobject_cast<CustomTableViewDelegateWithMenu*>(itemDelegate())) {
        if (delegate->keyPressEvent(event))
            return;
    }
    CustomTableView::keyPressEvent(event);
}

SessionStatisticTableDelegate::SessionStatisticTableDelegate(QWidget* parent)
    : CustomTableViewDelegateWithMenu(parent)
{
}

QColor SessionStatisticTableDelegate::rowBgColour(const QModelIndex& index) const
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QAbstractItemModel* model = index.model();
    // The model answers BackgroundRole with a flag, not a colour, so the shade can follow the
    // groups instead of odd and even rows.
    const bool second = model && model->headerData(index.row(), Qt::Vertical, Qt::BackgroundRole).toBool();
    return second ? style->customTableViewAlternatingRowSecondColour()
                  : style->customTableViewAlternatingRowFirstColour();
}

void SessionStatisticTableDelegate::paintSeperatorLine(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setPen(QPen(Qt::black, kSeparatorPenWidth));
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->restore();
}

void SessionStatisticTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const QAbstractItemModel* model = index.model();
    if (!model)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool lastRow = index.row() == model->rowCount() - 1;
    // The flag belongs to the row, so each cell of that row draws its own piece of the separator.
    const bool startsRun = model->headerData(index.row(), Qt::Vertical, SessionStatisticsModel::StartOfPrimaryGroupRole)
                               .toBool();
    // Leaves the pen in the text colour, so it has to run before the text is drawn.
    const auto fill = [&]() {
        const bool focused = option.state.testFlag(QStyle::State_HasFocus);
        const QColor colour = focused ? QColor(Qt::black) : rowBgColour(index);
        painter->setPen(colour);
        painter->setBrush(QBrush(colour, Qt::SolidPattern));
        painter->drawRect(option.rect);
        painter->setPen(focused ? Qt::white : Qt::black);
    };
    painter->save();
    // A repeated primary group is left blank: column 0 reading A, A, B, Total shows A, nothing, B,
    // Total. The last row is exempt, so its label appears even if it equals the group above.
    if (index.column() == 0 && index.row() > 0 && !lastRow
        && text == model->index(index.row() - 1, 0).data(Qt::DisplayRole).toString()) {
        fill();
    } else if (index.column() == 0 && lastRow) {
        fill();
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(0, 0, -kSummaryRightInset, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    } else if (index.column() >= 2) {
        // The base class gets the painter in its original state; the save afterwards pairs with
        // the common restore below.
        painter->restore();
        CustomTableViewDelegate::paint(painter, option, index);
        painter->save();
    } else {
        fill();
        painter->setFont(option.font);
        // A group that finds no room (both groupings long on the small
        // panel) is shortened with an ellipsis, not cut off.
        const QString shown = QFontMetrics(option.font).elidedText(text, Qt::ElideRight, option.rect.width() - 1);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter->restore();
    // Comes last because the background fill would otherwise cover the line on the cell's top
    // edge.
    if (startsRun)
        paintSeperatorLine(painter, option.rect);
}

QList<QSharedPointer<AbstractContextAction>> SessionStatisticTableDelegate::contextActions()
{
    QList<QSharedPointer<AbstractContextAction>> actions;
    // The delegate's parent has to be the view itself; with any other parent the list stays empty.
    QAbstractItemView* table = qobject_cast<QAbstractItemView*>(parent());
    const QModelIndex index = table ? table->currentIndex() : QModelIndex();
    const QAbstractItemModel* model = index.model();
    // With five rows, rows 0 to 3 can offer actions and row 4, the summary, cannot.
    if (!index.isValid() || !model || index.column() > 1 || index.row() >= model->rowCount() - 1)
        return actions;
    // The horizontal header's UserRole names the field by which this column groups.
    const QString field = model->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString();
    const FieldLocation location = fieldutils::fieldLocation(field);
    if (location != FieldLocation::AnimalTable && location != FieldLocation::WeightTable)
        return actions;
    // The group's records are selected by the stored value, not its words.
    const QString value = index.data(SessionStatisticsModel::StoredValueRole).toString();
    actions << QSharedPointer<MoveAnimalScreenContextAction>::create(
        QCoreApplication::translate("Menu", "Move animals to a new session...", "Enter menu in Session Statistics"),
        IMoveAnimalModel::MoveToNewSession, field, value);
    actions << QSharedPointer<MoveAnimalScreenContextAction>::create(
        QCoreApplication::translate("Menu", "Move animals to an existing session...",
                                    "Enter menu in Session Statistics"),
        IMoveAnimalModel::MoveToExistingSession, field, value);
    return actions;
}
