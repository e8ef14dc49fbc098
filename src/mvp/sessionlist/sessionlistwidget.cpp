/*
 * Lays out a search box above the session table and joins both to the presenter. A finished edit
 * in the box goes to the presenter as a search, and the counts that come back are shown in a
 * pop-up, one at a time. A change in how many rows fit the table goes to the presenter as the new
 * minimum row count. The table container has to exist before the presenter is initialised, because
 * that step calls back into setTableModel().
 */
#include "mvp/sessionlist/sessionlistwidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "customwidgets/widgethelper.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/sessionlist/sessionlistpresenter.h"
#include "mvp/sessionlist/sessionlisttabledelegate.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/datatablefullscreenwidget.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Name, start date and count keep their widths; the note takes the rest.
constexpr int kSessionListLastFixedSection = 3;
} // namespace

SessionListWidget::SessionListWidget(QWidget* parent)
    : ActionableWidget(parent)
{
    setObjectName(QStringLiteral("SessionListWidget"));
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(this);
    m_heading = SessionWidgetHelper::createHeadingWidget(this);
    master->addWidget(m_heading);
    // Keeps the heading at the top. The table container is not part of this layout; resizeEvent()
    // positions it.
    master->addStretch(1);
    // The search row is added only if the heading has a form layout; the cast gives null for
    // another kind.
    auto* form = qobject_cast<QFormLayout*>(m_heading->layout());
    auto* searchLabel = new QLabel(QCoreApplication::translate("Session_AllSessions", "Search:", "label"), m_heading);
    searchLabel->setFont(FontFactory::current()->defaultLabelFont());
    m_searchBox = new CustomLineEditWithBuddy(m_heading, QString());
    m_searchBox->setObjectName(QStringLiteral("m_searchInputLineEdit"));
    m_searchBox->setFont(FontFactory::current()->defaultFieldFont());
    m_searchBox->setTextMargins(-2, -1, 0, 0);
    m_searchBox->setTextLeftMargin(2);
    m_searchBox->setToolTip(QCoreApplication::translate("Session_AllSessions", "Search string", "Popup"));
    searchLabel->setBuddy(m_searchBox);
    m_searchBox->setBuddy(searchLabel);
    if (form)
        form->addRow(searchLabel, m_searchBox);
    // The search starts when editing ends, not with each character typed.
    connect(m_searchBox, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &SessionListWidget::eh_searchEditingFinished);

    m_container = new SlidingTableViewContainer(StyleAttributeLibrary::current()->sessionListTableRowHeight(),
                                                FontFactory::current()->dataTableHeaderFont(),
                                                FontFactory::current()->sessionListPageTableFont(), this);
    m_container->setObjectName(QStringLiteral("table"));
    m_container->table()->setToolTip(QCoreApplication::translate("Popups", "All Sessions:Table Column:%1", "Popups"));
    m_container->table()->setObjectName(QStringLiteral("SessionListTable"));
    // Focus given to this widget is passed on to the table container.
    setFocusProxy(m_container);

    m_presenter = new SessionListPresenter(this, this);
    QV_ASSERT(m_presenter);
    // Must follow the assignment of m_presenter: the call comes back through setTableModel(),
    // which hands that pointer to the new delegate.
    m_presenter->initialiseView();
    connect(m_container, &SlidingTableViewContainer::nPossibleRowsChanged, this,
            &SessionListWidget::eh_nPossibleTableViewRowsChanged);
    // Runs after the model is set, because the header has no sections before that. With five
    // columns, sections 1 to 3 are fixed and section 4 stretches; section 0 keeps the mode it has.
    if (QHeaderView* header = m_container->table()->horizontalHeader()) {
        for (int section = 1; section < header->count(); ++section)
            header->setSectionResizeMode(section, section <= kSessionListLastFixedSection ? QHeaderView::Fixed
                                                                                         : QHeaderView::Stretch);
    }
    if (QHeaderView* vertical = m_container->table()->verticalHeader())
        vertical->setSectionResizeMode(QHeaderView::Fixed);
    const bool ok = connect(m_presenter, &SessionListPresenter::nMatchedSearchRecords, this,
                            &SessionListWidget::eh_nMatchedSearchRecords);
    QV_ASSERT(ok);
}

SessionListWidget::~SessionListWidget()
{
    // The pop-up lives over the window, not in this widget.
    if (m_popup)
        m_popup->deleteLater();
}

SlidingTableView* SessionListWidget::tableView() const
{
    return m_container ? m_container->table() : nullptr;
}

QList<QSharedPointer<AbstractContextAction>> SessionListWidget::actionList() const
{
    return m_presenter ? m_presenter->availableActions() : QList<QSharedPointer<AbstractContextAction>>();
}

// Installs the model together with a delegate made for it, and can be called again with another
// model. A Qt view does not take ownership of its delegate, so the previous one has to be disposed
// of here.
void SessionListWidget::setTableModel(QAbstractTableModel* model)
{
    SlidingTableView* table = tableView();
    if (!table)
        return;
    table->setModel(model);
    auto* delegate = new SessionListTableDelegate(this, model, m_presenter, false);
    // The layout key is set before the table receives the delegate and before the header widths
    // are requested at the end.
    delegate->setLayoutKey(FieldLayoutSetupModel::kAllSessionsList);
    table->setItemDelegate(delegate);
    if (CustomSelectableHeaderView* header = m_container->selectableHeaderView()) {
        // Column 0 is left out of heading navigation.
        header->setSectionFocusable(0, false);
        for (int section : header->sections()) {
            if (QWidget* heading = header->widgetForSection(section))
                heading->setToolTip(QCoreApplication::translate("Popups", "Bring up the menu to sort the column"));
        }
    }
    // The view may still be painting with the previous one.
    if (m_delegate)
        m_delegate->deleteLater();
    m_delegate = delegate;
    // Comes last, when the table has its model and delegate and m_delegate points to the new one.
    m_delegate->initialiseHorizontalHeaderWidthRequestFromView();
}

bool SessionListWidget::tableHasFocus() const
{
    return tableView() && tableView()->hasFocus();
}

int SessionListWidget::tableCurrentColumn() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.column() : -1;
}

int SessionListWidget::tableCurrentRow() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.row() : -1;
}

// Reads the heading under Qt::UserRole, unlike the row menu, which shows the Qt::DisplayRole text.
QString SessionListWidget::tableCurrentIndexHeading() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    if (!current.isValid() || !current.model())
        return QString();
    return current.model()->headerData(current.column(), Qt::Horizontal, Qt::UserRole).toString();
}

// If the model rejects the position, it returns an invalid index, and setting that leaves the
// table without a current cell.
void SessionListWidget::setTableCurrentIndex(int row, int column)
{
    if (tableView() && tableView()->model())
        tableView()->setCurrentIndex(tableView()->model()->index(row, column));
}

void SessionListWidget::setTableFocus()
{
    if (tableView())
        tableView()->setFocus(Qt::OtherFocusReason);
}

void SessionListWidget::eh_nPossibleTableViewRowsChanged(int rows)
{
    if (m_presenter)
        m_presenter->tableViewMinNumOfRowsChanged(rows);
}

void SessionListWidget::eh_searchEditingFinished()
{
    // The text is kept because counts can arrive later, when the box may already hold something
    // else. The no-match message quotes this copy.
    m_lastSearchText = m_searchBox ? m_searchBox->text() : QString();
    if (m_presenter)
        m_presenter->search(m_lastSearchText);
}

// Takes the pop-up down without running its closed handlers. The pointer is cleared and the
// signals are cut before hide(), since a closed signal sent from there could move the focus to the
// search box in the middle of a replacement.
void SessionListWidget::hidePopup()
{
    if (!m_popup)
        return;
    InfoPopup* popup = m_popup;
    m_popup = nullptr;
    disconnect(popup, nullptr, this, nullptr);
    popup->hide();
    popup->deleteLater();
}

void SessionListWidget::eh_nMatchedSearchRecords(int count)
{
    // One search can report several counts, so each new pop-up replaces the one before it instead
    // of piling up on it.
    hidePopup();
    InfoPopup* popup = nullptr;
    // Without a match, the pop-up closes on a key press and the focus returns to the search box,
    // ready for another text. With matches, it is given a display time of 3000 ms and leaves the
    // focus alone, as the user may have moved on to the table by then.
    if (count < 1) {
        popup = new InfoPopup(QString(), -1, true);
        connect(popup, &InfoPopup::closed, this, [this]() {
            if (m_searchBox)
                m_searchBox->setFocus(Qt::OtherFocusReason);
            eh_closed();
        });
        popup->closeOnKeyPress();
        popup->setObjectName(QStringLiteral("Search Popup"));
        popup->setStyleSheet(StyleAttributeLibrary::current()->infoPopup2DialogStyleSheet());
        popup->setInfo(
            QCoreApplication::translate("Session_AllSessions", "Your search \"%1\" did not match any sessions.", "popup")
                .arg(m_lastSearchText));
    } else {
        popup = new InfoPopup(QCoreApplication::translate("Session_AllSessions", "%1 session(s) found", "popup")
                                  .arg(count),
                              kSearchResultPopupMs, false);
        popup->restoreFocus = false;
        connect(popup, &InfoPopup::closed, this, &SessionListWidget::eh_closed);
    }
    // A disabled widget takes no mouse or keyboard input, so the pop-up does not draw keys away
    // from the page beneath it.
    popup->setEnabled(false);
    m_popup = popup;
    popup->raise();
    popup->show();
}

// Forgets the pop-up that has closed, so the next hidePopup() returns at once.
void SessionListWidget::eh_closed()
{
    m_popup = nullptr;
}

// The base class handles the event first, then the container is placed by hand because no layout
// manages it.
void SessionListWidget::resizeEvent(QResizeEvent* event)
{
    ActionableWidget::resizeEvent(event);
    DataTableFullScreenWidget::placeBelowHeading(this, m_heading, m_container);
}
