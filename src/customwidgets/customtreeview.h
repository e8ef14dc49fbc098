#pragma once

#include <QTreeView>

// A two-column tree (the tree column and the lock column) walked with the
// arrows: Right expands a parent, then moves to the lock column; Left comes
// back, collapses, or climbs to the parent.
class CustomTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CustomTreeView(QWidget* parent);

    void toNextColumn();
    void toPrevColumn();
    void toParent();
    void toAbove();
    void toBelow();
    void navigateInTreeColumn(QKeyEvent* event);
    void navigateInLockColumn(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool currentIsUsable() const;
    void moveTo(const QModelIndex& target);
};
