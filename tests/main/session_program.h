#pragma once

// The real program on a private simulated board, driven as the unit is: EIDs
// and the virtual load cell's commands on a serial line's far end, keypad
// keys through the simulated keypad's key file, and the database, log and
// settings document read back from the board.

#include "../serialport/serial_simend.h"
#include "logging/telemetrylogger.h"
#include "testboard.h"
#include "testports.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// SCALE debug (zero and stability), the keypad's lines (keys handed on or
// dropped) and the SYSTEM lines into the log file.
const QByteArray kSessionProgramLoggerSettings =
    "<Korvath-Logger-Settings>\n"
    " <LogConfiguration enable_loc=\"false\" maxFileSize=\"20000000\">\n"
    "  <log_on_severities>DEBUG|INFO|WARNING|ERROR</log_on_severities>\n"
    "  <log_on_types>SCALE|HW</log_on_types>\n"
    "  <outputTo>LOGFILE</outputTo>\n"
    " </LogConfiguration>\n"
    "</Korvath-Logger-Settings>\n";

// Generous: the program starts and zeroes its cell on a possibly busy machine.
constexpr int kSessionProgramStartMs = 90000;
// The weighing screen loads within this after the weigh key (generous: the
// program may share a busy machine).
constexpr int kSessionProgramScreenMs = 60000;
// The virtual cell's readings: no load, and counts per kilogram (2 mV/V,
// 2000 kg).
constexpr int kSessionProgramZeroCounts = 0x1D70;
constexpr double kSessionProgramCountsPerKg = (0x5EF9 - 0x1D70) / 1000.0;
// The keypad's log lines for each event it hands on, and for keys dropped
// because they came while a screen was still being set up.
const QByteArray kSessionProgramKeyHandled = "KeyPad::processHardwareKeyEvent";
const QByteArray kSessionProgramKeysDropped = "KeyPad::flushWaitingKeys";
// Presses of one set of keys before giving up: each one lost only when it met
// the end of a change of screen.
constexpr int kSessionProgramKeyAttempts = 5;

// A program killed while it was starting a helper process can leave that
// child behind before any code of ours ran in it: a single thread of the
// program's own image, blocked inside Qt's process start on an event its dead
// parent never sends. So it never reaches the exec or its parent-death
// signal. It holds the test's error channel and would keep the test runner
// waiting for ever. It still carries the program's command line, with this
// board's root.
inline void sessionProgramEndStrayForks(const TestBoard& board)
{
    const QByteArray root = board.root().toLocal8Bit();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool number = false;
        const int id = pid.toInt(&number);
        if (!number || id == ::getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        if (line.contains(root) && line.contains("QuorvelQtApp"))
            ::kill(static_cast<pid_t>(id), SIGKILL);
    }
}

// The program of the build these tests belong to: in the build tree's "src"
// beside its "tests", found from the test executable itself, so that a
// build tree copied or moved elsewhere runs its own program.
inline QString sessionProgramPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/QuorvelQtApp"));
}

// Starts the program on the board as the launcher would: offscreen, in the
// board's working directory, its standard error on the test's; arguments
// follow the board root.
inline void sessionProgramStart(QProcess& app, const TestBoard& board, const QString& program = sessionProgramPath(),
                                const QStringList& arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.setWorkingDirectory(board.workDir());
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(program, QStringList{QStringLiteral("--board-root"), board.root()} + arguments);
}

// Marks the board as set up (the first-time wizard finished) and gives it a
// web API port of its own; returns the port, 0 when either failed.
inline quint16 sessionProgramSetUpBoard(const TestBoard& board)
{
    const quint16 port = TestPorts::freeListenPort();
    if (!board.isValid() || !board.finishFirstTimeWizard() || port == 0
        || !board.writeFile(QStringLiteral("/sim/web_api_port"), QByteArray::number(port)))
        return 0;
    return port;
}

// A favourite as a unit saves one: its whole drug catalogue, here drugs
// named "<prefix><n>" of dosage n + 1, and its form's layout, which shows the
// first two (a form that showed every drug of a large catalogue would be a
// long screen of its own, the same on every route).
inline QByteArray sessionProgramDrugsFavourite(const QByteArray& prefix, int drugs)
{
    QByteArray list;
    for (int i = 0; i < drugs; ++i)
        list += "<Drug name=\"" + prefix + QByteArray::number(i) + "\" type=\"Drench\" dosage=\""
            + QByteArray::number(i + 1) + "\" units=\"ml\" isProRata=\"0\" domesticSlaughterWHP=\"14\" "
              "exportSlaughterWHP=\"28\" description=\"\" dosageIncrement=\"0.5\"/>";
    return "<Korvath-Quorvel-Settings><Header><Name>" + prefix + "</Name><Description>drugs</Description></Header>"
           "<Settings><DrugManager><Drugs>"
        + list
        + "</Drugs></DrugManager><FieldLayoutSetup version=\"2\"><FieldOrders>"
          "<FieldOrder key=\"DataEntryFormFieldLayout\"><Field name=\"vid\" visible=\"true\" label=\"VID\"/>"
          "<Field name=\"eid\" visible=\"true\" label=\"EID\"/><Field visible=\"true\" label=\""
        + prefix + "0 Dosage\"/><Field visible=\"true\" label=\"" + prefix
        + "1 Dosage\"/></FieldOrder></FieldOrders></FieldLayoutSetup></Settings></Korvath-Quorvel-Settings>";
}

// A read-only look at the board's database from the test.
class SessionDbReader
{
public:
    explicit SessionDbReader(const QString& file)
        : m_name(QStringLiteral("sessionreader_%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        db.open();
    }
    ~SessionDbReader()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    // Every row of the statement, each as its columns.
    QList<QVariantList> rows(const QString& statement, const QVariantList& values = {}) const
    {
        QList<QVariantList> result;
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            return result;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            result << row;
        }
        return result;
    }
    QVariant value(const QString& statement, const QVariantList& values = {}) const
    {
        const QList<QVariantList> all = rows(statement, values);
        return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
    }

private:
    QString m_name;
};

class SessionProgram
{
public:
    explicit SessionProgram(const TestBoard& board)
        : m_board(board)
        , m_program(sessionProgramPath())
    {
    }
    ~SessionProgram() { kill(); }

    bool exists() const { return QFileInfo(m_program).isExecutable(); }
    QString program() const { return m_program; }

    // Starts the program under the board's launcher script from now on, as
    // the unit does: the launcher acts on the program's exit codes and says
    // so on its output (launcherOutput()).
    void useLauncher(const QString& script) { m_launcher = script; }
    // More log types ("GUI|WIN") besides the scale's and the keypad's.
    void addLogTypes(const QByteArray& types) { m_logTypes += '|' + types; }
    // The program sees the board's NAND through another root (a mount of
    // its own, through "/proc/<pid>/root"): its telemetry is read there,
    // and its database in the copy that snapshot() makes. SQLite resolves
    // the root's link as the link reads ("/"), so a path through it would
    // open the board's file outside the mount, not the program's.
    void readNandThrough(const QString& root, std::function<QString()> snapshot)
    {
        m_nandRoot = root;
        m_dbSnapshot = std::move(snapshot);
    }
    // Weighs on the board's own load cell ("sim/load_kg") instead of the
    // virtual cell, which a trade unit refuses: start() attaches none.
    void useOwnCell() { m_ownCell = true; }
    QByteArray launcherOutput()
    {
        if (m_process)
            m_launcherOutput += m_process->readAllStandardOutput();
        return m_launcherOutput;
    }

    // Starts the program and waits for its power-up zero.
    bool start()
    {
        // Where the program reads it: through its own root when it has one.
        QFile loggerSettings(nandPath(QStringLiteral("/mnt/nand/debug_logger_settings.xml")));
        QDir().mkpath(QFileInfo(loggerSettings).absolutePath());
        if (!loggerSettings.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || loggerSettings.write(QByteArray(kSessionProgramLoggerSettings).replace("SCALE|HW", m_logTypes)) < 0)
            return false;
        loggerSettings.close();
        m_logStart = log().size();
        m_process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process->setProcessEnvironment(environment);
        m_process->setWorkingDirectory(m_board.workDir());
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (m_launcher.isEmpty())
            m_process->start(m_program, {QStringLiteral("--board-root"), m_board.root()});
        else
            m_process->start(QStringLiteral("bash"), {m_launcher, m_program, m_board.root()});
        if (!m_process->waitForStarted(5000))
            return false;
        if (!waitForLog(QStringLiteral("nearZeroStableChangedPrivateCallback\\(\\) stable: true"), kSessionProgramStartMs))
            return false;
        m_line = std::make_unique<SimEnd>(m_board.path(QStringLiteral("/sim/ttySP1")));
        m_output = std::make_unique<SimEnd>(m_board.path(QStringLiteral("/sim/ttySP0")));
        if (!m_line->isOpen() || !m_output->isOpen())
            return false;
        // A program just started on a loaded machine can take longer than one
        // reply time to serve its port; attaching the cell is idempotent.
        return m_ownCell || command("{KVCE02}");
    }

    // Waits until the program has zeroed its platform at power-up. Until then
    // a load put on becomes the zero (the power-up zero takes whatever stable
    // weight lies within its range), so a test that weighs waits first; on a
    // busy machine the zero comes seconds after the start.
    bool waitForPowerUpZero()
    {
        return waitForLog(QStringLiteral("ZERO power-up zero taken at"), kSessionProgramStartMs);
    }

    void kill()
    {
        m_line.reset();
        m_output.reset();
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(m_process->processId()), SIGKILL);
        m_process->waitForFinished(5000);
        sessionProgramEndStrayForks(m_board);
    }

    // Ends the program as the launcher does; its exit code.
    int stop()
    {
        m_line.reset();
        m_output.reset();
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return -1;
        ::kill(static_cast<pid_t>(m_process->processId()), SIGTERM);
        m_process->waitForFinished(kSessionProgramStartMs);
        return m_process->exitCode();
    }

    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }
    // The process started (the launcher's shell when there is one), 0 when none runs.
    qint64 processId() const { return isRunning() ? m_process->processId() : 0; }

    // Waits for the program to end by itself; its exit code, -1 when it
    // still runs. It may have ended already while the test waited on other
    // things.
    int waitForExit(int timeoutMs)
    {
        if (!m_process)
            return -1;
        if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(timeoutMs))
            return -1;
        return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    }

    // The load on the platform, in kilograms.
    bool load(double kg)
    {
        if (m_ownCell)
            return m_board.writeFile(QStringLiteral("/sim/load_kg"), QByteArray::number(kg));
        const int counts = kSessionProgramZeroCounts + int(std::lround(kg * kSessionProgramCountsPerKg));
        return command("{KVVA" + QByteArray::number(counts, 16).toUpper() + "}");
    }

    // An EID reader's line.
    bool eid(const QByteArray& eid) { return m_line->write("LA\t" + eid + "\r\n"); }

    // The board's database file, for another program to open.
    QString dbPath() const { return m_dbSnapshot ? m_dbSnapshot() : nandPath(QStringLiteral("/mnt/nand/db")); }

    // A value read from the board's database, as another program reads it.
    QVariant dbValue(const QString& statement, const QVariantList& values = {}) const
    {
        SessionDbReader db(dbPath());
        return db.value(statement, values);
    }
    qint64 currentSessionId() const
    {
        return dbValue(QStringLiteral("SELECT value FROM SettingTable WHERE key = "
                                      "'CurrentSessionModel_currentSession'"))
            .toLongLong();
    }
    // The weight of the EID's last record in the session (the current one
    // when -1): NULL while the record is open.
    QVariant weightOf(const QByteArray& eid, qint64 session = -1) const
    {
        return dbValue(QStringLiteral("SELECT w.weight FROM WeightTable w JOIN AnimalTable a ON a.animalid = "
                                      "w.animalid WHERE a.eid = ? AND w.sessionid = ? ORDER BY w.weightid DESC "
                                      "LIMIT 1"),
                       {QString::fromLatin1(eid), session >= 0 ? session : currentSessionId()});
    }

    // How far readTag() waits: until the program has read the tag from its
    // port, or until the session machine holds the animal (the STATE log
    // type added), after which a record key is the animal's own.
    enum class TagTaken { Read, Held };
    // An EID reader's tag.
    bool readTag(const QByteArray& eid, TagTaken until = TagTaken::Read, int timeoutMs = kSessionProgramScreenMs)
    {
        const QByteArray seen = until == TagTaken::Read
                                    ? "<: LA<09>" + eid + "<0D><0A>"
                                    : "SessionStateMachine::setData [ \"eid\" ]= \"" + eid + '"';
        const int before = countInRunLog(seen);
        return this->eid(eid) && QTest::qWaitFor([&] { return countInRunLog(seen) > before; }, timeoutMs);
    }
    // Waits until the program shows the load stable, in the log from logFrom.
    bool waitForStable(double kg, int logFrom, int timeoutMs = kSessionProgramScreenMs) const
    {
        const QByteArray stable = "weightChangedPrivateCallback " + QByteArray::number(kg) + "  stable=  true";
        return QTest::qWaitFor([&] { return runLog().mid(logFrom).contains(stable); }, timeoutMs);
    }
    // The load, waited for until it is shown stable.
    bool loadStable(double kg, int timeoutMs = kSessionProgramScreenMs)
    {
        const int logBefore = runLog().size();
        return load(kg) && waitForStable(kg, logBefore, timeoutMs);
    }
    // The platform emptied and settled near zero: ready for the next animal.
    bool stepOff(int timeoutMs = kSessionProgramScreenMs)
    {
        const int logBefore = runLog().size();
        if (!load(0))
            return false;
        return QTest::qWaitFor(
            [&] {
                const QByteArray text = runLog().mid(logBefore);
                const int empty = text.indexOf("weightChangedPrivateCallback 0 ");
                return empty >= 0
                    && text.indexOf("nearZeroStableChangedPrivateCallback() stable: true", empty) > empty;
            },
            timeoutMs);
    }

    // The weigh key: animals are identified and recorded on the weighing
    // screen only, and the program starts on the home screen. A screen
    // records that it loaded while the change to it still runs, and the end
    // of the change drops the keys pressed meanwhile: the key is pressed
    // again when the keypad says so.
    bool openWeighingScreen() { return pressFor("F11", "weigh screen loaded"); }

    // How often the program's telemetry says the weighing screen loaded.
    int weighScreenLoads() const { return telemetryCount("weigh screen loaded"); }

    // How often the program's telemetry has recorded the text so far.
    int telemetryCount(const QByteArray& text) const
    {
        int count = 0;
        QDirIterator it(nandPath(QString::fromLatin1(TelemetryLogger::kTelemetryDirectory)), QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                count += file.readAll().count(text);
        }
        return count;
    }

    // A key of the keypad ("F1", "Escape" ...), or several separated by
    // spaces, pressed in turn, once: keys that meet the end of a change of
    // screen are lost (pressKeys() presses them again), and keys the keypad
    // has not taken yet are replaced.
    bool press(const QByteArray& key)
    {
        return m_board.writeFile(QStringLiteral("/sim/keys"), key + '\n');
    }

    // Waits until the keypad has taken every key written to it: a new write
    // would replace the keys not taken yet.
    bool keysTaken() const
    {
        return QTest::qWaitFor([this] { return QFileInfo(m_board.path(QStringLiteral("/sim/keys"))).size() == 0; },
                               kSessionProgramScreenMs);
    }

    // Waits until the focus last moved to the weighing screen's VID box: the
    // screen takes animals from then on.
    bool waitForIdBoxFocus(int timeoutMs = kSessionProgramScreenMs)
    {
        return QTest::qWaitFor(
            [this] {
                const QByteArray text = runLog();
                const QByteArray after = text.mid(text.lastIndexOf("Focus changed from"));
                return after.left(after.indexOf('\n')).contains("to \"CustomLineEditWithFormatter:vid\"");
            },
            timeoutMs);
    }

    // Presses the keys (names separated by spaces, at most ten) and waits
    // until the keypad has handed each one on. Keys that reach the program
    // while a screen is still being set up are dropped, as on the unit, and
    // the program logs it: they are pressed again then.
    bool pressKeys(const QByteArray& keys)
    {
        const int events = 2 * keys.simplified().split(' ').size();
        for (int attempt = 0; attempt < kSessionProgramKeyAttempts; ++attempt) {
            const int handled = countInRunLog(kSessionProgramKeyHandled);
            const int dropped = countInRunLog(kSessionProgramKeysDropped);
            if (!keysTaken() || !press(keys))
                return false;
            int handledNow = handled;
            const bool answered = QTest::qWaitFor(
                [&] {
                    const QByteArray text = runLog();
                    handledNow = text.count(kSessionProgramKeyHandled);
                    return handledNow >= handled + events || text.count(kSessionProgramKeysDropped) > dropped;
                },
                kSessionProgramScreenMs);
            if (!answered)
                return false;
            if (handledNow >= handled + events)
                return true;
        }
        return false;
    }

    // Presses the keys and waits until the telemetry has recorded the text
    // once more (a screen loaded).
    bool pressFor(const QByteArray& keys, const QByteArray& recorded, int timeoutMs = kSessionProgramScreenMs)
    {
        const int before = telemetryCount(recorded);
        if (!pressKeys(keys))
            return false;
        return QTest::qWaitFor([&] { return telemetryCount(recorded) > before; }, timeoutMs);
    }

    // Home, then Settings and Favourites by keys, each key's screen shown:
    // the favourites list, its first row chosen.
    bool openFavourites(int timeoutMs = kSessionProgramScreenMs)
    {
        static const QByteArray screenChanged =
            "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage()";
        if (!pressFor("F9", "home screen loaded", timeoutMs))
            return false;
        for (const QByteArray key : {"F7", "F4"}) {
            const int before = countInRunLog(screenChanged);
            if (!pressKeys(key) || !QTest::qWaitFor([&] { return countInRunLog(screenChanged) > before; }, timeoutMs))
                return false;
        }
        return true;
    }

    // What the output port sent since the last call.
    QByteArray output() { return m_output ? m_output->readFor(20) : QByteArray(); }

    QByteArray log() const
    {
        QByteArray text;
        for (const char* name : {"/tmp/logfiles/QuorvelQtApp.old.log", "/tmp/logfiles/QuorvelQtApp.log"}) {
            QFile file(m_board.path(QString::fromLatin1(name)));
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }
    // The log written since the last start.
    QByteArray runLog() const { return log().mid(m_logStart); }
    int countInRunLog(const QByteArray& text) const { return runLog().count(text); }

    bool waitForLog(const QString& pattern, int timeoutMs)
    {
        const QRegularExpression expression(pattern);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (expression.match(QString::fromLatin1(runLog())).hasMatch())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    SimEnd* line() { return m_line.get(); }

    // A cell command, acknowledged with "[]". A loaded machine can take
    // longer than one reply time to serve the port, and every cell command
    // here sets state rather than stepping it, so a late one is sent again.
    bool command(const QByteArray& frame)
    {
        if (!m_line)
            return false;
        QElapsedTimer clock;
        clock.start();
        do {
            if (m_line->exchange(frame, 2).contains("[]"))
                return true;
        } while (clock.elapsed() < kSessionProgramStartMs && isRunning());
        return false;
    }

private:
    QString nandPath(const QString& boardPath) const { return m_nandRoot + m_board.path(boardPath); }

    const TestBoard& m_board;
    QString m_nandRoot;
    std::function<QString()> m_dbSnapshot;
    QString m_program;
    QString m_launcher;
    QByteArray m_logTypes = "SCALE|HW";
    bool m_ownCell = false;
    QByteArray m_launcherOutput;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<SimEnd> m_line;
    std::unique_ptr<SimEnd> m_output;
    int m_logStart = 0;
};

// Gives a test case a board of its own, set up with its own web API port
// (another test's program may hold the unit's), and the real program for it,
// not started: empty, or what failed.
inline QString sessionProgramOwnBoard(std::unique_ptr<TestBoard>& board, quint16& webPort,
                                      std::unique_ptr<SessionProgram>& app)
{
    board = std::make_unique<TestBoard>();
    if (!board->isValid())
        return QStringLiteral("no board could be made");
    webPort = sessionProgramSetUpBoard(*board);
    if (webPort == 0)
        return QStringLiteral("the board could not be set up with a web API port");
    app = std::make_unique<SessionProgram>(*board);
    if (!app->exists())
        return QStringLiteral("no program at ") + app->program();
    return {};
}

// Starts the program and takes it to the weighing screen with the platform
// empty and the ID box taking animals: empty, or the step that failed.
inline QString sessionProgramOnWeighingScreen(SessionProgram& app, int focusWaitMs)
{
    if (!app.start())
        return QStringLiteral("the program did not start");
    if (!app.waitForPowerUpZero())
        return QStringLiteral("the program did not zero its cell");
    if (!app.openWeighingScreen())
        return QStringLiteral("the weighing screen did not open");
    if (!app.load(0))
        return QStringLiteral("the platform could not be emptied");
    // The weighing screen takes animals once its ID box has the focus.
    if (!app.waitForIdBoxFocus(focusWaitMs))
        return QStringLiteral("the ID box did not take the focus");
    return {};
}

} // namespace
