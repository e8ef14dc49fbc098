#include "style/fontfactory.h"

#include "testboard.h"

#include <QtTest>

#include <memory>

class TestFontFactory : public QObject
{
    Q_OBJECT

private slots:
    void followsTheFittedPanel_data();
    void followsTheFittedPanel();
};

void TestFontFactory::followsTheFittedPanel_data()
{
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("headerPoints");

    QTest::newRow("small panel") << QByteArray("console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN quiet\n")
                                 << int(LcdDisplay::Screen800by480) << 22;
    QTest::newRow("large panel") << QByteArray("console=ttyS0 lcdmodel=OTHER\n") << int(LcdDisplay::Screen1024by600)
                                 << 28;
    QTest::newRow("no command line") << QByteArray() << int(LcdDisplay::Screen1024by600) << 28;
}

void TestFontFactory::followsTheFittedPanel()
{
    QFETCH(QByteArray, commandLine);
    QFETCH(int, panel);
    QFETCH(int, headerPoints);
    TestBoard board;
    if (!commandLine.isEmpty())
        QVERIFY(board.writeFile(QStringLiteral("/proc/cmdline"), commandLine));
    QCOMPARE(int(LcdDisplay::detectLcdType()), panel);
    auto parent = std::make_unique<QObject>();
    FontFactory::Initialise(parent.get());
    const QFont font = FontFactory::current()->dataTableHeaderFont();
    QCOMPARE(font.pointSize(), headerPoints);
    QCOMPARE(font.family(), fontname::ROBOTO_BOLD_CONDENSED);
    // The factory goes with its parent; start-up can make one again.
    parent.reset();
    QVERIFY(FontFactory::currentConcreteFontFactory.isNull());
}

QTEST_MAIN(TestFontFactory)
#include "tst_fontfactory.moc"
