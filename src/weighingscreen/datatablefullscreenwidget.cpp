/*
 * Lays out the session selector, the search box and the sliding table, and turns user input into
 * calls or signals to the presenter. Picking a session runs through eh_sessionSelectionChanged()
 * to the presenter, which switches the model behind the table. A finished search is stored,
 * emitted as searchStringChanged() and answered by eh_nMatchedSearchRecords(), which shows a
 * popup. The constructor's order matters: selector and signal connections first, then the
 * presenter, then the table, and only then the presenter's intialiseView().
 */
#include "weighingscreen/datatablefullscreenwidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/sessionselectorwidget.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "customwidgets/widgethelper.h"
#include "logging/debuglogger.h"
#include "misc/scopedeidandserialdisconnector.h"
#include "serialport/electronicidportmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/datatabledelegate.h"
#include "weighingscreen/datatablefullscreenpresenter.h"
#include "windowwidgets/infopopup.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

// With withPresenter false the table is built but gets no model here, and the handlers that need a
// presenter do nothing until one is set.
DataTableFullScreenWidget::DataTableFullScreenWidget(QWidget* parent, bool withPresenter)
    : ActionableWidget(parent)
    , m_disconnector(new ScopedEidAndSerialDisconnector(this))
{
    setObjectName(QStringLiteral("DataTableFullScreenWidget"));
    // From now until the widget ends, EIDs and scanned data are this
    // screen's.
    m_disconnector->disconnect();
    if (ElectronicIDPortModel* eids = ElectronicIDPortModel::instance())
        connect(eids, &ElectronicIDPortModel::eidReceived, this, &DataTableFullScreenWidget::eh_eidReceived);

    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(this);
    m_heading = SessionWidgetHelper::createHeadingWidget(this);
    master->addWidget(m_heading);
    // The stretch keeps the heading at the top. The table container is not part of this layout;
    // placeTable() sets its geometry by hand.
    master->addStretch(1);
    // Null if the heading has some other layout; the fields are then still created and connected
    // but not added as rows.
    auto* form = qobject_cast<QFormLayout*>(m_heading->layout());

    m_selector = new SessionSelectorWidget(m_heading);
    m_selector->setToolTip(QCoreApplication::translate("Popups", "Session Animals:Session Selector", "Popups"));
    auto* selectorLabel =
        new QLabel(QCoreApplication::translate("SessionScreen", "View Session:", "Session Selector"), m_heading);
    selectorLabel->setFont(m_selector->font());
    selectorLabel->setFixedWidth(WidgetHelper::textWidth(selectorLabel->text(), selectorLabel->font(), false));
    // The buddy links run both ways. The page also uses the label's buddy to find the labels that
    // must not be saved along with their fields.
    selectorLabel->setBuddy(m_selector);
    m_selector->setBuddy(selectorLabel);

    m_searchBox = new CustomLineEditWithBuddy(m_heading, QString());
    m_searchBox->setFont(FontFactory::current()->defaultFieldFont());
    m_searchBox->setTextMargins(-2, -1, 0, 0);
    m_searchBox->setTextLeftMargin(2);
    m_searchBox->setToolTip(QCoreApplication::translate("SessionScreen", "Search string", "Popup"));
    auto* searchLabel = new QLabel(QCoreApplication::translate("SessionScreen", "Search:", "label"), m_heading);
    searchLabel->setFont(FontFactory::current()->defaultLabelFont());
    searchLabel->setBuddy(m_searchBox);
    m_searchBox->setBuddy(searchLabel);
    if (form) {
        form->addRow(selectorLabel, m_selector);
        form->addRow(searchLabel, m_searchBox);
    }
    // Connected before intialiseView() runs, so the first session picked there already reaches the
    // model through the normal selection path.
    connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DataTableFullScreenWidget::eh_sessionSelectionChanged);
    connect(m_searchBox, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &DataTableFullScreenWidget::eh_searchEditingFinished);
    // Focus given to the whole widget lands in the selector; setTableFocus() goes to the table
    // directly instead.
    setFocusProxy(m_selector);

    // A virtual call made in a constructor runs this class's version, so an override in a subclass
    // is not reached from here.
    if (withPresenter)
        createPresenter();

    m_container = new SlidingTableViewContainer(StyleAttributeLibrary::current()->animalListTableRowHeight(),
                                                FontFactory::current()->dataTableHeaderFont(),
                                                FontFactory::current()->dataTableFieldFont(), this);
    m_container->setObjectName(QStringLiteral("table"));
    m_container->table()->setToolTip(
        QCoreApplication::translate("Popups", "Session Animals:Animals, Column:%1", "Popups"));
    // Waits until m_container exists, because setTableModel() puts the model and delegate on its
    // table.
    if (m_presenter)
        m_presenter->intialiseView();
    connect(m_container, &SlidingTableViewContainer::nPossibleRowsChanged, this,
            &DataTableFullScreenWidget::eh_tableNPossibleRowsChanged);
}

DataTableFullScreenWidget::~DataTableFullScreenWidget()
{
    // The popups are created without a parent, so they are not deleted along with this widget.
    if (m_popup)
        m_popup->deleteLater();
}

void DataTableFullScreenWidget::createPresenter()
{
    // Child of this widget, which is also the view it talks to.
    m_presenter = new DataTableFullScreenPresenter(this, this);
    m_presenter->setObjectName(QStringLiteral("DataTableFullScreenWidget.DataTableFullScreenPresenter"));
    bool ok = connect(m_presenter, &DataTableFullScreenPresenter::nMatchedSearchRecords, this,
                      &DataTableFullScreenWidget::eh_nMatchedSearchRecords);
    // connect() stands before "&& ok" so that this connection is made even if the first one
    // failed.
    ok = connect(this, &DataTableFullScreenWidget::searchStringChanged, m_presenter,
                 &DataTableFullScreenPresenter::eh_searchStringChanged) &&
         ok;
    QV_ASSERT(ok);
}

SlidingTableView* DataTableFullScreenWidget::tableView() const
{
    return m_container ? m_container->table() : nullptr;
}

QList<QSharedPointer<AbstractContextAction>> DataTableFullScreenWidget::actionList() const
{
    return m_presenter ? m_presenter->availableActions() : QList<QSharedPointer<AbstractContextAction>>();
}

// Each call builds a new delegate for the given model. The presenter is handed to it as it is at
// that moment, which is why it must be created first.
void DataTableFullScreenWidget::setTableModel(QAbstractTableModel* model)
{
    if (m_container) {
        SlidingTableView* table = m_container->table();
        table->setModel(model);
        // The old delegate is deleted only after the table has the new one. The view does not own
        // its delegate, so it would otherwise be left pointing to a deleted object.
        DataTableDelegate* previous = m_delegate;
        m_delegate = new DataTableDelegate(m_presenter, this, table, model, false);
        m_delegate->setLayoutKey(QStringLiteral("DataTableFieldLayout"));
        table->setItemDelegate(m_delegate);
        if (previous)
            previous->deleteLater();
        m_delegate->initialiseHorizontalHeaderWidthRequestFromView();
    }
    // The unique connection keeps eh_modelReset() from running twice per reset when the same model
    // is set again.
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &DataTableFullScreenWidget::eh_modelReset,
                Qt::UniqueConnection);
}

void DataTableFullScreenWidget::eh_modelReset()
{
    // Column 0 must not take focus in the header; this is applied again after every model reset.
    if (m_container && m_container->selectableHeaderView())
        m_container->selectableHeaderView()->setSectionFocusable(0, false);
}

bool DataTableFullScreenWidget::tableHasFocus() const
{
    return tableView() && tableView()->hasFocus();
}

int DataTableFullScreenWidget::tableCurrentColumn() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    // -1 tells the caller that there is no current cell, which covers a missing table too.
    return current.isValid() ? current.column() : -1;
}

int DataTableFullScreenWidget::tableCurrentRow() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.row() : -1;
}

QString DataTableFullScreenWidget::tableCurrentIndexHeading() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    if (!current.isValid())
        return QString();
    // Reads the header's UserRole value, not the display text the user sees.
    return current.model()->headerData(current.column(), Qt::Horizontal, Qt::UserRole).toString();
}

void DataTableFullScreenWidget::setTableCurrentIndex(int row, int column)
{
    if (tableView() && tableView()->model())
        tableView()->setCurrentIndex(tableView()->model()->index(row, column));
}

void DataTableFullScreenWidget::setTableFocus()
{
    if (tableView())
        tableView()->setFocus(Qt::OtherFocusReason);
}

// Returns the number of sessions listed; 0 makes the presenter stop before choosing one.
int DataTableFullScreenWidget::populateSessionSelector()
{
    if (!m_selector)
        return 0;
    m_selector->initialise();
    return m_selector->count();
}

void DataTableFullScreenWidget::setSessionToShow(qint64 sessionId)
{
    if (!m_selector)
        return;
    // An ID that is not in the list gives position -1, which clears the selection. The selection
    // handler ignores -1, so the table keeps the session it had.
    const int position = m_selector->findData(sessionId, Qt::UserRole);
    // Changing the index is what triggers the switch of the model; if the position is already
    // current, nothing is sent.
    if (position != m_selector->currentIndex())
        m_selector->setCurrentIndex(position);
}

void DataTableFullScreenWidget::eh_sessionSelectionChanged(int index)
{
    if (!m_presenter || !m_selector || index < 0)
        return;
    // Position and session ID are unrelated: the ID is kept as the item's UserRole data, so the
    // order of the list can change without harm.
    m_presenter->changeSessionToShow(m_selector->itemData(index, Qt::UserRole).toLongLong());
}

void DataTableFullScreenWidget::addSessionNameToList(qint64 sessionId, const QString& name)
{
    // The ID decides, not the name: a session already listed is not added twice, while two
    // sessions may share a name.
    if (!m_selector || m_selector->findData(sessionId, Qt::UserRole) != -1)
        return;
    // QComboBox selects the first item added to an empty list, so the first session to arrive also
    // becomes the one shown.
    m_selector->addItem(name, sessionId);
    m_selector->setItemData(m_selector->count() - 1, FontFactory::current()->dataTablePageTitleFont(), Qt::FontRole);
    scanAllItemInSelectionComboBoxAndDetermineMinWidth();
}

void DataTableFullScreenWidget::setSessionName(qint64 sessionId, const QString& name)
{
    if (!m_selector)
        return;
    const int position = m_selector->findData(sessionId, Qt::UserRole);
    if (position < 0)
        return;
    // The item keeps its position and ID, so renaming the selected session does not switch the
    // table.
    m_selector->setItemText(position, name);
    scanAllItemInSelectionComboBoxAndDetermineMinWidth();
}

void DataTableFullScreenWidget::scanAllItemInSelectionComboBoxAndDetermineMinWidth()
{
    if (!m_selector)
        return;
    if (m_selector->count() == 0) {
        m_selector->setMinimumWidth(kEmptySelectorMinWidth);
        return;
    }
    // The font is the one given to items in addSessionNameToList(), so the measured width fits the
    // drawn text.
    const QFont font = FontFactory::current()->dataTablePageTitleFont();
    const int added = StyleAttributeLibrary::current()->dataTableSessionSelectionAddedWidth();
    int widest = 0;
    // With names 120 and 180 px wide and 30 px added, the minimum is 210. All items are measured
    // again each time, so the minimum can shrink when the longest name gets shorter.
    for (int i = 0; i < m_selector->count(); ++i)
        widest = std::max(widest, WidgetHelper::textWidth(m_selector->itemText(i), font, false) + added);
    m_selector->setMinimumWidth(widest);
}

void DataTableFullScreenWidget::eh_searchEditingFinished()
{
    // Stored before the signal goes out, because the answer may come back during the emit and the
    // popup for no matches quotes this text.
    m_searchString = m_searchBox ? m_searchBox->text() : QString();
    emit searchStringChanged(m_searchString);
}

void DataTableFullScreenWidget::forgetPopup()
{
    // Hidden at once because deleteLater() acts only when control returns to the event loop; the
    // old message would otherwise stay visible beside the new one.
    if (m_popup) {
        m_popup->hide();
        m_popup->deleteLater();
    }
    m_popup = nullptr;
}

void DataTableFullScreenWidget::eh_nMatchedSearchRecords(int count)
{
    forgetPopup();
    // No match: the popup names the search text and stays without a time limit of its own set
    // here, and closing it returns focus to the search box for another try.
    if (count < 1) {
        const QString text = QCoreApplication::translate(
                                 "SessionScreen", "Your search \"%1\" did not match any items in the session.", "popup")
                                 .arg(m_searchString);
        auto* popup = new InfoPopup(QString(), -1, true);
        // Passing this widget as context drops the connection when the widget is destroyed, so the
        // lambda cannot run on a dead object.
        connect(popup, &InfoPopup::closed, this, [this]() {
            if (m_searchBox)
                m_searchBox->setFocus(Qt::OtherFocusReason);
        });
        connect(popup, &QObject::destroyed, this, &DataTableFullScreenWidget::eh_popupDeleted);
        popup->closeOnKeyPress();
        popup->setObjectName(QStringLiteral("Search Popup"));
        popup->setStyleSheet(StyleAttributeLibrary::current()->infoPopup2DialogStyleSheet());
        popup->setEnabled(false);
        popup->setInfo(text);
        popup->raise();
        popup->show();
        m_popup = popup;
        return;
    }
    const QString text = QCoreApplication::translate("SessionScreen", "%1 item(s) found", "popup").arg(count);
    // Matches were found: a short notice with the count, given a duration of 3000 ms and told not
    // to restore focus.
    auto* popup = new InfoPopup(text, kFoundPopupMs, false);
    popup->setEnabled(false);
    popup->restoreFocus = false;
    connect(popup, &QObject::destroyed, this, &DataTableFullScreenWidget::eh_popupDeleted);
    m_popup = popup;
}

void DataTableFullScreenWidget::eh_popupDeleted()
{
    m_popup = nullptr;
}

void DataTableFullScreenWidget::eh_tableNPossibleRowsChanged(int rows)
{
    // Passes the number of rows that fit in the table on to the decorator, which pads a short
    // session to that many.
    if (m_presenter)
        m_presenter->setModelMinRows(rows);
}

void DataTableFullScreenWidget::putScannedEidInSearchBox(CustomLineEditWithBuddy* box, const QString& eid)
{
    if (!box)
        return;
    // Blocks the box's signals until the function returns, so neither the new text nor the change
    // of mode can start a search. Connected handlers see nothing until the user ends the edit.
    const QSignalBlocker blocker(box);
    box->setText(eid);
    box->setFocus(Qt::OtherFocusReason);
    // The cursor goes behind the last character: for an EID text of 16 characters, to position 16.
    box->setCursorPosition(eid.size());
    // The box is left editable and styled to match, so the user can correct the scanned text or
    // finish the edit as if it had been typed.
    box->setReadOnly(false);
    box->setEditStyle();
}

void DataTableFullScreenWidget::placeBelowHeading(QWidget* page, const QWidget* heading, QWidget* container)
{
    if (!page || !heading || !container)
        return;
    const int top = heading->height() + StyleAttributeLibrary::current()->dataTableFullScreenVerticalSpacing();
    // With a heading 80 high, a spacing of 10 and a page 600 high, the container starts at 90 and
    // is 510 high. If the page is only 70 high, max() turns -20 into 0.
    container->setGeometry(0, top, page->width(), std::max(0, page->height() - top));
}

void DataTableFullScreenWidget::eh_eidReceived(QString eid)
{
    // m_searchString keeps the previous search until the edit is finished; only the box shows the
    // new EID.
    putScannedEidInSearchBox(m_searchBox, eid);
}

void DataTableFullScreenWidget::placeTable()
{
    placeBelowHeading(this, m_heading, m_container);
}

void DataTableFullScreenWidget::resizeEvent(QResizeEvent* event)
{
    ActionableWidget::resizeEvent(event);
    // The container is outside the layout, so without this call it would keep its old size when
    // the widget changes.
    placeTable();
}
