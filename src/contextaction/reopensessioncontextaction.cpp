/*
 * Makes a chosen session current again when its item is triggered. The unit check comes first and
 * can stop everything; after it the session is reopened, the window goes to the weighing screen
 * and a popup confirms the session by name.
 */
#include "contextaction/reopensessioncontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionscreens.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/createnewsessioncontextaction.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QIcon>

ReopenSessionContextAction::ReopenSessionContextAction(qint64 sessionId, const QString& sessionName)
    : AbstractContextAction(OtherOptionCategory, Role::EditProtectedData)
    , m_sessionId(sessionId)
    , m_sessionName(sessionName)
    , m_action(new ActionObject(sessionName, this))
{
    connect(m_action, &QAction::triggered, this, &ReopenSessionContextAction::eh_triggered);
}

// Returned with its %1 still in place; the caller puts the session name in.
QString ReopenSessionContextAction::kSessionReopenedStr()
{
    return QCoreApplication::translate("Session_NewSession", "Session \"%1\" reopened", "Popup");
}

void ReopenSessionContextAction::eh_triggered()
{
    if (!CurrentSessionModel::_instance) {
        QLOG(Log::Error | Log::Db) << "ReopenSessionContextAction::eh_triggered - no current session model";
        return;
    }
    // Recording into a session goes on in the unit its weights are in.
    const QString refusal = CurrentSessionModel::reopenUnitsRefusal(m_sessionId);
    // An empty text means the session may be reopened. Otherwise the same text is logged and
    // shown, and the handler ends before the current session is touched.
    if (!refusal.isEmpty()) {
        QLOG(Log::Warning | Log::Db) << "ReopenSessionContextAction::eh_triggered - not reopened:" << refusal;
        auto* popup = new InfoPopup(refusal, 0, true);
        popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
        return;
    }
    CurrentSessionModel::_instance->reopenSession(m_sessionId);
    QLOG(Log::System).noquote() << QStringLiteral("Reopened sessionname: \"%1\" id: %2").arg(m_sessionName).arg(m_sessionId);
    // Comes after reopenSession(), so the weighing screen is made with the session already
    // reopened. Without a window the session is reopened all the same.
    if (MainWindow* window = contextActionMainWindow()) {
        window->popSavedLayoutStrategy(1);
        window->pushNewLayoutStrategy(ContextActionScreens::weighingScreen(window));
    }
    // A session without a name gets no confirmation, as the message would quote nothing.
    if (!m_sessionName.isEmpty()) {
        auto* popup = new InfoPopup(kSessionReopenedStr().arg(m_sessionName), CreateNewSessionContextAction::kPopupMs,
                                    true);
        popup->setIcon(QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")));
    }
}
