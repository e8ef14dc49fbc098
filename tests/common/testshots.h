#pragma once

// Grabs of the window to look at by hand.

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

// A grab of the window, when QUORVEL_SHOT_DIR names a folder; nothing
// otherwise. The file is "<name>-<width>x<height>.png" in that folder.
inline void saveShot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUORVEL_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    window->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(window->width()).arg(window->height()));
}
