#pragma once

#include <QByteArray>
#include <QString>

// The simulated board's state files that the chip models read on their
// register accesses (the light on the sensor, the chips that do not answer,
// the charger's and the fuel gauge's state): each is read from the disk again
// only after it changed, and a missing one is looked for again only once it
// was made. The folders of the files read are watched (inotify) and the
// watch's events are taken at every read, so a change is seen at the next
// read with no event loop in between. Where a folder cannot be watched its
// files are read every time. Any thread.
class SimulatedStateFiles
{
public:
    // The file's contents (empty when there is none); exists tells whether
    // there is one.
    static QByteArray read(const QString& path, bool* exists = nullptr);

    // How often a file was opened or looked for so far (tests).
    static int diskReads();
};
