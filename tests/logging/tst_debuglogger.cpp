/*
 * Tests the logger's filter, line format, rotation, settings file, abort marker and fatal paths.
 * Most filter and format tests use the singleton, whose log file stays open on one board for the
 * whole run, and look only at text added since init. Rotation and settings tests make a board of
 * their own first and then a separate logger on it. Scenarios that could end the process run in a
 * child started from this same binary, and the parent checks exit code, output, log and marker
 * afterwards.
 */
#include "debuglogger_child.h"
#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "testboard.h"

#include <QtTest>

#include <memory>

namespace {
// "2021-03-04 10:11:12.345 .678901" at the start of every line.
const QRegularExpression kStamp(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} \\.\\d{6}"));
// Length of the stamp matched above: 23 characters for date and time, a space and 7 for the
// microseconds. The bracket with the severity follows directly, so cutting a line here leaves its
// text.
constexpr int kStampLength = 31;
// WARNING 0x80 and ERROR 0x100, plus the four severities in 0xf000, SYSTEM and above, which cannot
// be switched off.
constexpr quint32 kDefaultLogOn = 0xf180;
const char* const kFullNotice = "debuglogger:  Log file full!  Closing log file.";
const char* const kReopenedNotice = "debuglogger:  Log file full!  Re-opened new log file.";

QByteArray readAll(const QString& path)
{
    // Gives the same empty result for a missing and an empty file; a test that needs the
    // difference must check for existence as well.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray settingsXml(const QByteArray& attributes, const QByteArray& children)
{
    return "<Korvath-Logger-Settings><LogConfiguration " + attributes + ">" + children
        + "</LogConfiguration></Korvath-Logger-Settings>";
}

// Compared byte for byte with the file the logger writes, so indentation and line ends matter
// here. It also serves as the first input of loadsSettings.
const QByteArray kDefaultSettingsFile = "<Korvath-Logger-Settings>\n"
                                        " <LogConfiguration enable_loc=\"false\" maxFileSize=\"1000000\">\n"
                                        "  <available_comment_severities>DEBUG|TRACE|INFO|WARNING|ERROR|SYSTEM|"
                                        "CRITICAL|FATAL|ASSERT</available_comment_severities>\n"
                                        "  <available_comment_types>SYS|KEY|SQL|STATE|GUI|WIN|MSD|HW|SER|BT|SCP|"
                                        "SCALE|EID|DATA|DB|FAVS</available_comment_types>\n"
                                        "  <log_on_severities>WARNING|ERROR</log_on_severities>\n"
                                        "  <log_on_types></log_on_types>\n"
                                        "  <dialogOn>CRITICAL</dialogOn>\n"
                                        "  <abortOn></abortOn>\n"
                                        "  <outputTo>STDERR|LOGFILE</outputTo>\n"
                                        " </LogConfiguration>\n"
                                        "</Korvath-Logger-Settings>\n";

// A logger of the test's own (not the singleton) that writes only to its file.
std::unique_ptr<DebugLogger> makeFileOnlyLogger()
{
    // The constructor already rotates old logs, reads or writes the settings and opens the log
    // file, so the board and any prepared files must be in place before this call.
    auto logger = std::make_unique<DebugLogger>();
    logger->setOutputTo(Log::LogFile);
    return logger;
}
} // namespace

class TestDebugLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filterRule_data();
    void filterRule();
    void switchesIgnoreOtherBits();
    void disabledStatementBuildsNothing();
    void lineLayout_data();
    void lineLayout();
    void qtMessageRouting_data();
    void qtMessageRouting();
    void debugPrintfCutsAt999();
    void threadsWriteWholeLines();

    void rotatesPastTheLimit();
    void startUpRotation_data();
    void startUpRotation();

    void writesDefaultSettingsFile();
    void loadsSettings_data();
    void loadsSettings();
    void saveLeavesOutAlwaysOnSeverities();
    void unopenableSettingsFile();

    void previousAbortMessage_data();
    void previousAbortMessage();
    void createAbortMarkerKeepsPreviousMessage();
    void coreDebugOption_data();
    void coreDebugOption();
    void abortPaths_data();
    void abortPaths();
    void crashSignals_data();
    void crashSignals();

private:
    DebugLogger& logger() { return Singleton<DebugLogger>::instance(); }
    // The singleton's log text written since init().
    QString newLogText() const { return QString::fromUtf8(readAll(m_logPath).mid(m_logMark)); }
    QStringList newLogLines() const { return newLogText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    std::unique_ptr<TestBoard> m_board;
    QString m_logPath;
    qint64 m_logMark = 0;
};

void TestDebugLogger::initTestCase()
{
    // The board has to exist before the first use of the singleton, which opens its log file at
    // that moment and keeps it for the run.
    m_board = std::make_unique<TestBoard>();
    m_logPath = logger().logFilePath();
    QVERIFY(QFile::exists(m_logPath));
}

void TestDebugLogger::init()
{
    // Other tests work on boards of their own, so the root is pointed back to the one that holds
    // the singleton's log.
    BoardPaths::setRoot(m_board->root());
    logger().setLogOn(kDefaultLogOn);
    logger().setLocationEnabled(false);
    logger().setOutputTo(Log::LogFile);
    // Taken after the settings above, so that the tests see only what they write themselves.
    m_logMark = QFileInfo(m_logPath).size();
}

void TestDebugLogger::cleanup()
{
    // Runs after a failed test too, so changed filters or outputs do not leak into the next one.
    logger().setLogOn(kDefaultLogOn);
    logger().setLocationEnabled(false);
    logger().setOutputTo(Log::StdErr | Log::LogFile);
}

void TestDebugLogger::filterRule_data()
{
    QTest::addColumn<quint32>("logOn");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("enabled");

    // With a type filter set, a statement below SYSTEM needs its severity switched on and at least
    // one of its types in the filter. One with no type fails, one with SQL and DB passes.
    const quint32 sqlFilter = kDefaultLogOn | Log::Sql;
    QTest::newRow("default: DEBUG") << kDefaultLogOn << quint32(Log::Debug | Log::Db) << false;
    QTest::newRow("default: TRACE") << kDefaultLogOn << quint32(Log::Trace) << false;
    QTest::newRow("default: INFO") << kDefaultLogOn << quint32(Log::Info | Log::Sys) << false;
    QTest::newRow("default: WARNING with types") << kDefaultLogOn << quint32(Log::Warning | Log::Db | Log::Ser) << true;
    QTest::newRow("default: ERROR without type") << kDefaultLogOn << quint32(Log::Error) << true;
    QTest::newRow("default: SYSTEM") << kDefaultLogOn << quint32(Log::System) << true;
    QTest::newRow("all off: CRITICAL") << 0u << quint32(Log::Critical | Log::Gui) << true;
    QTest::newRow("all off: ASSERT") << 0u << quint32(Log::Assert) << true;
    QTest::newRow("SQL filter: WARNING SQL") << sqlFilter << quint32(Log::Warning | Log::Sql) << true;
    QTest::newRow("SQL filter: WARNING DB") << sqlFilter << quint32(Log::Warning | Log::Db) << false;
    QTest::newRow("SQL filter: WARNING no type") << sqlFilter << quint32(Log::Warning) << false;
    // SYSTEM and above skip the type filter as well as the severity switches, so such lines cannot
    // be lost through settings.
    QTest::newRow("SQL filter: SYSTEM DB") << sqlFilter << quint32(Log::System | Log::Db) << true;
    QTest::newRow("SQL filter: DEBUG SQL, DEBUG off") << sqlFilter << quint32(Log::Debug | Log::Sql) << false;
    QTest::newRow("SQL filter: WARNING SQL and DB") << sqlFilter << quint32(Log::Warning | Log::Sql | Log::Db) << true;
}

void TestDebugLogger::filterRule()
{
    QFETCH(quint32, logOn);
    QFETCH(quint32, flags);
    QFETCH(bool, enabled);
    logger().setLogOn(logOn);
    QCOMPARE(logger().isEnabled(flags), enabled);
}

void TestDebugLogger::switchesIgnoreOtherBits()
{
    // None of these three calls may change anything: SYSTEM is always on, Sys is a type and not a
    // severity, and 0xffff holds no type bits.
    logger().enableSeverity(Log::System, false);
    logger().enableSeverity(Log::Sys, true);
    logger().enableTypeFilter(0xffff, true);
    QCOMPARE(logger().logOn(), kDefaultLogOn);

    // Switching on adds 0x70 to the severities and sets the upper 16 bits. Switching the same
    // severities off clears only 0x1f0, since 0xf000 stays, and dropping SQL clears 0x40000, which
    // leaves 0xfffbf000.
    logger().enableSeverity(0xf1f0, true);
    logger().enableTypeFilter(Log::kTypeMask, true);
    QCOMPARE(logger().logOn(), 0xfffff1f0u);
    logger().enableSeverity(0xf1f0, false);
    logger().enableTypeFilter(Log::Sql, false);
    QCOMPARE(logger().logOn(), 0xfffbf000u);
}

void TestDebugLogger::disabledStatementBuildsNothing()
{
    int built = 0;
    // The operands of a filtered statement are not evaluated, so the counter stays at 0. Code must
    // not rely on side effects inside a log statement.
    QLOG(Log::Debug | Log::Sys) << ++built;
    QCOMPARE(built, 0);
    QVERIFY(newLogText().isEmpty());
    // The macro stands here as the only statement of an if without braces and must still behave as
    // a single statement.
    if (built == 0)
        QLOG(Log::Warning | Log::Sys) << ++built;
    QCOMPARE(built, 1);
    QVERIFY(newLogText().endsWith(QStringLiteral("[WARNING] 1 \n")));
}

void TestDebugLogger::lineLayout_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("positions");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    const QByteArray path = "../src/database/database.cpp";
    // A streamed item is followed by a space, which leaves one at the end of the line. A QString
    // is put in quotes, a plain character string is not.
    const QString items = QStringLiteral(" Database::open - failed \"db\" 42 ");
    QTest::newRow("severity only") << quint32(Log::Warning | Log::Db) << false << path << "[WARNING]" + items;
    QTest::newRow("position, one type") << quint32(Log::Warning | Log::Db) << true << path
                                        << "[WARNING,DB,database.cpp,77]" + items;
    // The type field is filled only when exactly one type is given; with two or none it stays
    // empty, but its comma remains.
    QTest::newRow("position, two types") << quint32(Log::Error | Log::Db | Log::Sql) << true << path
                                         << "[ERROR,,database.cpp,77]" + items;
    QTest::newRow("position, no type") << quint32(Log::System) << true << path << "[SYSTEM,,database.cpp,77]" + items;
    QTest::newRow("position, file without directory") << quint32(Log::Warning | Log::Db) << true
                                                      << QByteArray("main.cpp") << "[WARNING,DB,main.cpp,77]" + items;
    // A null file name drops the whole position, even with positions switched on.
    QTest::newRow("positions on, no file") << quint32(Log::Warning | Log::Db) << true << QByteArray()
                                           << "[WARNING]" + items;
    // A severity name is shown only for a single severity bit; two bits or none give the undefined
    // mark.
    QTest::newRow("two severities") << quint32(Log::Warning | Log::Error) << false << path << "[<undef>]" + items;
    QTest::newRow("no severity") << quint32(Log::Db) << false << path << "[<undef>]" + items;
}

void TestDebugLogger::lineLayout()
{
    QFETCH(quint32, flags);
    QFETCH(bool, positions);
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    logger().setLocationEnabled(positions);
    // Calls log directly, past the filter in the macro, so that the row can choose file and line.
    // The line is written when the temporary stream ends with the statement.
    logger().log(flags, file.isNull() ? nullptr : file.constData(), 77)
        << "Database::open - failed" << QStringLiteral("db") << 42;
    // A Qt message right after must not pick up a position.
    qWarning("next");

    const QStringList lines = newLogLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY2(kStamp.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QCOMPARE(lines[0].mid(kStampLength), expected);
    QCOMPARE(lines[1].mid(kStampLength), QStringLiteral("[WARNING] next"));
}

void TestDebugLogger::qtMessageRouting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("logOn");
    QTest::addColumn<QString>("expected");

    QTest::newRow("debug, DEBUG off") << int(QtDebugMsg) << kDefaultLogOn << QString();
    QTest::newRow("debug, DEBUG on") << int(QtDebugMsg) << (kDefaultLogOn | Log::Debug) << "[DEBUG] text";
    QTest::newRow("warning") << int(QtWarningMsg) << kDefaultLogOn << "[WARNING] text";
    // Messages from Qt count as type SYS for the filter: a SQL filter holds them back, a SYS
    // filter lets them through.
    QTest::newRow("warning, SQL filter") << int(QtWarningMsg) << (kDefaultLogOn | Log::Sql) << QString();
    QTest::newRow("warning, SYS filter") << int(QtWarningMsg) << (kDefaultLogOn | Log::Sys) << "[WARNING] text";
    QTest::newRow("critical, all off") << int(QtCriticalMsg) << 0u << "[CRITICAL] text";
}

void TestDebugLogger::qtMessageRouting()
{
    QFETCH(int, type);
    QFETCH(quint32, logOn);
    QFETCH(QString, expected);
    logger().setLogOn(logOn);
    logger().setLocationEnabled(true);
    // Passes the message with a file and line in its context. Positions are on, yet the expected
    // text has none, so Qt messages are logged without one. Fatal messages are missing from the
    // table because they end the process; the child runs that case.
    qt_message_output(static_cast<QtMsgType>(type), QMessageLogContext("x.cpp", 1, "f", "default"),
                      QStringLiteral("text"));
    const QStringList lines = newLogLines();
    if (expected.isNull()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
        return;
    }
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].mid(kStampLength), expected);
}

void TestDebugLogger::debugPrintfCutsAt999()
{
    const QByteArray longText(1500, 'x');
    DebugLogger::debugPrintf("%s", longText.constData());
    // The text counts as DEBUG, which is off by default, so the first call leaves no trace.
    QVERIFY(newLogText().isEmpty());

    logger().enableSeverity(Log::Debug, true);
    DebugLogger::debugPrintf("%s", longText.constData());
    const QStringList lines = newLogLines();
    QCOMPARE(lines.size(), 1);
    // Text past 999 characters is cut without notice. Unlike streamed lines, this one has no space
    // at the end.
    QCOMPARE(lines[0].mid(kStampLength), QStringLiteral("[DEBUG] ") + QString(999, QLatin1Char('x')));
}

void TestDebugLogger::threadsWriteWholeLines()
{
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    logger().setLocationEnabled(true);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < kLines; ++i)
                QLOG(Log::Warning | Log::Data) << "worker" << t << i;
        }));
        threads.back()->start();
    }
    // The log is read only after the workers have ended; earlier, lines could still be missing.
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));

    // The pattern is anchored at both ends, so two lines mixed together or a torn line fail to
    // match even if the total of 4 x 200 = 800 happens to be right.
    const QRegularExpression shape(kStamp.pattern()
                                   + QStringLiteral("\\[WARNING,DATA,tst_debuglogger.cpp,\\d+\\] worker \\d \\d+ $"));
    const QStringList lines = newLogLines();
    QCOMPARE(lines.size(), kThreads * kLines);
    for (const QString& line : lines)
        QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
}

void TestDebugLogger::rotatesPastTheLimit()
{
    TestBoard board;
    auto own = makeFileOnlyLogger();
    QVERIFY(writeAll(own->previousLogFilePath(), "previous\n"));
    QVERIFY(writeAll(own->oldestLogFilePath(), "oldest\n"));
    const QString text = QStringLiteral("Rotation::test - line");
    // The length is 31 for the stamp, 10 for the severity, 21 for the text and 1 for the line end,
    // 63 in all. The limit is therefore 126 bytes.
    const int lineLength = kStampLength + int(strlen("[WARNING] ")) + text.size() + 1;
    own->setMaxFileSize(2 * lineLength);

    own->debugHandler(Log::Warning, text);
    own->debugHandler(Log::Warning, text);
    // Two lines fill the file to exactly 126 bytes, and a file at the limit is not yet rotated.
    QCOMPARE(QFileInfo(own->logFilePath()).size(), qint64(2 * lineLength));
    QCOMPARE(readAll(own->previousLogFilePath()), QByteArray("previous\n"));

    // The third line brings the file to 189 bytes. It is still written to the old file, followed
    // by the notice, and only then do the files move on: current to previous, previous to oldest,
    // and the former oldest is lost.
    own->debugHandler(Log::Warning, text);
    const QList<QByteArray> full = readAll(own->previousLogFilePath()).split('\n');
    QCOMPARE(full.size(), 5); // three lines, the notice and the final empty part
    QVERIFY(full[2].endsWith(text.toUtf8()));
    QCOMPARE(full[3], QByteArray(kFullNotice));
    QCOMPARE(readAll(own->oldestLogFilePath()), QByteArray("previous\n"));
    // The new file opens with a notice that has no time stamp, so a reader of the log cannot
    // expect a stamp on every line.
    QCOMPARE(readAll(own->logFilePath()), QByteArray(kReopenedNotice) + '\n');

    own->debugHandler(Log::Warning, QStringLiteral("goes on"));
    QVERIFY(readAll(own->logFilePath()).endsWith("[WARNING] goes on\n"));
}

void TestDebugLogger::startUpRotation_data()
{
    QTest::addColumn<qint64>("existingSize");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("rotated");

    QTest::newRow("exactly the default limit is kept") << qint64(1000000) << QByteArray() << false;
    // The size check at start-up uses the built-in limit of 1000000, before the settings apply. A
    // file of 1000001 bytes is moved away although the settings allow 5000000.
    QTest::newRow("past the default limit, although the settings allow more")
        << qint64(1000001) << settingsXml("maxFileSize=\"5000000\"", "") << true;
}

void TestDebugLogger::startUpRotation()
{
    QFETCH(qint64, existingSize);
    QFETCH(QByteArray, settings);
    QFETCH(bool, rotated);
    TestBoard board;
    if (!settings.isEmpty())
        QVERIFY(writeAll(DebugLogger::settingsFilePath(), settings));
    const QString current = board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"));
    QVERIFY(board.writeFile(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"), QByteArray(int(existingSize), 'x')));
    QVERIFY(board.writeFile(QStringLiteral("/tmp/logfiles/QuorvelQtApp.old.log"), "previous\n"));

    auto own = makeFileOnlyLogger();
    QCOMPARE(own->logFilePath(), current);
    if (rotated) {
        // Rotation at start-up writes no notices: the new file is empty and the previous one keeps
        // its exact size.
        QCOMPARE(QFileInfo(current).size(), qint64(0));
        QCOMPARE(QFileInfo(own->previousLogFilePath()).size(), existingSize);
        QCOMPARE(readAll(own->oldestLogFilePath()), QByteArray("previous\n"));
        // The limit from the settings file is in force once the constructor has finished.
        QCOMPARE(own->maxFileSize(), 5000000u);
    } else {
        QCOMPARE(QFileInfo(current).size(), existingSize);
        QCOMPARE(readAll(own->previousLogFilePath()), QByteArray("previous\n"));
    }
}

void TestDebugLogger::writesDefaultSettingsFile()
{
    TestBoard board;
    QVERIFY(!QFile::exists(DebugLogger::settingsFilePath()));
    // Building a logger on a board without a settings file is enough to write the default one; no
    // call of save is needed.
    auto own = makeFileOnlyLogger();
    QCOMPARE(readAll(DebugLogger::settingsFilePath()), kDefaultSettingsFile);
}

void TestDebugLogger::loadsSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<quint32>("logOn");
    QTest::addColumn<quint32>("dialogOn");
    QTest::addColumn<quint32>("abortOn");
    QTest::addColumn<quint32>("outputTo");
    QTest::addColumn<bool>("positions");
    QTest::addColumn<quint32>("maxFileSize");

    const QByteArray size = "maxFileSize=\"1000000\"";
    // The loaded mask is 0x180 only, as the always-on severities are not added to it. The dialog
    // set is CRITICAL 0x2000 on top of 0xc000, the part that the dialog and abort sets hold in
    // every row.
    QTest::newRow("default file") << kDefaultSettingsFile << 0x180u << 0xe000u << 0xc000u << 3u << false << 1000000u;
    // A file that can be parsed but names no size sets the limit to 0, while the unparsable file
    // in the last row leaves it at 1000000.
    QTest::newRow("no maxFileSize") << settingsXml("enable_loc=\"true\"", "") << 0u << 0xc000u << 0xc000u << 3u << true
                                    << 0u;
    // Only the exact lower-case word true switches positions on; True and 1 count as false.
    QTest::newRow("enable_loc True") << settingsXml("enable_loc=\"True\" " + size, "") << 0u << 0xc000u << 0xc000u << 3u
                                     << false << 1000000u;
    QTest::newRow("enable_loc 1") << settingsXml("enable_loc=\"1\" " + size, "") << 0u << 0xc000u << 0xc000u << 3u
                                  << false << 1000000u;
    // The logger has both outputs on before loading, and a file that names only one does not take
    // the other away.
    QTest::newRow("outputTo STDERR only") << settingsXml(size, "<outputTo>STDERR</outputTo>") << 0u << 0xc000u
                                          << 0xc000u << 3u << false << 1000000u;
    QTest::newRow("abortOn FATAL, dialogOn WARNING") << settingsXml(size, "<abortOn>FATAL</abortOn>"
                                                                          "<dialogOn>WARNING</dialogOn>")
                                                     << 0u << 0xc080u << 0xc000u << 3u << false << 1000000u;
    QTest::newRow("abortOn ERROR") << settingsXml(size, "<abortOn>ERROR</abortOn>") << 0u << 0xc000u << 0xc100u << 3u
                                   << false << 1000000u;
    // Names are matched with their case, and an unknown one is skipped without spoiling the rest:
    // only ERROR, 0x100, remains.
    QTest::newRow("lower-case warning") << settingsXml(size, "<log_on_severities>warning|ERROR</log_on_severities>")
                                        << 0x100u << 0xc000u << 0xc000u << 3u << false << 1000000u;
    // Empty parts and names of the wrong kind are skipped. SYSTEM is accepted although it is
    // always on, which gives 0x1000 + 0x80.
    QTest::newRow("empty part, SYSTEM, a type among severities")
        << settingsXml(size, "<log_on_severities>WARNING||SYSTEM|DB</log_on_severities>") << 0x1080u << 0xc000u
        << 0xc000u << 3u << false << 1000000u;
    // A list given twice adds up, so both SQL and DB are set.
    QTest::newRow("types, list given twice")
        << settingsXml(size, "<log_on_types>SQL|WARNING</log_on_types><log_on_types>DB</log_on_types>")
        << quint32(Log::Sql | Log::Db) << 0xc000u << 0xc000u << 3u << false << 1000000u;
    QTest::newRow("unparsable") << QByteArray("<<<") << 0u << 0xc000u << 0xc000u << 3u << false << 1000000u;
}

void TestDebugLogger::loadsSettings()
{
    QFETCH(QByteArray, file);
    TestBoard board;
    QVERIFY(writeAll(DebugLogger::settingsFilePath(), file));
    auto own = makeFileOnlyLogger();
    // makeFileOnlyLogger has switched the standard error output off. Both are set again, so that
    // the expected value 3 shows what loading does to them.
    own->setOutputTo(Log::StdErr | Log::LogFile);
    // Loading succeeds even when the contents cannot be parsed; only a file that cannot be opened
    // makes it fail.
    QVERIFY(own->load());
    QTEST(own->logOn(), "logOn");
    QTEST(own->dialogOn(), "dialogOn");
    QTEST(own->abortOn(), "abortOn");
    QTEST(own->outputTo(), "outputTo");
    QTEST(own->locationEnabled(), "positions");
    QTEST(own->maxFileSize(), "maxFileSize");
}

void TestDebugLogger::saveLeavesOutAlwaysOnSeverities()
{
    TestBoard board;
    QVERIFY(writeAll(DebugLogger::settingsFilePath(),
                     settingsXml("maxFileSize=\"0\"", "<log_on_severities>SYSTEM|DEBUG</log_on_severities>"
                                                      "<abortOn>CRITICAL</abortOn><outputTo>STDERR</outputTo>")));
    auto own = makeFileOnlyLogger();
    // SYSTEM 0x1000 and DEBUG 0x10, already loaded by the constructor.
    QCOMPARE(own->logOn(), 0x1010u);
    own->setOutputTo(Log::StdErr);
    QVERIFY(own->save());
    const QByteArray saved = readAll(DebugLogger::settingsFilePath());
    // SYSTEM was in the loaded list but is left out when saving. The abort set is likewise written
    // without the severities it always holds, so a file can change through load and save without a
    // change in behaviour.
    QVERIFY2(saved.contains("<log_on_severities>DEBUG</log_on_severities>"), saved.constData());
    QVERIFY(saved.contains("<abortOn>CRITICAL</abortOn>"));
    QVERIFY(saved.contains("<outputTo>STDERR</outputTo>"));
    QVERIFY(saved.contains("maxFileSize=\"0\""));
}

void TestDebugLogger::unopenableSettingsFile()
{
    TestBoard board;
    // A directory at the file's path makes opening fail for reading and writing alike. The logger
    // then keeps its built-in values.
    QVERIFY(QDir().mkdir(DebugLogger::settingsFilePath()));
    auto own = makeFileOnlyLogger();
    QVERIFY(!own->load());
    QVERIFY(!own->save());
    QCOMPARE(own->logOn(), kDefaultLogOn);
    QCOMPARE(own->maxFileSize(), 1000000u);
}

void TestDebugLogger::previousAbortMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<QString>("message");

    QTest::newRow("no marker") << "none" << QByteArray() << false << QString();
    // An empty marker means that no abort message was left, so it does not count as an abort. It
    // is what createAbortMarker leaves behind.
    QTest::newRow("empty marker") << "file" << QByteArray() << false << QString();
    QTest::newRow("message") << "file" << QByteArray("line one") << true << "line one";
    // The length is given because the text contains a NUL; without it the array would end there
    // and the row would prove nothing.
    QTest::newRow("ends at NUL") << "file" << QByteArray("abc\0def", 7) << true << "abc";
    // A marker that exists but cannot be read counts as an abort, with a fixed text in place of
    // the message.
    QTest::newRow("unreadable") << "directory" << QByteArray() << true << "Filesystem Error";
}

void TestDebugLogger::previousAbortMessage()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    TestBoard board;
    if (kind == QLatin1String("file"))
        QVERIFY(writeAll(QString::fromLatin1(DebugLogger::terminationMarker), contents));
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(QString::fromLatin1(DebugLogger::terminationMarker)));
    // The message is cached for the whole process, so without this the answer of an earlier row
    // would come back.
    DebugLogger::resetAbortMessageCache();
    QTEST(DebugLogger::previousInstanceAborted(), "aborted");
    QTEST(DebugLogger::previousInstanceAbortMessage(), "message");
}

void TestDebugLogger::createAbortMarkerKeepsPreviousMessage()
{
    TestBoard board;
    const QString marker = QString::fromLatin1(DebugLogger::terminationMarker);
    QVERIFY(writeAll(marker, "previous line"));
    DebugLogger::resetAbortMessageCache();
    // Empties the marker for this run, but reads the previous message into the cache first. In the
    // other order the last run's message would be lost before anyone could ask for it.
    DebugLogger::createAbortMarker();
    QCOMPARE(readAll(marker), QByteArray(""));
    QVERIFY(QFile::exists(marker));
    DebugLogger::setAbortMessage(QStringLiteral("later \u00e9"));
    QCOMPARE(readAll(marker), QStringLiteral("later \u00e9").toUtf8());
    // A message set during this run goes to the file only; the cached one from the run before
    // stays as it was.
    QCOMPARE(DebugLogger::previousInstanceAbortMessage(), QStringLiteral("previous line"));
    DebugLogger::removeAbortMarker();
    QVERIFY(!QFile::exists(marker));
    // Drops the cached text so that later tests do not see it.
    DebugLogger::resetAbortMessageCache();
}

void TestDebugLogger::coreDebugOption_data()
{
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<bool>("found");

    QTest::newRow("first") << QByteArrayList{"app", "-coredebug"} << true;
    QTest::newRow("third") << QByteArrayList{"app", "-runtest", "x", "-coredebug"} << true;
    // The search starts after the program name, and the option must match in full and in case.
    QTest::newRow("program name only") << QByteArrayList{"-coredebug"} << false;
    QTest::newRow("longer") << QByteArrayList{"app", "-coredebugx"} << false;
    QTest::newRow("upper case") << QByteArrayList{"app", "-COREDEBUG"} << false;
}

void TestDebugLogger::coreDebugOption()
{
    QFETCH(QByteArrayList, args);
    QFETCH(bool, found);
    // Holds pointers into the byte arrays of args, which therefore has to stay unchanged until the
    // call is done. The array has no closing null pointer, so the search must keep to the count.
    std::vector<const char*> argv;
    for (const QByteArray& arg : args)
        argv.push_back(arg.constData());
    QCOMPARE(DebugLogger::hasCoreDebugOption(int(argv.size()), argv.data()), found);
}

void TestDebugLogger::abortPaths_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("line");

    // ERROR must be in the logged severities as well as in the abort set, because the filter comes
    // first. With the second settings ERROR is filtered, so the child runs to its end and returns
    // 0.
    const QByteArray abortOnError = settingsXml("maxFileSize=\"1000000\"", "<log_on_severities>WARNING|ERROR"
                                                                           "</log_on_severities><abortOn>ERROR</abortOn>");
    const QByteArray errorOff = settingsXml("maxFileSize=\"1000000\"", "<abortOn>ERROR</abortOn>");
    QTest::newRow("assertion") << "assert" << QByteArray() << 255 << "[ASSERT] Aborting on ASSERT failure!"
                               << "[ASSERT] ok (some/dir/file.cpp:12)";
    QTest::newRow("qt fatal") << "fatal" << QByteArray() << 255 << "[FATAL] Aborting on log severity FATAL!"
                              << "[FATAL] Child::run - fatal";
    QTest::newRow("ERROR in the abort set") << "error" << abortOnError << 255
                                            << "[ERROR] Aborting on log severity ERROR!"
                                            << "[ERROR] Child::run - failed ";
    QTest::newRow("ERROR in the abort set, but filtered") << "error" << errorOff << 0 << QString() << QString();
    // One of the two bits is FATAL, which is enough to abort, although the pair has no name of its
    // own.
    QTest::newRow("two severities") << "twoSeverities" << QByteArray() << 255
                                    << "[<undef>] Aborting on log severity <undef>!" << "[<undef>] two ";
}

void TestDebugLogger::abortPaths()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, exitCode);
    QFETCH(QString, notice);
    QFETCH(QString, line);
    // The child gets this board's root on its command line, so the settings must be written there
    // before it starts.
    TestBoard board;
    if (!settings.isEmpty())
        QVERIFY(writeAll(DebugLogger::settingsFilePath(), settings));

    QFETCH(QString, scenario);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(LoggerChild::kOption), scenario, board.root()});
    QVERIFY(child.waitForFinished(20000));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    // The fatal paths must leave through an exit code, not die from a signal, which would be
    // reported as a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);

    const QString marker = QString::fromUtf8(readAll(QString::fromLatin1(DebugLogger::terminationMarker)));
    const QString log = QString::fromUtf8(readAll(board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"))));
    // The cache belongs to this process and not to the child; emptied, it makes the next query
    // read the marker the child left.
    DebugLogger::resetAbortMessageCache();
    // An empty notice stands for a run that must not abort: no message, an empty marker and no
    // abort seen by the next start.
    if (notice.isEmpty()) {
        QVERIFY2(!errors.contains(QLatin1String("Aborting")), qPrintable(errors));
        QVERIFY(marker.isEmpty());
        QVERIFY(!DebugLogger::previousInstanceAborted());
        return;
    }
    // The marker holds the line exactly as logged, and the next run reads it.
    QVERIFY2(kStamp.match(marker).hasMatch(), qPrintable(marker));
    QCOMPARE(marker.mid(kStampLength), line);
    QVERIFY2(errors.contains(notice + QLatin1Char('\n') + marker + QLatin1Char('\n')), qPrintable(errors));
    // A stack trace goes to the log before the notice, so the cause stands at the very end.
    QVERIFY2(log.contains(QStringLiteral("Abort\nObtained ")), qPrintable(log));
    // The log ends with the notice and the line, so the child's last statement was not reached.
    QVERIFY(log.endsWith(notice + QLatin1Char('\n') + marker + QLatin1Char('\n')));
    QCOMPARE(DebugLogger::previousInstanceAbortMessage(), marker);
    DebugLogger::resetAbortMessageCache();
}

void TestDebugLogger::crashSignals_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("heading");

    QTest::newRow("SIGUSR1 goes on") << "usr1" << 0 << "SIGUSR1 Handler:";
    // The handler for SIGSEGV ends the process itself with code 4, so the parent sees a normal
    // exit and not a crash.
    QTest::newRow("SIGSEGV ends with 4") << "segv" << 4 << "sigSegViolationHandler:";
}

void TestDebugLogger::crashSignals()
{
    QFETCH(QString, scenario);
    QFETCH(int, exitCode);
    QFETCH(QString, heading);
    TestBoard board;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(LoggerChild::kOption), scenario, board.root()});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    QVERIFY(child.readAllStandardOutput().contains("Opened file\n"));

    const QString log = QString::fromUtf8(readAll(board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"))));
    QVERIFY2(log.contains(heading + QStringLiteral("\nObtained ")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("DebugLogger::dump_stacktrace(char const*, bool)")), qPrintable(log));
    // SIGUSR1 leaves the log usable; a clean marker stays empty either way.
    QCOMPARE(log.endsWith(QStringLiteral("[WARNING] after \n")), exitCode == 0);
    QCOMPARE(readAll(QString::fromLatin1(DebugLogger::terminationMarker)), QByteArray());
}

int main(int argc, char** argv)
{
    // Has to come before the application object and the test run; otherwise the child would run
    // the tests itself and start further children. Other argument lists go on to Qt Test as usual.
    if (argc == 4 && qstrcmp(argv[1], LoggerChild::kOption) == 0)
        return LoggerChild::run(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    TestDebugLogger test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debuglogger.moc"
