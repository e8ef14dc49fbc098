#pragma once

#include <QTableView>

// The base of every table on the screen: Return or Enter edits the current
// cell (no other key, click or double click opens an editor), focus loss, painting and scrolling are announced, columns optionally
// fit their contents on every resize, and the help key shows the tool-tip of
// the current column over the current cell.
class CustomTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool autoResizeColumns READ autoResizeColumns WRITE setAutoResizeColumns)

public:
    explicit CustomTableView(QWidget* parent);

    bool autoResizeColumns() const { return m_autoResizeColumns; }

    void setModel(QAbstractItemModel* model) override;
    void setRootIndex(const QModelIndex& index) override;
    // Rows added below the last row shown, with nothing else changed since
    // the last layout (a table's rows read in batches while it shows its
    // first ones), lay out the rows and the scroll bar without painting the
    // rows shown again: they show nothing new.
    void doItemsLayout() override;

public slots:
    void setAutoResizeColumns(bool on) { m_autoResizeColumns = on; }
    void scrollContentsBy(int dx, int dy) override;
    void reset() override;

signals:
    void focusLost();
    void paintEventFinished();
    void contentsScrolledBy(int dx, int dy);

protected slots:
    // A change of some rows' cells repaints those rows where they show, not
    // the whole viewport as the base does for more than one cell: a record
    // written or a heading's units changed leave the other rows as they are.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // True when the current index has a row and a column and the view a model.
    bool hasValidCurrentIndex() const;

private:
    // Why the items are laid out next.
    enum class LayoutCause { None, RowsAddedBelowView, Other };

    void showCurrentCellHelp();
    bool rowsSpanned(int first, int last) const;
    void noteRowsInserted(const QModelIndex& parent, int first);
    void noteOtherLayoutCause() { m_layoutCause = LayoutCause::Other; }

    bool m_autoResizeColumns = false;
    LayoutCause m_layoutCause = LayoutCause::Other;
    QList<QMetaObject::Connection> m_modelConnections;
};
