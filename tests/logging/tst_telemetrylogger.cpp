// QUORVEL_TEST_TIMEZONES
#include "logging/telemetrylogger.h"
#include "testboard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>

namespace {
// Checks digits and separators only, not ranges: month 99 would match as well.
const QString kTimestampPattern = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}");

// Sorting by name is sorting by time, because names have the fixed-width form yyyyMMdd_hhmmss.
// Callers rely on this when they take last() as the newest file.
QStringList storeFiles()
{
    return QDir(TelemetryLogger::directory()).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

// Splitting "a\nb\n" gives "a", "b" and an empty piece after the final newline; that piece is
// dropped so the list size equals the number of records. A file that can't be opened gives an
// empty list, which the size checks then report.
QList<QByteArray> linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The "data" member of a record line as written.
QByteArray dataOf(const QByteArray& line)
{
    // The searched text is 9 characters long, so adding 9 lands on the first character of the
    // value. When it isn't found, indexOf() gives -1 and start becomes 8, which is why start < 9
    // below means "no data member".
    const int start = line.indexOf("\"data\" : ") + 9;
    // Depends on the sorted keys of a record, where "timestamp" directly follows "data". The first
    // match ends the cut, so test data must not contain this text itself.
    const int end = line.indexOf(", \"timestamp\" : ");
    return start < 9 || end < 0 ? QByteArray() : line.mid(start, end - start);
}

// File names resolve to one second, so two files opened within the same second would share a name.
// Tests that expect a second file call this before the step that opens it.
void waitForNextSecond()
{
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    while (QDateTime::currentMSecsSinceEpoch() / 1000 == second)
        QThread::msleep(10);
}
} // namespace

// Each test creates its TestBoard before the logger, because the logger's constructor already
// reads the settings and opens a file. After that, addData() collects values and takes a lock for
// the calling thread, and record() writes them as one line, empties the collection and releases
// the lock. The current file path is empty whenever no file is open.
class TestTelemetryLogger : public QObject
{
    Q_OBJECT

private slots:
    void startupWritesOneFile();
    void recordData_data();
    void recordData();
    void unencodableRecordIsDropped();
    void dataAddedWhileOffIsIgnored();
    void switchingOnStartsANewFile();
    void rotatesPastTheSizeLimit();
    void continuesAFileOfTheSameName();
    void storeStaysBounded();
    void recordWithoutAFileIsDropped();
    void otherThreadWaitsForTheRecord();
    void recordReleasesTheLockWhenOff();
    void atExitClosesTheFile();
};

void TestTelemetryLogger::startupWritesOneFile()
{
    TestBoard board;
    // The clock is read on both sides of the constructor because a second may pass in between. The
    // stamp in the file name must lie within the two readings.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    TelemetryLogger logger;
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    logger.addData(QStringLiteral("version"), QStringLiteral("4.8.2.12303"));
    logger.record(QStringLiteral("application"), QStringLiteral("application startup"));

    QCOMPARE(QDir(board.workDir()).entryList({QStringLiteral("telemetry_settings.json")}).size(), 1);
    const QStringList files = storeFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}\\.log$")).match(files.first()).hasMatch());
    // Fifteen characters are 8 date digits, the underscore and 6 time digits. With a fixed width,
    // comparing the strings compares the times.
    const QString stamp = files.first().left(15);
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(files.first()));
    QCOMPARE(logger.currentFilePath(), board.path(QStringLiteral("/mnt/nand/telemetry/")) + files.first());

    const QList<QByteArray> lines = linesOf(logger.currentFilePath());
    QCOMPARE(lines.size(), 1);
    // Anchored at both ends, so an additional member or stray text around the object fails the
    // match. The members stand in alphabetical order, not in the order they were supplied.
    const QRegularExpression shape(QStringLiteral("^\\{ \"action\" : \"application startup\", \"data\" : \\{ "
                                                  "\"version\" : \"4\\.8\\.2\\.12303\" \\}, \"timestamp\" : \"%1\", "
                                                  "\"type\" : \"application\" \\}$")
                                       .arg(kTimestampPattern));
    QVERIFY2(shape.match(QString::fromLatin1(lines.first())).hasMatch(), lines.first().constData());
    const QJsonObject object = QJsonDocument::fromJson(lines.first()).object();
    QCOMPARE(object.keys(), (QStringList{"action", "data", "timestamp", "type"}));
    const QDateTime stamped =
        QDateTime::fromString(object.value("timestamp").toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    // The text carries no zone and is parsed as local time, so a timestamp written in UTC would be
    // off by the zone's offset. The margin of 5 seconds leaves room for a slow run.
    QVERIFY(qAbs(stamped.secsTo(QDateTime::currentDateTime())) < 5);
}

void TestTelemetryLogger::recordData_data()
{
    QTest::addColumn<QVariantList>("pairs"); // key, value, key, value ...
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("no data") << QVariantList{} << QByteArray("{  }");
    QTest::newRow("same key twice keeps the second") << QVariantList{"k", 1, "k", 2} << QByteArray("{ \"k\" : 2 }");
    QTest::newRow("keys sorted") << QVariantList{"z", 1, "a", 2} << QByteArray("{ \"a\" : 2, \"z\" : 1 }");
    QTest::newRow("float 80") << QVariantList{"f", 80.0f} << QByteArray("{ \"f\" : 80.0 }");
    QTest::newRow("float six digits") << QVariantList{"f", 12.3456789f} << QByteArray("{ \"f\" : 12.3457 }");
    QTest::newRow("integer and boolean") << QVariantList{"i", 42, "b", true}
                                         << QByteArray("{ \"b\" : true, \"i\" : 42 }");
    QTest::newRow("text escaped") << QVariantList{"s", QString::fromUtf8("caf\xc3\xa9 \"x\"")}
                                  << QByteArray("{ \"s\" : \"caf\\u00e9 \\\"x\\\"\" }");
    QTest::newRow("map of data") << QVariantList{"m", QVariantMap{{"b", 1}, {"a", 2}}}
                                 << QByteArray("{ \"m\" : { \"a\" : 2, \"b\" : 1 } }");
}

void TestTelemetryLogger::recordData()
{
    QFETCH(QVariantList, pairs);
    QFETCH(QByteArray, data);
    TestBoard board;
    TelemetryLogger logger;
    // Steps through key and value together; the bound i + 1 skips a last key without a value. For
    // the empty list the body doesn't run, and record() is called with nothing collected.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        logger.addData(pairs.at(i).toString(), pairs.at(i + 1));
    logger.record(QStringLiteral("t"), QStringLiteral("a"));
    const QList<QByteArray> lines = linesOf(logger.currentFilePath());
    QCOMPARE(lines.size(), 1);
    QCOMPARE(dataOf(lines.first()), data);

    // A map added at once replaces keys already collected.
    logger.addData(QStringLiteral("a"), 1);
    logger.addData(QMap<QString, QVariant>{{"a", 5}, {"b", 6}});
    logger.record(QStringLiteral("t"), QStringLiteral("a"));
    // Index 1 is the second line of the same file. Its data holds just "a" and "b", which also
    // shows that the first record() emptied what the row had collected. value() gives an empty
    // array if the line is absent, so the comparison fails without an out-of-range access.
    QCOMPARE(dataOf(linesOf(logger.currentFilePath()).value(1)), QByteArray("{ \"a\" : 5, \"b\" : 6 }"));
}

void TestTelemetryLogger::unencodableRecordIsDropped()
{
    TestBoard board;
    TelemetryLogger logger;
    logger.addData(QStringLiteral("good"), 1);
    logger.addData(QStringLiteral("bad"), std::nanf(""));
    // The NaN can't be written as JSON, and it costs the whole record: "good" is lost with it.
    logger.record(QStringLiteral("t"), QStringLiteral("dropped"));
    logger.record(QStringLiteral("t"), QStringLiteral("kept"));
    const QList<QByteArray> lines = linesOf(logger.currentFilePath());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("\"kept\""));
    // The dropped record must still clear the collected values. If "bad" stayed behind, it would
    // make this record and those after it unwritable too.
    QCOMPARE(dataOf(lines.first()), QByteArray("{  }"));
}

void TestTelemetryLogger::dataAddedWhileOffIsIgnored()
{
    TestBoard board;
    TelemetryLogger logger;
    logger.setEnabled(false);
    // No record() follows while the logger is off, so a value kept by mistake would turn up in the
    // line written below.
    logger.addData(QStringLiteral("before"), 1);
    logger.setEnabled(true);
    logger.addData(QStringLiteral("after"), 2);
    logger.record(QStringLiteral("t"), QStringLiteral("a"));
    QCOMPARE(dataOf(linesOf(logger.currentFilePath()).value(0)), QByteArray("{ \"after\" : 2 }"));
}

void TestTelemetryLogger::switchingOnStartsANewFile()
{
    TestBoard board;
    TelemetryLogger logger;
    const QString first = logger.currentFilePath();
    logger.setEnabled(false);
    QVERIFY(logger.currentFilePath().isEmpty());
    // Without the wait the new file could get the name of the first, and both the path comparison
    // and the count of 2 would fail.
    waitForNextSecond();
    logger.setEnabled(true);
    QVERIFY(!logger.currentFilePath().isEmpty());
    QVERIFY(logger.currentFilePath() != first);
    logger.setEnabled(true); // on while on: the same file
    QCOMPARE(storeFiles().size(), 2);
}

void TestTelemetryLogger::rotatesPastTheSizeLimit()
{
    TestBoard board;
    TelemetryLogger logger;
    const auto writeOne = [&logger] {
        logger.addData(QStringLiteral("n"), 1);
        logger.record(QStringLiteral("t"), QStringLiteral("a"));
    };
    writeOne();
    const QString first = logger.currentFilePath();
    // Read from disk while the logger still has the file open, so record() must have passed its
    // bytes on by the time it returns. Each line written by writeOne() has this same length, since
    // the timestamp has a fixed width; the limits below rely on that.
    const qint64 lineLength = QFileInfo(first).size();

    // Exactly at the limit the file is kept.
    logger.setMaxFileSize(2 * lineLength);
    // With a line of 100 bytes the limit is 200 and the file reaches exactly 200, which isn't over
    // it.
    writeOne();
    QCOMPARE(logger.currentFilePath(), first);
    QCOMPARE(QFileInfo(first).size(), 2 * lineLength);

    // One byte past it: that record is the file's last, the next goes to a new file.
    logger.setMaxFileSize(3 * lineLength - 1);
    // The new file is opened inside the record() that crosses the limit, so the clock has to move
    // on before that call. With lines of 100 bytes the limit is now 299 and the third line brings
    // the file to 300.
    waitForNextSecond();
    writeOne();
    const QString second = logger.currentFilePath();
    QVERIFY(second != first);
    QCOMPARE(linesOf(first).size(), 3);
    writeOne();
    // The fourth record is alone here: the third stayed in the first file, and the new file began
    // empty.
    QCOMPARE(linesOf(second).size(), 1);
    QCOMPARE(storeFiles().size(), 2);
}

void TestTelemetryLogger::continuesAFileOfTheSameName()
{
    TestBoard board;
    TelemetryLogger logger;
    logger.setMaxFileSize(100);
    const QString path = logger.currentFilePath();
    // The clock was set back: a new file's name is that of an existing, full file.
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly | QIODevice::Append));
    // These 151 bytes exceed the limit of 100 while the logger holds the same file open. Its next
    // record must land behind them, neither overwriting them nor being refused because the file is
    // already full.
    existing.write(QByteArray(150, 'x') + '\n');
    existing.close();
    logger.record(QStringLiteral("t"), QStringLiteral("appended"));
    const QList<QByteArray> lines = linesOf(path);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.last().contains("appended"));
}

void TestTelemetryLogger::storeStaysBounded()
{
    TestBoard board;
    const QStringList old{"20200101_000000.log", "20200102_000000.log", "20200103_000000.log",
                          "20200104_000000.log", "20200105_000000.log"};
    for (const QString& name : old)
        QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/telemetry/") + name, QByteArray(1000, 'x')));
    TelemetryLogger logger;
    QCOMPARE(storeFiles().size(), 6); // far below the default limit
    // Two old files of 1000 bytes fit into 2500 and three don't, so the three oldest have to go.
    // Switching off and on makes the logger open a file under the new limit.
    logger.setStoreLimit(2500);
    logger.setEnabled(false);
    logger.setEnabled(true);
    const QStringList files = storeFiles();
    // The total count is left unchecked: the reopened file may fall into the same second as the
    // first one and share its name, or get a name of its own.
    QCOMPARE(files.mid(0, 2), (QStringList{"20200104_000000.log", "20200105_000000.log"}));
    QVERIFY(!files.last().startsWith(QStringLiteral("2020")));
    QVERIFY(logger.currentFilePath().endsWith(files.last()));
}

void TestTelemetryLogger::recordWithoutAFileIsDropped()
{
    TestBoard board;
    // A file where the store's directory should be: no telemetry file can be opened.
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/telemetry"), "in the way"));
    TelemetryLogger logger;
    // isEnabled() reports the setting, not whether a file could be opened, so it stays true here.
    QVERIFY(logger.isEnabled());
    QVERIFY(logger.currentFilePath().isEmpty());
    logger.addData(QStringLiteral("k"), 1);
    logger.record(QStringLiteral("t"), QStringLiteral("a"));
    // A second call shows that the first dropped record left the logger usable.
    logger.record(QStringLiteral("t"), QStringLiteral("b"));
    QVERIFY(QFileInfo(board.path(QStringLiteral("/mnt/nand/telemetry"))).isFile());
}

// The lock taken by a thread's first addData() is held until its record(), so values of two
// threads can't mix in one line. The monitor thread is stopped halfway through its record while
// the gui thread tries to start one.
void TestTelemetryLogger::otherThreadWaitsForTheRecord()
{
    TestBoard board;
    TelemetryLogger logger;
    // "added" tells the test that the monitor thread holds the lock; "go" lets that thread finish
    // its record.
    QSemaphore added;
    QSemaphore go;
    std::atomic<bool> otherAdded{false};

    QThread* monitor = QThread::create([&] {
        logger.addData(QStringLiteral("monitor"), 1);
        added.release();
        go.acquire();
        logger.addData(QStringLiteral("monitor2"), 2);
        logger.record(QStringLiteral("resourcemon"), QStringLiteral("first"));
    });
    QThread* gui = QThread::create([&] {
        logger.addData(QStringLiteral("gui"), 3);
        otherAdded = true;
        logger.record(QStringLiteral("navigate"), QStringLiteral("second"));
    });
    monitor->start();
    QVERIFY(added.tryAcquire(1, 5000));
    gui->start();
    // Gives the gui thread time to get past addData() if nothing held it back. A slow machine can
    // make this check miss a missing lock, but can't make it fail while the lock works.
    QThread::msleep(150);
    QVERIFY2(!otherAdded, "addData of a second thread did not wait for the first thread's record");
    go.release();
    // Both threads use locals of this function by reference, and a QThread must not be destroyed
    // while it runs, so both are waited for before the deletes.
    QVERIFY(monitor->wait(5000));
    QVERIFY(gui->wait(5000));
    delete monitor;
    delete gui;

    const QList<QByteArray> lines = linesOf(logger.currentFilePath());
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains("\"first\""));
    QCOMPARE(dataOf(lines.at(0)), QByteArray("{ \"monitor\" : 1, \"monitor2\" : 2 }"));
    QVERIFY(lines.at(1).contains("\"second\""));
    QCOMPARE(dataOf(lines.at(1)), QByteArray("{ \"gui\" : 3 }"));
}

void TestTelemetryLogger::recordReleasesTheLockWhenOff()
{
    TestBoard board;
    TelemetryLogger logger;
    logger.addData(QStringLiteral("stale"), 1);
    logger.addData(QStringLiteral("stale2"), 2); // two levels held
    logger.setEnabled(false);
    // Nothing is written while off, but the call must still give back both lock levels and discard
    // the stale values. With one level left, the next thread to call addData() would block.
    logger.record(QStringLiteral("t"), QStringLiteral("ignored"));
    logger.setEnabled(true);

    std::atomic<bool> done{false};
    // Has to be another thread: the lock is recursive, so this one could take it again even if it
    // had never been released.
    QThread* other = QThread::create([&] {
        logger.addData(QStringLiteral("other"), 3);
        logger.record(QStringLiteral("t"), QStringLiteral("other"));
        done = true;
    });
    other->start();
    // The time limit turns a lock that is still held into a test failure instead of a hang.
    const bool finished = other->wait(3000);
    if (!finished)
        logger.record(QStringLiteral("t"), QStringLiteral("unblock")); // let the thread end before failing
    QVERIFY(other->wait(3000));
    delete other;
    QVERIFY2(finished, "record() while off did not release the lock");
    const QList<QByteArray> lines = linesOf(logger.currentFilePath());
    QCOMPARE(lines.size(), 1);
    QCOMPARE(dataOf(lines.first()), QByteArray("{ \"other\" : 3 }"));
}

void TestTelemetryLogger::atExitClosesTheFile()
{
    TestBoard board;
    // atExitHandler() takes no logger and acts on the singleton, so this test can't use a local
    // object like the others.
    Singleton<TelemetryLogger>::construct(nullptr);
    Singleton<TelemetryLogger>::instance().record(QStringLiteral("t"), QStringLiteral("a"));
    QVERIFY(!Singleton<TelemetryLogger>::instance().currentFilePath().isEmpty());
    // Closes the file but leaves the object alive, as instance() is still used afterwards.
    TelemetryLogger::atExitHandler();
    QVERIFY(Singleton<TelemetryLogger>::instance().currentFilePath().isEmpty());
    // Deleting the instance also unregisters it, so exists() turns false. It goes before the
    // board, which is destroyed at the end of the function.
    delete &Singleton<TelemetryLogger>::instance();
    QVERIFY(!Singleton<TelemetryLogger>::exists());
}

QTEST_GUILESS_MAIN(TestTelemetryLogger)
#include "tst_telemetrylogger.moc"
