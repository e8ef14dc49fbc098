#include "platform/inputkeywatcher.h"

#include "platform/boardpaths.h"
#include "platform/inputkeystate.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

// The simulated board's power key is its state file: the file and its folder
// are watched (the folder for a file made or replaced), never sampled.
InputKeyWatcher::InputKeyWatcher(const QString&, QObject* parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
{
    const QString file = BoardPaths::path(QString::fromLatin1(InputKeyState::kPowerKeyStateFile));
    m_watcher->addPath(QFileInfo(file).absolutePath());
    if (QFileInfo::exists(file))
        m_watcher->addPath(file);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &InputKeyWatcher::eh_changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &InputKeyWatcher::eh_changed);
}

InputKeyWatcher::~InputKeyWatcher() = default;

void InputKeyWatcher::eh_changed()
{
    // A replaced file is a new one to watch.
    const QString file = BoardPaths::path(QString::fromLatin1(InputKeyState::kPowerKeyStateFile));
    if (QFileInfo::exists(file) && !m_watcher->files().contains(file))
        m_watcher->addPath(file);
    emit activity();
}
