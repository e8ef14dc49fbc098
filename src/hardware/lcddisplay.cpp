#include "hardware/lcddisplay.h"

#include "platform/boardpaths.h"

#include <QFile>

namespace {
const char* const kLcdCommandLine = "/proc/cmdline";
const char* const kSmallPanelModel = "lcdmodel=KYO_TCG070WVLPEANN";
} // namespace

LcdDisplay::ScreenType LcdDisplay::detectLcdType()
{
    QFile file(BoardPaths::path(QString::fromLatin1(kLcdCommandLine)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Screen1024by600;
    const QString line = QString::fromLatin1(file.readLine());
    return line.contains(QLatin1String(kSmallPanelModel)) ? Screen800by480 : Screen1024by600;
}
