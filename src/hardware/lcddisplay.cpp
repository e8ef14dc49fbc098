/*
 * Chooses the panel by a plain substring search, so the model word may stand anywhere in the line;
 * an unreadable command line counts as the larger panel.
 */
#include "hardware/lcddisplay.h"

#include "platform/boardpaths.h"

#include <QFile>

LcdDisplay::ScreenType LcdDisplay::detectLcdType()
{
    QFile file(BoardPaths::path(QString::fromLatin1(kCommandLinePath)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Screen1024by600;
    const QString line = QString::fromLatin1(file.readLine());
    return line.contains(QLatin1String(kSmallPanelModel), Qt::CaseSensitive) ? Screen800by480 : Screen1024by600;
}
