/*
 * Answers drafting questions about a session along one of two paths. For the current session a
 * getter asks the live setup directly and stores nothing; for another one SystemStateRAII parses
 * the stored environment into m_config, copies the answers to m_cache, and the getter returns its
 * field from there. newCurrent() builds the object bound in the naming service and connects it to
 * the live setup and to the current session id, so that its two slots can write the environment
 * and move the object to a new id.
 */
#include "mvp/session/session.h"

#include "database/sessiontablemodel.h"
#include "drafting/draftingmodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetup/draftingsetupmodelwithoutsaving.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"

namespace {

const QString kSessionObjectName = QStringLiteral("Session");
const QString kSessionMainWindowName = QStringLiteral("MainWindow");

// Gives -1 when there is no current session model, the same value that stands for "no session" in
// the checks below.
qint64 sessionCurrentId()
{
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

// Null before the application object exists; exists() is asked first so that instance() is not
// reached in that state. Callers answer with a default value then.
DraftingSetupModel* sessionLiveSetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}

} // namespace

Session::Session(qint64 id, QObject* parent)
    : QObject(parent)
    , _ID(id)
{
    // A session that is current at this point gets no private setup, because its getters go to the
    // live one. For any other the setup receives its content later, when the cache is first
    // filled.
    if (_ID != sessionCurrentId() && Singleton<QuorvelApp>::exists())
        m_config = new DraftingSetupModelWithoutSaving(Singleton<QuorvelApp>::instance().fieldManager(), this);
}

Session::~Session()
{
    // Several Session objects can exist while one is bound, so the name is released only if it
    // still resolves to this object. Without the comparison, destroying a short-lived one would
    // unbind the long-lived one.
    if (INamingService::isActive() && INamingService::instance()->resolve(kSessionObjectName) == this)
        INamingService::instance()->unbind(static_cast<QObject*>(this));
}

void Session::newCurrent(qint64 id, QObject* parent)
{
    INamingService* names = INamingService::instance();
    if (!parent)
        parent = names->resolve(kSessionMainWindowName);
    QV_ASSERT(parent && "parent");

    // The constructor does not bind the name, so the new object can exist beside the old one until
    // the swap below.
    auto* session = new Session(id, parent);
    if (QObject* old = names->resolve(kSessionObjectName)) {
        Session* previous = asserting_cast<Session*>(old);
        // Unbinding comes before the delete, so the name never resolves to a destroyed object and
        // is free for the bind that follows.
        names->unbind(kSessionObjectName);
        delete previous;
    }
    names->bind(session, kSessionObjectName);

    DraftingSetupModel* live = sessionLiveSetup();
    // ok is false both when there is no live setup and when the connection fails, so one assertion
    // covers the two cases.
    bool ok = live && connect(live, &DraftingSetupModel::draftingCriteriaChanged, session,
                              &Session::eh_draftingCriteriaChanged);
    QV_ASSERT(ok && "ok");
    if (CurrentSessionModel::_instance) {
        ok = connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged, session,
                     &Session::eh_currentSessionIdChanged);
        QV_ASSERT(ok);
    }
    session->setSessionEnv();
}

bool Session::isCurrentSession() const
{
    // With no current session both sides can be -1: a Session with id -1 then counts as current
    // and its getters take the live path.
    return _ID == sessionCurrentId();
}

QString Session::getSessionEnv() const
{
    // A null string stands for "nothing stored", whether the id or the session table is missing.
    if (_ID == -1 || !SessionTableModel::_instance)
        return QString();
    return SessionTableModel::_instance->getOneField(_ID, SessionTableModel::kSessionEnvColumnName).toString();
}

void Session::setSessionEnv() const
{
    QV_ASSERT(-1 != _ID);
    // The check repeats the assertion as a plain return, so no update is sent for id -1 where
    // assertions do not stop the program.
    if (_ID == -1)
        return;
    if (!SessionTableModel::_instance) {
        QLOG(Log::Error | Log::Data) << "Session::setSessionEnv - no session table";
        return;
    }
    SessionTableModel::_instance->updateSessonEnvironment(_ID);
}

void Session::eh_draftingCriteriaChanged()
{
    // Only the current session's copy follows the live setup.
    if (isCurrentSession())
        setSessionEnv();
}

void Session::eh_currentSessionIdChanged()
{
    const qint64 current = sessionCurrentId();
    // A change to -1 leaves the object on its last session. For ids 7, -1, 9 it stays on 7 through
    // the second step and moves to 9 at the third.
    if (current == -1 || current == _ID)
        return;
    _ID = current;
    // The cached answers belong to the id just left, so they go together with it.
    m_cache = Cache();
}

// Each cached getter creates this guard before it reads m_cache. The first one does the work here;
// later ones return at the valid check. The cache is mutable, which lets const getters fill it.
Session::SystemStateRAII::SystemStateRAII(const Session* session)
    : m_session(session)
{
    Cache& cache = session->m_cache;
    if (cache.valid)
        return;
    const DraftingSetupModel* source = nullptr;
    if (session->isCurrentSession()) {
        source = sessionLiveSetup();
    } else if (session->m_config) {
        session->m_config->fromXML(session->getSessionEnv());
        source = session->m_config;
    }
    // Without a source the fields keep their defaults: false, 0 and empty containers.
    if (!source)
        return;
    cache.draftingEnabled = source->isDraftingEnabled();
    cache.draftMode = source->draftingMode();
    cache.usesArrows = source->usesArrows();
    cache.noIdDirection = source->noEIDDirection();
    cache.usesRuleTable = source->isDraftingUsingRuleTable();
    // The count is copied before the loop that uses it as its bound: 3 ways read ranges 0, 1 and
    // 2.
    cache.ways = source->nWayDrafting();
    cache.rangeDirections.clear();
    for (int i = 0; i < cache.ways; ++i)
        cache.rangeDirections << source->nThRangeDirectionAndLabel(i);
    cache.ruleTable = source->draftingRuleTable();
    cache.ruleTableDirections = source->draftingRuleTableDirectionList();
}

Session::SystemStateRAII::~SystemStateRAII()
{
    // This runs after the getter has copied its return value. From then on the environment is not
    // parsed again until eh_currentSessionIdChanged() resets the cache.
    m_session->m_cache.valid = true;
}

// liveExpr may use the local variable live, which the macro declares and checks for null; without
// a live setup the answer is a default value of the field's type. The expansion ends in a return,
// so it has to be the last statement of a method.
#define SESSION_ANSWER(liveExpr, cacheField)                                                                           \
    if (isCurrentSession()) {                                                                                          \
        const DraftingSetupModel* live = sessionLiveSetup();                                                           \
        return live ? (liveExpr) : decltype(m_cache.cacheField)();                                                     \
    }                                                                                                                  \
    SystemStateRAII guard(this);                                                                                       \
    return m_cache.cacheField;

bool Session::isDraftingEnabled() const
{
    SESSION_ANSWER(live->isDraftingEnabled(), draftingEnabled)
}

IDraftingConfiguration::DraftMode Session::draftingMode() const
{
    SESSION_ANSWER(live->draftingMode(), draftMode)
}

bool Session::usesArrows() const
{
    SESSION_ANSWER(live->usesArrows(), usesArrows)
}

bool Session::noEIDEnabled() const
{
    // For the current session this setting comes from the recording setup, not the drafting setup,
    // so the macro above does not fit.
    if (isCurrentSession()) {
        return Singleton<QuorvelApp>::exists()
            && Singleton<QuorvelApp>::instance().recordingSetupModel()->isNoEidTimeoutEnabledForAWR();
    }
    SystemStateRAII guard(this);
    return m_cache.noIdEnabled;
}

QString Session::noEIDDirection() const
{
    SESSION_ANSWER(live->noEIDDirection(), noIdDirection)
}

bool Session::isDraftingUsingRuleTable() const
{
    SESSION_ANSWER(live->isDraftingUsingRuleTable(), usesRuleTable)
}

int Session::nWayDrafting() const
{
    SESSION_ANSWER(live->nWayDrafting(), ways)
}

QVector<QVector<QString>> Session::draftingRuleTable() const
{
    SESSION_ANSWER(live->draftingRuleTable(), ruleTable)
}

#undef SESSION_ANSWER

QString Session::nThRangeDirectionAndLabel(int i) const
{
    if (isCurrentSession()) {
        const DraftingSetupModel* live = sessionLiveSetup();
        return live ? live->nThRangeDirectionAndLabel(i) : QString();
    }
    SystemStateRAII guard(this);
    // value() returns an empty string for an index outside the list: with 2 ways, i = 2 gives
    // empty text and not a failed access.
    return m_cache.rangeDirections.value(i);
}

QString Session::nThRangeDirection(int i) const
{
    if (isCurrentSession()) {
        const DraftingSetupModel* live = sessionLiveSetup();
        return live ? live->nThRangeDirection(i) : QString();
    }
    // The stored copy holds the combined text only, so the direction is cut out of it here, while
    // the live setup can be asked for it directly.
    return DraftingModel::direction(nThRangeDirectionAndLabel(i));
}

QString Session::nThRangeLabel(int i) const
{
    // No branch is needed: the combined text already comes from the live setup or the cache,
    // whichever applies.
    return DraftingModel::label(nThRangeDirectionAndLabel(i));
}

QList<QString> Session::draftingRuleTableDirectionList() const
{
    // The list is derived from the table at each call, so draftingRuleTable() decides between live
    // and stored data for both.
    return DraftingSetupModel::translateDraftingRuleTableToDirectionList(draftingRuleTable());
}
