/*
 * Keeps the session summary view and SessionSummaryModel in step. A selection in the view goes to
 * sessionIdChangedFromView, which moves the model to that session; the model's signals then bring
 * rows, values, names and dates back to the view through the eh_ slots. Signals about the shown
 * session make the slots read the model again, while those for names, dates and new sessions carry
 * an id and can concern a session that is not shown. The view needs its rows before it can take
 * values, so populateStatItems comes before setItemValue.
 */
#include "mvp/sessionsummary/sessionsummarypresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "database/sessionsummarymodel.h"
#include "database/sessiontablemodel.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionsummary/isessionsummaryview.h"
#include "startup/quorvelapp.h"

SessionSummaryPresenter::SessionSummaryPresenter(ISessionSummaryView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_statModel(new SessionSummaryModel(this))
{
    connect(m_statModel, &SessionSummaryModel::sessionIdOfThisModelChanged, this,
            &SessionSummaryPresenter::eh_sessionIdOfThisModelChanged);
    connect(m_statModel, &SessionSummaryModel::sessionNameChanged, this, &SessionSummaryPresenter::eh_sessionNameChanged);
    connect(m_statModel, &SessionSummaryModel::sessionNoteOfThisModelChanged, this,
            &SessionSummaryPresenter::eh_sessionNoteOfThisModelChanged);
    connect(m_statModel, &SessionSummaryModel::statValueOfThisModelChanged, this,
            &SessionSummaryPresenter::eh_sessionStatValueOfThisModelChanged);
    connect(m_statModel, &SessionSummaryModel::statItemListOfThisModelChanged, this,
            &SessionSummaryPresenter::eh_sessionStatItemListOfThisModelChanged);
    connect(m_statModel, &SessionSummaryModel::sessionDateChanged, this, &SessionSummaryPresenter::eh_sessionDateChanged);
    connect(m_statModel, &SessionSummaryModel::newSessionCreated, this, &SessionSummaryPresenter::eh_newSessionCreated);
}

QList<QSharedPointer<Field>> SessionSummaryPresenter::fieldsOf(const QStringList& names) const
{
    QList<QSharedPointer<Field>> fields;
    IFieldManager* manager = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager()
                                                             : nullptr;
    // Without the application object or its field manager the list stays empty and the view gets
    // no rows.
    if (!manager)
        return fields;
    // Names without a field are dropped, so the result can be shorter than the list of names but
    // holds no null entry.
    for (const QString& name : names) {
        if (const FieldPtr field = manager->getField(name, true))
            fields << field;
    }
    return fields;
}

void SessionSummaryPresenter::initialiseView()
{
    if (!m_view)
        DebugLogger::assertFail("m_view", __FILE__, __LINE__);
    m_view->populateSessionSelector();
    m_view->populateStatItems(fieldsOf(m_statModel->sessionStatItemsListOfThisModel()),
                              ISessionSummaryView::SessionStatItems);
    // Picks the last viewed session, or the current session when that is -1 or the table model
    // does not exist. If neither is there, -1 goes to the view, and SessionSummaryWidget leaves
    // its selection alone for an id it has no entry for.
    qint64 id = SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1;
    if (id == -1 && CurrentSessionModel::_instance)
        id = CurrentSessionModel::_instance->currentSessionId();
    m_view->setSessionIdToShow(id);
}

void SessionSummaryPresenter::sessionIdChangedFromView(qint64 sessionId)
{
    // The model must move first: the note read in the next step is that of the model's session, so
    // the other order would show the previous session's note.
    m_statModel->setSessionIdOfThisModel(sessionId);
    if (m_view) {
        m_view->setSessionNotes(m_statModel->sessionNoteOfThisModel());
        m_view->setWeightHistogramToShowSession(sessionId);
    }
    if (SessionTableModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(sessionId);
}

void SessionSummaryPresenter::itemValueChangedFromView(const QString& column, const QString& value)
{
    if (column == SessionTableModel::kSessionNoteColumnName) {
        m_statModel->setSessionNoteOfThisModel(value);
        return;
    }
    QLOG(Log::Debug | Log::Gui) << QStringLiteral("SessionSummaryPresenter::itemValueChangedFromView - not setting %1")
                                       .arg(column);
}

QList<QSharedPointer<AbstractContextAction>> SessionSummaryPresenter::availableActions() const
{
    QList<QSharedPointer<AbstractContextAction>> actions;
    for (const QSharedPointer<AbstractContextAction>& action :
         {changeScreenToDraftingSettingsAction(), changeScreenToNewSessionAction(), changeScreenToAllAnimalsAction()}) {
        if (action && action->action())
            actions << action;
    }
    return actions;
}

void SessionSummaryPresenter::showAllValues()
{
    // Callers check m_view beforehand. Names and rows need not match: SessionSummaryWidget ignores
    // a value whose name has no row.
    for (const QString& item : m_statModel->sessionStatItemsListOfThisModel() + m_statModel->draftStatItemsListOfThisModel())
        m_view->setItemValue(item, m_statModel->statValueOfThisModel(item));
}

void SessionSummaryPresenter::eh_sessionIdOfThisModelChanged()
{
    if (!m_view)
        return;
    // When the selection came from the view this changes nothing there. When the model was moved
    // from elsewhere it moves the selector, which calls sessionIdChangedFromView with the same id
    // and so updates the note and the histogram too.
    m_view->setSessionIdToShow(m_statModel->sessionIdOfThisModel());
    m_view->populateStatItems(fieldsOf(m_statModel->draftStatItemsListOfThisModel()),
                              ISessionSummaryView::DraftStatItems);
    // The draft rows are new and the session rows may still show the previous session, so both
    // groups are filled again.
    showAllValues();
}

void SessionSummaryPresenter::eh_sessionNameChanged(qint64 sessionId, QString name)
{
    if (m_view)
        m_view->setSessionNameInSessionSelections(sessionId, name);
}

void SessionSummaryPresenter::eh_sessionNoteOfThisModelChanged()
{
    // A note changed elsewhere shows at once; the screen's own edit already
    // shows the same text, so the editor sees no change.
    if (m_view)
        m_view->setSessionNotes(m_statModel->sessionNoteOfThisModel());
}

void SessionSummaryPresenter::eh_sessionStatValueOfThisModelChanged(QString item)
{
    if (m_view)
        m_view->setItemValue(item, m_statModel->statValueOfThisModel(item));
}

void SessionSummaryPresenter::eh_sessionStatItemListOfThisModelChanged()
{
    if (!m_view)
        return;
    m_view->populateStatItems(fieldsOf(m_statModel->draftStatItemsListOfThisModel()),
                              ISessionSummaryView::DraftStatItems);
    // Only the draft rows were rebuilt; the session rows keep their values.
    for (const QString& item : m_statModel->draftStatItemsListOfThisModel())
        m_view->setItemValue(item, m_statModel->statValueOfThisModel(item));
}

void SessionSummaryPresenter::eh_sessionDateChanged(qint64 sessionId, QString date)
{
    if (m_view)
        m_view->setSessionDateInSessionSelections(sessionId, date);
}

void SessionSummaryPresenter::eh_newSessionCreated(qint64 sessionId, QString name, QString date)
{
    if (!m_view)
        return;
    // The name call adds an entry with a placeholder date, the date call replaces the placeholder,
    // and only then can the id be found and selected. Selecting first would do nothing, since
    // SessionSummaryWidget ignores an id without an entry.
    m_view->setSessionNameInSessionSelections(sessionId, name);
    m_view->setSessionDateInSessionSelections(sessionId, date);
    m_view->setSessionIdToShow(sessionId);
}
