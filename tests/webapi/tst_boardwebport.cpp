// The web API's port: the unit's on a board that names none, the simulated
// board's own when its port file names a valid one, and the unit's again
// for anything else in that file.

#include "webapi/webapiport.h"

#include "testboard.h"

#include <QtTest>

class TestBoardWebPort : public QObject
{
    Q_OBJECT

private slots:
    void portFromTheBoard_data();
    void portFromTheBoard();
};

void TestBoardWebPort::portFromTheBoard_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("port");
    QTest::newRow("no file") << false << QByteArray() << 9000;
    QTest::newRow("a port of its own") << true << QByteArray("41234\n") << 41234;
    QTest::newRow("highest port") << true << QByteArray("65535") << 65535;
    QTest::newRow("empty") << true << QByteArray() << 9000;
    QTest::newRow("zero") << true << QByteArray("0") << 9000;
    QTest::newRow("too high") << true << QByteArray("65536") << 9000;
    QTest::newRow("negative") << true << QByteArray("-1") << 9000;
    QTest::newRow("not a number") << true << QByteArray("port") << 9000;
}

void TestBoardWebPort::portFromTheBoard()
{
    QFETCH(bool, written);
    QFETCH(QByteArray, contents);
    QFETCH(int, port);
    TestBoard board;
    if (written)
        QVERIFY(board.writeFile(QString::fromLatin1(WebApiPort::kSimulatedPortFile), contents));
    QCOMPARE(int(WebApiPort::serving()), port);
}

QTEST_GUILESS_MAIN(TestBoardWebPort)
#include "tst_boardwebport.moc"
