/*
 * Sets up the move screen for the model's move mode, keeps the Move softkey in step with the
 * chosen target or typed name, and carries out the move. The source, selection and mode must be in
 * the model before initialiseView() runs, because the view is filled from them there. Changes in
 * the view then come back through the two eh_ handlers, which rebuild the softkeys. The Move
 * action finds this object by its bound name, asks for a units refusal, and calls
 * moveAnimalRequest(), which for a new session first creates the target and removes it again if it
 * finds that no record arrived.
 */
#include "mvp/moveanimal/moveanimalpresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/moveanimal/imoveanimalmodel.h"
#include "mvp/moveanimal/imoveanimalwidget.h"
#include "mvp/moveanimal/moveanimalcontextaction.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {
// MoveAnimalContextAction looks the presenter up with the same string, written there as its own
// literal; if the two differ, the Move key finds no presenter and does nothing.
const QString kMoveAnimalPresenterName = QStringLiteral("MoveAnimalPresenter");
}

MoveAnimalPresenter::MoveAnimalPresenter(IMoveAnimalWidget* view, IMoveAnimalModel* model, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_model(model)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this, kMoveAnimalPresenterName);
}

MoveAnimalPresenter::~MoveAnimalPresenter()
{
    // Unbinds only while the name still resolves to this object, so that another presenter bound
    // under the same name stays reachable.
    if (INamingService::isActive() && INamingService::instance()->resolve(kMoveAnimalPresenterName) == this)
        INamingService::instance()->unbind(kMoveAnimalPresenterName);
}

void MoveAnimalPresenter::initialiseView()
{
    m_mainWindow = contextActionMainWindow();
    if (!m_view || !m_model)
        return;
    const QList<qint64> ids = m_model->getWeightIDs();
    // Only the one-record mode uses this id; -1 stands for an empty selection and skips the animal
    // lookup.
    const qint64 weightId = ids.isEmpty() ? -1 : ids.constFirst();
    const QList<qint64> excluded{m_model->getSourceSessionID()};
    // The target kept from the last use counts only while it is still a
    // session that the selector offers (not deleted since, not the source):
    // otherwise "Move" waits until one is chosen.
    const qint64 kept = m_model->getTargetSessionID();
    // With source 7, a kept target of 7 is reset to -1, and so is a kept 9 whose session is gone;
    // a kept -1 needs no check.
    if (kept >= 0
        && (excluded.contains(kept) || !SessionTableModel::_instance
            || !SessionTableModel::_instance->hasSession(kept)))
        m_model->setTargetSessionID(-1);
    QString title;
    switch (m_model->getMoveMode()) {
    case IMoveAnimalModel::MoveOneRecord: {
        title = ScreenTitles::MoveAnimalScreenTitle();
        m_view->setItemValueVisibility(true);
        m_view->setNewSessionWidgetsVisibility(false);
        m_view->setSessionSelectorVisibility(true);
        const qint64 animalId =
            WeightTableModel::_instance && weightId >= 0 ? WeightTableModel::_instance->animalIdInWeightTable(weightId)
                                                         : -1;
        if (animalId != -1 && AnimalTableModel::m_instance) {
            const AVMap values = AnimalTableModel::m_instance->getAnimalData(animalId);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                m_view->setItemValue(it.key(), it.value().toString());
        }
        m_view->setSessionSelector(m_model->getTargetSessionID(), excluded);
        break;
    }
    case IMoveAnimalModel::MoveToNewSession:
        title = QCoreApplication::translate("Session_Animals", "Move animals to a new session", "Screen Title");
        m_view->setItemValueVisibility(false);
        m_view->setNewSessionWidgetsVisibility(true);
        m_view->setSessionSelectorVisibility(false);
        m_view->setSummary(m_model->generateSummaryString());
        break;
    case IMoveAnimalModel::MoveToExistingSession:
        title = QCoreApplication::translate("Session_Animals", "Move animals to an existing session", "Screen Title");
        m_view->setItemValueVisibility(false);
        m_view->setNewSessionWidgetsVisibility(false);
        m_view->setSessionSelectorVisibility(true);
        m_view->setSessionSelector(m_model->getTargetSessionID(), excluded);
        m_view->setSummary(m_model->generateSummaryString());
        break;
    case IMoveAnimalModel::NoMove:
        break;
    }
    if (m_mainWindow)
        m_mainWindow->setTopBarTitle(title);
    updateSoftkeys();
}

// A new session needs only a name here, since its target does not exist until the move runs; the
// other modes need a target id. Units are not considered, so the key stays enabled for a
// mismatched target and pressing it shows the reason.
bool MoveAnimalPresenter::canMove() const
{
    if (!m_model)
        return false;
    if (m_model->getMoveMode() == IMoveAnimalModel::MoveToNewSession)
        return m_view && !m_view->sessionName().isEmpty();
    return m_model->getTargetSessionID() != -1;
}

void MoveAnimalPresenter::updateSoftkeys()
{
    if (!m_mainWindow)
        return;
    QList<QSharedPointer<AbstractContextAction>> keys;
    keys << popScreenAction(QCoreApplication::translate("Common", "Cancel", "Softkey"));
    keys << placeholderAction() << placeholderAction() << placeholderAction();
    // A new action is made on each call and given its state before it is handed over, so a change
    // of target or name shows only once this method has run again.
    auto move = QSharedPointer<MoveAnimalContextAction>::create();
    const bool enabled = canMove();
    if (ActionObject* object = move->action()) {
        object->setEnabled(enabled);
        object->setColorHighlight(enabled ? ActionObject::SecondaryColorHighlight : ActionObject::NoColorHighlight);
    }
    keys << move;
    m_mainWindow->setSoftKeyActions(keys, true);
}

void MoveAnimalPresenter::eh_targetSessionIdChangedFromView(qint64 id)
{
    if (m_model)
        m_model->setTargetSessionID(id);
    // Must follow the model's update, because canMove() reads the target from the model.
    updateSoftkeys();
}

void MoveAnimalPresenter::eh_targetSessionNameChangedFromView(QString name)
{
    // canMove() reads the name from the view instead, so sessionName() must already return the new
    // text when this runs.
    Q_UNUSED(name)
    updateSoftkeys();
}

// After a successful move to a new session this names the created one, whose id
// moveAnimalRequest() leaves in the model. The Move action therefore asks after the move, but
// before it closes the screen and the presenter goes with it.
QString MoveAnimalPresenter::getTargetSessionName() const
{
    return SessionTableModel::_instance && m_model
               ? SessionTableModel::_instance->getSessionName(m_model->getTargetSessionID())
               : QString();
}

QString MoveAnimalPresenter::unitsRefusal() const
{
    return m_model ? m_model->unitsRefusal() : QString();
}

// True only when the model reports that all records moved. False does not mean that nothing moved,
// since slices committed before a failure stay in the target.
bool MoveAnimalPresenter::moveAnimalRequest()
{
    if (!m_model || !m_view)
        return false;
    // No session is made for records that may not go into it.
    const QString refusal = m_model->unitsRefusal();
    if (!refusal.isEmpty()) {
        QLOG(Log::Warning | Log::Db) << "MoveAnimalPresenter::moveAnimalRequest - refused," << refusal;
        return false;
    }
    const bool toNewSession = m_model->getMoveMode() == IMoveAnimalModel::MoveToNewSession;
    if (!toNewSession)
        return m_model->moveAnimalRequest();

    // No session is made for a selection that moves nothing.
    CurrentSessionModel* current = CurrentSessionModel::_instance;
    if (m_model->getWeightIDs().isEmpty() || !current) {
        QLOG(Log::Warning | Log::Db) << "MoveAnimalPresenter::moveAnimalRequest - nothing to move";
        return false;
    }
    // Comes before sessionName() and sessionNote() are read, so that an edit still open is
    // finished first.
    m_view->ensureEndOfEditing();
    // Both ids are taken before the session is created: the first shows whether creation worked,
    // and both are needed to go back after a failed move.
    const qint64 previousSession = current->currentSessionId();
    const qint64 previousTarget = m_model->getTargetSessionID();
    current->createNewSessionAndSetToCurrentSession(m_view->sessionName(), m_view->sessionNote(),
                                                    m_model->getSourceSessionID());
    const qint64 created = current->currentSessionId();
    // Creation is judged by the current session id alone: 12 before and 12 after means no session
    // was made, while 13 after is the new target.
    if (created == previousSession) {
        QLOG(Log::Warning | Log::Db) << "MoveAnimalPresenter::moveAnimalRequest - new session not made";
        return false;
    }
    m_model->setTargetSessionID(created);
    if (m_model->moveAnimalRequest()) {
        m_model->updateSessionStartDate();
        return true;
    }
    // A move cut short keeps the new session with what reached it;
    // otherwise the empty session goes again and the previous one is
    // current again.
    bool counted = false;
    // The model's false does not say how much moved, so the table is asked: if 30 of 100 records
    // were committed before a later group failed, the count is 30 and the session stays.
    const qint64 reached = SqlUtils::execSqlScalarInteger64Query(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                         .arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName),
                                     created),
        &counted);
    // A count that could not be read is treated like records found, because the session might hold
    // moved weights and must not be deleted on a guess.
    if (!counted || reached > 0)
        return false;
    // The model outlives this screen, so it must not keep the id of a session about to be deleted;
    // the earlier target may itself be -1, meaning none.
    m_model->setTargetSessionID(previousTarget);
    // Reopened before the deletion below, so that the session being deleted is no longer meant to
    // be the current one.
    current->reopenSession(previousSession);
    if (SessionTableModel::_instance && !SessionTableModel::_instance->deleteSessionRecord(created))
        QLOG(Log::Error | Log::Db) << "MoveAnimalPresenter::moveAnimalRequest - new session not deleted" << created;
    return false;
}
