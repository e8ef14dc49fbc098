/*
 * Registers two command names for one handler, which replies with the full version text from
 * BuildInfo.
 */
#include "productiontesting/productiontestingverscphandler.h"

#include "misc/buildinfo.h"

namespace {
// Both constants exist for the registration that their initialisers carry out; sharing versHandler
// keeps the two replies the same.
const bool kProductionVersionRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVVER"), &ProductionTestingVerScpHandler::versHandler, ScpModel::WiredTransports);
const bool kProductionVaRegistered = ScpModel::addScpCommand(
    QStringLiteral("VA"), &ProductionTestingVerScpHandler::versHandler, ScpModel::WiredTransports);
} // namespace

ScpModel::ScpErrorCode ProductionTestingVerScpHandler::versHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    reply = BuildInfo::fullVersion();
    return ScpModel::SCP_OK;
}
