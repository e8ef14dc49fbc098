/*
 * Steers the keyboard through the drafting table. Enter and the digit keys go to the delegate for
 * the current cell, and whatever it does not take falls through to the base view. Each move of the
 * current cell passes through currentChanged(), which sends the focus on from an enabled cell that
 * cannot be edited. That redirect calls setCurrentIndex() and so re-enters currentChanged() until
 * an acceptable cell is reached.
 */
#include "mvp/draftingsetup/advanceddraftingsetuptableview.h"

#include "mvp/draftingsetup/advanceddraftingsetuptabledelegate.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"

#include <QDebug>
#include <QKeyEvent>

AdvancedDraftingSetupTableView::AdvancedDraftingSetupTableView(QWidget* parent)
    : CustomTableView(parent)
{
}

void AdvancedDraftingSetupTableView::setArrowOrPenNumberDisplayType(ArrowOrPenNumberDisplayType type)
{
    if (type == m_display)
        return;
    m_display = type;
    if (!model())
        return;
    // Arrows and pen numbers stand in the last column, so its cells alone are repainted.
    const int column = model()->columnCount() - 1;
    for (int row = 0; row < model()->rowCount(); ++row)
        update(model()->index(row, column));
}

QPoint AdvancedDraftingSetupTableView::selectedCell() const
{
    const QModelIndex current = currentIndex();
    return QPoint(current.column(), current.row());
}

void AdvancedDraftingSetupTableView::setSelectedCell(QPoint cell)
{
    if (model())
        setCurrentIndex(model()->index(cell.y(), cell.x()));
}

void AdvancedDraftingSetupTableView::keyPressEvent(QKeyEvent* event)
{
    auto* delegate = qobject_cast<AdvancedDraftingSetupTableDelegate*>(itemDelegate());
    const QModelIndex current = currentIndex();
    if (delegate && current.isValid()) {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Must precede edit(), since the delegate reads the flag when it creates the editor.
            delegate->setForceMenuToDisplay(true);
            edit(current, EditKeyPressed, event);
            event->accept();
            return;
        }
        // A digit the delegate refuses, such as one beyond the cell's choices, is left to the base
        // view.
        if (key >= Qt::Key_0 && key <= Qt::Key_9
            && delegate->processKeyPressRequestFromDraftingSetupTableView(current, Qt::Key(key))) {
            event->accept();
            return;
        }
    }
    CustomTableView::keyPressEvent(event);
}

void AdvancedDraftingSetupTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CustomTableView::currentChanged(current, previous);
    const auto* table = qobject_cast<const AdvancedDraftingSetupTableModel*>(current.model());
    if (!table || !current.isValid())
        return;
    const Qt::ItemFlags flags = table->flags(current);
    if (!(flags & Qt::ItemIsEnabled) || (flags & Qt::ItemIsEditable))
        return;
    const int row = current.row();
    const int column = current.column();
    if (table->isArrowOrPenColumn(column)) {
        if (AdvancedDraftingSetupTableModel::isCriteriaNameRow(row)
            || AdvancedDraftingSetupTableModel::isNumericOperatorRow(row)) {
            // Re-enters with this cell as previous: from row 1 the step left may land on an unused
            // operator, which then passes the focus on to row 2.
            setCurrentIndex(table->index(row, column - 1));
            return;
        }
        qDebug() << "AdvancedDraftingSetupTableView::currentChanged - should not be here because it should be "
                    "editable (1)";
        return;
    }
    if (AdvancedDraftingSetupTableModel::isNumericOperatorRow(row)) {
        // An unused criterion has no operator: pass over it in the direction
        // of travel.
        if (previous.row() == 0 || previous.row() == 1) {
            setCurrentIndex(table->index(2, column));
            return;
        }
        if (previous.row() == 2) {
            setCurrentIndex(table->index(0, column));
            return;
        }
        // Reached when previous is invalid (its row is -1) or lies below row 2; the focus then
        // stays on this cell.
        qDebug() << "AdvancedDraftingSetupTableView::currentChanged - should not be here because the difference of "
                    "cell jump is > 1";
        return;
    }
    qDebug() << "AdvancedDraftingSetupTableView::currentChanged - should not be here because it should be editable "
                "(2)";
}
