/*
 * Checks the decisions taken around start and exit: what the command line asks for, how test files
 * replace the working data, and which exit code a low battery leads to. These three are driven by
 * tables, where a _data slot fills the rows and the slot of the same name runs once for each row.
 * The reset test alone works on files, on a board of its own for each row, and a last test pins
 * the build texts.
 */
#include "testboard.h"

#include "misc/buildinfo.h"
#include "startup/main.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
// The marker keeps an absent file apart from an empty one, so the tables can expect either.
QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class TestMain : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void testDataReset_data();
    void testDataReset();
    void batteryRule_data();
    void batteryRule();
    void buildTexts();
};

void TestMain::commandLine_data()
{
    // The arguments leave out the program name, which commandLine() puts in front.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("testDataReset");
    QTest::addColumn<bool>("favouriteUpdate");
    QTest::newRow("none") << QStringList() << false << false;
    QTest::newRow("-runtest alone") << QStringList {"-runtest"} << false << false;
    // The reset needs the switch as first argument and at least one more after it.
    QTest::newRow("-runtest with more") << QStringList {"-runtest", "x"} << true << false;
    QTest::newRow("-runTestsInFile with more") << QStringList {"-runTestsInFile", "x"} << true << false;
    QTest::newRow("-runtest second") << QStringList {"x", "-runtest", "y"} << false << false;
    QTest::newRow("case matters") << QStringList {"-RUNTEST", "x"} << false << false;
    QTest::newRow("-updatefavs") << QStringList {"-updatefavs"} << false << true;
    // The second argument counts as the "more" that -runtest needs, but -updatefavs has no effect
    // of its own unless it comes first.
    QTest::newRow("-updatefavs second") << QStringList {"-runtest", "-updatefavs"} << true << false;
}

void TestMain::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, testDataReset);
    QFETCH(bool, favouriteUpdate);
    QList<QByteArray> storage {"QuorvelQtApp"};
    for (const QString& argument : arguments)
        storage << argument.toLocal8Bit();
    // Holds pointers into the byte arrays of storage, so it is filled after storage is complete; a
    // change to storage from here on could leave them dangling.
    QVector<char*> argv;
    for (QByteArray& bytes : storage)
        argv << bytes.data();
    // The array ends with a null pointer that argc does not count: "-runtest" and "x" give argc 3
    // and four entries.
    argv << nullptr;
    const int argc = storage.size();
    QCOMPARE(Main::wantsTestDataReset(argc, argv.data()), testDataReset);
    QCOMPARE(Main::wantsFavouriteUpdate(argc, argv.data()), favouriteUpdate);
}

void TestMain::testDataReset_data()
{
    // Kept apart from the file list, because a missing directory and an empty one lead to opposite
    // results.
    QTest::addColumn<bool>("testFilesExist");
    QTest::addColumn<QStringList>("testFiles");
    QTest::addColumn<QByteArray>("db");
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("no test_files: nothing changes") << false << QStringList() << QByteArray("old db")
                                                   << QByteArray("old settings");
    QTest::newRow("both copied") << true << QStringList {"db", "settings_current.kvfav"} << QByteArray("test db")
                                 << QByteArray("test settings");
    QTest::newRow("without db: no database file") << true << QStringList {"settings_current.kvfav"}
                                                  << QByteArray("<missing>") << QByteArray("test settings");
    // An empty directory still starts the reset: both old files go and nothing takes their place.
    QTest::newRow("empty test_files") << true << QStringList() << QByteArray("<missing>") << QByteArray("<missing>");
}

void TestMain::testDataReset()
{
    QFETCH(bool, testFilesExist);
    QFETCH(QStringList, testFiles);
    QFETCH(QByteArray, db);
    QFETCH(QByteArray, settings);
    TestBoard board;
    QVERIFY(board.writeFile("/mnt/nand/db", "old db"));
    QVERIFY(board.writeFile("/mnt/nand/settings_current.kvfav", "old settings"));
    // Makes the directory even when no file follows, which the row with the empty directory needs.
    if (testFilesExist)
        QVERIFY(QDir().mkpath(board.path("/mnt/nand/test_files")));
    if (testFiles.contains("db"))
        QVERIFY(board.writeFile("/mnt/nand/test_files/db", "test db"));
    if (testFiles.contains("settings_current.kvfav"))
        QVERIFY(board.writeFile("/mnt/nand/test_files/settings_current.kvfav", "test settings"));

    // Success is expected in all rows, also where there is no directory and nothing to do.
    QVERIFY(Main::resetTestData());
    // The relative names lead to the board's /mnt/nand, where the old files were written.
    QCOMPARE(readFile("db"), db);
    QCOMPARE(readFile("settings_current.kvfav"), settings);
}

void TestMain::batteryRule_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("millivolts");
    QTest::addColumn<int>("expected");
    // The limit itself still counts as enough; one millivolt less changes the code to 1.
    QTest::newRow("3000 mV keeps the code") << 0 << 3000 << 0;
    QTest::newRow("2999 mV reboots") << 0 << 2999 << 1;
    QTest::newRow("2999 mV turns restart into reboot") << 2 << 2999 << 1;
    QTest::newRow("2999 mV turns factory reset into reboot") << 3 << 2999 << 1;
    // Zero means that no voltage was read, so it must not be taken for an empty battery.
    QTest::newRow("no reading keeps the code") << 3 << 0 << 3;
    QTest::newRow("full battery") << 2 << 4100 << 2;
}

void TestMain::batteryRule()
{
    QFETCH(int, exitCode);
    QFETCH(int, millivolts);
    QFETCH(int, expected);
    QCOMPARE(Main::applyBatteryRule(exitCode, millivolts), expected);
}

void TestMain::buildTexts()
{
    // Fixed texts, to be changed together with the version and the date of the build.
    QCOMPARE(BuildInfo::fullVersion(), QStringLiteral("4.8.2.12303"));
    QCOMPARE(BuildInfo::revisionDate(), QStringLiteral("2025-12-01"));
}

QTEST_GUILESS_MAIN(TestMain)
#include "tst_main.moc"
