/*
 * Registers a date and a time command that share one pattern: an empty parameter reports from
 * SystemClock, and a parameter is parsed, checked and handed to HWClock. Nothing is set when
 * parsing or the range check fails.
 */
#include "productiontesting/productiontestingdateandtimescphandler.h"

#include "hardware/hwclock.h"
#include "platform/systemclock.h"

#include <QDate>
#include <QTime>

namespace {

const bool kProductionDateRegistered = ScpModel::addScpCommand(
    QStringLiteral("SEDA"), &ProductionTestingDateAndTimeScpHandler::dateHandler, ScpModel::WiredTransports);
const bool kProductionTimeRegistered = ScpModel::addScpCommand(
    QStringLiteral("SETI"), &ProductionTestingDateAndTimeScpHandler::timeHandler, ScpModel::WiredTransports);

// These patterns serve both directions, so a reported date or time can be sent back unchanged to
// set it.
const QString kProductionDateFormat = QStringLiteral("yyyyMMdd");
const QString kProductionTimeFormat = QStringLiteral("HHmmss");
const QString kProductionShortTimeFormat = QStringLiteral("HHmm");

} // namespace

ScpModel::ScpErrorCode ProductionTestingDateAndTimeScpHandler::dateHandler(const QString& parameters, QString& reply)
{
    if (parameters.isEmpty()) {
        reply = SystemClock::currentDateTime().date().toString(kProductionDateFormat);
        return ScpModel::SCP_OK;
    }
    const QDate date = QDate::fromString(parameters, kProductionDateFormat);
    // "20230230" fails as no real date, "20380101" as a real one past kLastYear.
    if (!date.isValid() || date.year() < kFirstYear || date.year() > kLastYear)
        return ScpModel::SCP_OUT_OF_RANGE;
    HWClock::setDate(date);
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode ProductionTestingDateAndTimeScpHandler::timeHandler(const QString& parameters, QString& reply)
{
    if (parameters.isEmpty()) {
        reply = SystemClock::currentDateTime().time().toString(kProductionTimeFormat);
        return ScpModel::SCP_OK;
    }
    // The long form is tried first, then the short one: "093015" gives 09:30:15, while "0930"
    // lacks seconds, fails here and becomes 09:30:00 below.
    QTime time = QTime::fromString(parameters, kProductionTimeFormat);
    if (!time.isValid())
        time = QTime::fromString(parameters, kProductionShortTimeFormat);
    if (!time.isValid())
        return ScpModel::SCP_OUT_OF_RANGE;
    HWClock::setTime(time);
    return ScpModel::SCP_OK;
}
