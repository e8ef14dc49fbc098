/*
 * Drives a ResourceMonitor with fixture files in place of the load, CPU and memory sources, then
 * checks its getters and the records it writes. Those records go through the TelemetryLogger
 * singleton, and the tests read them back as raw text from the logger's current file. The logger
 * and the board that holds the fixtures live for the whole run, so a line cursor separates new
 * records from those of earlier tests. Apart from the thread test, the monitor is built with false
 * as its second argument and is moved on by hand through step() and sample(). The database tests
 * use the default SQL connection, which has to be open before the monitor counts anything.
 */
#include "logging/resourcemonitor.h"
#include "logging/telemetrylogger.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// Both fields hold the bytes as they stand in the log line, so comparisons also cover key order,
// spacing and number format, such as 85.0 rather than 85.
struct Record
{
    QByteArray action;
    QByteArray data;
};

// Returns the text after the first from, up to the next to that follows it. The search for to
// begins behind from, so the two markers may share characters. A line without from gives a null
// array.
QByteArray between(const QByteArray& line, const QByteArray& from, const QByteArray& to)
{
    const int start = line.indexOf(from);
    if (start < 0)
        return QByteArray();
    const int end = line.indexOf(to, start + from.size());
    return line.mid(start + from.size(), end - start - from.size());
}

// The cpu0 line carries other numbers on purpose: a parser that took it instead of the total line
// would miss the expected percentage. cpuLine(80) gives 80 busy and 20 idle, thus 80 percent.
QByteArray cpuLine(int busyPercent)
{
    // user nice system idle iowait ...: the counters add up to 100.
    return "cpu  " + QByteArray::number(busyPercent) + " 0 0 " + QByteArray::number(100 - busyPercent)
           + " 0 0 0 0 0 0\ncpu0 1 2 3 4 5 6 7 8 9 10\n";
}

// Usage is expected to come from MemTotal and MemFree: memInfo(1000, 250) means (1000 - 250) /
// 1000 = 75 percent. MemAvailable is fixed at 1 kB, so using it by mistake would give 99.9 percent
// and fail the tests.
QByteArray memInfo(int totalKb, int freeKb)
{
    return "MemTotal:       " + QByteArray::number(totalKb) + " kB\nMemFree:        " + QByteArray::number(freeKb)
           + " kB\nMemAvailable:   1 kB\n";
}
} // namespace

class TestResourceMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void parsesProcFiles_data();
    void parsesProcFiles();
    void measuresTheFileSystem();
    void cpuWarningAndAllClear();
    void thresholdIsHigh_data();
    void thresholdIsHigh();
    void unreadableMemoryEndsAWarning();
    void notANumberChangesNothing();
    void summaryAfterSixtySleeps();
    void threadSamplesOnItsOwn();
    void databaseInfo_data();
    void databaseInfo();
    void databaseInfoCountedInSlices_data();
    void databaseInfoCountedInSlices();

private:
    void writeFixture(const QString& name, const QByteArray& text);
    QString fixture(const QString& name) const;
    ResourceMonitor::Sources fixtureSources() const;
    QList<Record> newRecords();

    std::unique_ptr<TestBoard> m_board;
    // Count of non-empty log lines already read, of whatever type. It must persist between tests
    // because they all share one logger.
    int m_linesSeen = 0;
};

void TestResourceMonitor::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    Singleton<TelemetryLogger>::construct(nullptr);
}

void TestResourceMonitor::cleanupTestCase()
{
    // Teardown reverses initTestCase(): the logger goes before the board. newRecords() needs the
    // logger instance, so it can't be called after this.
    delete &Singleton<TelemetryLogger>::instance();
    m_board.reset();
}

// Runs before each test and each data row. The baseline of 50 percent CPU and 75 percent memory
// lies below both warning thresholds, so a test has to change just the value it is about.
void TestResourceMonitor::init()
{
    writeFixture(QStringLiteral("loadavg"), "0.52 0.58 0.59 1/389 12345\n");
    writeFixture(QStringLiteral("stat"), cpuLine(50));
    writeFixture(QStringLiteral("meminfo"), memInfo(1000, 250));
    newRecords(); // skip what earlier tests wrote
}

void TestResourceMonitor::writeFixture(const QString& name, const QByteArray& text)
{
    // QVERIFY returns from this helper alone: a failed write marks the test as failed, but the
    // calling test function goes on.
    QVERIFY(m_board->writeFile(QStringLiteral("/fixtures/") + name, text));
}

QString TestResourceMonitor::fixture(const QString& name) const
{
    return m_board->path(QStringLiteral("/fixtures/") + name);
}

ResourceMonitor::Sources TestResourceMonitor::fixtureSources() const
{
    ResourceMonitor::Sources sources;
    sources.loadAverageFile = fixture(QStringLiteral("loadavg"));
    sources.statFile = fixture(QStringLiteral("stat"));
    sources.memInfoFile = fixture(QStringLiteral("meminfo"));
    // A path that doesn't exist makes the file system figure -1.0 on every machine, which lets the
    // summary test compare its text exactly.
    sources.flashPath = m_board->path(QStringLiteral("/no/such/directory"));
    return sources;
}

// Reading consumes: each call hands out the records added since the previous one, so callers that
// poll must collect the results themselves. If the file can't be opened, the result is empty and
// the cursor stays where it was.
QList<Record> TestResourceMonitor::newRecords()
{
    QFile file(Singleton<TelemetryLogger>::instance().currentFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // The trailing newline leaves an empty last piece. Counted as a line, it would push the cursor
    // one too far and the next record would be skipped.
    lines.removeAll(QByteArray());
    QList<Record> records;
    for (int i = m_linesSeen; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (!line.contains("\"type\" : \"resourcemon\""))
            continue;
        // The data value is itself an object with quotes and commas, so it is cut at the timestamp
        // key that follows it, not at the next comma or quote.
        records << Record{between(line, "\"action\" : \"", "\""), between(line, "\"data\" : ", ", \"timestamp\"")};
    }
    // Lines of other types count too, since the cursor is an index into all non-empty lines.
    m_linesSeen = lines.size();
    return records;
}

void TestResourceMonitor::parsesProcFiles_data()
{
    QTest::addColumn<QByteArray>("loadavg");
    QTest::addColumn<QByteArray>("stat");
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<QStringList>("loads");
    QTest::addColumn<float>("cpu");
    QTest::addColumn<float>("memory");

    const float nan = std::nanf("");
    QTest::newRow("typical") << QByteArray("0.52 0.58 0.59 1/389 12345\n") << cpuLine(80) << memInfo(1000, 250)
                             << QStringList{"0.52", "0.58", "0.59"} << 80.0f << 75.0f;
    // The counters add up to 100 with 60 idle; the 20 of iowait are not treated as idle, hence 40
    // percent.
    QTest::newRow("iowait counts as busy") << QByteArray("1.00 2.00 3.00 2/10 7") << QByteArray("cpu  10 0 10 60 20 0 0")
                                           << memInfo(2000, 2000) << QStringList{"1.00", "2.00", "3.00"} << 40.0f
                                           << 0.0f;
    // Too few fields: the process fields of loadavg must not pass for loads, the cpu line ends
    // before its idle column, and MemTotal has no value. Percentages that can't be read are -1.
    QTest::newRow("short lines") << QByteArray("0.52 1/389 12345") << QByteArray("cpu  1 2 3\n")
                                 << QByteArray("MemTotal:\nMemFree: 5 kB\n") << QStringList{"0.52"} << -1.0f << -1.0f;
    // Here loadavg is empty but not null, so the files are still written. The x makes the cpu line
    // unreadable, and MemFree is absent.
    QTest::newRow("one meminfo line") << QByteArray("") << QByteArray("cpu  x 0 0 1 0 0")
                                      << QByteArray("MemTotal: 10 kB\n") << QStringList{} << -1.0f << -1.0f;
    // Well-formed zeros are a case apart from unreadable input: 0 / 0 yields NaN, not -1.
    QTest::newRow("zero counters") << QByteArray("0 0 0 0/0 0") << QByteArray("cpu  0 0 0 0 0 0 0\n")
                                   << memInfo(0, 0) << QStringList{"0", "0", "0"} << nan << nan;
    QTest::newRow("missing files") << QByteArray() << QByteArray() << QByteArray() << QStringList{} << -1.0f << -1.0f;
}

void TestResourceMonitor::parsesProcFiles()
{
    QFETCH(QByteArray, loadavg);
    QFETCH(QByteArray, stat);
    QFETCH(QByteArray, meminfo);
    QFETCH(QStringList, loads);
    QFETCH(float, cpu);
    QFETCH(float, memory);

    // Null arrays mark the row whose files should not exist. init() has already written the usual
    // fixtures, so that row points the sources at an absent name instead.
    const bool missing = loadavg.isNull();
    if (!missing) {
        writeFixture(QStringLiteral("loadavg"), loadavg);
        writeFixture(QStringLiteral("stat"), stat);
        writeFixture(QStringLiteral("meminfo"), meminfo);
    }
    ResourceMonitor::Sources sources = fixtureSources();
    if (missing)
        sources.loadAverageFile = sources.statFile = sources.memInfoFile = fixture(QStringLiteral("absent"));
    ResourceMonitor monitor(sources, false);

    QCOMPARE(monitor.getLoadAverage(), loads);
    // NaN is unequal to itself under ordinary comparison, so it is tested for separately.
    if (std::isnan(cpu))
        QVERIFY(std::isnan(monitor.getCPUPercent()));
    else
        QCOMPARE(monitor.getCPUPercent(), cpu);
    if (std::isnan(memory))
        QVERIFY(std::isnan(monitor.getMemoryPercent()));
    else
        QCOMPARE(monitor.getMemoryPercent(), memory);
}

void TestResourceMonitor::measuresTheFileSystem()
{
    ResourceMonitor monitor(fixtureSources(), false);
    // The real figure depends on the machine running the test, so just its range can be checked.
    const float used = monitor.getFilesystemPercent(m_board->root());
    QVERIFY2(used >= 0.0f && used <= 100.0f, qPrintable(QString::number(used)));
    QCOMPARE(monitor.getFilesystemPercent(m_board->path(QStringLiteral("/no/such/directory"))), -1.0f);
}

void TestResourceMonitor::cpuWarningAndAllClear()
{
    ResourceMonitor monitor(fixtureSources(), false);
    // Covers both edges and the steady state between them: 85 raises the warning, the second 85
    // adds nothing, and 70 clears it. One monitor serves all four steps because it remembers
    // whether a warning is on.
    const QList<int> loads{50, 85, 85, 70};
    QList<QList<QByteArray>> actions;
    for (int load : loads) {
        writeFixture(QStringLiteral("stat"), cpuLine(load));
        monitor.step();
        QList<QByteArray> these;
        for (const Record& record : newRecords())
            these << record.action + ' ' + record.data;
        actions << these;
    }
    QCOMPARE(actions.at(0), QList<QByteArray>{});
    QCOMPARE(actions.at(1), QList<QByteArray>{"high CPU load! { \"cpu_percent\" : 85.0 }"});
    QCOMPARE(actions.at(2), QList<QByteArray>{});
    QCOMPARE(actions.at(3), QList<QByteArray>{"high CPU load resolved { \"cpu_percent\" : 70.0 }"});
}

void TestResourceMonitor::thresholdIsHigh_data()
{
    QTest::addColumn<QByteArray>("stat");
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<QList<QByteArray>>("actions");

    QTest::newRow("cpu exactly 80") << cpuLine(80) << memInfo(1000, 250) << QList<QByteArray>{"high CPU load!"};
    // 7999 of 10000 is 79.99 percent. The line is spelled out because cpuLine() takes whole
    // percentages.
    QTest::newRow("cpu just below") << QByteArray("cpu  7999 0 0 2001 0 0\n") << memInfo(1000, 250)
                                    << QList<QByteArray>{};
    QTest::newRow("memory exactly 90") << cpuLine(50) << memInfo(1000, 100)
                                       << QList<QByteArray>{"high memory usage!"};
    // Also fixes the order within one sample: CPU before memory.
    QTest::newRow("both") << cpuLine(99) << memInfo(1000, 0)
                          << QList<QByteArray>{"high CPU load!", "high memory usage!"};
}

void TestResourceMonitor::thresholdIsHigh()
{
    QFETCH(QByteArray, stat);
    QFETCH(QByteArray, meminfo);
    QFETCH(QList<QByteArray>, actions);
    writeFixture(QStringLiteral("stat"), stat);
    writeFixture(QStringLiteral("meminfo"), meminfo);
    ResourceMonitor monitor(fixtureSources(), false);
    monitor.sample();
    QList<QByteArray> written;
    for (const Record& record : newRecords())
        written << record.action;
    QCOMPARE(written, actions);
}

void TestResourceMonitor::unreadableMemoryEndsAWarning()
{
    ResourceMonitor monitor(fixtureSources(), false);
    writeFixture(QStringLiteral("meminfo"), memInfo(1000, 50));
    monitor.step();
    QList<Record> records = newRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().data, QByteArray("{ \"mem_used_percent\" : 95.0 }"));
    QVERIFY(QFile::remove(fixture(QStringLiteral("meminfo"))));
    // The missing file reads as -1.0, which lies below the threshold, so the warning of 95 percent
    // is cleared and the record carries -1.0.
    monitor.step();
    records = newRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().action, QByteArray("high memory usage resolved"));
    QCOMPARE(records.first().data, QByteArray("{ \"mem_used_percent\" : -1.0 }"));
}

void TestResourceMonitor::notANumberChangesNothing()
{
    ResourceMonitor monitor(fixtureSources(), false);
    writeFixture(QStringLiteral("stat"), cpuLine(90));
    monitor.step();
    QCOMPARE(newRecords().size(), 1);
    // Zero counters give NaN, which neither raises nor clears a warning. The record at 10 percent
    // further down proves that the warning from 90 was still on; had NaN cleared it, nothing would
    // be left to resolve.
    writeFixture(QStringLiteral("stat"), "cpu  0 0 0 0 0 0\n");
    monitor.step();
    QCOMPARE(newRecords().size(), 0);
    writeFixture(QStringLiteral("stat"), cpuLine(10));
    monitor.step();
    const QList<Record> records = newRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().action, QByteArray("high CPU load resolved"));
}

void TestResourceMonitor::summaryAfterSixtySleeps()
{
    QCOMPARE(ResourceMonitor::Sources().samplePeriodMs, 5000);
    QCOMPARE(ResourceMonitor::kSummaryPeriodMs / ResourceMonitor::kSamplePeriodMs, 60);

    ResourceMonitor monitor(fixtureSources(), false);
    // step() samples and then raises the counter by one, so after 60 rounds the counter is 60 but
    // no summary has been written. The baseline fixtures raise no warnings either.
    for (int i = 0; i < 60; ++i)
        monitor.step();
    QCOMPARE(newRecords().size(), 0);
    QCOMPARE(monitor.sampleCounter(), 60);

    // The 61st sample, after 60 sleeps: a warning first, then the summary.
    writeFixture(QStringLiteral("stat"), cpuLine(85));
    monitor.sample();
    const QList<Record> records = newRecords();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).action, QByteArray("high CPU load!"));
    QCOMPARE(records.at(1).action, QByteArray("periodic resource monitor"));
    QCOMPARE(records.at(1).data, QByteArray("{ \"cpu_percent\" : 85.0, \"loadavg_15m\" : 0.59, \"loadavg_1m\" : 0.52, "
                                            "\"loadavg_5m\" : 0.58, \"mem_used_percent\" : 75.0, "
                                            "\"nand_used_percent\" : -1.0 }"));
    // Writing the summary restarts the count, so the next one needs another 60 steps.
    QCOMPARE(monitor.sampleCounter(), 0);

    // Values that cannot be measured are written as -1.0.
    writeFixture(QStringLiteral("loadavg"), "");
    // The CPU warning raised at 85 stays on through NaN, so no resolved record appears and the
    // summary is the single new one.
    writeFixture(QStringLiteral("stat"), "cpu  0 0 0 0 0 0\n");
    for (int i = 0; i < 60; ++i)
        monitor.step();
    monitor.sample();
    const QList<Record> unmeasured = newRecords();
    QCOMPARE(unmeasured.size(), 1);
    QCOMPARE(unmeasured.first().data,
             QByteArray("{ \"cpu_percent\" : -1.0, \"loadavg_15m\" : -1.0, \"loadavg_1m\" : -1.0, "
                        "\"loadavg_5m\" : -1.0, \"mem_used_percent\" : 75.0, \"nand_used_percent\" : -1.0 }"));
}

void TestResourceMonitor::threadSamplesOnItsOwn()
{
    ResourceMonitor::Sources sources = fixtureSources();
    sources.samplePeriodMs = 10;
    sources.summaryPeriodMs = 50; // a summary every fifth sample
    // Must be written before the monitor is built, because its thread starts sampling by itself
    // and the first record is expected to be the warning.
    writeFixture(QStringLiteral("stat"), cpuLine(95));
    auto monitor = std::make_unique<ResourceMonitor>(sources, true);
    QVERIFY(monitor->isRunning());

    QList<QByteArray> actions;
    // The condition is evaluated again on each poll, and newRecords() returns a record once, so
    // the lambda gathers the actions in a list outside itself.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const Record& record : newRecords())
                actions << record.action;
            return actions.contains("periodic resource monitor");
        }(),
        5000);
    monitor.reset(); // stops and joins the thread
    QCOMPARE(actions.first(), QByteArray("high CPU load!"));
    // Several samples have seen 95 percent by the time of the summary, yet the warning is written
    // once.
    QCOMPARE(actions.count("high CPU load!"), 1);
}

void TestResourceMonitor::databaseInfo_data()
{
    QTest::addColumn<bool>("onDisk");
    QTest::addColumn<bool>("withWeights");
    QTest::addColumn<QByteArray>("data");

    // SIZE is a placeholder that the test replaces with the real file size. An empty table counts
    // as 0, whereas a missing table or database file gives -1.
    QTest::newRow("db file") << true << true
                             << QByteArray("{ \"animal_count\" : 0, \"file_size\" : SIZE, \"sesson_count\" : 2, "
                                           "\"weight_count\" : 3 }");
    QTest::newRow("no db file, no weight table")
        << false << false
        << QByteArray("{ \"animal_count\" : 0, \"file_size\" : -1, \"sesson_count\" : 2, \"weight_count\" : -1 }");
}

void TestResourceMonitor::databaseInfo()
{
    QFETCH(bool, onDisk);
    QFETCH(bool, withWeights);
    QFETCH(QByteArray, data);
    // The on-disk row leaves its file behind. Without this removal, creating the tables would fail
    // on a second run, and the in-memory row would report a file size.
    QFile::remove(QStringLiteral("db"));
    {
        // No connection is passed to the monitor, so it reaches these tables through the default
        // connection; an in-memory database can't be seen from another one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(onDisk ? QStringLiteral("db") : QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE SessionTable (id INTEGER PRIMARY KEY)")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE AnimalTable (id INTEGER PRIMARY KEY)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO SessionTable (id) VALUES (1), (2)")));
        if (withWeights) {
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE WeightTable (id INTEGER PRIMARY KEY)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO WeightTable (id) VALUES (1), (2), (3)")));
        }

        ResourceMonitor monitor(fixtureSources(), false);
        const ResourceMonitor::DatabaseCounts counts = monitor.getDatabaseCounts();
        QCOMPARE(counts.sessions, 2);
        QCOMPARE(counts.animals, 0);
        QCOMPARE(counts.weights, withWeights ? 3 : -1);
        monitor.recordDatabaseInfo();
        db.close();
    }
    // The block above has ended, so db and query are gone; Qt requires that before a connection is
    // removed.
    QSqlDatabase::removeDatabase(QString::fromLatin1(QSqlDatabase::defaultConnection));
    if (onDisk)
        data.replace("SIZE", QByteArray::number(QFileInfo(QStringLiteral("db")).size()));
    const QList<Record> records = newRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().action, QByteArray("database info"));
    QCOMPARE(records.first().data, data);
}

void TestResourceMonitor::databaseInfoCountedInSlices_data()
{
    QTest::addColumn<int>("sliceRows");
    // Six weight rows need several slices at this size, while 100 covers each table in one.
    QTest::newRow("slices of two rows") << 2;
    QTest::newRow("a slice a table") << 100;
}

// Records with gaps in their numbers, no animals, and a record added while
// the counting runs: the turns of the loop between the slices let it in.
void TestResourceMonitor::databaseInfoCountedInSlices()
{
    QFETCH(int, sliceRows);
    QList<Record> records;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE SessionTable (id INTEGER PRIMARY KEY)")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE AnimalTable (id INTEGER PRIMARY KEY)")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE WeightTable (id INTEGER PRIMARY KEY)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO SessionTable (id) VALUES (1), (2)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO WeightTable (id) VALUES (1), (2), (5), (9), (10), (100)")));

        QObject context;
        // Starts as true so that the test also fails if the timer below never fires.
        bool countedAtOnce = true;
        ResourceMonitor::recordDatabaseInfoInSlices(&context, sliceRows);
        // Queued after the counting has begun, so it runs between slices. The new id 1000 lies
        // above all the others, so a count moving up through the ids still meets it: 6 + 1 = 7.
        // With context as receiver, the timer dies with it and can't touch the captured locals
        // after an early return.
        QTimer::singleShot(0, &context, [&] {
            countedAtOnce = !newRecords().isEmpty();
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO WeightTable (id) VALUES (1000)"));
        });
        // The comma expression first collects what is new, then tests the list, so no record is
        // lost between polls.
        QTRY_VERIFY((records += newRecords(), !records.isEmpty()));
        QVERIFY(!countedAtOnce);
        // Gives events still pending a chance to run, so that a second record would show up in the
        // size check below.
        QCoreApplication::processEvents();
        records += newRecords();
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(QSqlDatabase::defaultConnection));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().action, QByteArray("database info"));
    QCOMPARE(records.first().data,
             QByteArray("{ \"animal_count\" : 0, \"file_size\" : -1, \"sesson_count\" : 2, \"weight_count\" : 7 }"));
}

// Supplies a QCoreApplication, which the timers and the SQL drivers need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestResourceMonitor)
#include "tst_resourcemonitor.moc"
