#pragma once

#include "customwidgets/customtableview.h"
#include "windowwidgets/ishowbubble.h"

#include <QPoint>
#include <QPointer>

class Bubble;
class CustomSelectableHeaderView;

// The editable record table: heading buttons move the current cell between
// columns, digits pick list values, Backspace clears a cell, Return opens
// the cell's editor; columns are shown from the left while they fit and the
// spare width is shared among them. Column 0 is never resized, and after a
// reset the table starts on column 1.
class ListOfValuesTableView : public CustomTableView, public IShowBubbleInTable
{
    Q_OBJECT
    Q_PROPERTY(QPoint selectedCell READ selectedCell WRITE setSelectedCell)

public:
    explicit ListOfValuesTableView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    void keyboardSearch(const QString& search) override;

    QPointer<CustomSelectableHeaderView> selectableHeaderView() const { return m_header; }
    QPoint selectedCell() const;

    // One requested width per column (-1: no width, hidden); positive ones
    // gain the column margin.
    void updateHorizontalHeaderWidth(const QList<int>& widths);
    void setHorizontalHeaderWidth(int column, int width);
    QList<int> requestedWidths() const { return m_requestedWidths; }
    int stringWidthInPixels(const QString& text) const;

    void showBubble(int row, int column, const QString& text, const QColor& colour) override;
    void hideBubble() override;
    Bubble* bubble() const { return m_bubble; }

    virtual void showOrHideColumns();

public slots:
    void reset() override;
    void setSelectedCell(QPoint cell);
    virtual void eh_moveHeaderSelectionLeft();
    virtual void eh_moveHeaderSelectionRight();
    virtual void eh_columnSelected(int section);
    void eh_layoutChangedFromModel();

signals:
    void currentCellChanged(QModelIndex current, QModelIndex previous);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    // Moves the current index one column as the table moves the cursor,
    // leaving the selection alone.
    void moveCurrentColumn(CursorAction action);

    QList<int> m_requestedWidths;

private:
    Bubble* m_bubble;
    QPointer<CustomSelectableHeaderView> m_header;
};
