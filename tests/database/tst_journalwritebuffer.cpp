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

QTEST_GUILESS_MAIN(TestJournalWriteBuffer)
#include "tst_journalwritebuffer.moc"
