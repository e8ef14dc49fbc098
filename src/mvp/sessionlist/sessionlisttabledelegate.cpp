/*
 * Builds the menus for the rows and column headings of the session list. For four keys,
 * keyPressEvent() asks rowMenuActions() for the entries of the table's current cell and shows
 * them; other keys go to the base class. Most entries are tied to a session id or to an index of
 * the source model, because the table itself shows a padded model. Editing is the exception and
 * uses the displayed index, since the editor opens in the table.
 */
#include "mvp/sessionlist/sessionlisttabledelegate.h"

#include "contextaction/chainingcontextaction.h"
#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/deletesessionoptionscontextaction.h"
#include "contextaction/deletetablerowwithconfirmationcontextaction.h"
#include "contextaction/editmodelcontextaction.h"
#include "contextaction/reopensessioncontextaction.h"
#include "contextaction/signalemittercontextaction.h"
#include "contextaction/sorttablecolumncontextaction.h"
#include "contextaction/switchtosessioncontextaction.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/widgetutils.h"
#include "database/sessiontablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionlist/isessionlistview.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "mvp/sessionlist/sessionlistpresenter.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>

namespace {
// The context must stay "Menu" to match the QT_TRANSLATE_NOOP marks at the callers, otherwise the
// lookup finds no translation.
QString sessionListMenuText(const char* text, const char* comment)
{
    return QCoreApplication::translate("Menu", text, comment);
}
} // namespace

// A null view is accepted: the base class then gets no table, and actionsForColumn() offers
// nothing.
SessionListTableDelegate::SessionListTableDelegate(ISessionListView* view, QAbstractTableModel* model,
                                                   IAbstractTablePresenter* presenter, bool leftAligned)
    : TableDelegateWithMenu(view ? view->tableView() : nullptr, model, presenter, leftAligned)
    , m_view(view)
{
}

// The model marks a bold row through its font role; where it does not, the base class's own rule
// still decides.
bool SessionListTableDelegate::shouldBeBold(const QModelIndex& index) const
{
    const QVariant font = index.data(Qt::FontRole);
    return (font.isValid() && font.value<QFont>().bold()) || TableDelegateWithMenu::shouldBeBold(index);
}

// Collects the entries anew on each call from the table's current cell. An empty result tells
// keyPressEvent() that there is no session here and that the key belongs to the base class.
QList<QSharedPointer<AbstractContextAction>> SessionListTableDelegate::rowMenuActions()
{
    auto* presenter = dynamic_cast<SessionListPresenter*>(this->presenter());
    QTableView* table = tableView();
    QList<QSharedPointer<AbstractContextAction>> actions;
    if (!presenter || !table || !table->model())
        return actions;
    const QModelIndex index = table->currentIndex();
    if (!index.isValid() || !index.model())
        return actions;
    const QSharedPointer<SessionListModel> model = presenter->sourceSessionListModel();
    if (!model)
        return actions;
    QString heading = index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    // Column headings may be broken over two lines, while a menu entry needs one: "Start\nDate"
    // becomes "Start Date".
    heading.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const qint64 sessionId = presenter->sessionIdOfIndex(index);
    // The presenter returns -1 for a padding row, so no menu is built there.
    const bool valid = sessionId >= 1;
    if (!valid)
        return actions;
    const bool editable = index.model()->flags(index).testFlag(Qt::ItemIsEditable);
    // Without a current session model this is -1, which no valid id equals, so re-opening is then
    // offered for every session.
    const qint64 current = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    const bool otherThanCurrent = sessionId != current;

    // The name as the session-name field shows it, without the marker.
    QString name;
    const int nameColumn = model->indexOfField(SessionTableModel::kSessionNameColumnName);
    if (nameColumn >= 0 && SessionTableModel::_instance)
        name = SessionTableModel::_instance->getSessionName(sessionId);
    // Formatting needs the application, its field manager and a layout field for the name. If one
    // of them is absent, the name stays as stored. An empty name selects the menu texts without a
    // quoted name further down.
    if (Singleton<QuorvelApp>::exists()) {
        IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
        if (fields && fields->layouts()) {
            const QSharedPointer<LayoutField> layoutField = fields->layouts()->findLayoutField(
                fields->getField(SessionTableModel::kSessionNameColumnName, true), QString());
            if (layoutField)
                name = WidgetUtils::formatAsField(layoutField, name, nullptr);
        }
    }

    QList<QSharedPointer<AbstractContextAction>> view;
    // The switch stands ahead of the screen change in the chain, so that the summary screen is
    // opened for the chosen session and not for the one that was current before.
    view << QSharedPointer<SwitchToSessionContextAction>::create(sessionId, QString());
    view << changeScreenAction(QString(), new SessionSummaryScreenLayoutStrategy(nullptr, nullptr));
    actions << QSharedPointer<ChainingContextAction>::create(view, sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "View Session"), "Popup"));

    if (editable) {
        // Three linked actions make up one entry: append mode is listed before the edit and
        // truncate mode after it. Their own texts are empty because the chain carries the visible
        // one. Both slots are inherited from the base class.
        auto append = QSharedPointer<SignalEmitterContextAction>::create(QString());
        auto edit = QSharedPointer<EditModelContextAction>::create(QString(), index, QPointer<QAbstractItemView>(table));
        auto truncate = QSharedPointer<SignalEmitterContextAction>::create(QString());
        connect(append.data(), &SignalEmitterContextAction::triggered, this,
                &SessionListTableDelegate::eh_enableAppendMode);
        connect(truncate.data(), &SignalEmitterContextAction::triggered, this,
                &SessionListTableDelegate::eh_enableTruncateMode);
        actions << QSharedPointer<ChainingContextAction>::create(
            QList<QSharedPointer<AbstractContextAction>>{append, edit, truncate},
            sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "Edit \"%1\""), "Popup").arg(heading));
    }
    // The current session is already open, so its menu has no such entry.
    if (otherThanCurrent) {
        actions << QSharedPointer<ChainingContextAction>::create(
            QList<QSharedPointer<AbstractContextAction>>{
                QSharedPointer<ReopenSessionContextAction>::create(sessionId, name)},
            name.isEmpty() ? sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "Re-open"), "Item")
                           : sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "Re-open \"%1\""), "Item").arg(name));
    }
    // Deletion must reach the list model itself, not the padded one. Both use the same row and
    // column numbers, so the displayed position can be turned directly into a source index; the id
    // check above has already ruled out padding rows.
    const QSharedPointer<QAbstractItemModel> source = model;
    QModelIndex sourceIndex = model->index(index.row(), index.column());
    auto deleteOne = QSharedPointer<DeleteTableRowWithConfirmationContextAction>::create(
        name.isEmpty() ? sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "Delete session"), "Item")
                       : sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "Delete session \"%1\""), "Item").arg(name),
        sourceIndex, source);
    deleteOne->changeConfirmationTextGenerator(
        QSharedPointer<DeleteOneSessionConfirmationTextGenerator>::create(name, nullptr));
    actions << deleteOne;
    auto options = QSharedPointer<DeleteSessionOptionsContextAction>::create(
        name.isEmpty() ? sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "Delete session options"), "Item")
                       : sessionListMenuText(QT_TRANSLATE_NOOP("Menu", "Delete session \"%1\" and animals"), "Item").arg(name),
        sourceIndex, model, name);
    options->changeConfirmationTextGenerator(
        QSharedPointer<DeleteOneSessionAndAnimalsConfirmationTextGenerator>::create(name, nullptr));
    actions << options;
    return actions;
}

// Returns true once the menu has been shown, so the key counts as handled. In the other cases the
// base class gives the answer.
bool SessionListTableDelegate::keyPressEvent(QKeyEvent* event)
{
    QObject* window = INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow"))
                                                 : nullptr;
    // A table model, a presenter of this list's own type and a registered "MainWindow" are
    // preconditions; if one is absent, an assertion failure is reported.
    auto* presenter = dynamic_cast<SessionListPresenter*>(this->presenter());
    if (!tableModel() || !this->presenter() || !presenter || !window)
        DebugLogger::assertFail("m_model != nullptr && m_presenter != nullptr && presenter != nullptr && mw != nullptr",
                                __FILE__, __LINE__);
    QTableView* table = tableView();
    // While something else has the focus, such as a cell editor, the keys keep their ordinary
    // meaning. Without this test, Backspace could open the menu while a name is being typed.
    if (!table || !table->hasFocus())
        return TableDelegateWithMenu::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        break;
    default:
        return TableDelegateWithMenu::keyPressEvent(event);
    }
    const QList<QSharedPointer<AbstractContextAction>> actions = rowMenuActions();
    // On a padding row there is nothing to offer, so the key is passed on instead of opening an
    // empty menu.
    if (actions.isEmpty())
        return TableDelegateWithMenu::keyPressEvent(event);
    displayMenu(actions);
    return true;
}

// The field name plays no part, as the same two sorts are offered for every column. The actions
// get the view, which can report its current column, and the undecorated model, so that sorting
// works on sessions and not on padding rows.
QList<QSharedPointer<AbstractContextAction>> SessionListTableDelegate::actionsForColumn(QString fieldName)
{
    Q_UNUSED(fieldName)
    auto* presenter = dynamic_cast<SessionListPresenter*>(this->presenter());
    if (!presenter || !m_view)
        return {};
    const QSharedPointer<QAbstractTableModel> model = presenter->sourceSessionListModel();
    return {QSharedPointer<SortTableColumnContextAction>::create(Qt::AscendingOrder, m_view, model),
            QSharedPointer<SortTableColumnContextAction>::create(Qt::DescendingOrder, m_view, model)};
}
