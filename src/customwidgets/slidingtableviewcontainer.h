#pragma once

#include "windowwidgets/ishowbubble.h"

#include <QPoint>
#include <QWidget>

class CustomScrollBar;
class CustomSelectableHeaderView;
class SlidingTableView;

// Holds a sliding table and a bar under it that shows where the window
// stands among the slidable columns; reports how many rows fit.
class SlidingTableViewContainer : public QWidget, public IShowBubbleInTable
{
    Q_OBJECT
    Q_PROPERTY(QPoint selectedCell READ selectedCell WRITE setSelectedCell)

public:
    SlidingTableViewContainer(int rowHeight, const QFont& headerFont, const QFont& tableFont, QWidget* parent);

    SlidingTableView* table() const { return m_table; }
    CustomScrollBar* positionBar() const { return m_bar; }
    QPoint selectedCell() const;
    CustomSelectableHeaderView* selectableHeaderView() const;
    // The key name of the current cell's column, or of the heading that has
    // the focus when no cell is current; empty when neither.
    QString currentColumnKey() const;

    void showBubble(int row, int column, const QString& text, const QColor& colour) override;
    void hideBubble() override;

public slots:
    void setSelectedCell(QPoint cell);
    void eh_customHorizontalScrollbarAttributeChanged(bool visible, int minimum, int maximum, int pageStep,
                                                      int value);
    void placeChildWidgets();

signals:
    void nPossibleRowsChanged(int rows);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SlidingTableView* m_table;
    CustomScrollBar* m_bar;
};
