/*
 * Joins a search box and a table through a presenter. A finished edit stores the text and starts a
 * search; the counts come back later and show either a brief count pop-up or a no-match one. The
 * number of rows that fit the table goes to the presenter as the minimum row count. In the
 * constructor the container has to exist before the presenter's initialiseView(), which calls back
 * into setTableModel().
 */
#include "mvp/animallist/animallistwidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "customwidgets/widgethelper.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "misc/scopedeidandserialdisconnector.h"
#include "mvp/animallist/animallistpresenter.h"
#include "serialport/electronicidportmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "mvp/animallist/animallisttabledelegate.h"
#include "weighingscreen/datatablefullscreenwidget.h"
#include "windowwidgets/infopopup.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

AnimalListWidget::AnimalListWidget(QWidget* parent)
    : ActionableWidget(parent)
    , m_closeResultTimer(new QTimer(this))
    , m_disconnector(new ScopedEidAndSerialDisconnector(this))
{
    setObjectName(QStringLiteral("AnimalListWidget"));
    m_closeResultTimer->setSingleShot(true);
    connect(m_closeResultTimer, &QTimer::timeout, this, &AnimalListWidget::eh_closeSearchResultPopup);
    // From now until the widget ends, EIDs and scanned data are this
    // screen's.
    m_disconnector->disconnect();
    // instance() may give null, and then no scanned EID reaches the search box from here.
    if (ElectronicIDPortModel* eids = ElectronicIDPortModel::instance())
        connect(eids, &ElectronicIDPortModel::eidReceived, this, &AnimalListWidget::eh_eidReceived);

    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(this);
    m_heading = SessionWidgetHelper::createHeadingWidget(this);
    master->addWidget(m_heading);
    // Keeps the heading at the top. The table is not part of this layout; placeTable() positions
    // it.
    master->addStretch(1);
    auto* form = qobject_cast<QFormLayout*>(m_heading->layout());
    auto* searchLabel =
        new QLabel(QCoreApplication::translate("Animal_AllAnimals", "Search:", "label"), m_heading);
    searchLabel->setFont(FontFactory::current()->defaultLabelFont());
    m_searchBox = new CustomLineEditWithBuddy(m_heading, QString());
    m_searchBox->setObjectName(QStringLiteral("m_searchInputLineEdit"));
    m_searchBox->setFont(FontFactory::current()->defaultFieldFont());
    m_searchBox->setTextMargins(-2, -1, 0, 0);
    m_searchBox->setTextLeftMargin(2);
    m_searchBox->setToolTip(QCoreApplication::translate("Animal_AllAnimals", "Search string", "Popup"));
    // The link is set in both directions. The page relies on the label's side of it to leave the
    // label out of the saved objects together with the box.
    searchLabel->setBuddy(m_searchBox);
    m_searchBox->setBuddy(searchLabel);
    if (form)
        form->addRow(searchLabel, m_searchBox);
    connect(m_searchBox, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &AnimalListWidget::eh_searchEditingFinished);
    // A setFocus() on this widget, such as the page's, therefore lands in the search box. Reaching
    // the table takes setTableFocus().
    setFocusProxy(m_searchBox);

    // Without the container setTableModel() returns at once, and the table would stay without
    // model and delegate.
    m_container = new SlidingTableViewContainer(StyleAttributeLibrary::current()->animalListTableRowHeight(),
                                                FontFactory::current()->dataTableHeaderFont(),
                                                FontFactory::current()->animalListPageTableFont(), this);
    m_container->setObjectName(QStringLiteral("table"));
    m_container->table()->setToolTip(QCoreApplication::translate("Popups", "All Animals: Table, Column:%1", "Popups"));

    m_presenter = new AnimalListPresenter(this, this);
    m_presenter->setObjectName(QStringLiteral("AnimalListWidget.AnimalListPresenter"));
    QV_ASSERT(m_presenter);
    const bool ok = connect(m_presenter, &AnimalListPresenter::nMatchedSearchRecords, this,
                            &AnimalListWidget::eh_nMatchedSearchRecords);
    QV_ASSERT(ok);
    m_presenter->initialiseView();
    connect(m_container, &SlidingTableViewContainer::nPossibleRowsChanged, this,
            &AnimalListWidget::eh_tableViewNPossibleRowsChanged);
}

AnimalListWidget::~AnimalListWidget()
{
    // The pop-ups live over the window, not in this widget.
    if (m_resultPopup)
        m_resultPopup->deleteLater();
    if (m_noMatchPopup)
        m_noMatchPopup->deleteLater();
}

SlidingTableView* AnimalListWidget::tableView() const
{
    return m_container ? m_container->table() : nullptr;
}

QList<QSharedPointer<AbstractContextAction>> AnimalListWidget::actionList() const
{
    return m_presenter ? m_presenter->availableActions() : QList<QSharedPointer<AbstractContextAction>>();
}

void AnimalListWidget::setTableModel(QAbstractTableModel* model)
{
    if (!m_container)
        return;
    // The present delegate goes in as the previous one and the new one takes its place, so
    // repeated calls do not pile up delegates.
    m_delegate = AnimalListTableDelegate::install(this, m_container, model, m_presenter, m_delegate);
}

bool AnimalListWidget::tableHasFocus() const
{
    return tableView() && tableView()->hasFocus();
}

int AnimalListWidget::tableCurrentColumn() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.column() : -1;
}

int AnimalListWidget::tableCurrentRow() const
{
    // A missing table and a table without a current cell both give an invalid index and so -1,
    // which the presenter takes as no animal.
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.row() : -1;
}

QString AnimalListWidget::tableCurrentIndexHeading() const
{
    return m_container ? m_container->currentColumnKey() : QString();
}

void AnimalListWidget::setTableCurrentIndex(int row, int column)
{
    // The index has to come from the model the table shows, which is the presenter's padded
    // decorator and not the animal model beneath it.
    if (tableView() && tableView()->model())
        tableView()->setCurrentIndex(tableView()->model()->index(row, column));
}

void AnimalListWidget::setTableFocus()
{
    if (tableView())
        tableView()->setFocus(Qt::OtherFocusReason);
}

void AnimalListWidget::showBubble(int row, int column, const QString& text, const QColor& colour)
{
    if (m_container)
        m_container->showBubble(row, column, text, colour);
}

void AnimalListWidget::hideBubble()
{
    if (m_container)
        m_container->hideBubble();
}

void AnimalListWidget::eh_searchEditingFinished()
{
    // The text is kept because counts can arrive after the box has changed, for example through a
    // scanned EID. The no-match message must name the text that was searched.
    m_lastSearchText = m_searchBox ? m_searchBox->text() : QString();
    if (m_presenter)
        m_presenter->search(m_lastSearchText);
}

void AnimalListWidget::eh_nMatchedSearchRecords(int count)
{
    if (count > 0) {
        // One pop-up serves every count, made at the first: it never takes
        // the focus.
        if (!m_resultPopup) {
            m_resultPopup = new InfoPopup(QString(), -1, false);
            m_resultPopup->restoreFocus = false;
        }
        const QString text = count == 1
                                 ? QCoreApplication::translate("Animal_AllAnimals", "%1 animal found", "popup")
                                 : QCoreApplication::translate("Animal_AllAnimals", "%1 animals found", "popup");
        // A count of 1 reads "1 animal found" and a count of 3 "3 animals found"; translations
        // need to keep the %1.
        m_resultPopup->setInfo(text.arg(count));
        m_resultPopup->setEnabled(false);
        m_resultPopup->raise();
        m_resultPopup->show();
        // Starting a running timer begins its time anew, so the pop-up closes 2500 ms after the
        // latest count. Counts at 0 and 1000 ms close it at 3500 ms.
        m_closeResultTimer->start(kSearchResultPopupMs);
        return;
    }
    // Without a search text a count of 0 means that the list has no animals, not that a search
    // failed, so no message is shown.
    if (m_lastSearchText.isEmpty())
        return;
    // Otherwise a count left from an earlier search could stand beside the no-match message.
    eh_closeSearchResultPopup();
    if (m_noMatchPopup)
        m_noMatchPopup->deleteLater();
    // Unlike the count pop-up this one is made anew for each failed search, and the one before it
    // has just been released.
    auto* popup = new InfoPopup(QString(), -1, true);
    // Naming this widget as the context ends the connection with it, so the function cannot run on
    // a deleted widget. Closing the pop-up takes the user back to the search box.
    connect(popup, &InfoPopup::closed, this, [this]() {
        if (m_searchBox)
            m_searchBox->setFocus(Qt::OtherFocusReason);
    });
    popup->closeOnKeyPress();
    popup->setObjectName(QStringLiteral("Search Popup"));
    popup->setStyleSheet(StyleAttributeLibrary::current()->infoPopup2DialogStyleSheet());
    popup->setInfo(QCoreApplication::translate("Animal_AllAnimals", "Your search \"%1\" did not match any animals.",
                                               "popup")
                       .arg(m_lastSearchText));
    popup->setEnabled(false);
    popup->raise();
    popup->show();
    m_noMatchPopup = popup;
}

void AnimalListWidget::eh_closeSearchResultPopup()
{
    if (m_resultPopup) {
        m_resultPopup->lower();
        m_resultPopup->hide();
    }
    // This slot is also called directly, before the time is up. Stopping the timer keeps a
    // leftover timeout from closing a pop-up shown later.
    m_closeResultTimer->stop();
}

// When 20 rows fit and the list holds 5 animals, the minimum of 20 leaves 15 rows to padding.
void AnimalListWidget::eh_tableViewNPossibleRowsChanged(int rows)
{
    if (m_presenter)
        m_presenter->setModelMinRows(rows);
}

void AnimalListWidget::eh_eidReceived(QString eid)
{
    DataTableFullScreenWidget::putScannedEidInSearchBox(m_searchBox, eid);
}

void AnimalListWidget::placeTable()
{
    DataTableFullScreenWidget::placeBelowHeading(this, m_heading, m_container);
}

// The container is in no layout, so without this call it would keep its old size when the widget
// changes.
void AnimalListWidget::resizeEvent(QResizeEvent* event)
{
    ActionableWidget::resizeEvent(event);
    placeTable();
}
