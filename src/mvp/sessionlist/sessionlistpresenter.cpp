/*
 * Connects the session list model to its view. The constructor builds the model and wraps it in a
 * decorator that adds padding rows; initialiseView() then hands the decorator to the view. Padding
 * rows have no session behind them, so lookups go back to the undecorated model and check its row
 * count. Search text goes down to the model, and the match counts come back up through one signal.
 */
#include "mvp/sessionlist/sessionlistpresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/deletetableallrowswithconfirmationcontextaction.h"
#include "database/sessiontablemodel.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "logging/debuglogger.h"
#include "mvp/sessionlist/isessionlistview.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

SessionListPresenter::SessionListPresenter(ISessionListView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("SessionListPresenter"));
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // The model gets no QObject parent, so shared pointers alone decide how long it lives.
    m_model = QSharedPointer<SessionListModel>::create(app.fieldManager(), app.regionalSettingsModel(),
                                                       app.securityManager(), nullptr);
    m_model->setObjectName(QStringLiteral("sessionListModel"));
    const bool ok = connect(m_model.data(), &SqlTableModel::searchResultChanged, this,
                            &SessionListPresenter::eh_searchResultChanged);
    QV_ASSERT(ok);
    m_decorator = new TableModelDecoratorWithMinRows(m_model.data(), this);
    m_deleteAllAction = QSharedPointer<DeleteTableAllRowsWithConfirmationContextAction>::create(
        QCoreApplication::translate("Menu", "Delete all sessions", "Item") + QCoreApplication::translate("Common", "..."),
        view, m_model);
    m_deleteAllAction->setOptionCategory(AbstractContextAction::SessionRowOptionCategory);
    m_allAnimalsAction = changeScreenToAllAnimalsAction();
    m_newSessionAction = changeScreenToNewSessionAction();
}

SessionListPresenter::~SessionListPresenter() = default;

// Kept apart from the constructor because the view's setTableModel() passes its presenter pointer
// on to the delegate, and that pointer is set only once the constructor has returned.
void SessionListPresenter::initialiseView()
{
    if (m_view)
        m_view->setTableModel(m_decorator);
}

void SessionListPresenter::tableViewMinNumOfRowsChanged(int rows)
{
    m_decorator->setMinRows(rows);
}

QSharedPointer<AbstractTableModelWithRowSessionId> SessionListPresenter::sourceModel() const
{
    return m_model;
}

void SessionListPresenter::search(const QString& text)
{
    if (!m_model)
        return;
    // A first answer of 0 is final; any other count follows batch by batch.
    if (m_model->search(text) == 0)
        emit nMatchedSearchRecords(0);
}

void SessionListPresenter::eh_searchResultChanged(int count)
{
    emit nMatchedSearchRecords(count);
}

// The index may come from the padded model, since just its row number is used to look up the id in
// the source model. With 12 sessions shown in 20 rows, row 12 is the first padding row and gives
// -1.
qint64 SessionListPresenter::sessionIdOfIndex(const QModelIndex& index) const
{
    if (!m_model || !index.isValid())
        return -1;
    const int column = m_model->indexOfField(SessionTableModel::kSessionIdColumnName);
    if (column < 0 || index.row() >= m_model->rowCount())
        return -1;
    bool ok = false;
    const qint64 id = m_model->index(index.row(), column).data().toLongLong(&ok);
    return ok ? id : -1;
}

QList<QSharedPointer<AbstractContextAction>> SessionListPresenter::availableActions() const
{
    QList<QSharedPointer<AbstractContextAction>> actions;
    actions << changeScreenToDraftingSettingsAction();
    if (m_newSessionAction && m_newSessionAction->action())
        actions << m_newSessionAction;
    // The generator is replaced on each call because the number depends on the search in force
    // when the commands are listed.
    if (m_deleteAllAction && m_deleteAllAction->action()) {
        // The count names every session the command deletes: all of them
        // without a search, every match (all loaded first) with one.
        m_deleteAllAction->changeConfirmationTextGenerator(
            QSharedPointer<DeleteAllSessionsConfirmationTextGenerator>::create(m_model->sessionsDeletedWithAllRows(), nullptr));
        actions << m_deleteAllAction;
    }
    if (m_allAnimalsAction && m_allAnimalsAction->action())
        actions << m_allAnimalsAction;
    return actions;
}
