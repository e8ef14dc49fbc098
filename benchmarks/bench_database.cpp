// Times the database operations of one weighing, by default at full size:
// 1000 sessions, 100000 animals and 1000000 weight records (one session
// holding a tenth of them). Each operation is timed on its own; the median is
// reported, once inside one open transaction and once as single committed
// statements (a sync per statement).
//
//   bench_database [--dir DIR] [--size RECORDS] [--single-column-session-index]
//
// DIR (default: the working directory) should be on the disk under test;
// RECORDS scales the whole database (sessions, animals, runs) from the full
// 1000000; the last option puts back the session index without the weight
// column, for comparison. Exits with 1 when an operation failed.

#include "benchdatabasefill.h"
#include "database/database.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "namingservice/inamingservice.h"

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
#include <functional>
#include <vector>

namespace {

using benchdb::eidOf;
using benchdb::exec;
using benchdb::kFullRecords;
using benchdb::Sizes;

// Shared by the fill and all the benchmarks. Main may replace it while reading the options, which
// has to happen before the fill, since row ids and session numbers are later derived from it.
Sizes g_sizes = Sizes::forRecords(kFullRecords);

bool fill()
{
    return benchdb::fill(g_sizes);
}

// Sum over all operations, added to in report() and turned into the exit code by main.
int g_failures = 0;

// Times in microseconds over one series of runs, failed runs included, with the number that
// failed.
struct Result
{
    double medianUs = 0;
    double p90Us = 0;
    int failures = 0;
};

// Runs setup (untimed) and operation (timed) the given number of times.
Result measure(int runs, const std::function<void(int)>& setup, const std::function<bool(int)>& operation)
{
    // Space is reserved up front so that the vector doesn't grow between runs. The series needs at
    // least one run, because the median is read from the vector without a check for empty.
    std::vector<qint64> times;
    times.reserve(runs);
    Result result;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        // An empty function means that the operation needs no preparation.
        if (setup)
            setup(i);
        // Started after the setup, and read before the failure is counted, so the operation alone
        // is timed.
        timer.start();
        const bool ok = operation(i);
        times.push_back(timer.nsecsElapsed());
        if (!ok)
            ++result.failures;
    }
    // Both figures are picked by position in the sorted times, without averaging: of 10 runs the
    // median is entry 5 and the p90 entry 9, counted from 0. Dividing by 1000 turns nanoseconds
    // into microseconds.
    std::sort(times.begin(), times.end());
    result.medianUs = times[times.size() / 2] / 1000.0;
    result.p90Us = times[times.size() * 9 / 10] / 1000.0;
    return result;
}

// Adds a record of animal 7 and returns its row id, or -1 when the insert failed. Timed as an
// operation, it covers two statements, the insert and the query for the id.
qint64 insertRecord(int session, double weight)
{
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
            QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight) "
                           "VALUES (?, ?, ?, ?, ?)"),
            qint64(7), qint64(session), qint64(1700000000), "12:00:00", weight)))
        return -1;
    // SQLite keeps this value per connection, so no other insert may come in between. Rows
    // inserted by triggers don't disturb it, as the value is restored when a trigger ends.
    return SqlUtils::execSqlScalarInteger64Query(QStringLiteral("SELECT last_insert_rowid()"));
}

bool deleteRecord(qint64 id)
{
    return SqlUtils::execSqlCommand(
        SqlUtils::parameterizedQuery(QStringLiteral("DELETE FROM WeightTable WHERE weightid = ?"), id));
}

void report(const char* name, const Result& inTransaction, const Result& committed)
{
    g_failures += inTransaction.failures + committed.failures;
    printf("%-44s %10.1f %10.1f %12.1f %10.1f %s\n", name, inTransaction.medianUs, inTransaction.p90Us,
           committed.medianUs, committed.p90Us,
           inTransaction.failures + committed.failures ? "FAILURES" : "");
}

// Runs one operation inside a transaction (rolled back after) and as single
// committed statements.
void bench(const char* name, const std::function<void(int)>& setup, const std::function<bool(int)>& operation)
{
    // The inner block ends the transaction before the second series starts; otherwise its
    // statements would join the open transaction and no commit would be measured. The rollback
    // also undoes the first series, so both begin with the same rows. Changes of the second series
    // stay in the database for the operations that follow.
    Result inTransaction;
    {
        SqlTransaction transaction;
        inTransaction = measure(g_sizes.runsInTransaction, setup, operation);
        transaction.rollback();
    }
    const Result committed = measure(g_sizes.runsCommitted, setup, operation);
    report(name, inTransaction, committed);
}

void runBenchmarks()
{
    const int animals = g_sizes.animals;
    const int records = g_sizes.records;
    const int largeSessionRecords = g_sizes.largeSessionRecords;
    // The fixed seed gives the same sequence of animals and records on every run with the same
    // sizes, which keeps results comparable.
    QRandomGenerator random(7);
    printf("\n%-44s %10s %10s %12s %10s\n", "operation (microseconds)", "txn median", "txn p90", "commit median",
           "commit p90");

    // bounded() excludes its upper limit, so adding 1 gives animal numbers from 1 to the number of
    // animals. A query that runs but finds no row counts as a failure, because every EID asked for
    // is expected to exist.
    bench("animal look-up by EID", nullptr, [&random, animals](int) {
        bool ok = false;
        const qint64 id = SqlUtils::execSqlScalarInteger64Query(
            SqlUtils::parameterizedQuery(
                QStringLiteral("SELECT animalid FROM AnimalTable WHERE eid = ? COLLATE NOCASE LIMIT 1"),
                eidOf(1 + int(random.bounded(animals)))),
            &ok);
        return ok && id > 0;
    });

    bench("insert weight record (triggers)", nullptr,
          [](int) { return insertRecord(g_sizes.typicalSession, 250.0) > 0; });

    // Picks ids above the first largeSessionRecords ones: with 1000000 records and 100000 in the
    // large session, from 100001 to 1000000. The new weight is at least 100 and below 600.
    bench("update weight", nullptr, [&random, records, largeSessionRecords](int) {
        return SqlUtils::execSqlCommand(
            SqlUtils::parameterizedQuery(QStringLiteral("UPDATE WeightTable SET weight = ? WHERE weightid = ?"),
                                         100.0 + random.bounded(500.0),
                                         qint64(largeSessionRecords + 1 + int(random.bounded(records - largeSessionRecords)))));
    });

    // Each run first inserts a record of weight 1.0, untimed, and then times its deletion. That
    // weight is below those the other operations write, and since the row goes again the session
    // keeps its size from run to run. The id passes from setup to removal through minimumId, which
    // both capture by reference.
    for (int session : {g_sizes.typicalSession, g_sizes.largeSession}) {
        qint64 minimumId = -1;
        const auto setup = [&minimumId, session](int) { minimumId = insertRecord(session, 1.0); };
        const auto remove = [&minimumId](int) { return deleteRecord(minimumId); };
        // Needed for the printed name alone. Records outside the large session are shared among
        // the other sessions: (1000000 - 100000) / 999 gives 900 after rounding down.
        const int sessionRecords = session == g_sizes.largeSession
            ? g_sizes.largeSessionRecords
            : (g_sizes.records - g_sizes.largeSessionRecords) / (g_sizes.sessions - 1);
        // Kept in a local variable because bench() takes a bare pointer, which must stay valid
        // until the result is printed.
        const QByteArray name = QStringLiteral("delete session minimum (%1-record session)").arg(sessionRecords).toLatin1();
        bench(name.constData(), setup, remove);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    bool singleColumnIndex = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size()) {
            directory = args.at(++i);
        } else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size()) {
            bool ok = false;
            const int records = args.at(++i).toInt(&ok);
            // Refuses text that isn't a number as well as sizes under 100. Wrong options end with
            // 2, failed operations with 1.
            if (!ok || records < 100) {
                fprintf(stderr, "bench_database: --size needs a number of records of 100 or more\n");
                return 2;
            }
            g_sizes = Sizes::forRecords(records);
        } else if (args.at(i) == QLatin1String("--single-column-session-index")) {
            singleColumnIndex = true;
        } else {
            fprintf(stderr, "usage: bench_database [--dir DIR] [--size RECORDS] [--single-column-session-index]\n");
            return 2;
        }
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-database-XXXXXX"));
    if (!work.isValid())
        return 1;
    // Done before the database is opened, so a relative file name leads into the temporary
    // directory, which is removed with its contents at the end.
    QDir::setCurrent(work.path());

    createT<INamingService>(&app);
    {
        // The connection gets no name and so becomes the default one. It stays open after this
        // block; only the local handle to it goes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(Database::kFileName);
        if (!db.open())
            return 1;
    }
    QObject parent;
    bool usable = false;
    Database::Initialise(&parent, &usable);
    if (!usable || !fill())
        return 1;
    if (singleColumnIndex) {
        // Created after the fill, so it is built once over the full table instead of being updated
        // by every insert, and before the benchmarks that are to use it.
        SqlUtils::execSqlCommand(QStringLiteral("CREATE INDEX sessionidIdx on WeightTable(sessionid)"));
        printf("session index: (sessionid)\n");
    } else {
        printf("session index: (sessionid, weight, animalid, draftdirection)\n");
    }
    printf("file size: %d bytes\n", Database::getDatabaseFileSize());
    runBenchmarks();
    if (g_failures > 0) {
        fprintf(stderr, "bench_database: %d operations failed\n", g_failures);
        return 1;
    }
    return 0;
}
