// Starts the real program on a fresh board whose weights-and-measures record
// holds a trade mode, as the record is left by a unit sealed for trade use:
// the program starts, weighs in that mode and refuses the service port's
// virtual-cell command with its error, from the first frame it reads while
// it is still starting.

#include "../serialport/serial_simend.h"
#include "session_program.h"
#include "testboard.h"

#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// SCALE debug lines (the weights the engine reports) into the log file.
const QByteArray kTradeStartLoggerSettings = "<Korvath-Logger-Settings>\n"
                                             " <LogConfiguration enable_loc=\"false\" maxFileSize=\"20000000\">\n"
                                             "  <log_on_severities>DEBUG|INFO|WARNING|ERROR</log_on_severities>\n"
                                             "  <log_on_types>SCALE</log_on_types>\n"
                                             "  <outputTo>LOGFILE</outputTo>\n"
                                             " </LogConfiguration>\n"
                                             "</Korvath-Logger-Settings>\n";
constexpr int kTradeStartMs = 60000;

QByteArray tradeStartReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The weights-and-measures record of a unit sealed in the given mode.
QByteArray tradeStartRecord(int mode)
{
    return "m_mode=" + QByteArray::number(mode)
           + "\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n";
}

} // namespace

class TestTradeModeStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedModeStartsAndWeighs_data();
    void storedModeStartsAndWeighs();
    void virtualCellRefusedFromTheFirstFrame();

private:
    QString m_program;
};

void TestTradeModeStart::initTestCase()
{
    m_program = sessionProgramPath();
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

void TestTradeModeStart::storedModeStartsAndWeighs_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 1; mode <= 4; ++mode)
        QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(mode))) << mode;
}

void TestTradeModeStart::storedModeStartsAndWeighs()
{
    QFETCH(int, mode);
    TestBoard board;
    QVERIFY(board.isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    const QByteArray record = tradeStartRecord(mode);
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, record, true));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/debug_logger_settings.xml"), kTradeStartLoggerSettings));

    QProcess app;
    sessionProgramStart(app, board, m_program);
    QVERIFY(app.waitForStarted(5000));
    const QString logPath = board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"));
    const auto log = [&logPath] { return QString::fromUtf8(tradeStartReadFile(logPath)); };

    // Weighing: the zero of the empty platform is reported stable, which it
    // is near zero only while a trade mode is in force.
    const QRegularExpression stableZero(QStringLiteral("weightChangedPrivateCallback 0 .*stable=.*true"));
    QElapsedTimer waited;
    waited.start();
    while (!stableZero.match(log()).hasMatch() && app.state() == QProcess::Running && waited.elapsed() < kTradeStartMs)
        QTest::qWait(100);
    QVERIFY2(app.state() == QProcess::Running, qPrintable(log().right(3000)));
    QVERIFY2(stableZero.match(log()).hasMatch(), qPrintable(log().right(3000)));

    // The virtual cell is a service command: refused with error 20. Error
    // replies on (both switches acknowledge); a program just started on a
    // loaded machine may take a while to serve its port.
    SimEnd line(board.path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(line.isOpen());
    QByteArray acknowledged;
    waited.restart();
    while (acknowledged.isEmpty() && waited.elapsed() < kTradeStartMs)
        acknowledged = line.exchange("{ZA1}{ZE1}", 2);
    QCOMPARE(acknowledged, QByteArray("^^"));
    QCOMPARE(line.exchange("{KVCE93}", 4), QByteArray("(14)"));
    const QRegularExpression refused(
        QStringLiteral("WANDM_RefusesServiceCommand - \"?KVCE\"? refused: a weights-and-measures mode is set: %1")
            .arg(mode));
    QVERIFY2(refused.match(log()).hasMatch(), qPrintable(log().right(3000)));

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(kTradeStartMs));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY(!log().contains(QStringLiteral("[ASSERT]")));
    // The inspector's counters are as the record held them.
    QVERIFY(Eeprom()
                .readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, Eeprom::kRecordLength)
                .startsWith(record));
}

void TestTradeModeStart::virtualCellRefusedFromTheFirstFrame()
{
    TestBoard board;
    QVERIFY(board.isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, tradeStartRecord(3), true));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/debug_logger_settings.xml"), kTradeStartLoggerSettings));

    QProcess app;
    sessionProgramStart(app, board, m_program);
    QVERIFY(app.waitForStarted(5000));
    const QString logPath = board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"));
    const auto log = [&logPath] { return QString::fromUtf8(tradeStartReadFile(logPath)); };

    // A peer opens the service port the moment it exists and asks, again and
    // again, for a virtual cell carrying 250 kg (error replies on).
    const QString linePath = board.path(QStringLiteral("/sim/ttySP1"));
    std::unique_ptr<SimEnd> line;
    QElapsedTimer waited;
    waited.start();
    while (!line && app.state() == QProcess::Running && waited.elapsed() < kTradeStartMs) {
        if (QFileInfo::exists(linePath)) {
            line = std::make_unique<SimEnd>(linePath);
            if (!line->isOpen())
                line.reset();
        }
        if (!line)
            QTest::qWait(2);
    }
    QVERIFY2(line, qPrintable(log().right(3000)));
    const QByteArray flood = "{ZE1}{KVCE02}{KVVA2DD2}";
    const QRegularExpression stableZero(QStringLiteral("weightChangedPrivateCallback 0 .*stable=.*true"));
    QByteArray replies;
    while (!stableZero.match(log()).hasMatch() && app.state() == QProcess::Running && waited.elapsed() < kTradeStartMs) {
        QVERIFY(line->write(flood));
        replies += line->readFor(20);
    }
    // Started and weighing: the peer keeps asking a while longer.
    for (int i = 0; i < 25 && app.state() == QProcess::Running; ++i) {
        QVERIFY(line->write(flood));
        replies += line->readFor(20);
    }
    QVERIFY2(app.state() == QProcess::Running, qPrintable(log().right(3000)));
    QVERIFY2(stableZero.match(log()).hasMatch(), qPrintable(log().right(3000)));

    // No virtual-cell command was ever carried out; the service commands
    // were refused while the unit was still starting.
    QVERIFY2(!replies.contains("[]"), replies.constData());
    QVERIFY2(replies.contains("(14)"), replies.constData());
    const QString text = log();
    const int firstRefusal = text.indexOf(QRegularExpression(QStringLiteral("WANDM_RefusesServiceCommand - \"?KVCE")));
    const int splashEnded = text.indexOf(QStringLiteral("start-up phase \"7 "));
    QVERIFY2(firstRefusal >= 0 && splashEnded > firstRefusal, qPrintable(text.right(3000)));
    // The weight is still the real cell's: the empty platform, never 250 kg.
    QVERIFY2(!text.contains(QStringLiteral("weightChangedPrivateCallback 250")), qPrintable(text.right(3000)));
    const int lastWeight = text.lastIndexOf(QStringLiteral("weightChangedPrivateCallback "));
    QVERIFY2(text.mid(lastWeight, 40).startsWith(QStringLiteral("weightChangedPrivateCallback 0 ")),
             qPrintable(text.mid(lastWeight, 200)));

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(kTradeStartMs));
    QCOMPARE(app.exitCode(), 0);
}

QTEST_MAIN(TestTradeModeStart)
#include "tst_trademodestart.moc"
