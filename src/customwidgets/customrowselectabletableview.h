#pragma once

#include "customwidgets/customtableview.h"
#include "windowwidgets/ishowbubble.h"

class Bubble;
class CustomRowSelectableTableDelegate;

// A table for picking items of a list: whole rows are selected, the focus
// bar shows only while the table has the focus, and every editable cell is a
// check box that opens as soon as the current cell reaches it. Return and
// Enter are reported to the screen rather than used for editing.
class CustomRowSelectableTableView : public CustomTableView, public IShowBubbleInTable
{
    Q_OBJECT
    Q_PROPERTY(int selectedRow READ selectedRow WRITE setSelectedRow)

public:
    CustomRowSelectableTableView(QWidget* parent, bool formatAsField);

    int selectedRow() const;
    void toggleCurrentCheckBox();
    void createEditorForModelIndexIfRequired(const QModelIndex& index);
    void keyboardSearch(const QString& search) override;
    void showBubble(int row, int column, const QString& text, const QColor& colour) override;
    void hideBubble() override;
    CustomRowSelectableTableDelegate* rowDelegate() const { return m_delegate; }
    // Whether the table is editing, dragging, collapsing or animating.
    bool isBusy() const { return state() != NoState && state() != ExpandingState; }

public slots:
    void setSelectedRow(int row);

signals:
    void editKeyPressed(int row, int column);
    void currentIndexChanged();
    void checkBoxStateChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

protected slots:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    Bubble* m_bubble;
    CustomRowSelectableTableDelegate* m_delegate;
};
