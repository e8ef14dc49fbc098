// Times the session statistics on a full-capacity database: 1000 sessions,
// N animals and 10 N weight records (N = 100000 by default), session 1
// holding N of them with draft directions and treatments. Timed: the draft
// statistics built from the database and updated for one recorded weight;
// the field statistics of "weight" and of an animal column ("dob"); a view
// grouped by an animal field and by treatments, made and read. Every
// operation runs from the event loop; for each the median, the 90th
// percentile and the longest gap between event-loop turns are printed.
//
//   bench_sessionstatistics [--size N] [--dir DIR]
//
// DIR (default: the working directory) should be on the disk under test.

#include "abstractsessionstatmodel/sessiondraftstatmodel.h"
#include "abstractsessionstatmodel/sessionfieldstatmodel.h"
#include "database/animaltablemodel.h"
#include "benchboard.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kStatBenchSessions = 1000;
constexpr int kStatBenchLargeSession = 1;
constexpr int kStatBenchDrugs = 3;
// One record in this many of the large session is treated.
constexpr int kStatBenchTreatedEvery = 5;

bool statBenchExec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

const QStringList& statBenchDirections()
{
    static const QStringList kDirections{"0", "-1 (Top)", "-2 (Left)", "-3 (Right)", "S"};
    return kDirections;
}

bool statBenchFill(int animals)
{
    const int records = animals * 10;
    const int largeSessionRecords = animals;
    QElapsedTimer timer;
    timer.start();
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessiondirty) VALUES (?, ?, "
                                 "'false')"));
    for (int s = 1; s <= kStatBenchSessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        if (!statBenchExec(query))
            return false;
    }
    QRandomGenerator random(42);
    const QStringList breeds{"Angus", "Hereford", "Charolais", "Wagyu", "Jersey", "Friesian", "Simmental"};
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed, dob) VALUES (?, ?, ?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        query.addBindValue(breeds.at(a % breeds.size()));
        query.addBindValue(1600000000 + int(random.bounded(86400 * 700)));
        if (!statBenchExec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (?, ?)"));
    for (int d = 1; d <= kStatBenchDrugs; ++d) {
        query.addBindValue(d);
        query.addBindValue(QStringLiteral("Drug %1").arg(d));
        if (!statBenchExec(query))
            return false;
    }
    QSqlQuery treatment;
    treatment.prepare(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) "
                                     "VALUES (?, ?, ?, ?, ?)"));
    query.prepare(QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, datestamp, timestamp, "
                                 "weight, groupcount, draftdirection) VALUES (?, ?, ?, ?, '12:00:00', ?, 1, ?)"));
    for (int r = 0; r < records; ++r) {
        const int session = r < largeSessionRecords ? kStatBenchLargeSession
                                                     : 2 + (r - largeSessionRecords) % (kStatBenchSessions - 1);
        const int animal = 1 + int(random.bounded(animals));
        query.addBindValue(r + 1);
        query.addBindValue(animal);
        query.addBindValue(session);
        query.addBindValue(1700000000 + session * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        query.addBindValue(statBenchDirections().at(int(random.bounded(statBenchDirections().size()))));
        if (!statBenchExec(query))
            return false;
        if (session != kStatBenchLargeSession || r % kStatBenchTreatedEvery != 0)
            continue;
        const int drugs = 1 + int(random.bounded(2));
        for (int d = 0; d < drugs; ++d) {
            treatment.addBindValue(session);
            treatment.addBindValue(animal);
            treatment.addBindValue(r + 1);
            treatment.addBindValue(1 + (r / kStatBenchTreatedEvery + d) % kStatBenchDrugs);
            treatment.addBindValue(5.0 + random.bounded(10.0));
            if (!statBenchExec(treatment))
                return false;
        }
    }
    const bool ok = db.commit();
    printf("fill: %d sessions, %d animals, %d records (%d in session %d) in %.1f s\n", kStatBenchSessions, animals,
           records, largeSessionRecords, kStatBenchLargeSession, timer.elapsed() / 1000.0);
    return ok;
}

// Runs the operations from the event loop and watches its turns.
class StatBenchRunner
{
public:
    StatBenchRunner()
    {
        m_heartbeat.setInterval(0);
        QObject::connect(&m_heartbeat, &QTimer::timeout, [this]() { tick(); });
    }

    // setup untimed, then operation timed, runs times; each in its own turn.
    void measure(const char* what, int runs, const std::function<void(int)>& setup,
                 const std::function<void(int)>& operation)
    {
        std::vector<double> times;
        m_longestGapMs = 0;
        m_sinceTick.start();
        m_heartbeat.start();
        for (int i = 0; i < runs; ++i) {
            QEventLoop turns;
            QTimer::singleShot(0, [&, i]() {
                setup(i);
                // The untimed set-up's own turn is no gap of the operation.
                m_sinceTick.restart();
                QTimer::singleShot(0, [&, i]() {
                    QElapsedTimer timer;
                    timer.start();
                    operation(i);
                    times.push_back(timer.nsecsElapsed() / 1e6);
                    QTimer::singleShot(0, &turns, &QEventLoop::quit);
                });
            });
            turns.exec();
        }
        m_heartbeat.stop();
        std::sort(times.begin(), times.end());
        const double median = times.at(times.size() / 2);
        const double p90 = times.at(std::min(times.size() - 1, size_t(times.size() * 9 / 10)));
        printf("%-52s %6d %12.3f %12.3f %12.3f\n", what, runs, median, p90, m_longestGapMs);
    }

private:
    void tick()
    {
        m_longestGapMs = std::max(m_longestGapMs, m_sinceTick.nsecsElapsed() / 1e6);
        m_sinceTick.restart();
    }

    QTimer m_heartbeat;
    QElapsedTimer m_sinceTick;
    double m_longestGapMs = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int animals = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            animals = std::max(10, args.at(++i).toInt());
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-stats-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent))
        return 1;
    // Start-up made session 1; the fill brings its own.
    QSqlQuery(QStringLiteral("DELETE FROM SessionTable")).exec();
    if (!statBenchFill(animals))
        return 1;
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QString::number(kStatBenchLargeSession));
    BenchOpenSecurity security;
    benchStartRecordTables(&parent, &security);
    DatabaseTableEventPublisher* publisher = Database::m_instance->m_weightTablePublisher;
    // Only the statistics listen to the record events here.
    QObject::disconnect(publisher, nullptr, SessionTableModel::_instance, nullptr);
    printf("file size: %d bytes\n\n%-52s %6s %12s %12s %12s\n", Database::getDatabaseFileSize(), "operation", "runs",
           "median ms", "p90 ms", "gap ms");

    StatBenchRunner runner;
    std::unique_ptr<SessionDraftStatModel> draft;
    runner.measure("draft statistics built from the database", 10, [&draft](int) { draft.reset(); },
                   [&draft](int) {
                       draft = std::make_unique<SessionDraftStatModel>(kStatBenchLargeSession,
                                                                       QStringLiteral("draftstat"), nullptr);
                   });
    if (!draft || draft->statItemNameList().size() != statBenchDirections().size()) {
        fprintf(stderr, "bench: draft statistics incomplete\n");
        return 1;
    }

    // A recorded weight: the record is written untimed, its announcement timed.
    QSqlQuery insert;
    insert.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, draftdirection) VALUES (1, "
                                  "?, 300, ?)"));
    qint64 recorded = -1;
    const QString counted = draft->genStatItemName(statBenchDirections().at(1));
    const qint64 before = draft->statItemValue(counted).toLongLong();
    constexpr int kUpdateRuns = 200;
    runner.measure("draft statistics updated for one recorded weight", kUpdateRuns,
                   [&](int) {
                       insert.addBindValue(kStatBenchLargeSession);
                       insert.addBindValue(statBenchDirections().at(1));
                       statBenchExec(insert);
                       recorded = insert.lastInsertId().toLongLong();
                   },
                   [&](int) { publisher->raiseRowInserted(recorded); });
    if (draft->statItemValue(counted).toLongLong() != before + kUpdateRuns) {
        fprintf(stderr, "bench: draft count not updated\n");
        return 1;
    }

    std::unique_ptr<SessionFieldStatModel> weight;
    runner.measure("field statistics of \"weight\"", 20, [&weight](int) { weight.reset(); },
                   [&weight](int) {
                       weight = std::make_unique<SessionFieldStatModel>(kStatBenchLargeSession,
                                                                        QStringLiteral("weight"),
                                                                        QStringLiteral("weight"), QString(), nullptr);
                   });
    std::unique_ptr<SessionFieldStatModel> animalColumn;
    runner.measure("field statistics of the animal column \"dob\"", 10, [&animalColumn](int) { animalColumn.reset(); },
                   [&animalColumn](int) {
                       animalColumn = std::make_unique<SessionFieldStatModel>(
                           kStatBenchLargeSession, QStringLiteral("dob"), QStringLiteral("dob"), QString(), nullptr);
                   });
    if (weight->statItemValueUsingItemComponentName(SessionFieldStatModel::kCountStr()).toLongLong() < animals
        || animalColumn->statItemValueUsingItemComponentName(SessionFieldStatModel::kCountStr()).toLongLong()
            < animals) {
        fprintf(stderr, "bench: field statistics incomplete\n");
        return 1;
    }

    SessionStatisticsModel table(QStringLiteral("SessionStats"), nullptr);
    table.setSessionId(kStatBenchLargeSession);
    table.setGroupByFieldName1(QStringLiteral("breed"));
    table.setGroupByFieldName2(fieldnames::kTreatments);
    table.setDataField(QStringLiteral("weight"));
    // Timed until the table is filled: the view is counted in turns of the loop.
    runner.measure("view by \"breed\" and treatments, made and read", 5, [](int) {}, [&table](int) {
        table.createView();
        QEventLoop filled;
        QObject::connect(&table, &QAbstractItemModel::modelReset, &filled, [&table, &filled] {
            if (!table.isBuilding())
                filled.quit();
        });
        if (table.isBuilding())
            filled.exec();
    });
    // 7 breeds times (no treatment and 3 single or paired drug lists), and the summary.
    printf("%-52s %6d\n", "rows of the view", table.rowCount());
    return table.rowCount() > 7 ? 0 : 1;
}
