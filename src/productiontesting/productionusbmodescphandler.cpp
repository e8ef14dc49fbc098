/*
 * Registers a command that reads the USB controller's role from a kernel file on each call and
 * replies with its text.
 */
#include "productiontesting/productionusbmodescphandler.h"
#include "productiontesting/productionreplytext.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QFile>

namespace {
const bool kProductionUsbModeRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVUSB"), &ProductionUSBModeScpHandler::usbModeHandler, ScpModel::WiredTransports);
} // namespace

ScpModel::ScpErrorCode ProductionUSBModeScpHandler::usbModeHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    // The path goes through BoardPaths, so the log below names the file really tried.
    QFile file(BoardPaths::path(QString::fromLatin1(kRoleFile)));
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG(Log::Error | Log::Hw) << "ProductionUSBModeScpHandler::usbModeHandler - cannot read" << file.fileName()
                                   << file.errorString();
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    // Kernel attribute files usually end in a line break; trimming turns "b_peripheral" plus line
    // break into the bare word.
    reply = productionReplyText(QString::fromUtf8(file.readAll()).trimmed());
    return ScpModel::SCP_OK;
}
