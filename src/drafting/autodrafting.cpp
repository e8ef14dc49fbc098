/*
 * Connects a drafter's serial commands with the session through one shared instance. RH, RD and
 * the reading form of RI take a deferral port and emit a signal; the matching slot answers later
 * on that port, if a reply is still outstanding there. A direction sent in answer to RH is what
 * permits the next RD, while RR or a failed answer ends the exchange. RW and RAW reply at once,
 * from the live weight and from the last ADC reading. The deferred commands share m_deferralPort,
 * so it names the port of the latest one.
 */
#include "drafting/autodrafting.h"

#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QRegularExpression>

namespace {

const QString kAutoDraftingRH1 = QStringLiteral("1");
const QString kAutoDraftingRIRead = QStringLiteral("0");
constexpr int kAutoDraftingAdcScale = 16;
constexpr double kAutoDraftingKgToLb = 2.2046;
constexpr quint8 kAutoDraftingPoundUnits = 1;

} // namespace

AutoDrafting* AutoDrafting::m_instance = nullptr;

void AutoDrafting::Initialise(QObject* parent)
{
    QV_ASSERT(m_instance == nullptr && "AutoDrafting::m_instance == NULL");
    // Kept beside the assertion so that a second call can neither replace the instance nor
    // register the handlers again.
    if (m_instance)
        return;
    // The handlers are static and find their object through m_instance, so it is set before the
    // first command is registered.
    m_instance = new AutoDrafting(parent);
    ScpModel::addScpCommand(QStringLiteral("RR"), &AutoDrafting::scpRRHandler);
    ScpModel::addScpCommand(QStringLiteral("RH"), &AutoDrafting::scpRHHandler);
    ScpModel::addScpCommand(QStringLiteral("RD"), &AutoDrafting::scpRDHandler);
    ScpModel::addScpCommand(QStringLiteral("RW"), &AutoDrafting::scpRWHandler);
    ScpModel::addScpCommand(QStringLiteral("RAW"), &AutoDrafting::scpRAWHandler);
    ScpModel::addScpCommand(QStringLiteral("RI"), &AutoDrafting::scpRIHandler);
    ScpModel::addScpCommand(QStringLiteral("SSWR"), &AutoDrafting::scpSSWRHandler);
}

AutoDrafting::AutoDrafting(QObject* parent)
    : QObject(parent)
{
}

AutoDrafting::~AutoDrafting()
{
    // Nothing here unregisters the commands. The handlers that emit signals test this pointer, so
    // it must not outlive the object.
    if (m_instance == this)
        m_instance = nullptr;
}

void AutoDrafting::initiateAutoDrafterUseCase()
{
    m_rhPending = true;
    m_deferralPort = ScpModel::setDeferralResponsePort();
}

void AutoDrafting::resetRHScpCommand()
{
    // With both flags down, a late answer to RH is ignored and RD is refused until another RH has
    // been answered with a direction.
    m_rhPending = false;
    m_rdExpected = false;
}

ScpModel::ScpErrorCode AutoDrafting::scpRRHandler(const QString& parameters, QString&)
{
    const ScpModel::ScpErrorCode check = ScpModel::expectingNoParameter(parameters);
    // With no instance, check is still SCP_OK here, and that is what a well-formed RR returns.
    if (check != ScpModel::SCP_OK || !m_instance)
        return check;
    // The flags are cleared before the signal, so a receiver that asks isRHPending() or
    // isRDExpected() already sees the exchange ended.
    m_instance->resetRHScpCommand();
    emit m_instance->scpRR();
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode AutoDrafting::scpRHHandler(const QString& parameters, QString&)
{
    // RH takes either nothing or "1". A refused parameter such as "2" returns before any state
    // changes, so an RH already waiting goes on waiting.
    if (!parameters.isEmpty() && parameters != kAutoDraftingRH1)
        return ScpModel::SCP_OUT_OF_RANGE;
    if (!m_instance)
        return ScpModel::SCP_NOT_POSSIBLE;
    // Must come before the signals: a receiver may answer during the emit, and
    // eh_RHscpResponseAvailable() drops an answer while m_rhPending is false.
    m_instance->initiateAutoDrafterUseCase();
    if (parameters == kAutoDraftingRH1)
        emit m_instance->scpRH1();
    else
        emit m_instance->scpRH();
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode AutoDrafting::scpRDHandler(const QString& parameters, QString&)
{
    const ScpModel::ScpErrorCode check = ScpModel::expectingNoParameter(parameters);
    if (check != ScpModel::SCP_OK)
        return check;
    // m_rdExpected becomes true only when eh_RHscpResponseAvailable() has sent a direction, so an
    // RD without a completed RH is refused.
    if (!m_instance || !m_instance->m_rdExpected)
        return ScpModel::SCP_NOT_POSSIBLE;
    emit m_instance->scpRD();
    m_instance->m_deferralPort = ScpModel::setDeferralResponsePort();
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode AutoDrafting::scpRWHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode check = ScpModel::expectingNoParameter(parameters);
    if (check != ScpModel::SCP_OK)
        return check;
    LiveWeightModel* live = LiveWeightModel::_instance;
    if (!live)
        return ScpModel::SCP_NOT_POSSIBLE;
    // While the engine reports underload, overload, a missing or bad cell, a
    // pending zero or a zeroing instead of a weight, the kept text is an old
    // weight: the answer is the unstable mark alone, never a weight to record.
    if (live->liveWeightMessage() != WeighScaleFacade::WeightValid) {
        reply = QStringLiteral("U");
        return ScpModel::SCP_OK;
    }
    const QString weight = live->weight();
    // An unstable weight is marked in front: "412.5" is sent as "U412.5". An unstable zero goes
    // out as plain "0"; the test is on the text, so only exactly "0" is exempt.
    reply = (!live->isStable() && weight != QLatin1String("0")) ? QStringLiteral("U") + weight : weight;
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode AutoDrafting::scpRAWHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode check = ScpModel::expectingNoParameter(parameters);
    if (check != ScpModel::SCP_OK)
        return check;
    using namespace WeighScalePortPrivate;
    // Computed from the last ADC reading and the current zero, not from the live weight's text, so
    // RAW can give a number while RW answers only "U".
    float value = Vuda4Utils::convertAdcToWeight(long(ADC_READING::Last_ADC_read) * kAutoDraftingAdcScale,
                                                 long(ZEROData.CurrentZero));
    // The conversion yields kilograms; with pounds set, 100 becomes 220.46.
    if (MAINSCR_LiveWeightUnits == kAutoDraftingPoundUnits)
        value = float(double(value) * kAutoDraftingKgToLb);
    const LiveWeightModel* live = LiveWeightModel::_instance;
    // Without a load bar or with a bad cell code the reading represents no weight, so 0 is sent.
    // Any other message, or no live weight model, leaves the computed value as it is.
    if (live
        && (live->liveWeightMessage() == WeighScaleFacade::NoLoadBar
            || live->liveWeightMessage() == WeighScaleFacade::BadCellCode))
        value = 0;
    // Six significant digits: 1234.567 is sent as "1234.57", and from a million upwards the text
    // takes exponent form.
    reply = QString::number(double(value), 'g', 6);
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode AutoDrafting::scpRIHandler(const QString& parameters, QString&)
{
    const ScpModel::ScpErrorCode check = ScpModel::expectingParameter(parameters);
    if (check != ScpModel::SCP_OK)
        return check;
    // Takes "0," and exactly one digit: "0,3" emits scpRI0x("3"), while "0,12" ends in
    // SCP_BAD_PARAMETER.
    static const QRegularExpression overridePattern(QStringLiteral("^0,(\\d)$"));
    if (!m_instance)
        return ScpModel::SCP_NOT_POSSIBLE;
    if (parameters == kAutoDraftingRIRead) {
        // The port is stored before the signal, so a slot that answers during the emit finds the
        // right one.
        m_instance->m_deferralPort = ScpModel::setDeferralResponsePort();
        emit m_instance->scpRI();
        return ScpModel::SCP_OK;
    }
    const QRegularExpressionMatch match = overridePattern.match(parameters);
    if (!match.hasMatch())
        return ScpModel::SCP_BAD_PARAMETER;
    // This form takes no deferral port: the returned SCP_OK does not depend on what the receiver
    // does with the digit.
    emit m_instance->scpRI0x(match.captured(1));
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode AutoDrafting::scpSSWRHandler(const QString&, QString&)
{
    // The signal tells listeners that the command arrived; the sender gets SCP_UNKNOWN_COMMAND
    // either way.
    if (m_instance)
        emit m_instance->draftingSetupCommandReceived();
    return ScpModel::SCP_UNKNOWN_COMMAND;
}

bool AutoDrafting::isWeightUsable()
{
    // The application object is fetched only once it exists; until then no weight counts as
    // usable.
    if (!Singleton<QuorvelApp>::exists())
        return false;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const bool noLoadcell = app.weighScaleFacade()->isNoLoadcellAnimalInductionMode();
    const bool byWeight = app.draftingSetupModel()->isDraftByWeightCriteria();
    // Without a load cell there is no live weight to validate, so drafting may go ahead unless the
    // setup drafts by weight. isValidWeight() decides only in the normal mode.
    if (noLoadcell)
        return !byWeight;
    return LiveWeightModel::_instance && LiveWeightModel::_instance->isValidWeight();
}

void AutoDrafting::eh_RHscpResponseAvailable(QString code)
{
    // An answer that comes when no RH waits, for example after an RR, must neither permit an RD
    // nor use up the reply another command is waiting for.
    if (!m_rhPending)
        return;
    const bool ready = ScpModel::isPreemptableResponseOutstanding(m_deferralPort);
    QLOG(Log::Info | Log::Scp) << "AutoDrafting::eh_RHscpResponseAvailable():" << m_deferralPort
                               << "is ready= " << (ready ? "true" : "false");
    // There are three outcomes: a direction is sent, an error is sent because the weight is not
    // usable, or nothing is sent because nobody waits any more. Only the first permits RD; the
    // other two reach the reset below.
    if (ready && isWeightUsable()) {
        QLOG(Log::Info | Log::Scp) << "Draft to direction: " << code;
        ScpModel::sendResponse(code, m_deferralPort);
        m_rdExpected = true;
        m_rhPending = false;
        return;
    }
    if (ready) {
        QLOG(Log::Info | Log::Scp) << "AutoDrafting::eh_RHscpResponseAvailable(): sending Error code"
                                   << int(ScpModel::SCP_NOT_POSSIBLE);
        // The error goes to the port that asked, never to another one.
        ScpModel::sendErrorCode(ScpModel::SCP_NOT_POSSIBLE, m_deferralPort);
    }
    resetRHScpCommand();
}

void AutoDrafting::eh_RDscpResponseAvailable(bool recorded)
{
    if (ScpModel::isPreemptableResponseOutstanding(m_deferralPort)) {
        QLOG(Log::Info | Log::Scp) << "AutoDrafting::eh_RDscpResponseAvailable -" << (recorded ? "true" : "false");
        if (recorded)
            ScpModel::sendAcknowledgement(m_deferralPort);
        else
            ScpModel::sendErrorCode(ScpModel::SCP_NOT_POSSIBLE, m_deferralPort);
    }
    // The exchange ends whether or not the animal was recorded or a reply was still outstanding,
    // so the next RD needs a new RH.
    resetRHScpCommand();
}

void AutoDrafting::eh_RIscpResponseAvaiable(QString code)
{
    const bool outstanding = ScpModel::isPreemptableResponseOutstanding(m_deferralPort);
    QLOG(Log::Info | Log::Scp) << "AutoDrafting::eh_RIscpResponseAvaiable -" << m_deferralPort
                               << (outstanding ? "awaits a reply" : "awaits no reply");
    // Neither flag changes here, so an RD permitted before the RI is still permitted after it.
    if (outstanding)
        ScpModel::sendResponse(code, m_deferralPort);
}
