/*
 * Registers a command that checks a channel number and replies with the median reading TscAdc
 * gives for it.
 */
#include "productiontesting/productiontestingreadadcchannelscphandler.h"

#include "weighscale/weighscaleprivate/wsp_tscadc.h"

namespace {
const bool kProductionReadAdcRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVREADADC"), &ProductionTestingReadAdcChannelScpHandler::readHandler, ScpModel::WiredTransports);
} // namespace

ScpModel::ScpErrorCode ProductionTestingReadAdcChannelScpHandler::readHandler(const QString& parameters,
                                                                              QString& reply)
{
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    bool ok = false;
    const int channel = parameters.toInt(&ok, 10);
    // Text that is no number, such as "abc", and a channel outside the range, such as 8, get the
    // same answer, and neither reaches the ADC.
    if (!ok || channel < 0 || channel > kLastChannel)
        return ScpModel::SCP_OUT_OF_RANGE;
    reply = QString::number(WeighScalePortPrivate::TscAdc::readMedianAdc(channel));
    return ScpModel::SCP_OK;
}
