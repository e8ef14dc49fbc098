/*
 * Lays a layer over SQLite's default file system and gathers the writes of its journals in memory.
 * layerOpen tells journals by their open flags and gives them kJournalMethods; the remaining calls
 * go on to s_below, which install sets before it registers the layer. journalWrite collects one
 * unbroken run of bytes per journal, and journalFlush hands it down before an operation that
 * depends on the file's content or size. When that write is refused the run stays in memory, and
 * journalRead and journalFileSize answer from file and buffer together.
 */
#include "database/journalwritebuffer.h"

#include "logging/debuglogger.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// The files SQLite keeps to undo a transaction or a statement: the rollback
// journal beside the database, and the temporary ones of the temporary
// database and of statements, which it reads back only within the process.
constexpr int kJournalFlags = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL;

// Set by install before the layer is registered and read by the layer functions without a lock, so
// it must not change afterwards.
sqlite3_vfs* s_below = nullptr;
// Atomic because connections on different threads can write their journals at once; relaxed order
// is enough, as no other data depends on the number.
std::atomic<long long> s_journalWrites{0};

// A journal of the layer: its own file of the file system below, placed
// after it in the memory SQLite gives, and the bytes gathered since the last
// write, which begin at start in the file.
struct JournalFile
{
    // Must stay the first member: SQLite knows only this part, and journalOf casts its address
    // back to the whole struct.
    sqlite3_file base;
    // Points into the same block of memory as this struct, so it is closed but never freed on its
    // own.
    sqlite3_file* below;
    // Null until the first write is gathered, then kBufferBytes long and kept until journalClose
    // frees it.
    char* buffer;
    // From 0 to kBufferBytes; at 0 nothing is gathered and start has no meaning.
    int used;
    sqlite3_int64 start;
};

// Rounded up to a multiple of 8 so that the file object placed behind it is aligned: a size of 36
// becomes 40, a size of 40 stays 40.
constexpr int kJournalFileBytes = int((sizeof(JournalFile) + 7) / 8 * 8);

// Holds only for files that layerOpen opened as journals; other files have no JournalFile in their
// memory.
JournalFile* journalOf(sqlite3_file* file)
{
    return reinterpret_cast<JournalFile*>(file);
}

// Both flushed and ungathered writes pass through here, so the count covers them all, refused ones
// included.
int journalWriteBelow(JournalFile* journal, const void* data, int amount, sqlite3_int64 offset)
{
    s_journalWrites.fetch_add(1, std::memory_order_relaxed);
    return journal->below->pMethods->xWrite(journal->below, data, amount, offset);
}

// A write the file system refuses (the storage full) leaves the gathered
// bytes gathered: SQLite was told they were written, and undoing the
// transaction reads them back. They are written again at the next flush.
int journalFlush(JournalFile* journal)
{
    if (journal->used == 0)
        return SQLITE_OK;
    const int rc = journalWriteBelow(journal, journal->buffer, journal->used, journal->start);
    if (rc == SQLITE_OK)
        journal->used = 0;
    return rc;
}

// The file below is closed and the buffer freed even when the last flush fails, since SQLite does
// not use the file again after a close. The flush error is returned before that of the close,
// because it means that bytes did not reach the file.
int journalClose(sqlite3_file* file)
{
    JournalFile* journal = journalOf(file);
    const int flushed = journalFlush(journal);
    const int closed = journal->below->pMethods ? journal->below->pMethods->xClose(journal->below) : SQLITE_OK;
    sqlite3_free(journal->buffer);
    journal->buffer = nullptr;
    journal->used = 0;
    return flushed != SQLITE_OK ? flushed : closed;
}

// The journal's size: the file's, or the end of what is gathered when the
// file system refused it.
int journalFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    JournalFile* journal = journalOf(file);
    const int flushed = journalFlush(journal);
    const int rc = journal->below->pMethods->xFileSize(journal->below, size);
    // With 4096 bytes in the file and 1000 gathered from 4096 on, the size is 5096. The larger
    // value counts because the gathered bytes may also lie within the file.
    if (rc == SQLITE_OK && flushed != SQLITE_OK)
        *size = std::max<sqlite3_int64>(*size, journal->start + journal->used);
    return rc;
}

// What SQLite reads back is what it wrote: the file's bytes, with those
// still gathered over them when the file system refused them.
int journalRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    JournalFile* journal = journalOf(file);
    if (journalFlush(journal) == SQLITE_OK)
        return journal->below->pMethods->xRead(journal->below, data, amount, offset);
    const int rc = journal->below->pMethods->xRead(journal->below, data, amount, offset);
    // A short read goes on: its missing part is filled with zeros by SQLite's rules, and the
    // gathered bytes may still supply it.
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    const sqlite3_int64 end = journal->start + journal->used;
    // The overlap of the read with the gathered bytes. With 500 bytes gathered from 1000 on, a
    // read of 400 at 1300 gives from 1300 and to 1500: 200 bytes are copied from place 300 of the
    // buffer to the start of data.
    const sqlite3_int64 from = std::max(offset, journal->start);
    const sqlite3_int64 to = std::min(offset + amount, end);
    if (from < to)
        std::memcpy(static_cast<char*>(data) + (from - offset), journal->buffer + (from - journal->start),
                    size_t(to - from));
    if (rc == SQLITE_OK)
        return SQLITE_OK;
    // Short in the file: whole when the gathered bytes reach the end.
    sqlite3_int64 fileSize = 0;
    if (journal->below->pMethods->xFileSize(journal->below, &fileSize) != SQLITE_OK)
        return rc;
    // The second condition rules out a gap between the file's end and the gathered bytes. With a
    // file of 1000 bytes and 500 gathered from 2000 on, a read of 100 at 1950 ends before 2500 but
    // begins in the gap, so it stays short; one at 2000 is whole.
    return offset + amount <= std::max(fileSize, end) && (fileSize >= journal->start || from <= offset)
        ? SQLITE_OK
        : rc;
}

int journalWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    JournalFile* journal = journalOf(file);
    const sqlite3_int64 end = journal->start + journal->used;
    // Writes of 4, 4096 and 4 bytes at 512, 516 and 4612 each begin where the last one ended and
    // become one run of 4104 bytes. Fifteen such records take 61560 bytes; the number of the
    // sixteenth still fits, but its page does not and starts a new run after a flush.
    if (journal->used > 0 && offset == end && journal->used + amount <= JournalWriteBuffer::kBufferBytes) {
        std::memcpy(journal->buffer + journal->used, data, size_t(amount));
        journal->used += amount;
        return SQLITE_OK;
    }
    // Bytes written again within those gathered (a header rewritten) change
    // them there.
    if (journal->used > 0 && offset >= journal->start && offset + amount <= end) {
        std::memcpy(journal->buffer + (offset - journal->start), data, size_t(amount));
        return SQLITE_OK;
    }
    // The old run goes out before the new bytes are taken: the buffer can hold only one run, and
    // older bytes written later could cover newer ones. If it is refused, the new write is refused
    // too and the old run is kept.
    const int rc = journalFlush(journal);
    if (rc != SQLITE_OK)
        return rc;
    // A write as large as the buffer gains nothing from a copy. The flush has just emptied the
    // buffer, so nothing older is left to land on top of it.
    if (amount >= JournalWriteBuffer::kBufferBytes)
        return journalWriteBelow(journal, data, amount, offset);
    if (!journal->buffer)
        journal->buffer = static_cast<char*>(sqlite3_malloc(JournalWriteBuffer::kBufferBytes));
    // Without memory the journal still works, only its writes are not gathered; the next one tries
    // the allocation again.
    if (!journal->buffer)
        return journalWriteBelow(journal, data, amount, offset);
    std::memcpy(journal->buffer, data, size_t(amount));
    journal->used = amount;
    journal->start = offset;
    return SQLITE_OK;
}

// With 500 bytes gathered from 1000 on, a cut to 1200 keeps 200 of them, a cut to 1000 or less
// keeps none and a cut to 2000 keeps all. What is kept is written before the file is cut.
int journalTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    JournalFile* journal = journalOf(file);
    // Gathered bytes past the new end go unwritten.
    if (journal->used > 0 && size <= journal->start)
        journal->used = 0;
    else if (journal->used > 0 && size < journal->start + journal->used)
        journal->used = int(size - journal->start);
    const int rc = journalFlush(journal);
    return rc != SQLITE_OK ? rc : journal->below->pMethods->xTruncate(journal->below, size);
}

// Gathered bytes must be in the file before it is synced, or the sync would report a journal as
// stored that lacks them. A refused flush is returned as the sync's failure.
int journalSync(sqlite3_file* file, int flags)
{
    JournalFile* journal = journalOf(file);
    const int rc = journalFlush(journal);
    return rc != SQLITE_OK ? rc : journal->below->pMethods->xSync(journal->below, flags);
}

// Locks do not depend on the content, so nothing is flushed here.
int journalLock(sqlite3_file* file, int level)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->xLock(below, level);
}

int journalUnlock(sqlite3_file* file, int level)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->xUnlock(below, level);
}

int journalCheckReservedLock(sqlite3_file* file, int* reserved)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->xCheckReservedLock(below, reserved);
}

// Flushed first because an operation may act on the file as it stands; when the flush fails, the
// operation is not passed on.
int journalFileControl(sqlite3_file* file, int op, void* argument)
{
    JournalFile* journal = journalOf(file);
    const int rc = journalFlush(journal);
    return rc != SQLITE_OK ? rc : journal->below->pMethods->xFileControl(journal->below, op, argument);
}

// SQLite lays out the journal by this size, so the answer has to be that of the real file.
int journalSectorSize(sqlite3_file* file)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->xSectorSize(below);
}

int journalDeviceCharacteristics(sqlite3_file* file)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->xDeviceCharacteristics(below);
}

// A journal is never shared memory nor mapped: what SQLite asks of them is
// the file's own answer.
int journalShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->iVersion >= 2 ? below->pMethods->xShmMap(below, region, size, extend, memory)
                                          : SQLITE_IOERR_SHMMAP;
}

// The shared memory methods exist only from version 2 of the method table; in an older table these
// members must not be read.
int journalShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->iVersion >= 2 ? below->pMethods->xShmLock(below, offset, n, flags) : SQLITE_IOERR_SHMLOCK;
}

void journalShmBarrier(sqlite3_file* file)
{
    sqlite3_file* below = journalOf(file)->below;
    if (below->pMethods->iVersion >= 2)
        below->pMethods->xShmBarrier(below);
}

int journalShmUnmap(sqlite3_file* file, int deleteFlag)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->iVersion >= 2 ? below->pMethods->xShmUnmap(below, deleteFlag) : SQLITE_OK;
}

// Success with a null page tells SQLite that nothing is mapped, and it then reads through
// journalRead.
int journalFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages)
{
    JournalFile* journal = journalOf(file);
    *pages = nullptr;
    const int rc = journalFlush(journal);
    if (rc != SQLITE_OK || journal->below->pMethods->iVersion < 3)
        return rc;
    return journal->below->pMethods->xFetch(journal->below, offset, amount, pages);
}

int journalUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages)
{
    sqlite3_file* below = journalOf(file)->below;
    return below->pMethods->iVersion >= 3 ? below->pMethods->xUnfetch(below, offset, pages) : SQLITE_OK;
}

// Version 3 is declared whatever the file below offers, which is why the shared memory and fetch
// functions check its version themselves. The entries are matched by position.
const sqlite3_io_methods kJournalMethods = {3,
                                            &journalClose,
                                            &journalRead,
                                            &journalWrite,
                                            &journalTruncate,
                                            &journalSync,
                                            &journalFileSize,
                                            &journalLock,
                                            &journalUnlock,
                                            &journalCheckReservedLock,
                                            &journalFileControl,
                                            &journalSectorSize,
                                            &journalDeviceCharacteristics,
                                            &journalShmMap,
                                            &journalShmLock,
                                            &journalShmBarrier,
                                            &journalShmUnmap,
                                            &journalFetch,
                                            &journalUnfetch};

// Every other file is opened straight into the memory SQLite gives, as the
// file system below opens it.
int layerOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    if (!(flags & kJournalFlags))
        return s_below->xOpen(s_below, name, file, flags, outFlags);
    JournalFile* journal = journalOf(file);
    // The room behind the JournalFile is there because install adds both sizes in szOsFile.
    journal->below = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kJournalFileBytes);
    journal->buffer = nullptr;
    journal->used = 0;
    journal->start = 0;
    // Stays null until the open has succeeded: SQLite calls xClose on a file whose pMethods is
    // set, even after a failed open.
    journal->base.pMethods = nullptr;
    const int rc = s_below->xOpen(s_below, name, journal->below, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A failed open may still leave methods set below. SQLite sees only the null in base, so
        // the file has to be closed here.
        if (journal->below->pMethods)
            journal->below->pMethods->xClose(journal->below);
        return rc;
    }
    journal->base.pMethods = &kJournalMethods;
    return SQLITE_OK;
}

// This and the following functions pass s_below instead of their own first argument, since the
// file system below expects its own object there.
int layerDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return s_below->xDelete(s_below, name, syncDir);
}

int layerAccess(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return s_below->xAccess(s_below, name, flags, result);
}

int layerFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return s_below->xFullPathname(s_below, name, size, out);
}

void* layerDlOpen(sqlite3_vfs*, const char* name)
{
    return s_below->xDlOpen(s_below, name);
}

void layerDlError(sqlite3_vfs*, int size, char* message)
{
    s_below->xDlError(s_below, size, message);
}

void (*layerDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return s_below->xDlSym(s_below, handle, symbol);
}

void layerDlClose(sqlite3_vfs*, void* handle)
{
    s_below->xDlClose(s_below, handle);
}

int layerRandomness(sqlite3_vfs*, int size, char* out)
{
    return s_below->xRandomness(s_below, size, out);
}

int layerSleep(sqlite3_vfs*, int microseconds)
{
    return s_below->xSleep(s_below, microseconds);
}

int layerCurrentTime(sqlite3_vfs*, double* now)
{
    return s_below->xCurrentTime(s_below, now);
}

int layerGetLastError(sqlite3_vfs*, int size, char* message)
{
    return s_below->xGetLastError ? s_below->xGetLastError(s_below, size, message) : 0;
}

// This call exists from version 2 and the system calls after it from version 3; install refuses
// anything older, so they need no check here.
int layerCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now)
{
    return s_below->xCurrentTimeInt64(s_below, now);
}

int layerSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call)
{
    return s_below->xSetSystemCall(s_below, name, call);
}

sqlite3_syscall_ptr layerGetSystemCall(sqlite3_vfs*, const char* name)
{
    return s_below->xGetSystemCall(s_below, name);
}

const char* layerNextSystemCall(sqlite3_vfs*, const char* name)
{
    return s_below->xNextSystemCall(s_below, name);
}

} // namespace

// Only the first call does the work, later ones return its result. A second run would find this
// layer as the default and set s_below to it, so that each call would go round in itself without
// end.
bool JournalWriteBuffer::install()
{
    static bool s_tried = false;
    static bool s_installed = false;
    if (s_tried)
        return s_installed;
    s_tried = true;
    s_below = sqlite3_vfs_find(nullptr);
    // The calls of the later versions are handed on as they are: a file
    // system below of an older version is left alone.
    if (!s_below || s_below->iVersion < 3) {
        QLOG(Log::Warning | Log::Db) << "JournalWriteBuffer::install - no file system of SQLite to lay it over";
        return false;
    }
    // Static because SQLite keeps the pointer and does not copy the struct.
    static sqlite3_vfs layer{};
    layer.iVersion = 3;
    // SQLite reserves this much for each file it opens: a journal uses both parts, another file
    // only as much as the file system below needs.
    layer.szOsFile = kJournalFileBytes + s_below->szOsFile;
    layer.mxPathname = s_below->mxPathname;
    layer.zName = "quorvel-journal-writes";
    layer.xOpen = &layerOpen;
    layer.xDelete = &layerDelete;
    layer.xAccess = &layerAccess;
    layer.xFullPathname = &layerFullPathname;
    layer.xDlOpen = &layerDlOpen;
    layer.xDlError = &layerDlError;
    layer.xDlSym = &layerDlSym;
    layer.xDlClose = &layerDlClose;
    layer.xRandomness = &layerRandomness;
    layer.xSleep = &layerSleep;
    layer.xCurrentTime = &layerCurrentTime;
    layer.xGetLastError = &layerGetLastError;
    layer.xCurrentTimeInt64 = &layerCurrentTimeInt64;
    layer.xSetSystemCall = &layerSetSystemCall;
    layer.xGetSystemCall = &layerGetSystemCall;
    layer.xNextSystemCall = &layerNextSystemCall;
    // The 1 makes the layer the default, so connections that name no file system get it.
    if (sqlite3_vfs_register(&layer, 1) != SQLITE_OK) {
        QLOG(Log::Warning | Log::Db) << "JournalWriteBuffer::install - not registered";
        return false;
    }
    s_installed = true;
    return true;
}

long long JournalWriteBuffer::journalWrites()
{
    return s_journalWrites.load(std::memory_order_relaxed);
}
