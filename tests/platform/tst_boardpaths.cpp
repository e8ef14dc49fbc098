#include "platform/boardpaths.h"
#include "testboard.h"

#include <QtTest>

class TestBoardPaths : public QObject
{
    Q_OBJECT

private slots:
    void resolvesUnderRoot();
    void takesRootArgument_data();
    void takesRootArgument();
};

void TestBoardPaths::resolvesUnderRoot()
{
    TestBoard board;
    QCOMPARE(BoardPaths::path(QStringLiteral("/mnt/nand/db")), board.root() + QStringLiteral("/mnt/nand/db"));
    QCOMPARE(BoardPaths::path(QStringLiteral("db")), QStringLiteral("db"));
    BoardPaths::setRoot(QStringLiteral("/"));
    QCOMPARE(BoardPaths::path(QStringLiteral("/dev/ttySP1")), QStringLiteral("/dev/ttySP1"));
}

void TestBoardPaths::takesRootArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("root");

    QTest::newRow("separate value") << QStringList{"app", "-runtest", "--board-root", "/tmp/b", "x"} << true
                                    << QStringList{"app", "-runtest", "x"} << "/tmp/b";
    QTest::newRow("joined value") << QStringList{"app", "--board-root=/tmp/c"} << true << QStringList{"app"}
                                  << "/tmp/c";
    QTest::newRow("absent") << QStringList{"app", "-coredebug"} << true << QStringList{"app", "-coredebug"} << "/";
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
    QList<QByteArray> storage;
    for (const QString& a : args)
        storage << a.toLocal8Bit();
    QVector<char*> argv;
    for (QByteArray& b : storage)
        argv << b.data();
    argv << nullptr;
    int argc = args.size();

    QCOMPARE(BoardPaths::takeRootArgument(argc, argv.data()), ok);
    QStringList left;
    for (int i = 0; i < argc; ++i)
        left << QString::fromLocal8Bit(argv[i]);
    QCOMPARE(left, remaining);
    QCOMPARE(argv[argc], static_cast<char*>(nullptr));
    QCOMPARE(BoardPaths::root(), root);
    BoardPaths::setRoot(QStringLiteral("/"));
}

QTEST_GUILESS_MAIN(TestBoardPaths)
#include "tst_boardpaths.moc"
