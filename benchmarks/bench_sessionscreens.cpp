// Times the session screens on the full-capacity database (1000 sessions,
// 100000 animals, 1000000 records; session 1 holds a tenth of them, session
// 2 is made to hold 10000): the statistics page opened on session 1 and a
// change of its second grouping, each against the statistics view alone on
// the same choices; the list of every session shown and searched; one
// session deleted with its animals, then every session, each through the
// command the confirmation's OK runs, with its wait dialog; a new session
// on the full database and after that deletion. Every operation
// starts from the event loop; its wall-clock milliseconds and the longest
// gap between event-loop turns while it runs are printed with the goal, and
// for the deletion the steps between which that gap was, how many gaps
// were over 200 ms, what that gap was made of (the GUI thread's and the other
// threads' CPU, the wait for the processor, the disk's syncs and SQLite's
// other file calls) and the pages each slice's commit wrote against those of
// SQLite's own one transaction; for deleting every session, the program's
// CPU in each of its steps.
//
//   bench_sessionscreens [--records N] [--dir DIR] [--keep-database FILE] [--fill-only] [--marks]
//                        [--deleting-only]           (N default 1000000)
//
// DIR (default: the working directory) should be on the disk under test.
// With --keep-database the filled database is copied to FILE, or copied from
// FILE when it exists, so that later runs skip the fill (at the unit's speed
// it takes longer than the rest); --fill-only ends after the fill. --marks
// prints when the deletion's closing turn began and ended on the monotonic
// clock, in seconds, so that a profile taken with "perf record -k mono" can
// be cut to it. --deleting-only leaves out the statistics page, the search
// and the first new session, for a profile of the deletions. Under "valgrind --tool=callgrind --instr-atstart=no
// --collect-atstart=no" the instructions of each turn from the session's last
// animal on are counted and dumped, the deletion's closing turn as "closing".

#include "benchboard.h"
#include "benchdatabasefill.h"
#include "benchfiletime.h"
#include "benchsynctime.h"
#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetableallrowscontextaction.h"
#include "contextaction/deletesessionandanimalsutils.h"
#include "contextaction/deletesessionoptionscontextaction.h"
#include "database/sqlitehandle.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/progressdialog.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "mvp/sessionlist/sessionlistpresenter.h"
#include "mvp/sessionlist/sessionlistwidget.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticswidget.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "settings/settings.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

#include <sqlite3.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SCREENS_COUNT_BEGINS()                                                                                         \
    do {                                                                                                               \
        CALLGRIND_START_INSTRUMENTATION;                                                                               \
        CALLGRIND_TOGGLE_COLLECT;                                                                                      \
    } while (false)
#define SCREENS_COUNT_ENDS(name)                                                                                       \
    do {                                                                                                               \
        CALLGRIND_TOGGLE_COLLECT;                                                                                      \
        CALLGRIND_DUMP_STATS_AT(name);                                                                                 \
    } while (false)
#define SCREENS_COUNT_TURN(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define SCREENS_COUNT_BEGINS()
#define SCREENS_COUNT_ENDS(name)
#define SCREENS_COUNT_TURN(name)
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr int kScreensDeletedSession = 2;
// The longest any awaited state may take before the run is called failed.
constexpr qint64 kScreensBoundMs = 600000;
// A gap longer than this is over the loop's goal.
constexpr double kScreensLongGapMs = 200;

// The monotonic clock in seconds.
double screensMonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The process's CPU time (all its threads) in milliseconds.
double screensCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The calling thread's CPU time in milliseconds.
double screensThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A number read again from a file of the kernel's, kept open: the first
// number after the text (its field'th after it, counted from 0), -1 when
// the file is not there.
class ScreensKernelCounter
{
public:
    ScreensKernelCounter() = default;
    ScreensKernelCounter(const QByteArray& path, const QByteArray& after, int field)
        : m_fd(open(path.constData(), O_RDONLY | O_CLOEXEC))
        , m_after(after)
        , m_field(field)
    {
    }
    ~ScreensKernelCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    ScreensKernelCounter(const ScreensKernelCounter&) = delete;
    ScreensKernelCounter& operator=(const ScreensKernelCounter&) = delete;

    bool isThere() const { return m_fd >= 0; }
    long long value() const
    {
        char text[512];
        // lseek and read, not pread: the benchmark times pread as the file calls of SQLite.
        if (m_fd < 0 || lseek(m_fd, 0, SEEK_SET) != 0)
            return -1;
        const ssize_t got = read(m_fd, text, sizeof text - 1);
        if (got <= 0)
            return -1;
        text[got] = 0;
        const char* at = m_after.isEmpty() ? text : strstr(text, m_after.constData());
        if (!at)
            return -1;
        at += m_after.size();
        char* end = nullptr;
        long long number = -1;
        for (int i = 0; i <= m_field; ++i, at = end) {
            number = strtoll(at, &end, 10);
            if (end == at)
                return -1;
        }
        return number;
    }

private:
    int m_fd = -1;
    QByteArray m_after;
    int m_field = 0;
};

// The nanoseconds the group of processes this one runs in (the unit-speed
// tool's) was held back by its share of the processor: the cpu controller's
// "throttled_time" (nanoseconds) or "throttled_usec"; -1 outside such a group.
class ScreensHeldBack
{
public:
    ScreensHeldBack()
    {
        QFile groups(QStringLiteral("/proc/self/cgroup"));
        if (!groups.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : groups.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(':');
            if (parts.size() < 3 || parts.at(2) == "/")
                continue;
            const QList<QByteArray> controllers = parts.at(1).split(',');
            if (controllers.contains("cpu")) {
                m_nanoseconds.reset(new ScreensKernelCounter("/sys/fs/cgroup/cpu" + parts.at(2) + "/cpu.stat",
                                                             "throttled_time ", 0));
            } else if (parts.at(1).isEmpty()) {
                m_microseconds.reset(
                    new ScreensKernelCounter("/sys/fs/cgroup" + parts.at(2) + "/cpu.stat", "throttled_usec ", 0));
            }
        }
    }
    long long ns() const
    {
        if (m_nanoseconds && m_nanoseconds->isThere())
            return m_nanoseconds->value();
        if (m_microseconds && m_microseconds->isThere()) {
            const long long us = m_microseconds->value();
            return us < 0 ? -1 : us * 1000;
        }
        return -1;
    }

private:
    QScopedPointer<ScreensKernelCounter> m_nanoseconds;
    QScopedPointer<ScreensKernelCounter> m_microseconds;
};

qint64 screensCount(const QString& statement)
{
    QSqlQuery query;
    return query.exec(statement) && query.next() ? query.value(0).toLongLong() : -1;
}

// A statement on a connection of the benchmark's own; false (told) when it failed.
bool screensFloorExec(sqlite3* handle, const char* statement)
{
    char* error = nullptr;
    if (sqlite3_exec(handle, statement, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    fprintf(stderr, "bench: %s: %s\n", statement, error ? error : "?");
    sqlite3_free(error);
    return false;
}

// The connection's temporary tables (with their rows) and triggers made again on the floor's connection, so that
// SQLite's own statements fire what the program's fire.
bool screensCopyTemporarySchema(sqlite3* from, sqlite3* to)
{
    sqlite3_stmt* schema = nullptr;
    if (sqlite3_prepare_v2(from, "SELECT type, name, sql FROM sqlite_temp_master WHERE sql NOT NULL ORDER BY "
                                 "type = 'trigger', rowid",
                           -1, &schema, nullptr)
        != SQLITE_OK)
        return false;
    bool ok = true;
    while (ok && sqlite3_step(schema) == SQLITE_ROW) {
        const QByteArray type = reinterpret_cast<const char*>(sqlite3_column_text(schema, 0));
        const QByteArray name = reinterpret_cast<const char*>(sqlite3_column_text(schema, 1));
        QByteArray sql = reinterpret_cast<const char*>(sqlite3_column_text(schema, 2));
        // sqlite_temp_master keeps "CREATE TABLE x" of a temporary table: it is made in the temporary schema.
        if (!sql.startsWith("CREATE TEMP"))
            sql.replace(0, 6, "CREATE TEMP");
        ok = screensFloorExec(to, sql.constData());
        if (!ok || type != "table")
            continue;
        sqlite3_stmt* rows = nullptr;
        sqlite3_stmt* insert = nullptr;
        ok = sqlite3_prepare_v2(from, ("SELECT * FROM temp.\"" + name + "\"").constData(), -1, &rows, nullptr)
            == SQLITE_OK;
        const int columns = ok ? sqlite3_column_count(rows) : 0;
        QByteArray marks;
        for (int c = 0; c < columns; ++c)
            marks += c == 0 ? "?" : ", ?";
        ok = ok
            && sqlite3_prepare_v2(to, ("INSERT INTO temp.\"" + name + "\" VALUES (" + marks + ")").constData(), -1,
                                  &insert, nullptr)
                == SQLITE_OK;
        while (ok && sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_bind_value(insert, c + 1, sqlite3_column_value(rows, c));
            ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
        }
        sqlite3_finalize(rows);
        sqlite3_finalize(insert);
    }
    sqlite3_finalize(schema);
    return ok;
}

// What a deletion left: the counts compared between the program's file and the floor's.
QString screensEndState(sqlite3* handle)
{
    QStringList counts;
    for (const char* statement :
         {"SELECT COUNT(*) FROM AnimalTable", "SELECT COUNT(*) FROM WeightTable",
          "SELECT COUNT(*) FROM WeightTable WHERE animalid IS NULL", "SELECT COUNT(*) FROM TreatmentTable",
          "SELECT COUNT(*) FROM TreatmentTable WHERE animalid IS NULL", "SELECT COUNT(*) FROM FieldLayoutTable",
          "SELECT COUNT(*) FROM SessionTable"}) {
        sqlite3_stmt* query = nullptr;
        qint64 count = -1;
        if (sqlite3_prepare_v2(handle, statement, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
            count = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
        counts << QString::number(count);
    }
    return counts.join(QLatin1Char(' '));
}

bool screensSynced(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && fdatasync(file.handle()) == 0;
}

// SQLite's own statements for the deletion of one session with its animals, the floor of what the program's
// deletion can cost: on a copy of the file as it is, in one transaction, on a connection set as the program's
// (foreign keys, the journal and its syncs, the page cache, the temporary triggers), the session's records go
// (their treatments by cascade), its animals' other records and treatments lose the animal, the animals go, then
// the session (its layouts and treatments by cascade).
struct ScreensFloor
{
    double wallMs = -1;
    double cpuMs = -1;
    // The pages its commit wrote to the file (with any its cache let go of before).
    long long pagesWritten = -1;
    QString endState;
};

// The pages the connection has written to its file since it was opened.
long long screensPagesWritten(sqlite3* handle)
{
    int current = 0;
    int highest = 0;
    return handle && sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) == SQLITE_OK
        ? current
        : -1;
}

ScreensFloor screensDeletionFloor(const QString& copy, qint64 session)
{
    ScreensFloor floor;
    sqlite3* program = SqliteHandle::of(QSqlDatabase::database());
    sqlite3* handle = nullptr;
    QFile::remove(copy);
    // The copy is synced before it is timed: its pages are on the disk, as the program's file's are, and
    // SQLite's commit does not write them back.
    if (!program || !QFile::copy(QDir::current().absoluteFilePath(Database::kFileName), copy) || !screensSynced(copy)
        || sqlite3_open_v2(QFile::encodeName(copy).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return floor;
    }
    const QByteArray cacheSize = QByteArray::number(screensCount(QStringLiteral("PRAGMA cache_size")));
    const QByteArray id = QByteArray::number(session);
    bool ok = screensFloorExec(handle, "PRAGMA foreign_keys = ON") && screensFloorExec(handle, "PRAGMA secure_delete = false")
        && screensFloorExec(handle, "PRAGMA journal_mode = DELETE") && screensFloorExec(handle, "PRAGMA synchronous = FULL")
        && screensFloorExec(handle, ("PRAGMA cache_size = " + cacheSize).constData())
        && screensCopyTemporarySchema(program, handle)
        && screensFloorExec(handle, "CREATE TEMP TABLE floor_animals (animalid INTEGER PRIMARY KEY)");
    const double cpuAt = screensCpuMs();
    QElapsedTimer clock;
    clock.start();
    ok = ok && screensFloorExec(handle, "BEGIN")
        && screensFloorExec(handle, ("INSERT INTO floor_animals SELECT DISTINCT animalid FROM WeightTable WHERE "
                                     "sessionid = " + id + " AND animalid NOT NULL").constData())
        && screensFloorExec(handle, ("DELETE FROM WeightTable WHERE sessionid = " + id).constData())
        && screensFloorExec(handle, "UPDATE WeightTable SET animalid = NULL WHERE animalid IN floor_animals")
        && screensFloorExec(handle, "UPDATE TreatmentTable SET animalid = NULL WHERE animalid IN floor_animals")
        && screensFloorExec(handle, "DELETE FROM AnimalTable WHERE animalid IN floor_animals")
        && screensFloorExec(handle, ("DELETE FROM SessionTable WHERE sessionid = " + id).constData())
        && screensFloorExec(handle, "COMMIT");
    if (ok) {
        floor.wallMs = clock.nsecsElapsed() / 1e6;
        floor.cpuMs = screensCpuMs() - cpuAt;
        floor.pagesWritten = screensPagesWritten(handle);
        floor.endState = screensEndState(handle);
    }
    sqlite3_close(handle);
    QFile::remove(copy);
    return floor;
}

// Breeds on the animals and draft directions on the large session's records,
// so that both groupings have several values.
bool screensFillGroupings(int largeSession)
{
    QSqlQuery query;
    return query.exec(QStringLiteral("UPDATE AnimalTable SET breed = CASE animalid % 5 WHEN 0 THEN 'Angus' WHEN 1 "
                                     "THEN 'Hereford' WHEN 2 THEN 'Charolais' WHEN 3 THEN 'Wagyu' ELSE 'Jersey' END"))
        && query.exec(QStringLiteral("UPDATE WeightTable SET draftdirection = CASE weightid % 3 WHEN 0 THEN '0' WHEN "
                                     "1 THEN '-1 (Top)' ELSE '-2 (Left)' END WHERE sessionid = %1")
                          .arg(largeSession));
}

// Moves records of the other small sessions into the deleted one until it
// holds the wanted number.
bool screensGrowSession(int session, int wanted, int largeSession)
{
    const qint64 has = screensCount(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = %1").arg(session));
    if (has < 0)
        return false;
    if (has >= wanted)
        return true;
    QSqlQuery query;
    return query.exec(QStringLiteral("UPDATE WeightTable SET sessionid = %1 WHERE weightid IN (SELECT weightid FROM "
                                     "WeightTable WHERE sessionid NOT IN (%1, %2) ORDER BY weightid LIMIT %3)")
                          .arg(session)
                          .arg(largeSession)
                          .arg(wanted - has));
}

// Watches the event loop's turns with a timer that fires on every turn, and
// the first paint of a wait dialog.
class ScreensProbe : public QObject
{
public:
    ScreensProbe()
        : m_runDelay("/proc/thread-self/schedstat", QByteArray(), 1)
    {
        m_heartbeat.setInterval(0);
        QObject::connect(&m_heartbeat, &QTimer::timeout, [this]() { tick(); });
        qApp->installEventFilter(this);
    }

    // Runs the operation from the event loop, then the loop until done;
    // returns the milliseconds from the operation's start to done, -1 when
    // done never came.
    double run(const std::function<void()>& operation, const std::function<bool()>& done)
    {
        m_longestGapMs = 0;
        m_dialogPaintMs = -1;
        m_mark = m_tickMark = m_gapStartMark = m_gapEndMark = -1;
        m_turns = m_longGaps = 0;
        m_longestGapCpuMs = m_longGapMostCpuMs = m_mostTurnCpuMs = -1;
        m_longestGapSyncMs = m_longestGapGuiCpuMs = m_longestGapWaitMs = m_longestGapHeldMs = m_longestGapFileMs = -1;
        m_closingGapMs = m_closingGapCpuMs = -1;
        bool ran = false;
        QTimer::singleShot(0, [&]() {
            m_clock.start();
            m_sinceTick.start();
            m_tickCpuMs = screensCpuMs();
            m_tickSyncNs = benchSyncNs();
            m_tickFileNs = benchFileNs();
            m_tickGuiCpuMs = screensThreadCpuMs();
            m_tickRunDelayNs = m_runDelay.value();
            m_tickHeldNs = m_heldBack.ns();
            m_running = true;
            operation();
            ran = true;
        });
        m_heartbeat.start();
        double ms = -1;
        QElapsedTimer bound;
        bound.start();
        while (bound.elapsed() < kScreensBoundMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (ran && done()) {
                ms = m_clock.nsecsElapsed() / 1e6;
                break;
            }
        }
        // One more turn counts the gap that ended with the operation.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        m_running = false;
        m_heartbeat.stop();
        return ms;
    }

    double longestGapMs() const { return m_longestGapMs; }
    // A mark the operation moves on (a job's steps done) and the marks at the
    // start and the end of the longest gap: which part of the job it was.
    void setMark(int mark) { m_mark = mark; }
    // Turns of the loop counted, and the gaps longer than kScreensLongGapMs.
    QString longGapCount() const { return QStringLiteral("%1 of %2 turns").arg(m_longGaps).arg(m_turns); }
    // The program's CPU milliseconds in the longest gap, and the most in a gap over kScreensLongGapMs: a long
    // gap with little CPU in it waited for something else (the disk, another process).
    double longestGapCpuMs() const { return m_longestGapCpuMs; }
    // The time the disk's syncs took in the longest gap.
    double longestGapSyncMs() const { return m_longestGapSyncMs; }
    double longGapMostCpuMs() const { return m_longGapMostCpuMs; }
    // The longest gap's parts: the loop's own (GUI) thread's CPU milliseconds (the rest of the program's CPU in
    // it is the other threads'); the time that thread was ready but waited for the processor, and of that the
    // time the unit-speed tool's share held the program back (-1 where not known); the time in SQLite's file
    // calls other than the syncs. Each call's time holds its processor time too.
    double longestGapGuiCpuMs() const { return m_longestGapGuiCpuMs; }
    double longestGapWaitMs() const { return m_longestGapWaitMs; }
    double longestGapHeldMs() const { return m_longestGapHeldMs; }
    double longestGapFileMs() const { return m_longestGapFileMs; }
    // The most program CPU milliseconds in one gap: over the unit's share of one period (10 ms), a gap takes
    // three periods when it begins late in one.
    double mostTurnCpuMs() const { return m_mostTurnCpuMs; }
    QString longestGapMarks() const { return QStringLiteral("%1 to %2").arg(m_gapStartMark).arg(m_gapEndMark); }
    // The gap in which the mark first became closingMark (the turn that ends a job): its milliseconds, and the
    // program's CPU milliseconds in it (what the unit's share of the processor makes of it at any load); -1 when
    // no such gap was seen.
    void setClosingMark(int mark) { m_closingMark = mark; }
    // Under "valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no" the instructions from here to the
    // end of the closing gap are counted, each earlier turn dumped as "turn" and the closing one as "closing".
    void countToClosingGapEnd()
    {
        if (m_counting)
            return;
        m_counting = true;
        SCREENS_COUNT_BEGINS();
    }
    double closingGapMs() const { return m_closingGapMs; }
    double closingGapCpuMs() const { return m_closingGapCpuMs; }
    // The monotonic clock's seconds at the closing gap's start and end.
    QPair<double, double> closingGapSpan() const { return m_closingGapSpan; }
    // Milliseconds from the operation's start to the wait dialog's first
    // paint, -1 when none was painted.
    double dialogPaintMs() const { return m_dialogPaintMs; }
    double sinceStartMs() const { return m_clock.nsecsElapsed() / 1e6; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_running && m_dialogPaintMs < 0 && event->type() == QEvent::Paint && watched->isWidgetType()) {
            for (QObject* object = watched; object; object = object->parent()) {
                if (qobject_cast<ProgressDialog*>(object)) {
                    m_dialogPaintMs = m_clock.nsecsElapsed() / 1e6;
                    break;
                }
            }
        }
        return false;
    }

private:
    void tick()
    {
        if (!m_running)
            return;
        const double gapMs = m_sinceTick.nsecsElapsed() / 1e6;
        const double cpuMs = screensCpuMs();
        const long long syncNs = benchSyncNs();
        const long long fileNs = benchFileNs();
        const double guiCpuMs = screensThreadCpuMs();
        const long long runDelayNs = m_runDelay.value();
        const long long heldNs = m_heldBack.ns();
        ++m_turns;
        if (gapMs > kScreensLongGapMs) {
            ++m_longGaps;
            m_longGapMostCpuMs = std::max(m_longGapMostCpuMs, cpuMs - m_tickCpuMs);
        }
        m_mostTurnCpuMs = std::max(m_mostTurnCpuMs, cpuMs - m_tickCpuMs);
        if (gapMs > m_longestGapMs) {
            m_longestGapMs = gapMs;
            m_longestGapCpuMs = cpuMs - m_tickCpuMs;
            m_longestGapSyncMs = (syncNs - m_tickSyncNs) / 1e6;
            m_longestGapFileMs = (fileNs - m_tickFileNs) / 1e6;
            m_longestGapGuiCpuMs = guiCpuMs - m_tickGuiCpuMs;
            m_longestGapWaitMs = runDelayNs >= 0 && m_tickRunDelayNs >= 0 ? (runDelayNs - m_tickRunDelayNs) / 1e6 : -1;
            m_longestGapHeldMs = heldNs >= 0 && m_tickHeldNs >= 0 ? (heldNs - m_tickHeldNs) / 1e6 : -1;
            m_gapStartMark = m_tickMark;
            m_gapEndMark = m_mark;
        }
        const double now = screensMonotonicSeconds();
        if (m_closingMark >= 0 && m_mark == m_closingMark && m_tickMark != m_closingMark) {
            m_closingGapMs = gapMs;
            m_closingGapCpuMs = cpuMs - m_tickCpuMs;
            m_closingGapSpan = qMakePair(m_tickSeconds, now);
            if (m_counting) {
                m_counting = false;
                SCREENS_COUNT_ENDS("closing");
            }
        } else if (m_counting) {
            SCREENS_COUNT_TURN("turn");
        }
        m_tickCpuMs = cpuMs;
        m_tickSyncNs = syncNs;
        m_tickFileNs = fileNs;
        m_tickGuiCpuMs = guiCpuMs;
        m_tickRunDelayNs = runDelayNs;
        m_tickHeldNs = heldNs;
        m_tickSeconds = now;
        m_tickMark = m_mark;
        m_sinceTick.restart();
    }

    QTimer m_heartbeat;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceTick;
    double m_longestGapMs = 0;
    int m_mark = -1;
    int m_turns = 0;
    int m_longGaps = 0;
    int m_tickMark = -1;
    int m_gapStartMark = -1;
    int m_gapEndMark = -1;
    double m_dialogPaintMs = -1;
    bool m_running = false;
    int m_closingMark = -1;
    double m_closingGapMs = -1;
    double m_closingGapCpuMs = -1;
    double m_longestGapCpuMs = -1;
    double m_longestGapSyncMs = -1;
    long long m_tickSyncNs = 0;
    long long m_tickFileNs = 0;
    double m_tickGuiCpuMs = 0;
    long long m_tickRunDelayNs = -1;
    long long m_tickHeldNs = -1;
    double m_longestGapGuiCpuMs = -1;
    double m_longestGapWaitMs = -1;
    double m_longestGapHeldMs = -1;
    double m_longestGapFileMs = -1;
    ScreensKernelCounter m_runDelay;
    ScreensHeldBack m_heldBack;
    double m_longGapMostCpuMs = -1;
    double m_mostTurnCpuMs = -1;
    double m_tickCpuMs = 0;
    double m_tickSeconds = 0;
    bool m_counting = false;
    QPair<double, double> m_closingGapSpan{-1, -1};
};

double screensMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void screensReport(const char* what, double ms, double gapMs, const QString& goal)
{
    printf("%-46s %10.1f %10.1f  %s\n", what, ms, gapMs, qPrintable(goal));
}

QString screensRatioGoal(double ms, double reference, double ratio)
{
    return QStringLiteral("view alone %1 ms: %2x, goal <= %3x")
        .arg(reference, 0, 'f', 1)
        .arg(reference > 0 ? ms / reference : 0.0, 0, 'f', 2)
        .arg(ratio, 0, 'f', 1);
}

QString screensLimitGoal(double ms, double limitMs)
{
    return QStringLiteral("goal < %1 ms: %2x").arg(limitMs, 0, 'f', 0).arg(ms / limitMs, 0, 'f', 2);
}

// The statistics views alone, as the screen's model makes them.
double screensViewAlone(int session, const QString& group1, const QString& group2, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        SessionStatisticsModel model(QStringLiteral("BenchSessionStats"), nullptr);
        model.setSessionId(session);
        model.setGroupByFieldName1(group1);
        model.setGroupByFieldName2(group2);
        model.setDataField(QStringLiteral("weight"));
        model.setCulmativeStat(sessionstatisticsview::Average);
        QElapsedTimer timer;
        timer.start();
        model.createView();
        // A large session is counted in steps, in turns of the event loop.
        while (model.isBuilding())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return screensMedian(times);
}

// Makes a new current session from the event loop, as the new-session
// screen's save does, and prints its time, its longest gap, whether it was
// made and the sessions before and after.
void newSessionRow(ScreensProbe& probe, const char* what)
{
    CurrentSessionModel* model = CurrentSessionModel::_instance;
    if (!model)
        return;
    const qint64 before = screensCount(QStringLiteral("SELECT COUNT(*) FROM SessionTable"));
    qint64 made = -1;
    const double ms = probe.run(
        [&]() { made = model->createNewSessionAndSetToCurrentSession(QStringLiteral("Bench new"), QString(), -1); },
        []() { return true; });
    screensReport(what, ms, probe.longestGapMs(), screensLimitGoal(probe.longestGapMs(), 200));
    printf("%-46s %10s %10s  %s; sessions %lld before, %lld after\n", "  the session", "", "",
           made < 0 ? "refused" : "made", before, screensCount(QStringLiteral("SELECT COUNT(*) FROM SessionTable")));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int records = benchdb::kFullRecords;
    QString kept;
    bool fillOnly = false;
    bool marks = false;
    bool deletingOnly = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--records") && i + 1 < args.size())
            records = std::max(100, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--keep-database") && i + 1 < args.size())
            kept = args.at(++i);
        else if (args.at(i) == QLatin1String("--fill-only"))
            fillOnly = true;
        else if (args.at(i) == QLatin1String("--marks"))
            marks = true;
        else if (args.at(i) == QLatin1String("--deleting-only"))
            deletingOnly = true;
    }
    const benchdb::Sizes sizes = benchdb::Sizes::forRecords(records);
    const int deletedRecords = std::max(10, records / 100);
    QTemporaryDir work(directory + QStringLiteral("/bench-sessionscreens-XXXXXX"));
    QObject parent;
    const bool reused = !kept.isEmpty() && QFile::exists(kept);
    if (reused) {
        QDir().mkpath(work.path() + QStringLiteral("/mnt/nand"));
        if (!QFile::copy(kept, work.path() + QStringLiteral("/mnt/nand/") + Database::kFileName)) {
            fprintf(stderr, "bench: %s not copied\n", qPrintable(kept));
            return 1;
        }
    }
    if (!benchOpenBoard(work, &app, &parent) || !benchWritePanelCommandLine())
        return 1;
    if (!reused
        && (!benchdb::fill(sizes) || !screensFillGroupings(sizes.largeSession)
            || !screensGrowSession(kScreensDeletedSession, deletedRecords, sizes.largeSession)))
        return 1;
    if (!reused && !kept.isEmpty()
        && !QFile::copy(work.path() + QStringLiteral("/mnt/nand/") + Database::kFileName, kept)) {
        fprintf(stderr, "bench: the database was not kept in %s\n", qPrintable(kept));
        return 1;
    }
    if (fillOnly)
        return 0;
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QString::number(sizes.largeSession));
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    RoleTableModel::Initialise(&parent, quorvel->fieldManager(), Database::m_instance->m_roleTablePublisher);
    UserTableModel::Initialise(&parent, quorvel->fieldManager(), Database::m_instance->m_userTablePublisher);
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);
    if (!Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::construct(&parent);
    new BasePageMementoCaretaker(&parent);
    // The table menus and the dialogs find their window by name.
    // A unit already set up: the window opens on home, not the first-time wizard.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    MainWindow window(nullptr, Qt::FramelessWindowHint);
    window.show();
    const QSize pageSize(StyleAttributeLibrary::current()->screenWidth() - 100,
                         StyleAttributeLibrary::current()->screenHeight() - 60);
    const qint64 largeRecords =
        screensCount(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = %1").arg(sizes.largeSession));
    const qint64 deletedSessionRecords = screensCount(
        QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = %1").arg(kScreensDeletedSession));
    printf("session %d: %lld records; session %d: %lld records\n\n%-46s %10s %10s  %s\n", sizes.largeSession,
           largeRecords, kScreensDeletedSession, deletedSessionRecords, "operation", "wall ms", "gap ms", "goal");

    ScreensProbe probe;
    int failures = 0;

    // --- the statistics page --------------------------------------------------
    if (!deletingOnly) {
        const QString group1 = QStringLiteral("breed");
        const QString group2 = QStringLiteral("draftdirection");
        constexpr int kStatisticsRuns = 3;
        const double aloneFirst = screensViewAlone(sizes.largeSession, group1, QString(), kStatisticsRuns);
        const double aloneChanged = screensViewAlone(sizes.largeSession, group1, group2, kStatisticsRuns);
        SessionStatisticsSettingsModel* statSettings = quorvel->sessionStatisticsSettingsModel();
        const QString& report = SessionStatisticsSettingsModel::kDefaultReportName;
        std::vector<double> opened, opengaps, changed, changegaps;
        int viewsOnOpen = 0;
        for (int i = 0; i < kStatisticsRuns; ++i) {
            statSettings->setGroupBy1(group1, report);
            statSettings->setGroupBy2(QString(), report);
            statSettings->setDataField(QStringLiteral("weight"), report);
            statSettings->setCulmativeStatistic(sessionstatisticsview::Average, report);
            SessionTableModel::_instance->setLastViewedSession(sizes.largeSession);
            SessionStatisticsWidget* page = nullptr;
            opened.push_back(probe.run(
                [&]() {
                    page = new SessionStatisticsWidget(&window);
                    page->resize(pageSize);
                    page->show();
                    page->grab();
                },
                [&]() { return page && !page->model()->isBuilding(); }));
            opengaps.push_back(probe.longestGapMs());
            viewsOnOpen = page->model()->viewsCreated();
            const int rowsBefore = page->model()->rowCount();
            CustomComboBox* selector = page->group2Selector();
            const int choice = selector->findData(group2);
            changed.push_back(probe.run(
                [&]() {
                    selector->setCurrentIndex(choice);
                    page->grab();
                },
                [&]() { return !page->model()->isBuilding() && page->model()->rowCount() > rowsBefore; }));
            changegaps.push_back(probe.longestGapMs());
            if (rowsBefore < 2 || choice < 0 || page->model()->rowCount() <= rowsBefore) {
                fprintf(stderr, "bench: statistics page not filled (%d rows, then %d)\n", rowsBefore,
                        page->model()->rowCount());
                ++failures;
            }
            delete page;
        }
        screensReport("statistics page opened, first table painted", screensMedian(opened), screensMedian(opengaps),
                      screensRatioGoal(screensMedian(opened), aloneFirst, 1.2));
        printf("%-46s %10d\n", "  views made while the page opened", viewsOnOpen);
        screensReport("statistics second grouping changed", screensMedian(changed), screensMedian(changegaps),
                      screensRatioGoal(screensMedian(changed), aloneChanged, 1.2));
    }

    // --- the list of sessions ---------------------------------------------------
    SessionListWidget* list = nullptr;
    double ms = probe.run(
        [&]() {
            list = new SessionListWidget(&window);
            list->resize(pageSize);
            list->show();
            list->grab();
        },
        []() { return true; });
    screensReport("session list opened, first screen painted", ms, probe.longestGapMs(), screensLimitGoal(ms, 100));
    auto* listModel = qobject_cast<SessionListModel*>(list->presenter()->sourceModel().data());
    // One session's name: the search loads until it has found its match.
    ms = probe.run(
        [&]() {
            list->searchBox()->setText(QStringLiteral("Session_%1").arg(sizes.sessions - 1, 3, 10, QLatin1Char('0')));
            list->eh_searchEditingFinished();
            list->grab();
        },
        []() { return true; });
    screensReport("search for one session, result painted", ms, probe.longestGapMs(), screensLimitGoal(ms, 100));
    if (!listModel || listModel->rowCount() < 1) {
        fprintf(stderr, "bench: the search found nothing\n");
        ++failures;
    }
    list->searchBox()->setText(QString());
    list->eh_searchEditingFinished();
    if (listModel)
        listModel->ensureLoaded(std::numeric_limits<int>::max());

    // --- a new session on the full database -------------------------------------
    if (!deletingOnly)
        newSessionRow(probe, "new session, full database");

    // --- deleting -------------------------------------------------------------
    int row = -1;
    for (int r = 0; listModel && r < listModel->rowCount(); ++r) {
        qint64 id = -1;
        if (listModel->hasSessionIdDefinedForEachRow(r, &id) && id == kScreensDeletedSession)
            row = r;
    }
    if (row < 0) {
        fprintf(stderr, "bench: session %d not in the list\n", kScreensDeletedSession);
        return 1;
    }
    const qint64 animalsBefore = screensCount(QStringLiteral("SELECT COUNT(*) FROM AnimalTable"));
    ActuallyDeleteSessionAndAnimalsContextAction deleteOne(list->presenter()->sourceModel(), row,
                                                           QStringLiteral("Delete"));
    double deletionStartMs = -1;
    DeleteSessionAndAnimalsUtils* deletion = DeleteSessionAndAnimalsUtils::getInstance(kScreensDeletedSession);
    int deletionSteps = 0;
    QObject::connect(deletion, &DeleteSessionAndAnimalsUtils::sessionAndAnimalsAboutToDelete, [&]() {
        deletionStartMs = probe.sinceStartMs();
        probe.setMark(0);
    });
    // The marks: steps done, then one more once the deletion has returned.
    QObject::connect(deletion, &DeleteSessionAndAnimalsUtils::progressed, [&](int done, int total) {
        deletionSteps = total;
        probe.setMark(done);
    });
    QObject::connect(deletion, &DeleteSessionAndAnimalsUtils::sessionAndAnimalsDeleted,
                     [&]() { probe.setMark(deletionSteps + 1); });
    // The pages each slice of animals wrote to the file at its commit (what its journal held before).
    sqlite3* programHandle = SqliteHandle::of(QSqlDatabase::database());
    long long pagesBefore = -1;
    std::vector<double> slicePages;
    QObject::connect(deletion, &DeleteSessionAndAnimalsUtils::sessionAndAnimalsAboutToDelete,
                     [&]() { pagesBefore = screensPagesWritten(programHandle); });
    QObject::connect(deletion, &DeleteSessionAndAnimalsUtils::progressed, [&](int done, int total) {
        const long long pages = screensPagesWritten(programHandle);
        if (done < total && pagesBefore >= 0 && pages >= 0)
            slicePages.push_back(double(pages - pagesBefore));
        pagesBefore = pages;
    });
    // Known once the session's animals are read: the first step tells it.
    QObject::connect(deletion, &DeleteSessionAndAnimalsUtils::progressed, [&](int done, int total) {
        probe.setClosingMark(total + 1);
        // From the last animal on: the records left, the session's rows and what follows the end.
        if (done == total - 1)
            probe.countToClosingGapEnd();
    });
    if (!deleteOne.action() || !ActuallyDeleteTableAllRowsContextAction(nullptr, QString()).action()) {
        fprintf(stderr, "bench: the deletions are not allowed\n");
        return 1;
    }
    // The same deletion by SQLite's own statements first, on a copy of the file as it is now.
    const ScreensFloor floor =
        screensDeletionFloor(work.path() + QStringLiteral("/floor.db"), kScreensDeletedSession);
    if (floor.wallMs < 0) {
        fprintf(stderr, "bench: SQLite's own statements did not delete the session\n");
        ++failures;
    }
    screensReport("  SQLite's own statements, one transaction", floor.wallMs, -1,
                  QStringLiteral("program CPU %1 ms").arg(floor.cpuMs, 0, 'f', 1));
    const double deletionCpuAt = screensCpuMs();
    ms = probe.run([&]() { deleteOne.action()->activate(QAction::Trigger); }, []() { return true; });
    const double deletionCpuMs = screensCpuMs() - deletionCpuAt;
    const qint64 animalsGone = animalsBefore - screensCount(QStringLiteral("SELECT COUNT(*) FROM AnimalTable"));
    screensReport("one session and its animals deleted", ms, probe.longestGapMs(),
                  QStringLiteral("SQLite's own %1 ms: %2x, goal <= 2.0x")
                      .arg(floor.wallMs, 0, 'f', 1)
                      .arg(floor.wallMs > 0 ? ms / floor.wallMs : 0.0, 0, 'f', 2));
    const QString endState = screensEndState(SqliteHandle::of(QSqlDatabase::database()));
    printf("%-46s %10s %10s  program CPU %.1f ms, SQLite's own %.1f ms: %.2fx; what is left (animals, records, "
           "without animal, treatments, without animal, layout rows, sessions): %s, SQLite's own %s\n",
           "  its CPU and what it left", "", "", deletionCpuMs, floor.cpuMs,
           floor.cpuMs > 0 ? deletionCpuMs / floor.cpuMs : 0.0, qPrintable(endState), qPrintable(floor.endState));
    if (endState != floor.endState) {
        fprintf(stderr, "bench: the deletion left other rows than SQLite's own statements\n");
        ++failures;
    }
    printf("%-46s %10.1f %10s  deletion began at %.1f ms; %lld animals deleted\n", "  wait dialog first painted",
           probe.dialogPaintMs(), "", deletionStartMs, animalsGone);
    printf("%-46s %10s %10s  longest gap from step %s of %d, its program CPU %.1f ms, the disk's syncs in it %.1f ms; "
           "gaps over 200 ms: %s, the most program CPU in one %.1f ms, in any gap %.1f ms\n",
           "  where the longest gap was", "", "", qPrintable(probe.longestGapMarks()), deletionSteps,
           probe.longestGapCpuMs(), probe.longestGapSyncMs(), qPrintable(probe.longGapCount()), probe.longGapMostCpuMs(), probe.mostTurnCpuMs());
    // What the gap was made of: the threads on the processor, the loop's thread waiting for it (held back by the
    // share, or behind other processes), and the rest off it, blocked (in the disk's calls). The calls' own times
    // hold what they spent on the processor and any wait for it inside them.
    const double gapOtherCpuMs = std::max(0.0, probe.longestGapCpuMs() - probe.longestGapGuiCpuMs());
    const double gapWaitMs = std::max(0.0, probe.longestGapWaitMs());
    printf("%-46s %10s %10s  GUI thread's CPU %.1f ms, other threads' CPU %.1f ms, waiting for the processor %.1f ms "
           "(held back by the share %.1f ms), blocked %.1f ms; in the disk's syncs %.1f ms, other file calls %.1f "
           "ms\n",
           "  the longest gap's parts", "", "", probe.longestGapGuiCpuMs(), gapOtherCpuMs, probe.longestGapWaitMs(),
           probe.longestGapHeldMs(), probe.longestGapMs() - probe.longestGapCpuMs() - gapWaitMs,
           probe.longestGapSyncMs(), probe.longestGapFileMs());
    double slicePagesSum = 0;
    for (const double pages : slicePages)
        slicePagesSum += pages;
    printf("%-46s %10s %10s  pages written per slice of animals %.1f (median %.1f, most %.0f, %zu slices, %.0f in all), "
           "SQLite's own one transaction %lld\n",
           "  pages the commits wrote", "", "", slicePages.empty() ? -1.0 : slicePagesSum / slicePages.size(),
           slicePages.empty() ? -1.0 : screensMedian(slicePages),
           slicePages.empty() ? -1.0 : *std::max_element(slicePages.begin(), slicePages.end()), slicePages.size(),
           slicePagesSum, floor.pagesWritten);
    printf("%-46s %10s %10.1f  its program CPU %.1f ms (goal: under one 10 ms period)\n",
           "  the turn that reports the end", "", probe.closingGapMs(), probe.closingGapCpuMs());
    if (marks)
        printf("mark closing %.6f %.6f\n", probe.closingGapSpan().first, probe.closingGapSpan().second);
    probe.setClosingMark(-1);
    if (screensCount(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = %1").arg(kScreensDeletedSession))
            != 0
        || animalsGone < 1 || probe.dialogPaintMs() < 0 || probe.dialogPaintMs() > deletionStartMs) {
        fprintf(stderr, "bench: the session was not deleted after its dialog was painted\n");
        ++failures;
    }

    // A new session one session below the limit, the record tables near
    // theirs; the database file is over its own limit at this size, so the
    // check ends there (a smaller fill gets to the tables' checks).
    newSessionRow(probe, "new session after one deletion, full database");

    ActuallyDeleteTableAllRowsContextAction deleteAll(list->presenter()->sourceModel(), QStringLiteral("Delete all"));
    // The program's CPU in each step of the one turn (each with the wait dialog's paint of the step before).
    QVector<double> stepCpuMs;
    double stepStartCpuMs = -1;
    QMetaObject::Connection steps;
    if (listModel)
        steps = QObject::connect(listModel, &SessionListModel::allSessionsDeletionProgressed, [&](int) {
            const double now = screensCpuMs();
            stepCpuMs.append(now - stepStartCpuMs);
            stepStartCpuMs = now;
        });
    ms = probe.run(
        [&]() {
            stepStartCpuMs = screensCpuMs();
            deleteAll.action()->activate(QAction::Trigger);
        },
        []() { return true; });
    QObject::disconnect(steps);
    screensReport("every session deleted", ms, probe.longestGapMs(), screensLimitGoal(ms, 10000));
    if (stepCpuMs.size() == SessionListModel::kDeleteAllSteps)
        printf("%-46s %10s %10s  program CPU: animal ended %.1f, tables emptied %.1f, new session %.1f, list read "
               "%.1f ms\n",
               "  its steps", "", "", stepCpuMs.at(0), stepCpuMs.at(1), stepCpuMs.at(2), stepCpuMs.at(3));
    printf("%-46s %10.1f\n", "  wait dialog first painted", probe.dialogPaintMs());
    if (screensCount(QStringLiteral("SELECT COUNT(*) FROM WeightTable")) != 0
        || screensCount(QStringLiteral("SELECT COUNT(*) FROM SessionTable")) > 1 || probe.dialogPaintMs() < 0) {
        fprintf(stderr, "bench: not every session was deleted after the dialog was painted\n");
        ++failures;
    }
    delete list;
    return failures == 0 ? 0 : 1;
}
