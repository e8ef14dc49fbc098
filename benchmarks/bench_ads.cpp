// Times the animal data documents on a full database: 1000 sessions, 100000
// animals and 1000000 weight records (the database benchmark's fixture), one
// session holding exactly 1000 records, each with a treatment of one of three
// drugs.
//  - the sessions document of that session, configured as the sessions
//    resource does (median of five runs);
//  - the same document built in steps as the web API builds it (one step per
//    turn of its event loop): the longest step, by CPU time and wall time,
//    and which step it was;
//  - the life data of all animals with paging off and no history, with the
//    growth of the peak resident memory during the export.
//
//   bench_ads [--dir DIR] [--size RECORDS]
//
// RECORDS scales the whole database from the full 1000000. Exits with 1 when
// a document is missing a part or the database could not be made.

#include "ads/animalexporter.h"
#include "ads/animallifedataexporter.h"
#include "database/database.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "startup/quorvelapp.h"
#include "webapi/httpsessions.h"

#include "benchboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

// The default size when no --size is given. BenchAdsSizes::forRecords derives the other counts
// from it.
constexpr int kBenchAdsFullRecords = 1000000;
constexpr int kBenchAdsSessionRecords = 1000;
// An odd number, so that the middle element of the sorted times, times[5 / 2] = times[2], is a
// true median.
constexpr int kBenchAdsRuns = 5;
// The session of exactly 1000 records.
constexpr int kBenchAdsSession = 2;

struct BenchAdsSizes
{
    int sessions = 0;
    int animals = 0;
    int records = 0;
    int largeSessionRecords = 0;

    // Derives the counts from the number of records. 1000000 gives 1000 sessions, 100000 animals
    // and 100000 records in the large session; 3000 gives 3 sessions, 300 animals and 300 records.
    // The lower bound of 3 sessions matters: benchAdsFill divides by sessions - 1 and sends the
    // overflow of session 2 to session 3, which must exist.
    static BenchAdsSizes forRecords(int records)
    {
        BenchAdsSizes s;
        s.records = records;
        s.sessions = qBound(3, records / 1000, 1000);
        s.animals = qMax(10, records / 10);
        s.largeSessionRecords = records / 10;
        return s;
    }
};

// Runs a prepared query with the values bound so far. QSqlQuery starts again at the first
// placeholder after an exec, so the fill loops can bind the next row without preparing again. On
// failure it prints the statement and the database's error, and the caller gives up the fill.
bool benchAdsExec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench_ads: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

// Peak and current resident memory in kB, from /proc/self/status.
qint64 benchAdsStatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The key includes its colon. A line such as "VmRSS:   5120 kB" is cut after the key,
        // trimmed to "5120 kB" and split at the space, which gives 5120. A key that is not found
        // gives -1, as does a file that cannot be opened.
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Resets the peak resident memory to the current one.
void benchAdsResetPeak()
{
    // Writing 5 to clear_refs makes Linux set VmHWM back to the present VmRSS. If the file cannot
    // be opened nothing is reported, and VmHWM keeps any higher peak from before.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The database benchmark's fill, with one session holding exactly 1000
// records, each treated with one of the drugs.
bool benchAdsFill(const BenchAdsSizes& sizes, const QList<qint64>& drugs)
{
    QElapsedTimer timer;
    timer.start();
    if (!Database::recreateSessionAndWeightTables())
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction holds all the inserts; otherwise each row would be committed on its own and
    // the fill would take far longer. A failed insert returns before the commit.
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, sessionstarttime, "
                                 "sessiondirty) VALUES (?, ?, ?, '08:00:00', 'false')"));
    for (int s = 1; s <= sizes.sessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        // Sessions start one day (86400 s) apart. The sum is made in int and fits because there
        // are at most 1000 sessions: 1700000000 + 86400000 = 1786400000.
        query.addBindValue(1700000000 + s * 86400);
        if (!benchAdsExec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid) VALUES (?, ?, ?)"));
    for (int a = 1; a <= sizes.animals; ++a) {
        query.addBindValue(a);
        // The number is padded to twelve digits, so animal 7 gets "982 000000000007" and no two
        // animals share an EID.
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        if (!benchAdsExec(query))
            return false;
    }
    // The fixed seed gives the same animals and weights in each run at a given size, so that
    // timings can be compared.
    QRandomGenerator random(42);
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, ?, ?, '12:00:00', ?, 1)"));
    int inSession = 0;
    for (int r = 0; r < sizes.records; ++r) {
        // The first tenth of the records goes to session 1 and the rest is dealt in turn over
        // sessions 2 and up. At full size record 100000 goes to session 2, record 100998 to
        // session 1000 and record 100999 to session 2 again.
        int session = r < sizes.largeSessionRecords ? 1 : 2 + (r - sizes.largeSessionRecords) % (sizes.sessions - 1);
        // Once session 2 has its 1000 records, its further turns go to session 3. At 3000 records
        // it would otherwise receive 1350. This comes before the binding, so the datestamp follows
        // the final session.
        if (session == kBenchAdsSession && inSession == kBenchAdsSessionRecords)
            session = kBenchAdsSession + 1;
        if (session == kBenchAdsSession)
            ++inSession;
        // bounded(n) gives 0 to n - 1, so adding 1 matches the animal ids, which start at 1. An
        // animal may be drawn many times or not at all.
        query.addBindValue(1 + int(random.bounded(sizes.animals)));
        query.addBindValue(session);
        query.addBindValue(1700000000 + session * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!benchAdsExec(query))
            return false;
    }
    // Tops session 2 up when its turns gave it too few. At full size it receives 901 records, so
    // 99 are added here on top of sizes.records; at 3000 it is already full and nothing is added.
    for (; inSession < kBenchAdsSessionRecords; ++inSession) {
        query.addBindValue(1 + int(random.bounded(sizes.animals)));
        query.addBindValue(kBenchAdsSession);
        query.addBindValue(1700000000 + kBenchAdsSession * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!benchAdsExec(query))
            return false;
    }
    QSqlQuery treat;
    treat.prepare(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugbatch, "
                                 "drugdosage, drugexpiry, domesticslaughterwithholdingdate, "
                                 "exportslaughterwithholdingdate) SELECT sessionid, animalid, weightid, ?, 'B1', 2.5, "
                                 "1800000000, 1710000000, 0 FROM WeightTable WHERE sessionid = ? AND weightid % 3 = ?"));
    // The remainder of weightid by 3 shares the session's records among the drugs. With exactly
    // three drugs each record gets one treatment; with fewer, some records would have none and the
    // documents would fall short of 1000 treatments.
    for (int i = 0; i < drugs.size(); ++i) {
        treat.addBindValue(drugs.at(i));
        treat.addBindValue(kBenchAdsSession);
        treat.addBindValue(i % 3);
        if (!benchAdsExec(treat))
            return false;
    }
    const bool ok = db.commit();
    printf("fill: %d sessions, %d animals, %d records (%d in session %d) in %.1f s\n", sizes.sessions, sizes.animals,
           sizes.records, kBenchAdsSessionRecords, kBenchAdsSession, timer.elapsed() / 1000.0);
    return ok;
}

// CPU time of the calling thread.
qint64 benchAdsThreadCpuNs()
{
    // Time spent waiting for the disk or for the processor is not in this clock, so only the
    // difference of two readings on the same thread is of use.
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Widened before the multiplication, since a 32-bit product would overflow after about two
    // seconds.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    BenchAdsSizes sizes = BenchAdsSizes::forRecords(kBenchAdsFullRecords);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size()) {
            directory = args.at(++i);
        } else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size()) {
            bool ok = false;
            const int records = args.at(++i).toInt(&ok);
            // From 3000 records up, records / 1000 reaches the minimum of 3 sessions by itself.
            // Text that is not a number is refused here too.
            if (!ok || records < 3000) {
                fprintf(stderr, "bench_ads: --size needs a number of records of 3000 or more\n");
                return 2;
            }
            sizes = BenchAdsSizes::forRecords(records);
        } else {
            fprintf(stderr, "usage: bench_ads [--dir DIR] [--size RECORDS]\n");
            return 2;
        }
    }
    // Declared before parent, so parent is destroyed first and the directory is removed after it.
    QTemporaryDir work(directory + QStringLiteral("/bench-ads-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent))
        return 1;
    Singleton<QuorvelApp>::construct(&parent);
    Singleton<DrugAttributeTableModel>::construct(&parent);
    Singleton<TreatmentTableModel>::construct(&parent);
    QuorvelApp& quorvel = Singleton<QuorvelApp>::instance();

    // The drugs are saved before the fill because its treatments refer to their ids, which are
    // read once saveDrug has succeeded.
    QList<qint64> drugs;
    for (const char* name : {"Drench", "Pour-on", "Vaccine"}) {
        Drug drug = quorvel.drugManager()->newDrug();
        drug.setDrugName(QString::fromLatin1(name));
        drug.setUnits(QStringLiteral("ml"));
        drug.setDosage(2.5);
        if (!quorvel.drugManager()->saveDrug(drug))
            return 1;
        drugs << drug.drugId();
    }
    if (!benchAdsFill(sizes, drugs))
        return 1;

    int failures = 0;
    std::vector<qint64> times;
    int documentSize = 0;
    for (int run = 0; run < kBenchAdsRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        // A new exporter for each run, so none continues from the state of another; its
        // construction and setup are part of the time.
        AnimalExporter exporter(-1);
        exporter.setSessionId(kBenchAdsSession);
        exporter.setPaginationSection(AnimalExporter::SessionsSection);
        exporter.setOutputAnimalInformation(true);
        const QString xml = exporter.asXML();
        times.push_back(timer.nsecsElapsed());
        documentSize = xml.size();
        // Checked after the time is taken, so the search costs nothing in the figures. The space
        // after the tag name keeps longer names that begin the same way from being counted.
        if (exporter.statementFailed() || exporter.m_maxRecordCountExceeded
            || xml.count(QStringLiteral("<ads:treatment ")) < kBenchAdsSessionRecords)
            ++failures;
    }
    std::sort(times.begin(), times.end());
    printf("sessions document, one %d-record session with animals and drugs: median %.1f ms, max %.1f ms "
           "(%d characters)\n",
           kBenchAdsSessionRecords, times[times.size() / 2] / 1e6, times.back() / 1e6, documentSize);

    // The stepped build: every step timed, the last one with the text made
    // into the reply's bytes as the web API does.
    qint64 longestCpu = 0;
    // The wall time of the step with the most CPU time, which need not be the longest wall time of
    // any step.
    qint64 longestWall = 0;
    QString longestStep;
    int steps = 0;
    for (int run = 0; run < kBenchAdsRuns; ++run) {
        AnimalExporter exporter(-1);
        exporter.setSessionId(kBenchAdsSession);
        exporter.setPaginationSection(AnimalExporter::SessionsSection);
        exporter.setOutputAnimalInformation(true);
        int step = 0;
        bool done = false;
        QByteArray bytes;
        while (!done) {
            QElapsedTimer wall;
            wall.start();
            const qint64 cpu = benchAdsThreadCpuNs();
            // The first turn only starts the export; later turns continue it until continueXML
            // returns true. Taking the text falls inside the last step's time.
            if (!exporter.hasStarted()) {
                exporter.startXML(HttpSessions::kExportRowsPerStep);
            } else if (exporter.continueXML()) {
                bytes = exporter.takeXML();
                done = true;
            }
            const qint64 usedCpu = benchAdsThreadCpuNs() - cpu;
            const qint64 usedWall = wall.nsecsElapsed();
            if (usedCpu > longestCpu) {
                longestCpu = usedCpu;
                longestWall = usedWall;
                longestStep = step == 0 ? QStringLiteral("start") : done ? QStringLiteral("last (%1)").arg(step)
                                                                          : QStringLiteral("step %1").arg(step);
            }
            ++step;
        }
        // Holds the count of the latest run, with the start included, while the longest step is
        // sought over all five runs.
        steps = step;
        if (bytes.count("<ads:treatment ") < kBenchAdsSessionRecords)
            ++failures;
    }
    printf("the same built in steps (%d rows a step): %d steps, longest %.1f ms CPU (%.1f ms wall), the %s\n",
           HttpSessions::kExportRowsPerStep, steps, longestCpu / 1e6, longestWall / 1e6, qPrintable(longestStep));

    // The order matters: the peak is reset, the current memory is read as the base, and only then
    // does the export run, so that VmHWM afterwards less the base is the export's growth.
    benchAdsResetPeak();
    const qint64 before = benchAdsStatusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    qint64 elapsed = 0;
    int animals = 0;
    {
        AnimalLifeDataExporter exporter;
        exporter.setPaginationSection(AnimalExporter::AnimalsSection);
        exporter.setPaginationDisabled(true);
        const QString xml = exporter.asXML();
        // Read before the tags are counted, so that the search is not timed.
        elapsed = timer.elapsed();
        animals = xml.count(QStringLiteral("<ads:animal>"));
        documentSize = xml.size();
        // The count must match exactly, so animals that drew no weight record have to be in the
        // document as well.
        if (exporter.statementFailed() || animals != sizes.animals)
            ++failures;
    }
    const qint64 peak = benchAdsStatusKb("VmHWM:");
    printf("animals document, all %d animals, paging off: %.2f s, %d characters, peak resident memory +%.1f MB\n",
           animals, elapsed / 1000.0, documentSize, (peak - before) / 1024.0);
    // Tested only at the end, so the timings are printed even when a document fell short.
    if (failures > 0) {
        fprintf(stderr, "bench_ads: %d documents missed a part\n", failures);
        return 1;
    }
    return 0;
}
