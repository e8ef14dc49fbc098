#include "hardware/hwclock.h"

#include "logging/debuglogger.h"
#include "misc/shellscript.h"

#include <QDateTime>

bool HWClock::setSystemTime()
{
    const QString command = QString::fromLatin1(kSetSystemTimeCommand);
    const int exitCode = ShellScript::execute(command, kCommandTimeoutMs);
    if (exitCode != 0) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setSystemTime -" << command << "failed, exit code" << exitCode;
        return false;
    }
    QLOG(Log::System | Log::Hw) << "HWClock: system time set to " << QDateTime::currentDateTime().toString();
    return true;
}
