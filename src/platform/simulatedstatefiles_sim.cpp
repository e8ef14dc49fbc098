/*
 * Caches file contents for callers that poll them often, and lets inotify say when an entry is
 * stale. Each read() first takes the waiting events, which drop the entries they name, then
 * answers from the cache or goes to the disk and stores the result. All callers share one set of
 * tables, guarded by its mutex, which is held through the disk read too.
 */
#include "platform/simulatedstatefiles_sim.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uint32_t kSimStateWatchedEvents =
    IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB;
constexpr size_t kSimStateEventBufferBytes = 4096;

// A missing file gets an entry as well, with exists false, so asking for it again costs no disk
// access until an event names it.
struct SimStateEntry
{
    QByteArray contents;
    bool exists = false;
};

struct SimStateFiles
{
    QMutex mutex;
    int watch = -1;
    bool watchTried = false;
    QHash<int, QString> folderOfWatch;
    QHash<QString, int> watchOfFolder;
    // By folder, then by file name: what was read and has not changed since.
    QHash<QString, QHash<QString, SimStateEntry>> entries;
    int diskReads = 0;
};

SimStateFiles& simStateFiles()
{
    static SimStateFiles files;
    return files;
}

// Forgets every file that an event since the last read names.
void simStateTakeEvents(SimStateFiles& files)
{
    if (files.watch < 0)
        return;
    alignas(inotify_event) char buffer[kSimStateEventBufferBytes];
    ssize_t length = 0;
    // The descriptor does not block, so the loop ends once the queue is empty.
    while ((length = ::read(files.watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            // Events differ in length, a fixed head and then len bytes of name. The offset moves
            // on here, before the branches that continue, or those would loop on the same event.
            offset += ssize_t(sizeof(inotify_event) + event->len);
            // The kernel dropped events and cannot say for which files, so no entry can be kept.
            if (event->mask & IN_Q_OVERFLOW) {
                files.entries.clear();
                continue;
            }
            const QString folder = files.folderOfWatch.value(event->wd);
            if (event->mask & IN_IGNORED) {
                // The folder went: its files are looked at anew, under a new watch.
                files.entries.remove(folder);
                files.watchOfFolder.remove(folder);
                files.folderOfWatch.remove(event->wd);
                continue;
            }
            // An event about the folder itself carries no name and drops nothing.
            if (event->len > 0 && files.entries.contains(folder))
                files.entries[folder].remove(QFile::decodeName(event->name));
        }
    }
}

bool simStateWatchFolder(SimStateFiles& files, const QString& folder)
{
    if (files.watchOfFolder.contains(folder))
        return true;
    if (!files.watchTried) {
        // inotify is tried once only; after a failure each read goes to the disk.
        files.watchTried = true;
        files.watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }
    if (files.watch < 0)
        return false;
    const int wd = ::inotify_add_watch(files.watch, QFile::encodeName(folder).constData(), kSimStateWatchedEvents);
    if (wd < 0)
        return false;
    files.watchOfFolder.insert(folder, wd);
    files.folderOfWatch.insert(wd, folder);
    return true;
}

} // namespace

QByteArray SimulatedStateFiles::read(const QString& path, bool* exists)
{
    SimStateFiles& files = simStateFiles();
    QMutexLocker lock(&files.mutex);
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    simStateTakeEvents(files);
    const auto known = files.entries.constFind(folder);
    if (known != files.entries.cend() && known->contains(name)) {
        const SimStateEntry& entry = known->value(name);
        if (exists)
            *exists = entry.exists;
        return entry.contents;
    }
    // The watch comes before the read, so that a change in between is not missed.
    const bool watched = simStateWatchFolder(files, folder);
    ++files.diskReads;
    SimStateEntry entry;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        entry.exists = true;
        entry.contents = file.readAll();
    }
    // Without a watch no event would ever remove the entry, and the first contents would be
    // returned for good.
    if (watched)
        files.entries[folder].insert(name, entry);
    if (exists)
        *exists = entry.exists;
    return entry.contents;
}

int SimulatedStateFiles::diskReads()
{
    SimStateFiles& files = simStateFiles();
    QMutexLocker lock(&files.mutex);
    return files.diskReads;
}
