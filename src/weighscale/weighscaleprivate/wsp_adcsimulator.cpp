#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"

#include "scp/scpmodel.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <QRegularExpression>

namespace WeighScalePortPrivate {

bool VCELL_Attached = false;
quint8 VCELL_Code = VCELL_DisconnectedCellCode;
int VCELL_virtualAdcValue = VCELL_DefaultAdcValue;
QQueue<int> VCELL_virtualAdcValues;

namespace {

constexpr int kCellCodeDigits = 2;
constexpr int kMaxAdcValueDigits = 8;
constexpr int kMaxFineSteps = 5;
constexpr int kMaxAutoRange = 1;

bool isUpperHex(const QString& text)
{
    static const QRegularExpression kUpperHex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-F]+")));
    return kUpperHex.match(text).hasMatch();
}

// An empty reply: the frame "[]" acknowledges the command.
const QString kAdcSimulatorEmptyReply = QLatin1String("");

// Attaches the virtual cell with the given code: "KVCE" two upper-case hex digits.
ScpModel::ScpErrorCode kvce(const QString& parameters, QString& reply)
{
    if (WANDM_RefusesServiceCommand(QStringLiteral("KVCE")))
        return ScpModel::SCP_NOT_POSSIBLE;
    if (parameters.size() != kCellCodeDigits || !isUpperHex(parameters))
        return ScpModel::SCP_BAD_PARAMETER;
    bool ok = false;
    const int code = parameters.toInt(&ok, 16);
    if (!ok)
        return ScpModel::SCP_NOT_POSSIBLE;
    VCELL_Code = quint8(code);
    VCELL_Attached = true;
    reply = kAdcSimulatorEmptyReply;
    return ScpModel::SCP_OK;
}

// The simulated sample: "KVVA" one to eight upper-case hex digits.
ScpModel::ScpErrorCode kvva(const QString& parameters, QString& reply)
{
    if (WANDM_RefusesServiceCommand(QStringLiteral("KVVA")))
        return ScpModel::SCP_NOT_POSSIBLE;
    if (parameters.isEmpty() || parameters.size() > kMaxAdcValueDigits || !isUpperHex(parameters))
        return ScpModel::SCP_BAD_PARAMETER;
    bool ok = false;
    const int value = parameters.toInt(&ok, 16);
    if (!ok)
        return ScpModel::SCP_NOT_POSSIBLE;
    VCELL_virtualAdcValue = value;
    reply = kAdcSimulatorEmptyReply;
    return ScpModel::SCP_OK;
}

// A single decimal digit from 0 to max, or -1.
int singleDigit(const QString& parameters, int max)
{
    if (parameters.size() != 1)
        return -1;
    bool ok = false;
    const int value = parameters.toInt(&ok, 10);
    return (ok && value >= 0 && value <= max) ? value : -1;
}

// Fine steps of the connected cell: "SSFM" reads, "SSFM<digit>" sets.
ScpModel::ScpErrorCode ssfm(const QString& parameters, QString& reply)
{
    if (WANDM_RefusesServiceCommand(QStringLiteral("SSFM")))
        return ScpModel::SCP_NOT_POSSIBLE;
    if (parameters.isEmpty()) {
        reply = QString::number(getFineSteps());
        return ScpModel::SCP_OK;
    }
    const int fineSteps = singleDigit(parameters, kMaxFineSteps);
    if (fineSteps < 0)
        return ScpModel::SCP_BAD_PARAMETER;
    setFineSteps(quint8(fineSteps));
    return ScpModel::SCP_OK;
}

// Auto range of the connected cell: "KVAR" reads, "KVAR0"/"KVAR1" sets.
ScpModel::ScpErrorCode kvar(const QString& parameters, QString& reply)
{
    if (WANDM_RefusesServiceCommand(QStringLiteral("KVAR")))
        return ScpModel::SCP_NOT_POSSIBLE;
    if (parameters.isEmpty()) {
        reply = QString::number(CELLID_AutoRange ? 1 : 0);
        return ScpModel::SCP_OK;
    }
    const int autoRange = singleDigit(parameters, kMaxAutoRange);
    if (autoRange < 0)
        return ScpModel::SCP_BAD_PARAMETER;
    CELLID_AutoRange = autoRange != 0;
    return ScpModel::SCP_OK;
}

void adcSimulatorInitialize()
{
    // Virtual-load-cell and production commands only run on wired ports.
    ScpModel::addScpCommand(QStringLiteral("KVCE"), &kvce, ScpModel::WiredTransports);
    ScpModel::addScpCommand(QStringLiteral("KVVA"), &kvva, ScpModel::WiredTransports);
    ScpModel::addScpCommand(QStringLiteral("SSFM"), &ssfm, ScpModel::WiredTransports);
    ScpModel::addScpCommand(QStringLiteral("KVAR"), &kvar, ScpModel::WiredTransports);
}

const int kAdcSimulatorInitializeDescriptor =
    QuorvelCreateTaskDec(TASKDESC_Signature, &adcSimulatorInitialize, eTaskEventInitialize,
                         eTaskTypeCall, 10, 0, "wsp_adcsimulator", 273);

} // namespace

int AdcSimulator_GetNextAdcValue()
{
    if (!VCELL_virtualAdcValues.isEmpty())
        VCELL_virtualAdcValue = VCELL_virtualAdcValues.dequeue();
    return VCELL_virtualAdcValue;
}

} // namespace WeighScalePortPrivate
