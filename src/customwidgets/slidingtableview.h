#pragma once

#include "customwidgets/listofvaluestableview.h"

// A record table with a fixed block of columns on the left (visual positions
// 0 and 1) and a window of consecutive columns after it that fits the rest
// of the width and slides by whole columns when the current cell passes its
// edges. Columns between the block and the window are hidden.
class SlidingTableView : public ListOfValuesTableView
{
    Q_OBJECT
    Q_PROPERTY(int slidingWindowLeftCol READ slidingWindowLeftCol WRITE setSlidingWindowLeftCol)
    Q_PROPERTY(int slidingWindowRightCol READ slidingWindowRightCol WRITE setSlidingWindowRightCol)

public:
    static constexpr int kAlwaysShownLastCol = 1;
    static constexpr int kFirstWindowCol = kAlwaysShownLastCol + 1;

    explicit SlidingTableView(QWidget* parent);

    int slidingWindowLeftCol() const { return m_left; }
    int slidingWindowRightCol() const { return m_right; }
    void slidingWindowColIndices(int* left, int* right) const;
    void setSlidingWindowColIndices(int left, int right, int focusColumn);
    // Requested widths capped at half the viewport's width (-1 stays -1).
    QList<int> adjustedMaxWidths() const;
    void reAdjustSlidingWindowLeftColForLeftArrowKey();
    void reAdjustSlidingWindowLeftColForRightArrowKey();

    void showOrHideColumns() override;

public slots:
    void reset() override;
    void setSlidingWindowLeftCol(int left);
    void setSlidingWindowRightCol(int right);
    void eh_moveHeaderSelectionLeft() override;
    void eh_moveHeaderSelectionRight() override;
    void handleSectionMoved(int section, int oldVisual, int newVisual);

signals:
    void customHorizontalScrollbarAttributeChanged(bool visible, int minimum, int maximum, int pageStep, int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int availableWidth() const;
    int cappedWidthAt(const QList<int>& capped, int visual) const;
    bool atLeftEdge(const QModelIndex& index) const;
    bool atRightEdge(const QModelIndex& index) const;

    int m_alwaysShownEnd = kAlwaysShownLastCol;
    int m_left = kFirstWindowCol;
    int m_right = -1;
};
