// Times the record lists at full size: the all-animals list and the session
// data table of a session holding a tenth of the weight records, on a
// database of 1000 sessions, N animals and 10 N weight records (N = 100000 by
// default). For each list: the first screen after a select, a sort by a text
// column in both orders and a search (the operation and reading one screen of
// rows); each later batch of keys; a screen of rows not read before; loading
// up to the last row. Wall-clock and CPU milliseconds are printed.
//
//   bench_models [--size N] [--dir DIR] [--cache-kib K]
//
// DIR (default: the working directory) should be on the disk under test;
// K sets SQLite's page cache of the connection, for comparison with the
// program's setting.

#include "database/animaltablemodel.h"
#include "benchboard.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqltablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Must be at least 2: fill() spreads the records outside the large session with a modulo by
// kSessions - 1.
constexpr int kSessions = 1000;
constexpr int kLargeSession = 1;
constexpr int kScreenRows = 15;

// CPU time of the whole process, summed over its threads. Set against wall time it shows how much
// of an operation was spent waiting, for instance on the disk, rather than computing.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Time
{
    double wallMs = 0;
    double cpuMs = 0;
};

Time timed(const std::function<void()>& operation)
{
    QElapsedTimer wall;
    // The CPU clock is read before the wall clock starts and again after it is read (a braced list
    // is evaluated left to right), so the wall interval lies inside the CPU one. CPU time slightly
    // above wall time is therefore possible even on one thread.
    const double cpu = cpuMs();
    wall.start();
    operation();
    return Time{wall.nsecsElapsed() / 1e6, cpuMs() - cpu};
}

void print(const char* list, const char* what, const Time& time)
{
    printf("%-16s %-44s %10.2f %10.2f\n", list, what, time.wallMs, time.cpuMs);
}

bool exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

// Needs the default connection to be open already, and an empty SessionTable because the ids 1 to
// kSessions are given explicitly. Stops at the first failing insert; main() then ends the run.
bool fill(int animals)
{
    const int records = animals * 10;
    const int largeSessionRecords = animals;
    QElapsedTimer timer;
    timer.start();
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction around all inserts. Without it SQLite would commit each row separately, over
    // a million commits at the default size.
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessiondirty) VALUES (?, ?, 'false')"));
    for (int s = 1; s <= kSessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        if (!exec(query))
            return false;
    }
    // A fixed seed gives the same animals and weights on each run with the same size, so timings
    // of different builds can be compared.
    QRandomGenerator random(42);
    const QStringList breeds{"Angus", "Hereford", "Charolais", "Wagyu", "Jersey", "Friesian", "Simmental"};
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed) VALUES (?, ?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982 %1").arg(random.bounded(1000000000), 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        // Only seven distinct values, so a breed repeats across about a seventh of the animals,
        // while vid is unique.
        query.addBindValue(breeds.at(a % breeds.size()));
        if (!exec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, ?, ?, '12:00:00', ?, 1)"));
    for (int r = 0; r < records; ++r) {
        // The first records all go to the large session, the rest go round sessions 2 to 1000.
        // With N = 100000, r = 99999 is in session 1, r = 100000 in session 2, r = 100998 in
        // session 1000 and r = 100999 in session 2 again, which gives each small session 900 or
        // 901 records.
        const int session = r < largeSessionRecords ? kLargeSession : 2 + (r - largeSessionRecords) % (kSessions - 1);
        // bounded() excludes its limit, so adding 1 gives an id from 1 to animals, which always
        // exists in AnimalTable. An animal can get several records in one session, or none.
        query.addBindValue(1 + int(random.bounded(animals)));
        query.addBindValue(session);
        query.addBindValue(1700000000 + session * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!exec(query))
            return false;
    }
    const bool ok = db.commit();
    printf("fill: %d sessions, %d animals, %d records (%d in session %d) in %.1f s\n", kSessions, animals, records,
           largeSessionRecords, kLargeSession, timer.elapsed() / 1000.0);
    return ok;
}

// One screen: every column of the first rows from the given row on.
void readScreen(const QAbstractItemModel& model, int firstRow)
{
    // Clamped to the rows the model reports now, so a short or empty list is read without running
    // past its end.
    const int last = std::min(firstRow + kScreenRows, model.rowCount());
    for (int row = firstRow; row < last; ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            model.data(model.index(row, column));
    }
}

// The steps share the model's state, so their order matters: each one starts from the sort, search
// and loaded rows the previous one left behind.
void benchList(const char* name, SqlTableModel& model, int sortColumn, const QString& searchText)
{
    print(name, "first screen after select", timed([&model] {
              model.select();
              readScreen(model, 0);
          }));
    print(name, "sort text column ascending + screen", timed([&] {
              model.sort(sortColumn, Qt::AscendingOrder);
              readScreen(model, 0);
          }));
    print(name, "sort text column descending + screen", timed([&] {
              model.sort(sortColumn, Qt::DescendingOrder);
              readScreen(model, 0);
          }));
    int found = 0;
    const Time search = timed([&] {
        found = model.search(searchText);
        readScreen(model, 0);
    });
    // Printed apart from the timing because the label contains the number of rows found, known
    // only once the search has run.
    print(name, qPrintable(QStringLiteral("search \"%1\" + screen (%2 in first batch)").arg(searchText).arg(found)),
          search);
    model.search(QString());
    // The default order again: newest first.
    model.sort(0, Qt::DescendingOrder);

    // Later batches, as the timer loads them.
    model.select();
    // Each pass asks for just more than what is loaded, which brings in the next batch. The list
    // is complete when the row count stops growing; that last call adds nothing and is left out of
    // the figures.
    std::vector<double> batches;
    while (true) {
        const int before = model.rowCount();
        const Time batch = timed([&model, before] { model.ensureLoaded(before + 1); });
        if (model.rowCount() == before)
            break;
        batches.push_back(batch.wallMs);
    }
    // Empty when the select already loaded every row; front(), back() and the median would then be
    // invalid. The sort works on a copy because "first" and "last" need the loading order. With
    // four batches the median is the third smallest.
    if (!batches.empty()) {
        std::vector<double> sorted = batches;
        std::sort(sorted.begin(), sorted.end());
        printf("%-16s %-44s %10.3f first, %.3f median, %.3f max, %.3f last (%zu batches)\n", name, "later batches",
               batches.front(), sorted[sorted.size() / 2], sorted.back(), batches.back(), batches.size());
    }
    // rowCount() counts loaded rows, so the middle and end of the whole list are reached only
    // because the loop above has loaded it all.
    print(name, "screen of unread rows (middle)", timed([&model] { readScreen(model, model.rowCount() / 2); }));
    print(name, "screen of unread rows (end)", timed([&model] { readScreen(model, model.rowCount() - kScreenRows); }));
    model.select();
    const int rows = model.rowCount();
    Q_UNUSED(rows)
    print(name, "select, then ensureLoaded of the last row", timed([&model] {
              model.select();
              model.ensureLoaded(std::numeric_limits<int>::max());
          }));
    printf("%-16s %-44s %10d\n", name, "rows", model.rowCount());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int animals = 100000;
    int cacheKib = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option without a value is ignored, as are unknown ones. Text that is no number reads
        // as 0, so --size falls back to its minimum of 10 and --cache-kib leaves the cache setting
        // alone.
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            animals = std::max(10, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--cache-kib") && i + 1 < args.size())
            cacheKib = args.at(++i).toInt();
    }
    // Removed with its contents on destruction. Declared before parent, so objects owned by parent
    // are destroyed while the directory still exists.
    QTemporaryDir work(directory + QStringLiteral("/bench-models-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent))
        return 1;
    // Start-up made session 1; the fill brings its own.
    QSqlQuery(QStringLiteral("DELETE FROM SessionTable")).exec();
    if (!fill(animals))
        return 1;
    // A negative cache_size means KiB, a positive one pages: 2000 is sent as -2000. It applies to
    // this connection only and is set after the fill, which thus runs with the program's own
    // setting.
    if (cacheKib > 0) {
        QSqlQuery(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKib)).exec();
        printf("page cache: %d KiB\n", cacheKib);
    }
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QString::number(kLargeSession));
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    IFieldManager* fields = quorvel->fieldManager();
    printf("file size: %d bytes\n\n%-16s %-44s %10s %10s\n", Database::getDatabaseFileSize(), "list", "operation",
           "wall ms", "cpu ms");

    SqlTableModel animalList(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName, fields,
                             quorvel->regionalSettingsModel(), &security);
    animalList.setColumnNames({"eid", "vid", "breed", "dob", "dofstartdate"});
    benchList("all animals", animalList, animalList.indexOfField(QStringLiteral("eid")), QStringLiteral("1234"));

    // The layout is changed in a local copy, so it has to be stored again, and before the session
    // model is built for the same session. The eid column must be among the visible ones, as it is
    // sorted by below.
    FieldList layout = fields->layouts()->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, kLargeSession);
    for (const char* name : {"eid", "vid", "weight", "datestamp", "timestamp", "breed"})
        layout.field(QString::fromLatin1(name), true)->setVisible(true);
    fields->layouts()->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, kLargeSession);
    WeightRecordingHistoryModel session(kLargeSession, fields, quorvel->regionalSettingsModel(), &security);
    printf("%-16s %-44s %10lld\n", "session table", "records of the session", session.rowCount());
    benchList("session table", session, session.indexOfField(QStringLiteral("eid")), QStringLiteral("1234"));
    return 0;
}
