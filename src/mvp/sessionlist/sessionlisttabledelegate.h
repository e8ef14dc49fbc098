#pragma once

#include "weighingscreen/tabledelegatewithmenu.h"

class ISessionListView;

// The all-sessions list's delegate: Return, Enter, Backspace and Delete on a
// session open its row menu (view, edit, reopen, delete alone, delete with
// its animals); a column heading offers the two sorts.
class SessionListTableDelegate : public TableDelegateWithMenu
{
    Q_OBJECT

public:
    SessionListTableDelegate(ISessionListView* view, QAbstractTableModel* model, IAbstractTablePresenter* presenter,
                             bool leftAligned);

    bool keyPressEvent(QKeyEvent* event) override;
    QList<QSharedPointer<AbstractContextAction>> actionsForColumn(QString fieldName) override;
    bool shouldBeBold(const QModelIndex& index) const override;

    // The entries of the row menu for the current cell; empty where no menu
    // opens.
    QList<QSharedPointer<AbstractContextAction>> rowMenuActions();

private:
    ISessionListView* m_view;
};
