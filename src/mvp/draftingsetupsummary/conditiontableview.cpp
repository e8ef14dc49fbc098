/*
 * Sorts key presses in a fixed order: Enter opens an editor, digits are offered to the delegate,
 * and the rest goes to the base class.
 */
#include "mvp/draftingsetupsummary/conditiontableview.h"

#include "mvp/draftingsetupsummary/draftruletabledelegate.h"

#include <QKeyEvent>

ConditionTableView::ConditionTableView(QWidget* parent)
    : CustomTableView(parent)
{
}

void ConditionTableView::keyPressEvent(QKeyEvent* event)
{
    auto* delegate = qobject_cast<DraftRuleTableDelegate*>(itemDelegate());
    const QModelIndex current = currentIndex();
    const int key = event->key();
    if (current.isValid() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (delegate)
            delegate->showContextMenu(true);
        edit(current, EditKeyPressed, event);
        event->accept();
        return;
    }
    // The delegate is asked last, so it sees only digits on a valid cell; if it declines, the
    // digit continues to the base class.
    if (delegate && current.isValid() && key >= Qt::Key_0 && key <= Qt::Key_9
        && delegate->processKeyPressOnIndex(current, Qt::Key(key))) {
        viewport()->update();
        event->accept();
        return;
    }
    // Undoes what Enter switched on, before the base class can open an editor. A digit handled
    // above returns earlier and leaves the setting alone.
    if (delegate)
        delegate->showContextMenu(false);
    CustomTableView::keyPressEvent(event);
}
