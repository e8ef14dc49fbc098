#pragma once

#include "database/sqlrefusal.h"
#include "database/storagespace.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/infopopup.h"

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QTimer>

#include <functional>

// Deleting sessions on a full NAND: SQLite needs room for a deletion's
// journal too, so the storage reserve is released for the deletion and made
// again afterwards, and a deletion that still fails is told with its reason.
namespace sessiondeletion {

// Runs the deletion with the reserve released; false, with the reason as
// the user reads it ("the storage is full", the database's words), when it
// failed.
inline bool runOnReserve(const std::function<bool()>& deletion, QString* reason)
{
    StorageSpace* space = StorageSpace::instance();
    if (space)
        space->releaseReserve();
    SqlRefusal::clear();
    const bool deleted = deletion();
    // The reason is read before the reserve takes its room back.
    if (!deleted && reason)
        *reason = StorageSpace::refusalReason(SqlRefusal::last());
    if (space)
        space->check();
    return deleted;
}

// Shows, once the confirmation about to close has gone, a warning with the
// text that stays until it is acknowledged.
inline void tellNotDeleted(const QString& text)
{
    QLOG(Log::Warning | Log::Data) << "sessiondeletion::tellNotDeleted -" << text;
    QTimer::singleShot(0, qApp, [text]() {
        auto* popup = new InfoPopup(text, 0, true);
        popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
        if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
            popup->setStyleSheet(style->warningPopupDialogStyleSheet());
    });
}

} // namespace sessiondeletion
