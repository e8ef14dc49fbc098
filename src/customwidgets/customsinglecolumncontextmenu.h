#pragma once

#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

class QAction;
class QLabel;
class QListView;
class QStandardItemModel;

// One column of the context menu: a heading and a list of entries, the
// category headings (never selectable) and the actions (selectable while
// their action object is enabled). Up and down skip what cannot be chosen
// and stop at the ends.
class CustomSingleColumnContextMenu : public QWidget
{
    Q_OBJECT

public:
    // The user data of a heading row.
    static constexpr int kHeadingRowData = -1;

    CustomSingleColumnContextMenu(const QString& title, bool showHeading, QWidget* parent);

    void appendOptionCategoryHeading(const QString& text);
    void appendContextAction(QAction* action, const QString& text, const QIcon& icon);
    void showHideContextMenu(bool show);
    bool isContextMenuVisible() const;
    void upDownActionSelection(bool up);
    void executeContextAction();
    void setCurrentSelectedContextAction(int row);
    int headingLabelWidth() const;
    int listViewWidth() const;
    int totalMenuHeight() const;
    void adjustFixedWidthToContents(int maxHeight);

    QListView* listView() const { return m_listView; }
    QLabel* heading() const { return m_heading; }
    QStandardItemModel* model() const { return m_model; }
    int currentRow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_heading;
    QListView* m_listView;
    QStandardItemModel* m_model;
    QList<QPointer<QAction>> m_actions;
    bool m_showHeading;
};

// Paints one entry of a context-menu column: headings and disabled entries
// grey, the selected entry inverted (white on black, its icon inverted too).
class CustomSingleColumnContextMenuListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
