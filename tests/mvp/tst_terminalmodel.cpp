// The serial terminal's lines: the time, the port, the direction, bytes that
// do not print as their codes, CR-LF ending one line, the 600-character
// window, and the command engine's replies shown while reception is off.

#include "logging/debuglogger.h"
#include "mvp/terminal/terminalmodel.h"
#include "namingservice/inamingservice.h"
#include "scp/scpmodel.h"
#include "testboard.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

class TestTerminalModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!INamingService::isActive())
            createT<INamingService>(&m_root);
    }
    void shownBytes_data();
    void shownBytes();
    void oneLinePerChunk();
    void keepsTheNewest600Characters();
    void receptionOffStillShowsReplies();

private:
    QObject m_root;
};

void TestTerminalModel::shownBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR LF") << QByteArray("AB\r\n") << QStringLiteral("AB<0D><0A>\n");
    QTest::newRow("LF CR") << QByteArray("AB\n\r") << QStringLiteral("AB<0A><0D>\n");
    QTest::newRow("lone LF") << QByteArray("\n") << QStringLiteral("<0A>\n");
    QTest::newRow("tab") << QByteArray("a\tb") << QStringLiteral("a<09>b");
    QTest::newRow("delete") << QByteArray("\x7f") << QStringLiteral("<7F>");
    QTest::newRow("Latin-1 letter") << QByteArray("\xe9") << QStringLiteral("\u00e9");
    QTest::newRow("NUL and space") << QByteArray("\0 ", 2) << QStringLiteral("<00> ");
}

void TestTerminalModel::shownBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(TerminalModel::showNonPrintableCharacter(bytes), shown);
}

void TestTerminalModel::oneLinePerChunk()
{
    TestBoard board;
    Singleton<DebugLogger>::instance().setLogOn(0xFFFFFFFFu);
    TerminalModel model(nullptr);
    QSignalSpy changes(&model, &TerminalModel::terminalTextChanged);
    model.eh_SerialPortRxString(QByteArrayLiteral("AB\r\n"), QStringLiteral("/dev/ttySP1"));
    model.eh_SerialPortTxString(QByteArrayLiteral("[2.1e]"), QStringLiteral("/dev/ttySP1"));
    const QRegularExpression expected(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{3} /dev/ttySP1<: AB<0D><0A>\\n"
                                                     "\\d\\d:\\d\\d:\\d\\d:\\d{3} /dev/ttySP1>: \\[2\\.1e\\]\\n$"));
    QVERIFY2(expected.match(model.terminalText()).hasMatch(), qPrintable(model.terminalText()));
    // The log quotes each chunk once.
    const QString log = TestSupport::logText();
    QVERIFY2(log.contains(QStringLiteral("\"ttySP1 <: AB<0D><0A>\"")), qPrintable(log.right(300)));
    QVERIFY(!log.contains(QStringLiteral("\\\"ttySP1")));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.last().at(0).toString(), model.terminalText());
    // A port name keeps its last 30 characters.
    const QString longName = QStringLiteral("/very/long/path/to/a/bluetooth/dev/rfcomm0");
    model.processRxData("x", longName, true);
    QVERIFY(model.terminalText().endsWith(QLatin1Char(' ') + longName.right(30) + QStringLiteral("<: x\n")));
}

void TestTerminalModel::keepsTheNewest600Characters()
{
    TerminalModel model(nullptr);
    QString all;
    for (int chunk = 0; chunk < 30; ++chunk) {
        model.processRxData(QByteArray::number(chunk).repeated(10), QStringLiteral("/dev/ttySP0"), true);
        all += model.terminalText().section(QLatin1Char('\n'), -2, -2) + QLatin1Char('\n');
    }
    QCOMPARE(model.terminalText().size(), TerminalModel::kBufferLimit);
    QVERIFY(all.endsWith(model.terminalText()));
    QVERIFY(model.terminalText().endsWith(QStringLiteral("29292929292929292929\n")));
}

void TestTerminalModel::receptionOffStillShowsReplies()
{
    TerminalModel model(nullptr);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("TerminalModel")), &model);
    model.setTerminalActive(false);
    model.eh_SerialPortRxString(QByteArrayLiteral("{VW}"), QStringLiteral("/dev/ttySP1"));
    model.eh_SerialPortTxString(QByteArrayLiteral("[x]"), QStringLiteral("/dev/ttySP1"));
    QVERIFY(model.terminalText().isEmpty());
    ScpModel::displayStaticTxData(QByteArrayLiteral("[2.1e]\r"), QStringLiteral("/dev/ttySP1"));
    QVERIFY(model.terminalText().endsWith(QStringLiteral(" /dev/ttySP1>: [2.1e]<0D>\n")));
}

QTEST_MAIN(TestTerminalModel)
#include "tst_terminalmodel.moc"
