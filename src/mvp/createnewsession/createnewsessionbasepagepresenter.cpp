/*
 * Links the new-session page to the current session model. On entry it puts the default name and
 * the notes hint on the page; on request it ends editing, reads name and note back, and has the
 * model create the session and make it current. The naming service knows the object from
 * constructor to destructor.
 */
#include "mvp/createnewsession/createnewsessionbasepagepresenter.h"

#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/createnewsession/icreatenewsessionbasepageview.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "namingservice/inamingservice.h"

#include <QCoreApplication>

namespace {
// Used both to show the hint and to recognise it later, so the two texts come from one place.
QString newSessionInstructionText()
{
    return QCoreApplication::translate("Session_NewSession", "Enter notes if required");
}
} // namespace

CreateNewSessionBasePagePresenter::CreateNewSessionBasePagePresenter(ICreateNewSessionBasePageView* view,
                                                                     QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

// Leaves m_view alone: when the page is the parent, its own part is already destroyed by the time
// Qt deletes its children.
CreateNewSessionBasePagePresenter::~CreateNewSessionBasePagePresenter()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

void CreateNewSessionBasePagePresenter::initaliseView()
{
    if (!m_view)
        return;
    // The model also remembers the name it hands out; the session counter moves on only if the
    // session is created under that name.
    if (CurrentSessionModel* current = CurrentSessionModel::_instance)
        m_view->setSessionName(current->defaultNewSessionName());
    m_view->setInstructionText(newSessionInstructionText());
}

bool CreateNewSessionBasePagePresenter::createNewSessionRequest()
{
    CurrentSessionModel* current = CurrentSessionModel::_instance;
    if (!m_view || !current) {
        QLOG(Log::Error | Log::Db) << "CreateNewSessionBasePagePresenter::createNewSessionRequest - no page or no"
                                   << "current session model";
        return false;
    }
    // Must come before the reads below, or text still being typed could be missing from them.
    m_view->ensureEndOfEditing();
    QString name = m_view->sessionName();
    QString note = m_view->sessionNote();
    // A note equal to the hint counts as no note, so the hint is not stored with the session.
    if (note == newSessionInstructionText())
        note.clear();
    if (name.isEmpty())
        name = current->defaultNewSessionName();
    const qint64 before = current->currentSessionId();
    // With -1 the model reads the field layouts under the same id it saves them to, instead of
    // taking them from a particular session.
    current->createNewSessionAndSetToCurrentSession(name, note, -1);
    const qint64 after = current->currentSessionId();
    QLOG(Log::System) << "Created new session, name:" << name << "id:" << after;
    if (Singleton<TelemetryLogger>::exists()) {
        TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
        telemetry.addData(QStringLiteral("sessionname"), name);
        telemetry.record(QStringLiteral("session"), QStringLiteral("new session created"));
    }
    // Success is judged by the current id: 41 before and 42 after gives true; if no record could
    // be added the id stays 41 and the result is false.
    return after != before;
}
