#pragma once

#include "customwidgets/listofvaluestableviewdelegate.h"

#include <QList>
#include <QRect>
#include <QSharedPointer>

class AbstractContextAction;
class ContextMenuManager;

// The base of the record-table delegates with menus: shows a list of
// commands as a menu anchored at a rectangle of the table (no headings, no
// common entries), marks the table while any menu is open, and builds the
// column menu that opens from a focused column heading.
class TableDelegateWithMenu : public ListOfValuesTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool showingMenu READ showingMenu)

public:
    TableDelegateWithMenu(ListOfValuesTableView* view, QAbstractTableModel* model, IAbstractTablePresenter* presenter,
                          bool leftAligned);

    bool showingMenu() const { return m_showingMenu; }

    void displayMenu(QList<QSharedPointer<AbstractContextAction>> actions, QRect globalRect);
    // Anchored at the current cell; an empty list shows nothing.
    void displayMenu(QList<QSharedPointer<AbstractContextAction>> actions);

    bool keyPressEvent(QKeyEvent* event) override;
    QColor focusedColour() const override;
    // The commands of a column's menu, before the two column moves.
    virtual QList<QSharedPointer<AbstractContextAction>> actionsForColumn(QString fieldName) = 0;

protected:
    // The model the table shows (the one given at construction).
    QAbstractTableModel* tableModel() const { return m_tableModel; }
    static ContextMenuManager* contextMenuManager();

private slots:
    void eh_contextMenuOpened();
    void eh_contextMenuClosed();

private:
    void markMenuAttached(bool attached);

    QAbstractTableModel* m_tableModel;
    bool m_showingMenu = false;
};
