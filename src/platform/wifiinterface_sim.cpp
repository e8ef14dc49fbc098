/*
 * Reads the interface file anew at each call, so an edit counts from the next query. Only its
 * trimmed first line is used; a blank one gives the default, like a missing file.
 */
#include "platform/wifiinterface.h"

#include "platform/boardpaths.h"

#include <QFile>

namespace {
constexpr const char* kWiFiInterfaceFile = "/sim/wifi/interface";
constexpr const char* kWiFiInterfaceDefault = "lo";
} // namespace

QString WiFiInterface::name(const QString& boardName)
{
    Q_UNUSED(boardName)
    QFile file(BoardPaths::root() + QLatin1String(kWiFiInterfaceFile));
    if (file.open(QIODevice::ReadOnly)) {
        const QString chosen = QString::fromLocal8Bit(file.readLine()).trimmed();
        if (!chosen.isEmpty())
            return chosen;
    }
    return QString::fromLatin1(kWiFiInterfaceDefault);
}
