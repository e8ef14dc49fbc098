/*
 * Checks how device paths are moved under a board root, how the --board-root argument is taken out
 * of the command line, and what SimulatedBoard::prepare() puts under that root: tools, a panel
 * setting and a memory image. The root is process-wide state. A TestBoard points it at its own
 * directory, and takesRootArgument() sets it to "/" before and after its checks so that a row
 * doesn't start with another's root.
 */
#include "hardware/am335x_mac_id.h"
#include "hardware/lcddisplay.h"
#include "misc/shellscript.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatedboard.h"
#include "testboard.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

class TestBoardPaths : public QObject
{
    Q_OBJECT

private slots:
    void resolvesUnderRoot();
    void takesRootArgument_data();
    void takesRootArgument();
    void simulatedToolsComeFirst();
    void simulatedPanelIsSmallUnlessSaidOtherwise();
    void simulatedProcessorHasAFixedMac();
};

void TestBoardPaths::resolvesUnderRoot()
{
    TestBoard board;
    QCOMPARE(BoardPaths::path(QStringLiteral("/mnt/nand/db")), board.root() + QStringLiteral("/mnt/nand/db"));
    // A relative path is returned as it is; the root goes in front of absolute paths.
    QCOMPARE(BoardPaths::path(QStringLiteral("db")), QStringLiteral("db"));
    // With "/" as the root an absolute path comes back unchanged, without a doubled slash.
    BoardPaths::setRoot(QStringLiteral("/"));
    QCOMPARE(BoardPaths::path(QStringLiteral("/dev/ttySP1")), QStringLiteral("/dev/ttySP1"));
}

void TestBoardPaths::takesRootArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("root");

    // Here argc goes from 5 to 3: the option and its value are both removed, and x moves up behind
    // -runtest.
    QTest::newRow("separate value") << QStringList{"app", "-runtest", "--board-root", "/tmp/b", "x"} << true
                                    << QStringList{"app", "-runtest", "x"} << "/tmp/b";
    QTest::newRow("joined value") << QStringList{"app", "--board-root=/tmp/c"} << true << QStringList{"app"}
                                  << "/tmp/c";
    QTest::newRow("absent") << QStringList{"app", "-coredebug"} << true << QStringList{"app", "-coredebug"} << "/";
    // Without a value the call fails and leaves both the arguments and the root alone.
    QTest::newRow("missing value") << QStringList{"app", "--board-root"} << false << QStringList{"app", "--board-root"}
                                   << "/";
}

void TestBoardPaths::takesRootArgument()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QStringList, remaining);
    QFETCH(QString, root);

    BoardPaths::setRoot(QStringLiteral("/"));
    // storage owns the bytes that argv points into, so it must stay alive and unchanged until argv
    // is last read.
    QList<QByteArray> storage;
    for (const QString& a : args)
        storage << a.toLocal8Bit();
    QVector<char*> argv;
    for (QByteArray& b : storage)
        argv << b.data();
    // As in main(), argv ends with a null pointer that argc doesn't count.
    argv << nullptr;
    int argc = args.size();

    QCOMPARE(BoardPaths::takeRootArgument(argc, argv.data()), ok);
    QStringList left;
    for (int i = 0; i < argc; ++i)
        left << QString::fromLocal8Bit(argv[i]);
    QCOMPARE(left, remaining);
    // The null has to move down with the arguments: when argc drops from 5 to 3, argv[3] must be
    // null.
    QCOMPARE(argv[argc], static_cast<char*>(nullptr));
    QCOMPARE(BoardPaths::root(), root);
    BoardPaths::setRoot(QStringLiteral("/"));
}

void TestBoardPaths::simulatedToolsComeFirst()
{
    TestBoard board;
    QVERIFY(SimulatedBoard::prepare());
    const QString path = BoardShell::environment().value(QStringLiteral("PATH"));
    QVERIFY2(path.startsWith(board.root() + QStringLiteral("/sim/bin:")), qPrintable(path));
    QVERIFY2(!path.contains(QStringLiteral("sbin")), qPrintable(path));
    // The PC's own clock tool must never be reached from the simulated board.
    QCOMPARE(ShellScript::execute(QStringLiteral("hwclock -s"), 5000), 0);
    QVERIFY(board.writeFile(QStringLiteral("/sim/bin/boardprobe"), "#!/bin/sh\nexit 7\n"));
    // These permissions leave out writing, so the script's text has to be in place first. Without
    // the execute bit the shell couldn't run it.
    QVERIFY(QFile::setPermissions(board.path(QStringLiteral("/sim/bin/boardprobe")),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The unusual exit code 7 shows that the script itself ran and that execute() hands its exit
    // code back.
    QCOMPARE(ShellScript::execute(QStringLiteral("boardprobe"), 5000), 7);
}

void TestBoardPaths::simulatedPanelIsSmallUnlessSaidOtherwise()
{
    TestBoard board;
    // Before prepare() the answer is the 1024 by 600 panel; prepare() then supplies what selects
    // the smaller one.
    QCOMPARE(LcdDisplay::detectLcdType(), LcdDisplay::Screen1024by600);
    QVERIFY(SimulatedBoard::prepare());
    QCOMPARE(LcdDisplay::detectLcdType(), LcdDisplay::Screen800by480);
    // A line written before the start is kept.
    QVERIFY(board.writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath), "lcdmodel=WSVGA_1024X600\n"));
    QVERIFY(SimulatedBoard::prepare());
    QCOMPARE(LcdDisplay::detectLcdType(), LcdDisplay::Screen1024by600);
}

void TestBoardPaths::simulatedProcessorHasAFixedMac()
{
    TestBoard board;
    QVERIFY(AM335X_MAC_ID::readMac().isEmpty());
    QVERIFY(SimulatedBoard::prepare());
    QCOMPARE(AM335X_MAC_ID::readMac(), QStringLiteral("02:00:00:00:00:01"));
    // The image reaches past the control module, where the words are read.
    const QFileInfo image(board.path(QString::fromLatin1(AM335X_MAC_ID::kMemoryDevice)));
    QVERIFY(image.size() > qint64(AM335X_MAC_ID::kControlModuleBase));
    // An image that exists is the board's own: a later start keeps it.
    QFile memory(image.filePath());
    // ReadWrite keeps the existing content, where WriteOnly alone would truncate the image.
    QVERIFY(memory.open(QIODevice::ReadWrite));
    QVERIFY(memory.seek(qint64(AM335X_MAC_ID::kControlModuleBase) + AM335X_MAC_ID::kMacIdLowOffset));
    // The low word comes first and its 55 66 become the last two bytes of the MAC; the next word,
    // 11 22 33 44, gives the first four.
    QCOMPARE(memory.write(QByteArray::fromHex("5566000011223344")), qint64(8));
    // Closing flushes the eight bytes to the file, so that readMac() can find them.
    memory.close();
    QVERIFY(SimulatedBoard::prepare());
    QCOMPARE(AM335X_MAC_ID::readMac(), QStringLiteral("11:22:33:44:55:66"));
}

QTEST_GUILESS_MAIN(TestBoardPaths)
#include "tst_boardpaths.moc"
