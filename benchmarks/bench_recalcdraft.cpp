// Times the draft recalculation of a large session inside a database at full
// capacity: 1000 sessions, N animals and 10 N weight records (N = 100000 by
// default), with session 1 holding N records and session 2 N / 10. The rules
// draft three ways by weight. Each session is recalculated once; printed are
// the wall-clock and CPU time, when the directions were all worked out and
// all written (the rest is the commit), the growth from the small session to
// the large one and the longest gap between turns of the event loop.
//
//   bench_recalcdraft [--size N] [--dir DIR]
//
// DIR (default: the working directory) should be on the disk under test.
// Exits with 1 when a recalculation failed.

#include "database/animaltablemodel.h"
#include "benchboard.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drafting/draftcondition.h"
#include "drafting/draftrule.h"
#include "drafting/recalculatedraftcontextaction.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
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
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kRecalcBenchSessions = 1000;
constexpr int kRecalcBenchLargeSession = 1;
constexpr int kRecalcBenchSmallSession = 2;
// How often the stand-in for the weighing engine's clock asks for a turn.
constexpr int kRecalcBenchTickMs = 5;

bool recalcBenchExec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

bool recalcBenchFill(int animals)
{
    const int records = animals * 10;
    const int large = animals;
    const int small = animals / 10;
    QElapsedTimer timer;
    timer.start();
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(
        QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessiondirty) VALUES (?, ?, 'false')"));
    for (int s = 1; s <= kRecalcBenchSessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        if (!recalcBenchExec(query))
            return false;
    }
    QRandomGenerator random(42);
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid) VALUES (?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        if (!recalcBenchExec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount, draftdirection) VALUES (?, ?, ?, '12:00:00', ?, 1, 'S')"));
    for (int r = 0; r < records; ++r) {
        int session = 3 + (r - large - small) % (kRecalcBenchSessions - 2);
        if (r < large)
            session = kRecalcBenchLargeSession;
        else if (r < large + small)
            session = kRecalcBenchSmallSession;
        query.addBindValue(1 + int(random.bounded(animals)));
        query.addBindValue(session);
        query.addBindValue(1700000000 + session * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!recalcBenchExec(query))
            return false;
    }
    const bool ok = db.commit();
    printf("fill: %d sessions, %d animals, %d records (%d in session %d, %d in session %d) in %.1f s\n",
           kRecalcBenchSessions, animals, records, large, kRecalcBenchLargeSession, small, kRecalcBenchSmallSession,
           timer.elapsed() / 1000.0);
    return ok;
}

// Below 250 kg light, below 400 medium, else heavy.
void recalcBenchRules(DraftingSetupModel* setup)
{
    QList<DraftRule>& rules = setup->draftingRules().rules();
    rules.clear();
    const QList<QPair<QString, QString>> ways{{QStringLiteral("-2 (Light)"), QStringLiteral("250")},
                                              {QStringLiteral("-3 (Medium)"), QStringLiteral("400")},
                                              {QStringLiteral("-4 (Heavy)"), QString()}};
    for (const auto& way : ways) {
        DraftRule rule = setup->draftingRules().newDraftRule();
        rule.fromDraftValue(way.first);
        DraftCondition& condition = rule.conditions().first();
        condition.setField(QStringLiteral("weight"));
        if (!way.second.isEmpty()) {
            condition.setOperatorText(QStringLiteral("(Less than)"));
            condition.setValue(way.second);
        }
        rules << rule;
    }
    setup->setDraftingEnabled(true);
}

double recalcBenchCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct RecalcBenchRun
{
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;
    // Wall seconds when the directions were worked out and when all were
    // written (the rest is the commit).
    double computedAt = 0;
    double writtenAt = 0;
    qint64 longestGapMs = 0;
    // Wall seconds at which the longest gap ended.
    double longestGapEndedAt = 0;
};

RecalcBenchRun recalcBenchRun(qint64 sessionId, int records)
{
    RecalcBenchRun run;
    QElapsedTimer wall;
    QElapsedTimer sinceTick;
    const auto tick = [&run, &sinceTick, &wall]() {
        const qint64 gap = sinceTick.restart();
        if (gap > run.longestGapMs) {
            run.longestGapMs = gap;
            run.longestGapEndedAt = wall.nsecsElapsed() / 1e9;
        }
    };
    QTimer clock;
    clock.setInterval(kRecalcBenchTickMs);
    QObject::connect(&clock, &QTimer::timeout, tick);
    clock.start();
    int steps = 0;
    const double cpu = recalcBenchCpuSeconds();
    sinceTick.start();
    wall.start();
    run.ok = RecalculateDraftContextAction::recalculate(sessionId, [&]() {
        ++steps;
        if (steps == records)
            run.computedAt = wall.nsecsElapsed() / 1e9;
        if (steps == 2 * records)
            run.writtenAt = wall.nsecsElapsed() / 1e9;
    });
    run.seconds = wall.nsecsElapsed() / 1e9;
    run.cpuSeconds = recalcBenchCpuSeconds() - cpu;
    // The gap that ends with the run counts too.
    tick();
    return run;
}

void recalcBenchPrint(const RecalcBenchRun& run, int records)
{
    printf("%-28s %8.2f %8.2f %10.2f %10.2f %10lld %10.2f\n",
           qPrintable(QStringLiteral("session of %1 records").arg(records)), run.seconds, run.cpuSeconds,
           run.computedAt, run.writtenAt, run.longestGapMs, run.longestGapEndedAt);
}

void recalcBenchDirections(qint64 sessionId)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT recalcdraftdirection, count(*) FROM WeightTable WHERE sessionid = ? "
                                 "GROUP BY 1 ORDER BY 1"));
    query.addBindValue(sessionId);
    if (!recalcBenchExec(query))
        return;
    printf("  session %lld:", sessionId);
    while (query.next())
        printf(" \"%s\" %lld", qPrintable(query.value(0).toString()), query.value(1).toLongLong());
    printf("\n");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int animals = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size()) {
            directory = args.at(++i);
        } else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size()) {
            animals = std::max(100, args.at(++i).toInt());
        } else {
            fprintf(stderr, "usage: bench_recalcdraft [--size N] [--dir DIR]\n");
            return 2;
        }
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-recalcdraft-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent))
        return 1;
    // Start-up made session 1; the fill brings its own.
    QSqlQuery(QStringLiteral("DELETE FROM SessionTable")).exec();
    if (!recalcBenchFill(animals))
        return 1;
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QString::number(kRecalcBenchLargeSession));
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    recalcBenchRules(quorvel->draftingSetupModel());
    printf("file size: %d bytes\n", Database::getDatabaseFileSize());

    const RecalcBenchRun small = recalcBenchRun(kRecalcBenchSmallSession, animals / 10);
    const RecalcBenchRun large = recalcBenchRun(kRecalcBenchLargeSession, animals);
    printf("%-28s %8s %8s %10s %10s %10s %10s\n", "recalculation", "wall s", "cpu s", "computed", "written",
           "gap ms", "gap at s");
    recalcBenchPrint(small, animals / 10);
    recalcBenchPrint(large, animals);
    printf("growth (large / small) for 10x the records: %.1fx wall, %.1fx cpu\n",
           small.seconds > 0 ? large.seconds / small.seconds : 0.0,
           small.cpuSeconds > 0 ? large.cpuSeconds / small.cpuSeconds : 0.0);
    recalcBenchDirections(kRecalcBenchSmallSession);
    recalcBenchDirections(kRecalcBenchLargeSession);
    if (!small.ok || !large.ok) {
        fprintf(stderr, "bench_recalcdraft: a recalculation failed\n");
        return 1;
    }
    return 0;
}
