#pragma once

#include "customwidgets/customtableview.h"
#include "customwidgets/customtableviewdelegatewithmenu.h"

// The grouped statistics table: Return on a grouping cell opens the
// delegate's menu before the table moves.
class SessionStatisticTableView : public CustomTableView
{
    Q_OBJECT

public:
    explicit SessionStatisticTableView(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Paints the statistics table: each run of one first-grouping value as one
// cell under a separator line, the summary label right-aligned, and offers
// the moves of a group's animals on its grouping cells.
class SessionStatisticTableDelegate : public CustomTableViewDelegateWithMenu
{
    Q_OBJECT

public:
    explicit SessionStatisticTableDelegate(QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QColor rowBgColour(const QModelIndex& index) const override;
    QList<QSharedPointer<AbstractContextAction>> contextActions() override;

    static void paintSeperatorLine(QPainter* painter, const QRect& rect);
};
