/*
 * Counts the sessions, writes that count as the repair marker and then restarts; a failure in
 * either of the first two steps shows a popup and ends the command before the restart.
 */
#include "contextaction/dbfixescontextaction.h"

#include "contextaction/actionobject.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/errorpopup.h"

#include <QCoreApplication>

DbFixesContextAction::DbFixesContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Start database fixes.."), this))
{
    connect(m_action, &QAction::triggered, this, &DbFixesContextAction::eh_actionTriggered);
}

void DbFixesContextAction::eh_actionTriggered()
{
    bool ok = false;
    // The list holds one id per session, so its size is the count: three sessions give 3, an empty
    // table gives 0.
    const QList<QVariant> sessions
        = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2").arg(SessionTableModel::kSessionIdColumnName, Database::kSessionTableName), &ok);
    // An empty list can also mean no sessions, so ok is what tells a failed query apart.
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "DbFixesContextAction::eh_actionTriggered - the sessions could not be counted";
        ErrorPopup::showIfPossible(
            QCoreApplication::translate("Popups", "The database repair could not be started. Please try again."));
        return;
    }
    // Restarting without the marker would skip the repair the user asked for.
    if (!Database::setDbFixProgress(sessions.size())) {
        QLOG(Log::Error | Log::Db) << "DbFixesContextAction::eh_actionTriggered - the repair marker was not written";
        ErrorPopup::showIfPossible(
            QCoreApplication::translate("Popups", "The database repair could not be started. Please try again."));
        return;
    }
    // The marker is already stored by now, so without an application or power savings object it
    // stays in place and no restart follows.
    if (Singleton<QuorvelApp>::exists()) {
        if (IPowerSavings* power = Singleton<QuorvelApp>::instance().powerSavings())
            power->restart();
    }
}
