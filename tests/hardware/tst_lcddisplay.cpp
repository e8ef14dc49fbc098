/*
 * Checks how the panel type is found from the lcdmodel word of the kernel command line, with the
 * 1024 by 600 panel as the answer when nothing matches. The file is written below the root of a
 * temporary board before detection runs, so the order board, file, detection matters.
 */
#include "hardware/lcddisplay.h"
#include "platform/simulatedboard.h"
#include "testboard.h"

#include <QtTest>

class TestLcdDisplay : public QObject
{
    Q_OBJECT

private slots:
    void panelFromTheCommandLine_data();
    void panelFromTheCommandLine();
    void simulatedBoardHasThe800by480Panel();
};

void TestLcdDisplay::panelFromTheCommandLine_data()
{
    QTest::addColumn<QByteArray>("commandLine"); // null: no file
    QTest::addColumn<int>("panel");
    const int large = LcdDisplay::Screen1024by600;
    const int small = LcdDisplay::Screen800by480;
    QTest::newRow("no command line") << QByteArray() << large;
    QTest::newRow("800x480 after other parameters")
        << QByteArray("console=ttyS0,115200n8 root=/dev/mmcblk0p2 lcdmodel=KYO_TCG070WVLPEANN quiet\n") << small;
    // The word must be found with and without a line end after it, so the comparison cannot
    // include the trailing newline.
    QTest::newRow("800x480 alone, no line end") << QByteArray("lcdmodel=KYO_TCG070WVLPEANN") << small;
    QTest::newRow("another panel") << QByteArray("console=ttyS0 lcdmodel=WSVGA_1024X600\n") << large;
    QTest::newRow("no panel named") << QByteArray("console=ttyS0\n") << large;
    QTest::newRow("panel word in other case") << QByteArray("console=ttyS0 lcdmodel=kyo_tcg070wvlpeann\n") << large;
    // Only the first line counts: the same word that selects the small panel above is ignored on
    // the second.
    QTest::newRow("panel word on the second line only")
        << QByteArray("console=ttyS0\nlcdmodel=KYO_TCG070WVLPEANN\n") << large;
}

void TestLcdDisplay::panelFromTheCommandLine()
{
    QFETCH(QByteArray, commandLine);
    QFETCH(int, panel);
    TestBoard board;
    // Tests for null and not for empty, because a null value stands for a file that is not there
    // at all.
    if (!commandLine.isNull())
        QVERIFY(board.writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath), commandLine));
    QCOMPARE(int(LcdDisplay::detectLcdType()), panel);
}

void TestLcdDisplay::simulatedBoardHasThe800by480Panel()
{
    TestBoard board;
    // Preparing the board supplies a command line naming the small panel; without one, detection
    // would answer 1024 by 600.
    QVERIFY(SimulatedBoard::prepare());
    QCOMPARE(LcdDisplay::detectLcdType(), LcdDisplay::Screen800by480);
    // A panel chosen for the run is kept.
    QVERIFY(board.writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath),
                            "console=ttyS0,115200n8 lcdmodel=WSVGA_1024X600\n"));
    // The second call must leave the existing file alone. If it wrote its default again, detection
    // would fall back to the small panel.
    QVERIFY(SimulatedBoard::prepare());
    QCOMPARE(LcdDisplay::detectLcdType(), LcdDisplay::Screen1024by600);
}

QTEST_GUILESS_MAIN(TestLcdDisplay)
#include "tst_lcddisplay.moc"
