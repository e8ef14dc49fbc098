#include "customwidgets/customrowselectabletableview.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customheaderview.h"
#include "customwidgets/customrowselectabletabledelegate.h"
#include "customwidgets/customscrollbar.h"
#include "style/fontfactory.h"
#include "windowwidgets/bubble.h"

#include <QKeyEvent>

CustomRowSelectableTableView::CustomRowSelectableTableView(QWidget* parent, bool formatAsField)
    : CustomTableView(parent)
    , m_bubble(new Bubble(this))
    , m_delegate(new CustomRowSelectableTableDelegate(this, formatAsField))
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setFont(FontFactory::current()->dataTableSetupWidgetTableFont());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* header = new CustomHeaderView(Qt::Horizontal, Qt::AlignLeft | Qt::AlignVCenter, this);
    header->setFont(FontFactory::current()->dataTableHeaderFont());
    setHorizontalHeader(header);
    setItemDelegate(m_delegate);
    connect(m_delegate, &CustomRowSelectableTableDelegate::checkBoxStateChanged, this,
            &CustomRowSelectableTableView::checkBoxStateChanged);
    setVerticalScrollBar(new CustomScrollBar(this));
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
}

int CustomRowSelectableTableView::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CustomRowSelectableTableView::setSelectedRow(int row)
{
    if (!model()) {
        selectRow(row);
        return;
    }
    if (row >= 0 && row < model()->rowCount())
        setCurrentIndex(model()->index(row, 0));
}

void CustomRowSelectableTableView::toggleCurrentCheckBox()
{
    auto* delegate = qobject_cast<CustomRowSelectableTableDelegate*>(itemDelegate());
    if (delegate && delegate->currentCheckBox())
        delegate->currentCheckBox()->toggle();
}

void CustomRowSelectableTableView::createEditorForModelIndexIfRequired(const QModelIndex& index)
{
    if (model() && (model()->flags(index) & Qt::ItemIsEditable))
        edit(index);
}

void CustomRowSelectableTableView::keyboardSearch(const QString& /*search*/)
{
}

void CustomRowSelectableTableView::showBubble(int row, int column, const QString& text, const QColor& colour)
{
    if (!m_bubble || !model())
        return;
    QRect rect = visualRect(model()->index(row, column));
    rect.translate(verticalHeader()->isVisible() ? verticalHeader()->width() : 0, horizontalHeader()->height());
    m_bubble->showBubble(QRect(mapToGlobal(rect.topLeft()), mapToGlobal(rect.bottomRight())), text, colour);
}

void CustomRowSelectableTableView::hideBubble()
{
    if (m_bubble)
        m_bubble->hideBubbleIfShown();
}

void CustomRowSelectableTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QModelIndex current = currentIndex();
        emit editKeyPressed(current.isValid() ? current.row() : -1, current.isValid() ? current.column() : -1);
        return;
    }
    CustomTableView::keyPressEvent(event);
}

void CustomRowSelectableTableView::focusInEvent(QFocusEvent* event)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    CustomTableView::focusInEvent(event);
    if (!model())
        return;
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        if (selectionModel() && !selectionModel()->isRowSelected(current.row(), current.parent()))
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int column = 0; column < model()->columnCount(); ++column) {
            const QModelIndex index = model()->index(row, column);
            if (model()->flags(index) & Qt::ItemIsEnabled) {
                setCurrentIndex(index);
                return;
            }
        }
    }
}

void CustomRowSelectableTableView::focusOutEvent(QFocusEvent* event)
{
    CustomCheckBox* box = m_delegate->currentCheckBox();
    if (itemDelegate() == m_delegate && box && box->hasFocus()) {
        CustomTableView::focusOutEvent(event);
        return;
    }
    setSelectionMode(NoSelection);
    clearSelection();
    CustomTableView::focusOutEvent(event);
}

void CustomRowSelectableTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CustomTableView::currentChanged(current, previous);
    createEditorForModelIndexIfRequired(current);
    emit currentIndexChanged();
}

void CustomRowSelectableTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    CustomTableView::closeEditor(editor, hint);
    if (!hasFocus())
        clearSelection();
}
