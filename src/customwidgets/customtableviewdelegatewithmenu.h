#pragma once

#include "customwidgets/customtableviewdelegate.h"

#include <QList>
#include <QRect>
#include <QSharedPointer>

class AbstractContextAction;
class MainWindow;

// A cell delegate that turns Return or Enter on a row into a small menu of
// that row's commands, shown over the row without headings and without the
// common entries. The focused cell turns blue while any menu is open.
class CustomTableViewDelegateWithMenu : public CustomTableViewDelegate
{
    Q_OBJECT

public:
    // The parent is the table view.
    explicit CustomTableViewDelegateWithMenu(QWidget* parent);

    bool keyPressEvent(QKeyEvent* event) override;
    QColor focusedColour() const override;
    // The commands for the current row; none here.
    virtual QList<QSharedPointer<AbstractContextAction>> contextActions();

    void displayMenu(QList<QSharedPointer<AbstractContextAction>> actions);
    void _displayMenu(QList<QSharedPointer<AbstractContextAction>> actions, const QRect& globalRect);

    bool isMenuShowing() const { return m_menuShowing; }

private slots:
    void eh_contextMenuOpened();
    void eh_contextMenuClosed();

private:
    static MainWindow* mainWindow();
    QAbstractItemView* view() const;
    void markFocusWidget(bool attached);

    bool m_menuShowing = false;
};
