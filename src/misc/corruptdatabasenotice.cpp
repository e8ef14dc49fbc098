#include "misc/corruptdatabasenotice.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/aborteddialogbox.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

bool corruptNoticePlatformHasKeys()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QObject* corruptNoticeKeyFilter()
{
    if (!INamingService::isActive())
        return nullptr;
    return INamingService::instance()->resolve(QStringLiteral("KeyListener"));
}

} // namespace

QString CorruptDatabaseNotice::text()
{
    return QCoreApplication::translate(
        "Popups", "The database is corrupted.\n\nPress any key to restart and revert to factory defaults.", "Popup");
}

void CorruptDatabaseNotice::exec()
{
    // SYSTEM, not CRITICAL: an abort set holding CRITICAL would end the
    // program here and take away the exit code of the factory reset.
    QLOG(Log::System | Log::Db) << "CorruptDatabaseNotice::exec -" << text();
    if (!corruptNoticePlatformHasKeys())
        return;

    // The notice itself reads the keys; no key filter may take them first.
    if (QObject* filter = corruptNoticeKeyFilter())
        QCoreApplication::instance()->removeEventFilter(filter);
    AbortedDialogBox notice;
    notice.populateDialog(text());
    notice.hideLable();
    notice.exec();
}
