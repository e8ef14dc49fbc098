/*
 * Shows the session's records in a sliding table and keeps page, model, presenter and delegate in
 * step. Reading the model creates a presenter, whose intialiseView calls back into setTableModel,
 * which puts the model in the table and builds a delegate for it. Hiding the page sets the model
 * away; showing it either resumes that model or reads a new one if something changed meanwhile. A
 * memento carries the focused field and record over a screen change, and they are found again by
 * heading and key before the old positions are tried.
 */
#include "weighingscreen/datatablewidget.h"

#include "customwidgets/customscrollbar.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "database/weightrecordinghistorymodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/datatabledelegate.h"
#include "weighingscreen/datatablememento.h"
#include "weighingscreen/datatablepresenter.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>

DataTableWidget::DataTableWidget(IRecordingSetupModel* recordingSetup, QWidget* parent)
    : BasePage(parent)
    , m_recordingSetup(recordingSetup)
{
    resize(kInitialWidth, kInitialHeight);
    // The container has to exist before readModel runs, because setTableModel returns at once
    // without it and the table would be left with no model or delegate.
    m_container = new SlidingTableViewContainer(StyleAttributeLibrary::current()->animalListTableRowHeight(),
                                                FontFactory::current()->dataTableHeaderFont(),
                                                FontFactory::current()->dataTableFieldFont(), this);
    m_container->table()->setObjectName(QStringLiteral("DataTableWidgetView"));
    readModel();
    // Away until it is first shown: a page built ahead of its screen follows
    // the records no more than one kept hidden after a visit.
    if (m_model)
        m_model->setAway(true);
}

// Runs at construction and again when the page is shown after a change it missed. Each run
// replaces the model, the presenter and, through setTableModel, the delegate.
void DataTableWidget::readModel()
{
    if (WeightRecordingHistoryModel::m_instance)
        m_model = WeightRecordingHistoryModel::clone();
    else
        m_model = WeightRecordingHistoryModel::createEmptyModel();
    // The order key is set before the table receives the model, so the header widths are requested
    // with the layout already chosen.
    if (m_model)
        m_model->setFieldOrderKey(fieldOrderKey());
    // The page shows the current session whichever route changes it (a PC's
    // deletion of the current session makes a new one while it shows); away,
    // its model only notes the change and is read again when shown.
    if (m_model && CurrentSessionModel::_instance)
        connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged, m_model.data(),
                &WeightRecordingHistoryModel::eh_currentSessionIdChanged);
    DataTablePresenter* previous = m_presenter;
    // m_presenter must be assigned before intialiseView, since setTableModel passes it to the new
    // delegate. The previous presenter goes last: its decorator is its child and remains the
    // table's model until the new one is set.
    m_presenter = new DataTablePresenter(this, m_model, this);
    m_presenter->intialiseView();
    if (previous)
        previous->deleteLater();
}

void DataTableWidget::hideEvent(QHideEvent* event)
{
    // Hidden, the page is kept for a later visit or about to go: its model
    // stops following the records meanwhile.
    if (m_model)
        m_model->setAway(true);
    BasePage::hideEvent(event);
}

// A model that noted a change while away is replaced whole; an unchanged one only starts following
// the records again, which spares the rebuild.
void DataTableWidget::showEvent(QShowEvent* event)
{
    if (m_model && m_model->changedWhileAway())
        readModel();
    else if (m_model)
        m_model->setAway(false);
    BasePage::showEvent(event);
}

void DataTableWidget::returnedToScreen()
{
    // A page built now would start at the newest records, on the first
    // columns, with the first data cell of the newest row current, nothing
    // selected and no bubble. The view is reset only when it is elsewhere:
    // a reset measures every column again.
    SlidingTableView* table = tableView();
    if (!table)
        return;
    m_container->hideBubble();
    const QAbstractItemModel* model = table->model();
    // Column 0 holds the record key, so the starting cell is in column 1 and needs at least one
    // row and two columns. With less, the invalid index matches a table that has no current cell.
    const QModelIndex started = model && model->rowCount() >= 1 && model->columnCount() >= 2 ? model->index(0, 1)
                                                                                            : QModelIndex();
    const bool selected = table->selectionModel() && table->selectionModel()->hasSelection();
    if (table->currentIndex() != started || selected || table->slidingWindowLeftCol() != SlidingTableView::kFirstWindowCol
        || table->verticalScrollBar()->value() != 0)
        table->reset();
    table->scrollToTop();
}

DataTableWidget::~DataTableWidget() = default;

// The mode is read at each call, so a changed recording mode takes effect on the columns when the
// model is next read. Without a recording setup the ordinary layout is used.
QString DataTableWidget::fieldOrderKey() const
{
    const bool pairing =
        m_recordingSetup && m_recordingSetup->weightRecording() == IRecordingSetupModel::WeightRecordingOffspringPairing;
    return pairing ? FieldLayoutSetupModel::kDamModeSessionAnimals : FieldLayoutSetupModel::kDataTableFieldLayout;
}

SlidingTableView* DataTableWidget::tableView() const
{
    return m_container ? m_container->table() : nullptr;
}

// Called by the presenter, once for each model. The view does not own its item delegate, so the
// old one is released here, after the new one has taken its place, and deleteLater keeps it alive
// until control is back in the event loop.
void DataTableWidget::setTableModel(QAbstractTableModel* model)
{
    if (!m_container)
        return;
    SlidingTableView* table = m_container->table();
    table->setModel(model);
    DataTableDelegate* previous = m_delegate;
    m_delegate = new DataTableDelegate(m_presenter, this, table, model, false);
    m_delegate->setLayoutKey(fieldOrderKey());
    table->setItemDelegate(m_delegate);
    if (previous)
        previous->deleteLater();
    m_delegate->initialiseHorizontalHeaderWidthRequestFromView();
}

bool DataTableWidget::tableHasFocus() const
{
    return tableView() && tableView()->hasFocus();
}

int DataTableWidget::tableCurrentColumn() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.column() : -1;
}

int DataTableWidget::tableCurrentRow() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.row() : -1;
}

// With no current cell, the column focused in the header stands in, so a column can be named while
// the user is in the headings. The text comes from UserRole, the same role setStatesFromMemento
// searches.
QString DataTableWidget::tableCurrentIndexHeading() const
{
    SlidingTableView* table = tableView();
    if (!table || !table->model())
        return QString();
    int column = table->currentIndex().isValid() ? table->currentIndex().column() : -1;
    if (column < 0 && m_container->selectableHeaderView())
        column = m_container->selectableHeaderView()->focusedColumn();
    if (column < 0)
        return QString();
    return table->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
}

void DataTableWidget::setTableCurrentIndex(int row, int column)
{
    SlidingTableView* table = tableView();
    if (!table || !table->model())
        return;
    table->setCurrentIndex(table->model()->index(row, column));
}

void DataTableWidget::setTableFocus()
{
    if (tableView())
        tableView()->setFocus(Qt::OtherFocusReason);
}

void DataTableWidget::setChildWidgetFocus()
{
    if (m_container)
        m_container->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> DataTableWidget::actionList() const
{
    return m_presenter ? m_presenter->availableActions() : QList<QSharedPointer<AbstractContextAction>>();
}

// Fits the container to whole rows. With a page height of 100, top margin 4, header 20, no bar and
// rows of 24, (100 - 4 - 20) / 24 gives 3 rows and a container 3 * 24 + 20 = 92 high, leaving 4
// empty below.
void DataTableWidget::resizeEvent(QResizeEvent* event)
{
    SlidingTableView* table = tableView();
    if (table) {
        const int pageHeight = height();
        const int top = StyleAttributeLibrary::current()->dataTableTopMargin();
        const int header = table->horizontalHeader()->height();
        // isHidden is asked rather than isVisible, because a child of a page not yet shown is not
        // visible even when it will take up room.
        const int bar = m_container->positionBar() && !m_container->positionBar()->isHidden()
                            ? m_container->positionBar()->height()
                            : 0;
        const int rowHeight = table->verticalHeader()->defaultSectionSize();
        // A row height of zero would divide by zero, and a page shorter than its margins would
        // give a negative count; both end as no rows.
        const int rows = rowHeight > 0 ? std::max(0, (pageHeight - top - header - bar) / rowHeight) : 0;
        const int tableHeight = rows * rowHeight + header + bar;
        // The table ends on a whole row; the space below stays empty.
        if (m_container->width() != width() || m_container->height() != tableHeight)
            m_container->setGeometry(0, top, width(), tableHeight);
    }
    BasePage::resizeEvent(event);
}

// Without table focus, only that fact is recorded and the position fields keep their defaults of
// -1 and an empty name.
AbstractBasePageMemento* DataTableWidget::createMemento() const
{
    auto* memento = new DataTableMemento();
    memento->tableHadFocus = tableHasFocus();
    if (!memento->tableHadFocus)
        return memento;
    memento->row = tableCurrentRow();
    memento->column = tableCurrentColumn();
    memento->fieldName = tableCurrentIndexHeading();
    SlidingTableView* table = tableView();
    if (table && table->currentIndex().isValid()) {
        bool ok = false;
        // Column 0 is read as the record key whichever column is current. A row whose first cell
        // is not a number leaves recordKey at -1, and only the row number can then bring it back.
        const qint64 key =
            table->model()->index(table->currentIndex().row(), 0).data(Qt::DisplayRole).toLongLong(&ok);
        if (ok)
            memento->recordKey = key;
    }
    return memento;
}

void DataTableWidget::setStatesFromMemento(const AbstractBasePageMemento* abstractMemento)
{
    const auto* memento = qobject_cast<const DataTableMemento*>(abstractMemento);
    if (!memento)
        return;
    // Focus is taken if the table had it before. If it had none and has none now, the current cell
    // is left alone.
    if (memento->tableHadFocus && !tableHasFocus())
        setTableFocus();
    else if (!memento->tableHadFocus && !tableHasFocus())
        return;
    SlidingTableView* table = tableView();
    QAbstractItemModel* model = table ? table->model() : nullptr;
    if (!model)
        return;
    // The search stops at the first hidden column after column 0. With six columns of which column
    // 4 is hidden, lastUsable is 3, even if column 5 is shown.
    int lastUsable = 0;
    for (int column = 1; column < model->columnCount() && !table->isColumnHidden(column); ++column)
        lastUsable = column;
    // The heading is tried first because the columns may have been reordered. Failing that, the
    // old number is limited to the usable range: a saved 7 with lastUsable 3 becomes 3.
    int column = -1;
    for (int c = 0; c <= lastUsable && c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == memento->fieldName) {
            column = c;
            break;
        }
    }
    if (column < 0)
        column = std::min(memento->column, lastUsable);
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        bool ok = false;
        const qint64 key = model->index(r, 0).data(Qt::DisplayRole).toLongLong(&ok);
        // Requiring key >= 0 keeps the default recordKey of -1 from matching a row.
        if (ok && key >= 0 && key == memento->recordKey) {
            row = r;
            break;
        }
    }
    // A record that is gone gives way to the row at its old place, or the last one: saved row 5 in
    // a table of 4 rows becomes 3. In an empty table this yields -1, and the check below leaves
    // the current cell unchanged.
    if (row < 0)
        row = std::min(memento->row, model->rowCount() - 1);
    if (column >= 0 && !table->isColumnHidden(column) && row >= 0 && row <= model->rowCount() - 1)
        table->setCurrentIndex(model->index(row, column));
}
