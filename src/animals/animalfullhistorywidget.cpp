/*
 * Lays the ID heading above a sliding table and acts as the view for the history presenter. The
 * presenter decides when a model is attached; setTableModel() then puts it in the table with a new
 * delegate. In return, each resize tells the presenter how many rows the page has room for. Table
 * queries answer with -1 or an empty string when there is no current cell.
 */
#include "animals/animalfullhistorywidget.h"

#include "animals/animalfullhistorypresenter.h"
#include "animals/animalscreenactions.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "customwidgets/widgetutils.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/animaltabledelegate.h"
#include "windowwidgets/bubble.h"

#include <QCoreApplication>

AnimalFullHistoryWidget::AnimalFullHistoryWidget(QWidget* parent)
    : HeadingWidgetContainer(AnimalFullHistoryContext, parent)
    , m_bubble(new Bubble(this))
    , m_sessionsAction(AnimalScreenActions::sessionsShortcut())
{
    m_container = new SlidingTableViewContainer(StyleAttributeLibrary::current()->animalListTableRowHeight(),
                                                FontFactory::current()->dataTableHeaderFont(),
                                                FontFactory::current()->animalFullHistoryPageTableFont(), this);
    m_container->table()->setObjectName(kTableViewName);
    m_container->table()->setWordWrap(true);
    m_container->table()->setToolTip(
        QCoreApplication::translate("Popups", "Animal Full History:Table, Column Selected:%1", "Popups"));
    // Built last, because its constructor already receives this widget as a view, and the table
    // and the bubble should exist by then. The widget is passed as history view, as lookup view
    // and as parent.
    m_presenter = new AnimalFullHistoryPresenter(this, this, this);
}

void AnimalFullHistoryWidget::initializeView()
{
    m_presenter->initializeView();
}

SlidingTableView* AnimalFullHistoryWidget::tableView() const
{
    return m_container ? m_container->table() : nullptr;
}

void AnimalFullHistoryWidget::setTableModel(QAbstractTableModel* model)
{
    if (!m_container)
        return;
    SlidingTableView* table = m_container->table();
    table->setModel(model);
    // A new delegate is made for each attached model. The old one is released after the table has
    // been given its successor, since an item view does not own its delegate and must not be left
    // pointing at a deleted one.
    AnimalTableDelegate* previous = m_delegate;
    m_delegate = new AnimalTableDelegate(this, table, model, m_presenter, false);
    // Records are never deleted from the history.
    m_delegate->setAvailableOptions(AnimalTableDelegate::AvailableOptions(AnimalTableDelegate::kDefaultOptions)
                                    & ~AnimalTableDelegate::AvailableOptions(AnimalTableDelegate::DeleteOption));
    m_delegate->setLayoutKey(FieldLayoutSetupModel::kAnimalHistory);
    table->setItemDelegate(m_delegate);
    if (previous)
        previous->deleteLater();
    m_delegate->initialiseHorizontalHeaderWidthRequestFromView();
}

// The container and the table inside it are separate focus targets, so both are checked.
bool AnimalFullHistoryWidget::tableHasFocus() const
{
    return m_container && (m_container->hasFocus() || m_container->table()->hasFocus());
}

int AnimalFullHistoryWidget::tableCurrentColumn() const
{
    const QModelIndex current = tableView() && tableView()->model() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() && current.row() >= 0 && current.column() >= 0 ? current.column() : -1;
}

// The row counts in the attached model, padding included. Without a model or a current cell the
// result is -1.
int AnimalFullHistoryWidget::tableCurrentRow() const
{
    const QModelIndex current = tableView() && tableView()->model() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() && current.row() >= 0 && current.column() >= 0 ? current.row() : -1;
}

QString AnimalFullHistoryWidget::tableCurrentIndexHeading() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    if (!current.isValid() || !current.model())
        return QString();
    // Reads the header's user role rather than its display text, so the result need not be the
    // caption on the screen.
    return current.model()->headerData(current.column(), Qt::Horizontal, Qt::UserRole).toString();
}

void AnimalFullHistoryWidget::setTableCurrentIndex(int row, int column)
{
    if (tableView() && tableView()->model())
        tableView()->setCurrentIndex(tableView()->model()->index(row, column));
}

void AnimalFullHistoryWidget::setTableFocus()
{
    if (tableView())
        tableView()->setFocus(Qt::OtherFocusReason);
}

// The bubble is placed at the heading editor for the given field. A name without an editor in the
// heading shows nothing.
void AnimalFullHistoryWidget::showBubble(const QString& fieldName, const QString& text, const QColor& colour)
{
    if (CustomLineEdit* editor = lineEditOfIdFieldNameInHeadingWidget(fieldName))
        m_bubble->showBubble(WidgetUtils::findWidgetGlobalGeometry(editor), text, colour);
}

void AnimalFullHistoryWidget::hideBubble()
{
    m_bubble->hideBubbleIfShown();
}

QList<QSharedPointer<AbstractContextAction>> AnimalFullHistoryWidget::actionList() const
{
    QList<QSharedPointer<AbstractContextAction>> actions = m_presenter->availableActions();
    if (m_sessionsAction)
        actions << m_sessionsAction;
    return actions;
}

void AnimalFullHistoryWidget::focusInEvent(QFocusEvent* event)
{
    HeadingWidgetContainer::focusInEvent(event);
    // Focus given to the widget as a whole, as the page does, is handed on to this editor. If the
    // heading has none, the focus stays here.
    if (CustomLineEdit* vid = vidLineEdit())
        vid->setFocus(Qt::OtherFocusReason);
}

void AnimalFullHistoryWidget::resizeEvent(QResizeEvent* event)
{
    HeadingWidgetContainer::resizeEvent(event);
    QWidget* heading = headingWidget();
    if (!heading || !m_container)
        return;
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    heading->setGeometry(0, 0, width(), heading->sizeHint().height());
    // QRect::bottom() is the last pixel row inside the rectangle, hence the added 1: a heading 40
    // high ends at 39, and with a spacing of 10 the table starts at 50.
    const int top = heading->geometry().bottom() + 1 + style->dataTableFullScreenVerticalSpacing();
    m_container->setGeometry(0, top, width(), qMax(0, height() - top));
    // Short histories are padded with empty rows down to the page's bottom.
    const int below = height() - heading->height() - style->dataTableFullScreenVerticalSpacing();
    // With a page 600 high, a heading of 40 and a spacing of 10, 550 remain; at a row height of 25
    // that is 22 rows, less the allowance of 2, so 20 are requested. The style's row height is the
    // divisor and must not be zero.
    m_presenter->tableViewMinNumOfRowsChanged(below / style->animalFullHistoryTableRowHeight() - kRowAllowance);
}
