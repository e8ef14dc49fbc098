/*
 * Picks the port by falling back to the unit's port at each step that fails, so callers get a
 * non-zero port in every case.
 */
#include "webapi/webapiport.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QFile>

quint16 WebApiPort::serving()
{
    if (!BoardPaths::isSimulatedRoot())
        return kUnitPort;
    QFile file(BoardPaths::path(QString::fromLatin1(kSimulatedPortFile)));
    if (!file.open(QIODevice::ReadOnly))
        return kUnitPort;
    bool number = false;
    const uint port = file.read(16).trimmed().toUInt(&number);
    // "8123" with a trailing newline gives 8123; "0", "70000" and "abc" are refused, and the range
    // check keeps the cast to quint16 from wrapping.
    if (!number || port == 0 || port > 65535) {
        QLOG(Log::Warning | Log::Scp) << "WebApiPort::serving - no port in" << file.fileName()
                                          << "- the unit's is used";
        return kUnitPort;
    }
    return quint16(port);
}
