/*
 * Turns Return and Enter into a step to the rule editor, looking up the main window through the
 * naming service at each such key press.
 */
#include "mvp/draftingsetupsummary/ruletableview.h"

#include "layoutstrategy/editdraftingrulelayoutstrategy.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

#include <QKeyEvent>

RuleTableView::RuleTableView(QWidget* parent, bool formatAsField)
    : CustomRowSelectableTableView(parent, formatAsField)
{
}

// Left empty to switch off the item search that QAbstractItemView runs on typed text.
void RuleTableView::keyboardSearch(const QString& search)
{
    Q_UNUSED(search)
}

void RuleTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        MainWindow* window = INamingService::isActive()
                                 ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                                 : nullptr;
        if (window) {
            const QModelIndex current = currentIndex();
            window->pushNewLayoutStrategy(new EditDraftingRuleLayoutStrategy(window, current.isValid() ? current.row() : -1));
            event->accept();
            return;
        }
    }
    // Other keys, and Return when there is no main window, go to the base class.
    CustomRowSelectableTableView::keyPressEvent(event);
}
