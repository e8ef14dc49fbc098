// The real program on a fresh board: an orderly shutdown leaves nothing
// registered in the naming service and ends with 0, the help pages' web
// engine is not loaded before a help page opens, the database's row counts
// are taken after the first screen is shown, and a settings document
// that cannot be read is replaced by a new one made from the defaults, with
// the two lines that say so.

#include "session_program.h"
#include "testboard.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <functional>

namespace {
constexpr int kStartupExitsWaitMs = 90000;
const QString kStartupExitsDocument = QStringLiteral("/mnt/nand/settings_current.kvfav");
const QByteArray kStartupExitsRunning = "first screen shown, event loop running";
// The log's and the telemetry's time stamps.
const QString kStartupExitsTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QByteArray kStartupExitsFailedLine = "Factory defaults failed to load settings_current.kvfav file";
const QByteArray kStartupExitsSavedLine = "Factory defaults saved to new settings_current.kvfav file";

QByteArray startupExitsRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the program, waits until its event loop runs, ends it as the
// launcher does (SIGTERM) and returns its log; empty when it did not end by
// itself with 0. With maps, the program's memory map while it ran.
// Runs the program until its first screen is shown (and, given, until ready()
// holds), then ends it with SIGTERM: its log, or empty unless it ended with 0.
QByteArray startupExitsRun(const TestBoard& board, QByteArray* maps = nullptr,
                           const std::function<bool()>& ready = nullptr)
{
    const QString logPath = board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"));
    QProcess app;
    sessionProgramStart(app, board);
    if (!app.waitForStarted(5000))
        return QByteArray();
    const bool running = QTest::qWaitFor(
        [&] { return startupExitsRead(logPath).contains(kStartupExitsRunning) || app.state() != QProcess::Running; },
        kStartupExitsWaitMs);
    // A program that never gets ready is judged by what the caller reads.
    if (running && ready)
        (void)QTest::qWaitFor([&] { return ready() || app.state() != QProcess::Running; }, kStartupExitsWaitMs);
    if (maps)
        *maps = startupExitsRead(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    const bool finished = app.waitForFinished(kStartupExitsWaitMs);
    if (!finished) {
        app.kill();
        app.waitForFinished(5000);
        sessionProgramEndStrayForks(board);
    }
    if (!running || !finished || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
        return QByteArray();
    return startupExitsRead(logPath);
}
} // namespace

class TestStartupExits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shutdownLeavesNothingRegistered();
    void webEngineWaitsForTheHelpPage();
    void databaseCountsAfterTheFirstScreen();
    void unreadableDocumentIsReplaced_data();
    void unreadableDocumentIsReplaced();
};

void TestStartupExits::initTestCase()
{
    QVERIFY2(QFile::exists(sessionProgramPath()), qPrintable(sessionProgramPath()));
}

void TestStartupExits::shutdownLeavesNothingRegistered()
{
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    const QByteArray log = startupExitsRun(board);
    QVERIFY2(!log.isEmpty(), "the program did not run and end with 0");
    QVERIFY2(!log.contains("Attempted to close naming service"), log.constData());
    // The shutdown went as far as its last steps: the database's size is
    // logged once more after the connection is gone, the marker is removed.
    QVERIFY(log.indexOf("Db size:", log.indexOf(kStartupExitsRunning)) > 0);
    QVERIFY(!QFile::exists(board.path(QStringLiteral("/mnt/nand/terminated.marker"))));
    // The process ends once its own exit is done, right after its last log
    // line, which is on disk all the same.
    QVERIFY2(log.trimmed().endsWith("main - exit code 0 - the process ends"), log.right(300).constData());
}

// The help pages' web engine (and the libraries under it) is not loaded
// with the program: the first screen needs none of it.
void TestStartupExits::webEngineWaitsForTheHelpPage()
{
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    QByteArray maps;
    QVERIFY2(!startupExitsRun(board, &maps).isEmpty(), "the program did not run and end with 0");
    QVERIFY2(maps.contains("libquorvel.so"), maps.left(2000).constData());
    QVERIFY2(!maps.contains("libQt5WebKit"), "the web engine was loaded at start-up");
    QVERIFY2(!maps.contains("libquorvelhelp.so"), "the help view library was loaded at start-up");
}

// The telemetry's row counts of the database, which read every record, are
// taken once the first screen is shown, not before it.
void TestStartupExits::databaseCountsAfterTheFirstScreen()
{
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    const QDir telemetry(board.path(QStringLiteral("/mnt/nand/telemetry")));
    const auto telemetryLines = [&telemetry] {
        QList<QByteArray> lines;
        for (const QString& name : telemetry.entryList({QStringLiteral("*.log")}, QDir::Files))
            lines += startupExitsRead(telemetry.filePath(name)).split('\n');
        return lines;
    };
    const auto counted = [&telemetryLines] {
        for (const QByteArray& line : telemetryLines()) {
            if (line.contains("\"database info\""))
                return true;
        }
        return false;
    };
    // The counts go a slice per turn of the loop after the first screen.
    const QByteArray log = startupExitsRun(board, nullptr, counted);
    QVERIFY2(!log.isEmpty(), "the program did not run and end with 0");
    const int shownAt = log.indexOf(kStartupExitsRunning);
    QVERIFY(shownAt > 0);
    const QByteArray shownLine = log.left(shownAt).mid(log.lastIndexOf('\n', shownAt) + 1);
    const QDateTime shown = QDateTime::fromString(QString::fromLatin1(shownLine.left(23)), kStartupExitsTimeFormat);
    QVERIFY2(shown.isValid(), shownLine.constData());
    QDateTime countedAt;
    for (const QByteArray& line : telemetryLines()) {
        if (!line.contains("\"database info\""))
            continue;
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        countedAt =
            QDateTime::fromString(record.value(QStringLiteral("timestamp")).toString(), kStartupExitsTimeFormat);
    }
    QVERIFY2(countedAt.isValid(), "no database info in the telemetry");
    QVERIFY2(countedAt >= shown, qPrintable(countedAt.toString(kStartupExitsTimeFormat) + QStringLiteral(" before ")
                                            + shown.toString(kStartupExitsTimeFormat)));
}

void TestStartupExits::unreadableDocumentIsReplaced_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut off") << QByteArray("<Korvath-Quorvel-Settings>\n <Header>\n  <Name>Cut off");
    QTest::newRow("not text") << QByteArray("\x00\xff\xfe\x01settings", 12);
    QTest::newRow("another document") << QByteArray("<html><body>settings</body></html>");
    QTest::newRow("with a document type")
        << QByteArray("<!DOCTYPE Korvath-Quorvel-Settings [<!ENTITY a \"aaaa\">]>\n"
                      "<Korvath-Quorvel-Settings><Header/><Settings/></Korvath-Quorvel-Settings>");
    QTest::newRow("empty") << QByteArray();
}

void TestStartupExits::unreadableDocumentIsReplaced()
{
    QFETCH(QByteArray, content);
    TestBoard board;
    QVERIFY(board.writeFile(kStartupExitsDocument, content));
    const QByteArray log = startupExitsRun(board);
    QVERIFY2(!log.isEmpty(), "the program did not run and end with 0");
    const int failed = log.indexOf("[SYSTEM] " + kStartupExitsFailedLine);
    const int saved = log.indexOf("[SYSTEM] " + kStartupExitsSavedLine);
    QVERIFY2(failed >= 0 && saved > failed, log.constData());
    QCOMPARE(log.count(kStartupExitsSavedLine), 1);
    // The new document holds every client's defaults.
    QDomDocument document;
    QVERIFY(document.setContent(startupExitsRead(board.path(kStartupExitsDocument))));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("Korvath-Quorvel-Settings"));
    const QDomElement settings = document.documentElement().firstChildElement(QStringLiteral("Settings"));
    for (const char* client : {"GeneralSettings", "RegionalSettings", "RecordingSetupModel", "SerialPortSettings"})
        QVERIFY2(!settings.firstChildElement(QLatin1String(client)).isNull(), client);
}

QTEST_GUILESS_MAIN(TestStartupExits)
#include "tst_startupexits.moc"
