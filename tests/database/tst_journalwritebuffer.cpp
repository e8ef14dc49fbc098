// The layer that gathers a rollback journal's writes: a commit writes its
// journal in a few large writes, not three for each page; what a journal
// was given is in the file once it is synced, sized, truncated or closed;
// what SQLite reads back of a journal (to undo a transaction or a savepoint)
// is what it wrote; and a process that ends in the middle of a transaction,
// after SQLite wrote pages of the file, leaves a journal that undoes them.

#include "database/journalwritebuffer.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <cerrno>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A row of about 3 KB takes a page of 4 KiB of its own.
constexpr int kJournalRows = 300;
constexpr int kJournalRowBytes = 3000;

bool journalExec(sqlite3* handle, const QByteArray& statement)
{
    char* error = nullptr;
    const bool ok = sqlite3_exec(handle, statement.constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        qWarning("%s: %s", statement.constData(), error ? error : "?");
    sqlite3_free(error);
    return ok;
}

qint64 journalValue(sqlite3* handle, const QByteArray& statement)
{
    sqlite3_stmt* query = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(handle, statement.constData(), -1, &query, nullptr) == SQLITE_OK
        && sqlite3_step(query) == SQLITE_ROW)
        value = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    return value;
}

QByteArray journalChanged(int rows)
{
    return "UPDATE t SET mark = 'y', b = randomblob(" + QByteArray::number(kJournalRowBytes) + ") WHERE id <= "
        + QByteArray::number(rows);
}

// The write or deletion of a file numbered s_cutAt since the cut was armed
// ends the process before it is done (as the unit's power goes); with
// s_cutFull the storage is full from that write on: a write that would
// make a file longer is refused, one within a file's bytes is done.
int s_cutAt = -1;
int s_cutCalls = 0;
bool s_cutFull = false;
int s_cutRefusals = 0;
sqlite3_syscall_ptr s_pwrite = nullptr;
sqlite3_syscall_ptr s_pwrite64 = nullptr;
sqlite3_syscall_ptr s_write = nullptr;
sqlite3_syscall_ptr s_unlink = nullptr;

// True when the write of bytes at offset (-1: where the file stands) is
// refused; fd -1 for a deletion.
bool cutWhenDue(int fd, long long offset, size_t bytes)
{
    if (s_cutAt <= 0)
        return false;
    ++s_cutCalls;
    if (!s_cutFull) {
        if (s_cutCalls == s_cutAt)
            _exit(3);
        return false;
    }
    struct stat file{};
    if (fd < 0 || s_cutCalls < s_cutAt || fstat(fd, &file) != 0)
        return false;
    if (offset < 0)
        offset = lseek(fd, 0, SEEK_CUR);
    if (offset + (long long)bytes <= (long long)file.st_size)
        return false;
    ++s_cutRefusals;
    errno = ENOSPC;
    return true;
}

ssize_t cutPwrite(int fd, const void* data, size_t bytes, off_t offset)
{
    if (cutWhenDue(fd, offset, bytes))
        return -1;
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(s_pwrite)(fd, data, bytes, offset);
}

ssize_t cutPwrite64(int fd, const void* data, size_t bytes, off64_t offset)
{
    if (cutWhenDue(fd, offset, bytes))
        return -1;
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off64_t)>(s_pwrite64)(fd, data, bytes, offset);
}

ssize_t cutWrite(int fd, const void* data, size_t bytes)
{
    if (cutWhenDue(fd, -1, bytes))
        return -1;
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(s_write)(fd, data, bytes);
}

int cutUnlink(const char* path)
{
    cutWhenDue(-1, 0, 0);
    return reinterpret_cast<int (*)(const char*)>(s_unlink)(path);
}

// Arms the cut in SQLite's file system, beneath the layer, which hands the
// calls on (at -1: disarmed); the system calls of its build that it has.
bool cutArm(int at, bool full = false)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || !vfs->xSetSystemCall)
        return false;
    struct Call
    {
        const char* name;
        sqlite3_syscall_ptr* original;
        sqlite3_syscall_ptr cut;
    };
    const Call calls[] = {{"pwrite", &s_pwrite, reinterpret_cast<sqlite3_syscall_ptr>(&cutPwrite)},
                          {"pwrite64", &s_pwrite64, reinterpret_cast<sqlite3_syscall_ptr>(&cutPwrite64)},
                          {"write", &s_write, reinterpret_cast<sqlite3_syscall_ptr>(&cutWrite)},
                          {"unlink", &s_unlink, reinterpret_cast<sqlite3_syscall_ptr>(&cutUnlink)}};
    s_cutAt = at;
    s_cutCalls = 0;
    s_cutFull = full;
    s_cutRefusals = 0;
    int armed = 0;
    for (const Call& call : calls) {
        if (!*call.original)
            *call.original = vfs->xGetSystemCall(vfs, call.name);
        if (*call.original && vfs->xSetSystemCall(vfs, call.name, at > 0 ? call.cut : nullptr) == SQLITE_OK)
            ++armed;
    }
    return s_unlink && armed >= 2;
}

} // namespace

class TestJournalWriteBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commitWritesItsJournalInFewWrites_data();
    void commitWritesItsJournalInFewWrites();
    void gatheredBytesReachTheFile_data();
    void gatheredBytesReachTheFile();
    void undoReadsWhatWasGathered_data();
    void undoReadsWhatWasGathered();
    void endedProcessLeavesAJournalThatUndoesItsWrites();
    void endedAtEachWriteLeavesAllOrNothing_data();
    void endedAtEachWriteLeavesAllOrNothing();
    void fullAtEachWriteUndoesTheCommit_data();
    void fullAtEachWriteUndoesTheCommit();

private:
    sqlite3* open();

    QScopedPointer<QTemporaryDir> m_dir;
    QByteArray m_path;
    sqlite3* m_handle = nullptr;
};

void TestJournalWriteBuffer::initTestCase()
{
    // Before the first connection of the process, as in the program.
    QVERIFY(JournalWriteBuffer::install());
}

sqlite3* TestJournalWriteBuffer::open()
{
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(m_path.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return nullptr;
    }
    // As the program's connection: a rollback journal, synced at each commit.
    journalExec(handle, "PRAGMA journal_mode = DELETE");
    journalExec(handle, "PRAGMA synchronous = FULL");
    return handle;
}

void TestJournalWriteBuffer::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_path = QFile::encodeName(m_dir->filePath(QStringLiteral("db")));
    m_handle = open();
    QVERIFY(m_handle);
    QVERIFY(journalExec(m_handle, "CREATE TABLE t (id INTEGER PRIMARY KEY, mark TEXT, b BLOB)"));
    QVERIFY(journalExec(m_handle, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                      + QByteArray::number(kJournalRows) + ") INSERT INTO t SELECT i, 'x', randomblob("
                                      + QByteArray::number(kJournalRowBytes) + ") FROM n"));
}

void TestJournalWriteBuffer::cleanup()
{
    sqlite3_close(m_handle);
    m_handle = nullptr;
    m_dir.reset();
}

void TestJournalWriteBuffer::commitWritesItsJournalInFewWrites_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 1;
    QTest::newRow("some pages") << 40;
    QTest::newRow("more than one buffer") << kJournalRows;
}

void TestJournalWriteBuffer::commitWritesItsJournalInFewWrites()
{
    QFETCH(int, pages);
    const long long before = JournalWriteBuffer::journalWrites();
    QVERIFY(journalExec(m_handle, "BEGIN"));
    QVERIFY(journalExec(m_handle, journalChanged(pages)));
    QVERIFY(journalExec(m_handle, "COMMIT"));
    const long long writes = JournalWriteBuffer::journalWrites() - before;
    // Each page is kept with its number and checksum; the journal's header
    // and the count of pages written into it after the first sync come on
    // top (the table's b-tree pages too, a few).
    const long long journalBytes = 512 + (pages + 4) * (4096 + 8);
    const long long most = journalBytes / JournalWriteBuffer::kBufferBytes + 3;
    QVERIFY2(writes > 0 && writes <= most,
             qPrintable(QStringLiteral("%1 writes for %2 pages, at most %3").arg(writes).arg(pages).arg(most)));
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM t WHERE mark = 'y'"), qint64(pages));
}

void TestJournalWriteBuffer::gatheredBytesReachTheFile_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("synced") << "sync";
    QTest::newRow("sized") << "size";
    QTest::newRow("truncated") << "truncate";
    QTest::newRow("closed") << "close";
}

void TestJournalWriteBuffer::gatheredBytesReachTheFile()
{
    QFETCH(QString, then);
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    QVERIFY(vfs);
    QByteArray memory(vfs->szOsFile, '\0');
    auto* file = reinterpret_cast<sqlite3_file*>(memory.data());
    const QByteArray path = m_path + "-journal";
    int opened = 0;
    QCOMPARE(vfs->xOpen(vfs, path.constData(), file,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, &opened),
             SQLITE_OK);
    const QByteArray piece(1000, 'j');
    const int pieces = 5;
    for (int i = 0; i < pieces; ++i)
        QCOMPARE(file->pMethods->xWrite(file, piece.constData(), piece.size(), sqlite3_int64(i) * piece.size()),
                 SQLITE_OK);
    const qint64 bytes = qint64(pieces) * piece.size();
    sqlite3_int64 size = -1;
    if (then == QLatin1String("sync"))
        QCOMPARE(file->pMethods->xSync(file, SQLITE_SYNC_NORMAL), SQLITE_OK);
    else if (then == QLatin1String("size"))
        QCOMPARE(file->pMethods->xFileSize(file, &size), SQLITE_OK);
    else if (then == QLatin1String("truncate"))
        QCOMPARE(file->pMethods->xTruncate(file, bytes), SQLITE_OK);
    else
        QCOMPARE(file->pMethods->xClose(file), SQLITE_OK);
    QFile written(QFile::decodeName(path));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), piece.repeated(pieces));
    if (then == QLatin1String("size"))
        QCOMPARE(qint64(size), bytes);
    if (then != QLatin1String("close"))
        QCOMPARE(file->pMethods->xClose(file), SQLITE_OK);
}

// With a cache of a few pages SQLite writes changed pages to the file before
// the transaction ends, and undoing them reads them back from the journal.
void TestJournalWriteBuffer::undoReadsWhatWasGathered_data()
{
    QTest::addColumn<QByteArrayList>("statements");
    QTest::addColumn<int>("changedAfter");
    QTest::newRow("rollback") << QByteArrayList{"BEGIN", journalChanged(kJournalRows), "ROLLBACK"} << 0;
    QTest::newRow("rollback to a savepoint")
        << QByteArrayList{"BEGIN", journalChanged(kJournalRows / 2), "SAVEPOINT s", journalChanged(kJournalRows),
                          "ROLLBACK TO s", "RELEASE s", "COMMIT"}
        << kJournalRows / 2;
}

void TestJournalWriteBuffer::undoReadsWhatWasGathered()
{
    QFETCH(QByteArrayList, statements);
    QFETCH(int, changedAfter);
    QVERIFY(journalExec(m_handle, "PRAGMA cache_size = 10"));
    for (const QByteArray& statement : qAsConst(statements))
        QVERIFY(journalExec(m_handle, statement));
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM t WHERE mark = 'y'"), qint64(changedAfter));
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM t WHERE length(b) = "
                                        + QByteArray::number(kJournalRowBytes)),
             qint64(kJournalRows));
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'"),
             qint64(0));
}

// A process ends (as the unit's power goes) with its transaction open, after
// SQLite synced the journal and wrote changed pages to the file: the next
// connection finds the journal and undoes them all.
void TestJournalWriteBuffer::endedProcessLeavesAJournalThatUndoesItsWrites()
{
    sqlite3_close(m_handle);
    m_handle = nullptr;
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        sqlite3* handle = open();
        const bool written = handle && journalExec(handle, "PRAGMA cache_size = 10")
            && journalExec(handle, "BEGIN") && journalExec(handle, journalChanged(kJournalRows));
        _exit(written ? 0 : 1);
    }
    int status = -1;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(QFile::decodeName(m_path + "-journal")));
    m_handle = open();
    QVERIFY(m_handle);
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM t WHERE mark = 'y'"), qint64(0));
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'"),
             qint64(0));
}

// The process ends before each write of a commit to the journal or the
// file, and before the journal's deletion: the next connection finds every
// change or none, and a sound file. With a cache of a few pages SQLite
// writes pages to the file before the commit, after a sync of the journal.
void TestJournalWriteBuffer::endedAtEachWriteLeavesAllOrNothing_data()
{
    QTest::addColumn<int>("cachePages");
    QTest::newRow("commit") << 2000;
    QTest::newRow("pages written before the commit") << 10;
}

void TestJournalWriteBuffer::endedAtEachWriteLeavesAllOrNothing()
{
    QFETCH(int, cachePages);
    const int changed = 60;
    sqlite3_close(m_handle);
    m_handle = nullptr;
    const QString pristine = QFile::decodeName(m_path) + QStringLiteral(".pristine");
    QVERIFY(QFile::copy(QFile::decodeName(m_path), pristine));
    int cuts = 0;
    for (int at = 1;; ++at) {
        QFile::remove(QFile::decodeName(m_path));
        QVERIFY(QFile::copy(pristine, QFile::decodeName(m_path)));
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            sqlite3* handle = open();
            const bool written = handle && cutArm(at)
                && journalExec(handle, "PRAGMA cache_size = " + QByteArray::number(cachePages))
                && journalExec(handle, "BEGIN") && journalExec(handle, journalChanged(changed))
                && journalExec(handle, "COMMIT");
            _exit(written ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QVERIFY2(WEXITSTATUS(status) != 1, qPrintable(QStringLiteral("failed with the cut at %1").arg(at)));
        m_handle = open();
        QVERIFY(m_handle);
        const qint64 marked = journalValue(m_handle, "SELECT count(*) FROM t WHERE mark = 'y'");
        QVERIFY2(marked == 0 || marked == changed,
                 qPrintable(QStringLiteral("%1 rows changed with the cut at %2").arg(marked).arg(at)));
        QVERIFY2(journalValue(m_handle, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'")
                     == 0,
                 qPrintable(QStringLiteral("unsound with the cut at %1").arg(at)));
        sqlite3_close(m_handle);
        m_handle = nullptr;
        if (WEXITSTATUS(status) == 0) {
            QCOMPARE(marked, qint64(changed));
            break;
        }
        ++cuts;
        QVERIFY(at < 10000);
    }
    // The journal's parts, its syncs' header, the file's pages, the deletion.
    QVERIFY2(cuts > changed, qPrintable(QStringLiteral("%1 cuts").arg(cuts)));
    m_handle = open();
}

// The storage fills at each write of a commit (a part of the journal the
// layer gathered, the file's pages): the commit is refused as SQLite's own
// "full" and undone whole, the file stays sound, and once there is room
// again the same commit goes through.
void TestJournalWriteBuffer::fullAtEachWriteUndoesTheCommit_data()
{
    endedAtEachWriteLeavesAllOrNothing_data();
}

void TestJournalWriteBuffer::fullAtEachWriteUndoesTheCommit()
{
    QFETCH(int, cachePages);
    const int changed = 60;
    QVERIFY(journalExec(m_handle, "PRAGMA cache_size = " + QByteArray::number(cachePages)));
    int refusals = 0;
    for (int at = 1;; ++at) {
        QVERIFY(cutArm(at, true));
        int rc = SQLITE_OK;
        for (const QByteArray& statement : {QByteArray("BEGIN"), journalChanged(changed), QByteArray("COMMIT")}) {
            rc = sqlite3_exec(m_handle, statement.constData(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                break;
        }
        const int extended = sqlite3_extended_errcode(m_handle);
        const bool refused = s_cutRefusals > 0;
        QVERIFY(cutArm(-1));
        if (!refused) {
            QCOMPARE(rc, SQLITE_OK);
            break;
        }
        ++refusals;
        QVERIFY2(rc == SQLITE_FULL, qPrintable(QStringLiteral("result %1 (%2) with the write %3 refused")
                                                   .arg(rc)
                                                   .arg(extended)
                                                   .arg(at)));
        if (!sqlite3_get_autocommit(m_handle))
            QVERIFY(journalExec(m_handle, "ROLLBACK"));
        QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM t WHERE mark = 'y'"), qint64(0));
        QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'"),
                 qint64(0));
        QVERIFY(at < 10000);
    }
    QVERIFY(refusals > 0);
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM t WHERE mark = 'y'"), qint64(changed));
    QCOMPARE(journalValue(m_handle, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'"),
             qint64(0));
}

QTEST_GUILESS_MAIN(TestJournalWriteBuffer)
#include "tst_journalwritebuffer.moc"
