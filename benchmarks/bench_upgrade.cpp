// Times the schema upgrade of a full database written by the first schema
// version: 1000 sessions (with their layouts as text), 100000 animals and
// 1000000 weight records with text dates, brought to the current version one
// step at a time as a start does, then the start-up set-up and repair that
// follow. For every step: its time (with its commit), and the largest sizes
// the database file and its rollback journal reached while it ran.
//
//   bench_upgrade [--dir DIR] [--scale S]
//
// DIR (default: the working directory) should be on the disk under test.
// S scales every count (default 1: full size; 0.001 runs tiny). Best run with
// QT_QPA_PLATFORM=offscreen; the debug log goes to its file only.

#include "database/database.h"
#include "database/databaseschema.h"
#include "database/databaseschemaupgrader.h"
#include "database/databaseschemaupgraders.h"
#include "database/ifieldattributetable.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"

#include "oldschemadb.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

namespace {

struct BenchSizes
{
    int sessions = 1000;
    int animals = 100000;
    int records = 1000000;
};

bool benchExec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

// Version 0 data: dates as "yyyy-MM-dd" texts, layouts as texts of the
// session, one custom animal ID field.
bool fillVersion0(const BenchSizes& sizes)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query;
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    QSqlDatabase::database().transaction();
    if (!query.exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0001 TEXT"))
        || !query.exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, "
                                      "isID, isNewFieldFlag) VALUES ('atf0001', 'Owner''s tag', 'generaltype', "
                                      "'AnimalTable', 'true', 'false')"))
        || !query.exec(QStringLiteral("UPDATE SettingTable SET value = '1' WHERE key = "
                                      "'AnimalTableModel_customColumnCounter'"))
        || !query.exec(QStringLiteral("INSERT OR REPLACE INTO SettingTable (key, value) VALUES "
                                      "('CurrentSessionModel_currentSession', '1')")))
        return false;
    const QDate first(2015, 1, 1);
    query.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, "
                                 "sessionstarttime, sessiondataentryformfieldlayout, sessiondatatablefieldlayout, "
                                 "sessiondirty) VALUES (?, ?, ?, '08:00:00', ?, ?, 'false')"));
    for (int s = 1; s <= sizes.sessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        query.addBindValue(first.addDays(s).toString(Qt::ISODate));
        query.addBindValue(QStringLiteral("eid,vid,atf0001,weight,-animalnotes,-draftdirection"));
        query.addBindValue(s % 10 == 0 ? QStringLiteral("datestamp,timestamp,weight,animalnotes")
                                       : QStringLiteral("weight,eid,vid,Draft arrow,animalnotes,datestamp,timestamp"));
        if (!benchExec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, atf0001) VALUES (?, ?, ?, ?)"));
    for (int a = 1; a <= sizes.animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        query.addBindValue(QStringLiteral("T%1").arg(a));
        if (!benchExec(query))
            return false;
    }
    QRandomGenerator random(42);
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount, feeddays) VALUES (?, ?, ?, '12:00:00', ?, 1, ?)"));
    for (int r = 0; r < sizes.records; ++r) {
        const int session = 1 + r % sizes.sessions;
        query.addBindValue(1 + int(random.bounded(sizes.animals)));
        query.addBindValue(session);
        query.addBindValue(first.addDays(session).toString(Qt::ISODate));
        query.addBindValue(100.0 + random.bounded(500.0));
        query.addBindValue(r % 50);
        if (!benchExec(query))
            return false;
    }
    const bool ok = QSqlDatabase::database().commit();
    query.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    printf("fill (version 0): %d sessions, %d animals, %d records in %.1f s, file %.1f MB\n", sizes.sessions,
           sizes.animals, sizes.records, timer.elapsed() / 1000.0, Database::getDatabaseFileSize() / 1e6);
    return ok;
}

// Watches the sizes of "db" and "db-journal" from a thread of its own.
class SizeWatcher
{
public:
    SizeWatcher()
        : m_thread([this] { run(); })
    {
    }
    ~SizeWatcher()
    {
        m_stop = true;
        m_thread.join();
    }
    void reset()
    {
        m_peakFile = 0;
        m_peakJournal = 0;
    }
    qint64 peakFile() const { return m_peakFile; }
    qint64 peakJournal() const { return m_peakJournal; }

private:
    void run()
    {
        const QString file = QDir::current().absoluteFilePath(Database::kFileName);
        const QString journal = file + QStringLiteral("-journal");
        while (!m_stop) {
            raise(m_peakFile, QFileInfo(file).size());
            raise(m_peakJournal, QFileInfo(journal).exists() ? QFileInfo(journal).size() : 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void raise(std::atomic<qint64>& peak, qint64 value)
    {
        qint64 seen = peak;
        while (value > seen && !peak.compare_exchange_weak(seen, value)) {
        }
    }

    std::atomic<bool> m_stop {false};
    std::atomic<qint64> m_peakFile {0};
    std::atomic<qint64> m_peakJournal {0};
    std::thread m_thread;
};

void benchReport(const char* name, double ms, const SizeWatcher& watcher, const char* note = "")
{
    printf("%-28s %10.1f %12.1f %12.1f %s\n", name, ms, watcher.peakFile() / 1e6, watcher.peakJournal() / 1e6, note);
    fflush(stdout);
}

double timed(SizeWatcher& watcher, const std::function<void()>& work)
{
    watcher.reset();
    QElapsedTimer timer;
    timer.start();
    work();
    const double ms = timer.nsecsElapsed() / 1e6;
    // The watcher sees the sizes of the last moments too.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    double scale = 1.0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--scale") && i + 1 < args.size())
            scale = args.at(++i).toDouble();
    }
    if (scale <= 0 || scale > 1) {
        fprintf(stderr, "bench_upgrade: --scale takes a number above 0 and up to 1\n");
        return 2;
    }
    BenchSizes sizes;
    sizes.sessions = std::max(2, int(sizes.sessions * scale));
    sizes.animals = std::max(2, int(sizes.animals * scale));
    sizes.records = std::max(2, int(sizes.records * scale));

    // A board of its own, the working directory in its "/mnt/nand".
    QTemporaryDir board(directory + QStringLiteral("/bench-upgrade-XXXXXX"));
    if (!board.isValid())
        return 1;
    BoardPaths::setRoot(board.path());
    QDir().mkpath(board.path() + QStringLiteral("/mnt/nand"));
    QDir().mkpath(board.path() + QStringLiteral("/tmp"));
    QDir::setCurrent(board.path() + QStringLiteral("/mnt/nand"));
    Singleton<DebugLogger>::construct(nullptr);
    Singleton<DebugLogger>::instance().setOutputTo(Log::LogFile);
    createT<INamingService>(&app);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(Database::kFileName);
        if (!db.open())
            return 1;
    }
    if (!OldSchemaDb::createVersion0() || !fillVersion0(sizes))
        return 1;

    SizeWatcher watcher;
    printf("\n%-28s %10s %12s %12s\n", "step", "ms", "peak db MB", "peak jrnl MB");
    double total = 0;
    bool failed = false;
    for (DatabaseSchemaUpgrader* step : DatabaseSchemaUpgraders()) {
        const int version = step->schemaVersion();
        bool ok = true;
        const double ms = timed(watcher, [step, version, &ok] {
            DatabaseSchema::UpgradeSchema({step});
            ok = DatabaseSchema::CurrentSchemaVersion() == version;
        });
        delete step;
        total += ms;
        failed = failed || !ok;
        benchReport(qPrintable(QStringLiteral("version %1").arg(version)), ms, watcher, ok ? "" : "FAILED");
    }
    watcher.reset();
    printf("%-28s %10.1f   file now %.1f MB\n", "all steps", total, Database::getDatabaseFileSize() / 1e6);

    // The start that follows: the database object's set-up (pragmas,
    // indexes, triggers, start-up checks), then the start-up repair of the
    // sessions every upgrade left dirty.
    auto parent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(parent.get());
    const double setupMs = timed(watcher, [&parent] { Database::Initialise(parent.get()); });
    benchReport("set-up after the upgrade", setupMs, watcher);
    bool repaired = false;
    const double repairMs = timed(watcher, [&repaired] { repaired = Database::cleanDirtySessions(nullptr); });
    benchReport("start-up repair", repairMs, watcher, repaired ? "" : "asks for a restart");
    printf("%-28s %10.1f   file now %.1f MB\n", "upgrade, set-up and repair", total + setupMs + repairMs,
           Database::getDatabaseFileSize() / 1e6);
    // The catalogue has no parent: it goes after the application object.
    IFieldAttributeTable* catalogue = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    parent.reset();
    delete dynamic_cast<QObject*>(catalogue);
    return failed ? 1 : 0;
}
