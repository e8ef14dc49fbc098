#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QRect>
#include <QWidget>

class CustomSingleColumnContextMenu;

// The context menu's panel over the whole main window: it paints the
// background (dimmed or clear) and places its columns centred, or beside an
// anchor rectangle (below it, flipped left or above where the screen ends).
// Only one column's list is shown at a time; left and right switch columns.
class CustomMultiColumnContextMenu : public QWidget
{
    Q_OBJECT

public:
    explicit CustomMultiColumnContextMenu(QWidget* parent);

    void addSingleColumnContextMenu(CustomSingleColumnContextMenu* column);
    void setBackgroundColor(const QColor& colour) { m_backgroundColour = colour; }
    QColor backgroundColor() const { return m_backgroundColour; }
    // In global coordinates; a null rectangle centres the menu.
    void setAnchorRect(const QRect& anchor) { m_anchorRect = anchor; }
    QRect anchorRect() const { return m_anchorRect; }
    int visibleSingleColumnContextMenuIndex() const;
    QList<CustomSingleColumnContextMenu*> columns() const { return m_columns; }
    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    void executeContextAction();
    // Each pair is the (x offset, width) of one column.
    void resizeToFullScreen(const QList<QPair<int, int>>& columns, int totalWidth, int height);
    void resizeForAnchorRect(const QList<QPair<int, int>>& columns, int totalWidth, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CustomSingleColumnContextMenu* visibleColumn() const;

    QList<CustomSingleColumnContextMenu*> m_columns;
    QColor m_backgroundColour = QColor(0, 0, 0, 0);
    QRect m_anchorRect;
};
