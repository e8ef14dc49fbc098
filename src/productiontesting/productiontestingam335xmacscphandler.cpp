#include "productiontesting/productiontestingam335xmacscphandler.h"
#include "productiontesting/productionreplytext.h"

#include "hardware/am335x_mac_id.h"

namespace {
const bool kProductionMacRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVMAC"), &ProductionTestingAm335xMacScpHandler::macAddrHandler, ScpModel::WiredTransports);
} // namespace

ScpModel::ScpErrorCode ProductionTestingAm335xMacScpHandler::macAddrHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    reply = productionReplyText(AM335X_MAC_ID::readMac());
    return ScpModel::SCP_OK;
}
