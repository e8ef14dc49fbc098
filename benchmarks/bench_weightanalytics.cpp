// Times the calculated weight features and the weight charts on a
// full-capacity database (1000 sessions, 100000 animals, 1000000 weight
// records by default; session 1, the current one, holding a tenth of them):
// the gain model's queries when an animal with 20 earlier weighings opens;
// one live weight change with every calculated feature taking it; the
// weight histogram of session 1, first from the database and then from its
// cache (with the statements the cache still runs counted); the five-year
// weight curve of an animal with 200 weighings. For each: the median and the
// 90th percentile, and the machine's load before and after.
//
//   bench_weightanalytics [--size RECORDS] [--dir DIR]
//
// Run it at the full size and at --size 10000 to compare the queries.

#include "abstractfeature/abstractfeaturemapper.h"
#include "benchboard.h"
#include "benchdatabasefill.h"
#include "database/sqlitehandle.h"
#include "features/carcassweightmodel.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "features/featureclock.h"
#include "features/predictionfeatures.h"
#include "features/targetweightfeatures.h"
#include "features/weightfeatures.h"
#include "features/weightgainmodel.h"
#include "mvp/weightcurve/iweightcurveplotview.h"
#include "mvp/weightcurve/weightcurveplotpresenter.h"
#include "mvp/weighthistogram/iweighthistogramview.h"
#include "mvp/weighthistogram/weighthistogrampresenter.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The same base benchdb::fill adds a session's days to, so a weighing added here in session s has
// the datestamp of the filler's records of that session.
constexpr qint64 kAnalyticsBenchDay0 = 1700000000;
constexpr int kAnalyticsBenchEarlier = 20;
constexpr int kAnalyticsBenchCurvePoints = 200;

// Stands in for the chart and draws nothing, so the timings hold the presenter's work without
// painting. It keeps the number of bins for main to check that the histogram had data.
class AnalyticsBenchHistogram : public IWeightHistogramView
{
public:
    void showNewData(const QVector<double>&, const QVector<double>& c, int) override
    {
        bins = c.size();
        ++shown;
    }
    int bins = 0;
    int shown = 0;
};

// The curve's counterpart: it keeps the number of x values of the last curve handed over, which
// main prints and turns into the exit code.
class AnalyticsBenchCurve : public IWeightCurvePlotView
{
public:
    void populateCurvePlotData(const QVector<double>& xs, const QVector<double>&, const QString&, const QString&,
                               int, int, const QVector<double>&, const QVector<double>&,
                               const QVector<double>&) override
    {
        points = xs.size();
    }
    int points = 0;
};

// Raised by the trace callback and never reset; analyticsBenchMeasure takes the difference around
// each timed call.
int g_statements = 0;

// Has the signature sqlite3_trace_v2 asks for. The arguments can be ignored because main registers
// it for SQLITE_TRACE_STMT alone, so every call means a statement started.
int analyticsBenchTrace(unsigned, void*, void*, void*)
{
    ++g_statements;
    return 0;
}

QString analyticsBenchLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // Keeps the first three space-separated fields, the load averages: "0.52 0.58 0.59 1/467 1234"
    // gives "0.52 0.58 0.59".
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// setup untimed, then operation timed, runs times; prints the median, the
// 90th percentile and the statements the timed runs ran (per run).
void analyticsBenchMeasure(const char* what, int runs, const std::function<void(int)>& setup,
                           const std::function<void(int)>& operation)
{
    // Needs runs of 1 or more: with none, the at() calls below would throw on the empty vector.
    std::vector<double> times;
    int statements = 0;
    for (int i = 0; i < runs; ++i) {
        setup(i);
        // Read after setup, so the statements setup runs are not counted, just as its time is not.
        const int before = g_statements;
        QElapsedTimer timer;
        timer.start();
        operation(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
        statements += g_statements - before;
    }
    std::sort(times.begin(), times.end());
    // The upper middle for an even count: 50 runs take index 25 of the sorted times, with no
    // averaging.
    const double median = times.at(times.size() / 2);
    // 50 runs give index 45 and 1000 give 900. With 10 runs it is index 9, the slowest run, so
    // that figure is really the maximum.
    const double p90 = times.at(std::min(times.size() - 1, size_t(times.size() * 9 / 10)));
    printf("%-58s %6d %10.3f %10.3f %10.1f\n", what, runs, median, p90, double(statements) / runs);
}

// Runs one statement on the default connection, binding the values to the question marks in order.
// A failure is printed by benchdb::exec and comes back as false.
bool analyticsBenchExec(const QString& statement, const QList<QVariant>& values = {})
{
    QSqlQuery query;
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return benchdb::exec(query);
}

// An animal of its own with one weighing in each of the given sessions.
qint64 analyticsBenchAnimal(qint64 id, const QList<int>& sessions)
{
    // Unlike the filler's animals, this one gets a breed and a date of birth, 400 days before day
    // 0. The breed has to stay the same as the key given to setTargetWeightBreedWeights in main.
    if (!analyticsBenchExec(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, breed, dob) VALUES (?, ?, "
                                           "'Angus', ?)"),
                            {id, benchdb::eidOf(int(id)), kAnalyticsBenchDay0 - 400 * 86400}))
        return -1;
    // Raised before each insert, so the first weighing is 153, the 20th 210 and the 200th 750.
    double weight = 150;
    for (int session : sessions) {
        weight += 3;
        if (!analyticsBenchExec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, "
                                               "weight, groupcount) VALUES (?, ?, ?, '12:00:00', ?, 1)"),
                                {id, session, kAnalyticsBenchDay0 + session * 86400, weight}))
            return -1;
    }
    return id;
}

} // namespace

int main(int argc, char* argv[])
{
    // main never enters the event loop, so a timing covers what a call does before it returns.
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int records = benchdb::kFullRecords;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option without a value, or an unknown one, is passed over silently. A size below
        // 2000, or one that is not a number (toInt gives 0), becomes 2000.
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            records = std::max(2000, args.at(++i).toInt());
    }
    printf("load before: %s\n", qPrintable(analyticsBenchLoad()));
    // Declared before parent, so the folder with the database is removed only after parent and the
    // objects it owns are destroyed, on the early returns too.
    QTemporaryDir work(directory + QStringLiteral("/bench-analytics-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent))
        return 1;
    const benchdb::Sizes sizes = benchdb::Sizes::forRecords(records);
    if (!benchdb::fill(sizes))
        return 1;
    // Sessions a day apart; the current one (1) started today.
    const qint64 today = kAnalyticsBenchDay0 + (sizes.sessions + 1) * qint64(86400);
    // A fixed clock, one hour after session 1 starts, keeps the features' dates the same whatever
    // day the benchmark runs.
    FeatureClock::setSource([today] { return QDateTime::fromSecsSinceEpoch(today + 3600); });
    // The order matters: the first update also dates session 1 by its id, and the second then
    // moves it to a day after the last session. At 1000 sessions that is day 1001.
    if (!analyticsBenchExec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? + sessionid * 86400"),
                            {kAnalyticsBenchDay0})
        || !analyticsBenchExec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? WHERE sessionid = 1"),
                               {today}))
        return 1;
    // Spread evenly from session 2 on, leaving out the current session 1: with 1000 sessions they
    // are 2, 51, 101 and so on up to 950. With few sessions the integer division repeats some: 10
    // sessions give 2, 2, 2, 3, 3, 4.
    QList<int> earlier;
    for (int s = 0; s < kAnalyticsBenchEarlier; ++s)
        earlier << 2 + s * (sizes.sessions - 2) / kAnalyticsBenchEarlier;
    QList<int> curve;
    for (int s = 0; s < kAnalyticsBenchCurvePoints; ++s)
        curve << 2 + s * (sizes.sessions - 2) / kAnalyticsBenchCurvePoints;
    // The ids follow the filler's last animal, so none of its random weighings belong to these two
    // and their counts are exactly the lengths of the lists.
    const qint64 opened = analyticsBenchAnimal(sizes.animals + 1, earlier);
    const qint64 charted = analyticsBenchAnimal(sizes.animals + 2, curve);
    if (opened < 0 || charted < 0)
        return 1;
    // Has to be stored before benchStartRecordTables, which makes the current session from the
    // settings.
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QStringLiteral("1"));
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    quorvel->fieldSettingsModel()->resetTargetWeightBreedAgePercentages();
    quorvel->fieldSettingsModel()->setTargetWeightBreedWeights({{"Angus", "600"}, {"default-breed", "500"}});

    // The features as start-up makes them; the state machine's and the live
    // weight's announcements are made by hand below.
    AbstractFeatureMapper mapper(nullptr);
    WeightFeatures::initialise(&parent, &mapper, nullptr);
    // The instances are read only after initialise has run; the check below stops the benchmark
    // before a missing one is used.
    WeightGainModel* gains = WeightGainModel::m_instance;
    CarcassWeightModel* carcass = CarcassWeightModel::m_instance;
    const QList<TargetFeature*> targets{TargetWeightFeature::m_instance, TargetWeightDifferenceFeature::m_instance,
                                        TargetWeightPercentageFeature::m_instance};
    QList<PredictionFeature*> predictions;
    for (const char* column : {"daystoweight", "weightondate"}) {
        if (auto* prediction = qobject_cast<PredictionFeature*>(mapper.mapDbColumnNameToFeature(column)))
            predictions << prediction;
    }
    if (!gains || !carcass || targets.contains(nullptr) || predictions.size() != 2) {
        fprintf(stderr, "bench: a feature is missing\n");
        return 1;
    }
    // Registered after the fill, and on the default connection only: statements on another
    // connection would not show in the last column.
    sqlite3_trace_v2(SqliteHandle::of(QSqlDatabase::database()), SQLITE_TRACE_STMT, analyticsBenchTrace, nullptr);
    // The column widths are those of the rows analyticsBenchMeasure prints; change both together.
    printf("file size: %d bytes, %d records\n\n%-58s %6s %10s %10s %10s\n", Database::getDatabaseFileSize(),
           sizes.records, "operation", "runs", "median ms", "p90 ms", "stmts/run");

    // The untimed setup ends the animal, so that each timed call opens it anew.
    analyticsBenchMeasure("gain model: an animal with 20 earlier weighings opens", 50,
                          [gains](int) { gains->eh_endOfAnimal(-1); },
                          [gains, opened](int) { gains->eh_animalID(opened); });
    // The animal's weighings are all 153 or more, so a previous weight of 0 or less means the
    // timed calls did not find them.
    if (gains->previousWeight() <= 0) {
        fprintf(stderr, "bench: no previous weight\n");
        return 1;
    }
    // The runs above opened the animal in the gain model only; the target and carcass features
    // need it too before weights arrive.
    for (TargetFeature* target : targets)
        target->eh_animalRecordOpened(opened);
    carcass->eh_animalRecordOpened(opened);
    gains->eh_weightStableChanged(300, true);
    analyticsBenchMeasure("one live weight change, every feature", 1000, [](int) {},
                          [&](int i) {
                              // Steps from 300 to 324.5 by halves and starts over at run 50, so no
                              // two runs in a row bring the same weight.
                              const double weight = 300 + (i % 50) * 0.5;
                              gains->eh_weightChanged(weight, true);
                              carcass->eh_calculateCarcassWeight(weight, true);
                              // eh_recalculate is handed no weight, so it comes after the gain and
                              // carcass models have been given the new one.
                              for (TargetFeature* target : targets)
                                  target->eh_recalculate();
                              for (PredictionFeature* prediction : predictions)
                                  prediction->eh_weightChanged(weight, true);
                          });

    AnalyticsBenchHistogram histogramView;
    // Kept outside the lambdas because the cache measurement goes on with the presenter the last
    // database run made.
    std::unique_ptr<WeightHistogramPresenter> histogram;
    // Each run gets a new presenter, untimed, so nothing cached by the run before can answer for
    // the database.
    analyticsBenchMeasure("histogram of session 1, from the database", 10,
                          [&](int) { histogram = std::make_unique<WeightHistogramPresenter>(&histogramView, nullptr); },
                          [&](int) { histogram->sessionToBeViewedChanged(1); });
    // Must follow the measurement above: its last run left a presenter that has already shown
    // session 1.
    analyticsBenchMeasure("histogram of session 1, from its cache", 100, [](int) {},
                          [&](int) { histogram->sessionToBeViewedChanged(1); });
    if (histogramView.bins <= 0) {
        fprintf(stderr, "bench: empty histogram\n");
        return 1;
    }

    AnalyticsBenchCurve curveView;
    WeightCurvePlotPresenter curvePresenter(&curveView, nullptr);
    curvePresenter.setDateRange(60);
    // Going to -1 between the runs makes the timed call a change of animal every time.
    analyticsBenchMeasure("five-year curve of an animal with 200 weighings", 50,
                          [&](int) { curvePresenter.setAnimalId(-1); },
                          [&](int) { curvePresenter.setAnimalId(charted); });
    printf("%-58s %6d\n", "points of the curve", curveView.points);
    printf("load after: %s\n", qPrintable(analyticsBenchLoad()));
    // A mask of 0 and no callback end the tracing before the objects of main are destroyed.
    sqlite3_trace_v2(SqliteHandle::of(QSqlDatabase::database()), 0, nullptr, nullptr);
    // An empty curve fails the benchmark only here, after its figures have been printed.
    return curveView.points > 0 ? 0 : 1;
}
