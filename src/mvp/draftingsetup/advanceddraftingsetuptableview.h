#pragma once

#include "customwidgets/customtableview.h"

#include <QPoint>

// The multi-criteria drafting table on the keypad: the focus skips the cells
// that cannot be edited, Enter opens the cell's editor with its list, and
// the digit keys pick from the cell's choices through the delegate.
class AdvancedDraftingSetupTableView : public CustomTableView
{
    Q_OBJECT
    Q_PROPERTY(QPoint selectedCell READ selectedCell WRITE setSelectedCell)

public:
    enum ArrowOrPenNumberDisplayType { Arrows = 0, PenNumbers = 1 };

    explicit AdvancedDraftingSetupTableView(QWidget* parent);

    void setArrowOrPenNumberDisplayType(ArrowOrPenNumberDisplayType type);
    ArrowOrPenNumberDisplayType arrowOrPenNumberDisplayType() const { return m_display; }
    // The current cell as (column, row).
    QPoint selectedCell() const;

public slots:
    void setSelectedCell(QPoint cell);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    ArrowOrPenNumberDisplayType m_display = Arrows;
};
