/*
 * Connects the session table view to its own weight history model, wrapped in a decorator that
 * pads it to a minimum number of rows. A session choice arrives through changeSessionToShow(),
 * which remembers it and switches the model; a search goes to the model and comes back as a match
 * count. Events from the session table and the current-session model are passed to the view, whose
 * selector then leads back to changeSessionToShow(). The view must have its table ready before
 * intialiseView() is called.
 */
#include "weighingscreen/datatablefullscreenpresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "database/weightrecordinghistorymodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "weighingscreen/idatatablefullscreenview.h"
#include "weighingscreen/tablemenuactions.h"

#include <QCoreApplication>

// Builds the model, decorator and actions and subscribes to session events, but calls no method of
// the view itself. The widget can therefore create the presenter before its table exists and call
// intialiseView() later.
DataTableFullScreenPresenter::DataTableFullScreenPresenter(IDataTableFullScreenView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    // Cloning keeps session switches and searches on this screen away from the shared instance.
    // With no shared instance, an empty model takes its place.
    m_model = WeightRecordingHistoryModel::m_instance ? WeightRecordingHistoryModel::clone()
                                                      : WeightRecordingHistoryModel::createEmptyModel();
    if (m_model) {
        m_model->setColumnNamesAndSqlAndSelect();
        m_sessionSwitchable = m_model.data();
        const bool ok = connect(m_model.data(), &SqlTableModel::searchResultChanged, this,
                                &DataTableFullScreenPresenter::eh_searchResultChanged);
        QV_ASSERT(ok);
    }
    m_decorator = new TableModelDecoratorWithMinRows(m_model.data(), this);
    // sourceModel() returns m_model, so the model has to be created before this action.
    m_insertRowAction = TableMenuActions::insertRow(
        QCoreApplication::translate("Menu", "Add an animal to session", "Item"), view, sourceModel());
    if (m_insertRowAction)
        m_insertRowAction->setOptionCategory(AbstractContextAction::AnimalRowOptionCategory);
    m_allAnimalsAction = TableMenuActions::allAnimals();
    if (CurrentSessionModel::_instance)
        connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged, this,
                &DataTableFullScreenPresenter::eh_currentSessionChanged);
    if (Database::m_instance && Database::m_instance->m_sessionTablePublisher) {
        DatabaseTableEventPublisher* sessions = Database::m_instance->m_sessionTablePublisher;
        connect(sessions, &DatabaseTableEventPublisher::rowUpdated, this,
                &DataTableFullScreenPresenter::eh_sessionTableRowUpdated);
        connect(sessions, &DatabaseTableEventPublisher::rowInserted, this,
                &DataTableFullScreenPresenter::eh_sessionTableRowInserted);
    }
}

DataTableFullScreenPresenter::~DataTableFullScreenPresenter() = default;

void DataTableFullScreenPresenter::intialiseView()
{
    if (!m_view)
        return;
    // The table gets its model before the selector is filled, so a selection change that follows
    // acts on a model already on display.
    m_view->setTableModel(m_decorator);
    if (m_view->populateSessionSelector() == 0)
        return;
    if (!m_sessionSwitchable)
        return;
    // -1 means no session was viewed before. A last viewed session of 12 is shown as 12; with -1
    // the session the model already holds is shown.
    const qint64 lastViewed = SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1;
    m_view->setSessionToShow(lastViewed != -1 ? lastViewed : m_sessionSwitchable->sessionIdOfThisModel());
}

void DataTableFullScreenPresenter::changeSessionToShow(qint64 sessionId)
{
    // The choice is remembered even if the model already shows this session; only the switch below
    // is skipped then.
    if (SessionTableModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(sessionId);
    if (m_sessionSwitchable && m_sessionSwitchable->sessionIdOfThisModel() != sessionId)
        m_sessionSwitchable->setSessionIdOfThisModel(sessionId);
}

void DataTableFullScreenPresenter::setModelMinRows(int rows)
{
    m_decorator->setMinRows(rows);
}

QList<QSharedPointer<AbstractContextAction>> DataTableFullScreenPresenter::availableActions() const
{
    // The list is put together on each call. Drafting and new session are requested afresh, while
    // the other two wrappers are kept as members and left out while their action() is null.
    QList<QSharedPointer<AbstractContextAction>> actions;
    if (QSharedPointer<AbstractContextAction> drafting = TableMenuActions::draftingSettings())
        actions << drafting;
    if (m_insertRowAction && m_insertRowAction->action())
        actions << m_insertRowAction;
    if (QSharedPointer<AbstractContextAction> newSession = TableMenuActions::newSession())
        actions << newSession;
    if (m_allAnimalsAction && m_allAnimalsAction->action())
        actions << m_allAnimalsAction;
    return actions;
}

qint64 DataTableFullScreenPresenter::animalIdOfCurrentRow() const
{
    if (!m_view || !m_model)
        return -1;
    // The view's row number belongs to the decorator but is used on the source model unchanged.
    // This relies on the padding leaving the real rows at their own positions.
    const int row = m_view->tableCurrentRow();
    return row >= 0 ? m_model->animalIdOfThisRow(row) : -1;
}

qint64 DataTableFullScreenPresenter::animalIdOfIndex(const QModelIndex& index) const
{
    // Only the row of the index counts, so a cell in any column gives the same ID. An invalid
    // index has row -1 and yields -1.
    return m_model && index.row() >= 0 ? m_model->animalIdOfThisRow(index.row()) : -1;
}

qint64 DataTableFullScreenPresenter::weightIdOfIndex(const QModelIndex& index) const
{
    return m_model && index.row() >= 0 ? m_model->weightIdOfThisRow(index.row()) : -1;
}

QSharedPointer<AbstractTableModelWithRowSessionId> DataTableFullScreenPresenter::sourceModel() const
{
    // The undecorated model, so callers work on the records without the padding rows.
    return m_model;
}

void DataTableFullScreenPresenter::eh_searchStringChanged(QString text)
{
    if (!m_model)
        return;
    // A first answer of 0 is final; any other count follows by signal.
    if (m_model->search(text) == 0)
        emit nMatchedSearchRecords(0);
}

void DataTableFullScreenPresenter::eh_searchResultChanged(int count)
{
    emit nMatchedSearchRecords(count);
}

QString DataTableFullScreenPresenter::sessionName(qint64 sessionId)
{
    return SessionTableModel::_instance ? SessionTableModel::_instance->getSessionName(sessionId) : QString();
}

void DataTableFullScreenPresenter::eh_sessionTableRowUpdated(qint64 sessionId, QList<QString> columns)
{
    // Updates to other columns are ignored, since the selector shows nothing but the name. The
    // name is looked up again because the event carries only the column names.
    if (m_view && columns.contains(SessionTableModel::kSessionNameColumnName))
        m_view->setSessionName(sessionId, sessionName(sessionId));
}

void DataTableFullScreenPresenter::eh_sessionTableRowInserted(qint64 sessionId)
{
    if (m_view)
        m_view->addSessionNameToList(sessionId, sessionName(sessionId));
}

void DataTableFullScreenPresenter::eh_currentSessionChanged()
{
    // This moves the selector only; the model follows through the widget's selection handler and
    // changeSessionToShow().
    if (m_view && CurrentSessionModel::_instance)
        m_view->setSessionToShow(CurrentSessionModel::_instance->currentSessionId());
}
