#pragma once

// What the benchmarks that run the built program (QuorvelQtApp) on a scratch
// simulated board share: the board with its database (fresh, filled with the
// database benchmark's filler, or copied from a kept file), the program
// started offscreen, its log read as it grows, and its CPU and memory read
// from /proc.

#include "benchdatabasefill.h"
#include "database/database.h"
#include "testboard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace benchprogram {

#ifndef QUORVEL_BENCH_PROGRAM
#define QUORVEL_BENCH_PROGRAM "QuorvelQtApp"
#endif

inline const char kLogTimeFormat[] = "yyyy-MM-dd HH:mm:ss.zzz";
constexpr int kLogTimeLength = 23;

// CPU ticks of a process or thread from its stat file: own user+system and
// its waited-for children's.
struct CpuTicks
{
    qint64 own = 0;
    qint64 children = 0;
    bool valid = false;
};

inline CpuTicks readTicks(const QString& statPath)
{
    QFile file(statPath);
    CpuTicks ticks;
    if (!file.open(QIODevice::ReadOnly))
        return ticks;
    const QByteArray text = file.readAll();
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return ticks;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // After the name: state is field 0, utime 11, stime 12, cutime 13, cstime 14.
    if (fields.size() < 15)
        return ticks;
    ticks.own = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    ticks.children = fields.at(13).toLongLong() + fields.at(14).toLongLong();
    ticks.valid = true;
    return ticks;
}

inline QString threadName(const QString& taskPath)
{
    QFile file(taskPath + QStringLiteral("/comm"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

inline QMap<QString, qint64> threadTicks(qint64 pid)
{
    QMap<QString, qint64> ticks;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList ids = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        const CpuTicks t = readTicks(tasks + QLatin1Char('/') + id + QStringLiteral("/stat"));
        if (t.valid)
            ticks.insert(id + QLatin1Char(' ') + threadName(tasks + QLatin1Char('/') + id), t.own);
    }
    return ticks;
}

inline QString residentMemory(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // A file of /proc has no size: read to its end, not up to its size.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6)).simplified();
    }
    return QStringLiteral("?");
}

// The far end of the simulated RS-232 port, raw.
inline int openFarEnd(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios settings{};
    if (::tcgetattr(fd, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(fd, TCSANOW, &settings);
    }
    return fd;
}

// The program's log as it grows: the times of the lines that mark start-up.
class LogWatch
{
public:
    explicit LogWatch(const QString& path)
        : m_path(path)
    {
    }

    // Leaves out what an earlier start of the program on the board logged.
    void skipWhatIsThere() { m_offset = qMax<qint64>(0, QFileInfo(m_path).size()); }

    void read()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // A log that the program's start rotated begins anew.
        if (file.size() < m_offset)
            m_offset = 0;
        if (!file.seek(m_offset))
            return;
        m_pending += file.readAll();
        m_offset = file.pos();
        int newline = 0;
        while ((newline = m_pending.indexOf('\n')) >= 0) {
            take(QString::fromUtf8(m_pending.left(newline)));
            m_pending.remove(0, newline + 1);
        }
    }

    QDateTime firstWindow;
    QDateTime homeScreen;
    // When the work held for after the first screen (the radios' scripts,
    // the deferred checks) had all ended.
    QDateTime afterHomeEnded;
    // When the program opened the RS-232 port that the requests go to.
    QDateTime portOpened;
    // "N ms  name" per phase, in order, and when each was logged (its end).
    QStringList phases;
    QList<QDateTime> phaseEnds;
    QList<int> phaseMs;
    // Every line's time and text.
    QList<QPair<QDateTime, QString>> lines;

private:
    void take(const QString& line)
    {
        static const QRegularExpression phase(QStringLiteral("start-up phase \"([^\"]*)\" took (\\d+) ms"));
        const QDateTime time = QDateTime::fromString(line.left(kLogTimeLength), QLatin1String(kLogTimeFormat));
        if (line.contains(QLatin1String("first window shown")) && !firstWindow.isValid())
            firstWindow = time;
        if (line.contains(QLatin1String("first screen shown")) && !homeScreen.isValid())
            homeScreen = time;
        if (line.contains(QLatin1String("the work after the first screen has ended")) && !afterHomeEnded.isValid())
            afterHomeEnded = time;
        if (line.contains(QLatin1String("trying to open file")) && line.contains(QLatin1String("/dev/ttySP1"))
            && !portOpened.isValid())
            portOpened = time;
        const QRegularExpressionMatch match = phase.match(line);
        if (match.hasMatch()) {
            phases << QStringLiteral("%1 ms  %2").arg(match.captured(2), 7).arg(match.captured(1));
            phaseEnds << time;
            phaseMs << match.captured(2).toInt();
        }
        if (time.isValid())
            lines.append({time, line.mid(kLogTimeLength)});
    }

    QString m_path;
    qint64 m_offset = 0;
    QByteArray m_pending;
};

// Seconds from the start to a logged time; "not logged" without one.
inline QByteArray secondsSince(const QDateTime& start, const QDateTime& time)
{
    return time.isValid() ? QByteArray::number(start.msecsTo(time) / 1000.0, 'f', 2) + " s" : QByteArray("not logged");
}

// Fills the board's database before the program first opens it.
inline bool fillDatabase(const QString& nand, int records)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(nand);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(Database::kFileName);
        if (db.open()) {
            QObject parent;
            bool usable = false;
            Database::Initialise(&parent, &usable);
            ok = usable && benchdb::fill(benchdb::Sizes::forRecords(records));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QDir::setCurrent(previous);
    return ok;
}

// A scratch board under directory for one run: its database filled with
// records (0: none, the program makes a fresh one) or copied from kept (and
// kept there once filled, when kept is given), and the settings of a unit
// already set up, so that the program opens home rather than the first-time
// setup wizard. The board's /mnt/nand is the program's working directory.
inline bool prepareBoard(const QTemporaryDir& board, int records, const QString& kept, const char* caller)
{
    const QString nand = board.path() + QStringLiteral("/mnt/nand");
    if (!board.isValid() || !QDir().mkpath(nand))
        return false;
    if (records > 0) {
        const QString database = nand + QLatin1Char('/') + Database::kFileName;
        if (!kept.isEmpty() && QFile::exists(kept)) {
            if (!QFile::copy(kept, database)) {
                fprintf(stderr, "%s: %s could not be copied\n", caller, qPrintable(kept));
                return false;
            }
            printf("database copied from %s\n", qPrintable(kept));
        } else if (!fillDatabase(nand, records)) {
            fprintf(stderr, "%s: the database could not be filled\n", caller);
            return false;
        } else if (!kept.isEmpty() && !QFile::copy(database, kept)) {
            fprintf(stderr, "%s: the database could not be kept as %s\n", caller, qPrintable(kept));
        }
    }
    if (!TestSupport::writeFinishedWizardSettings(nand)) {
        fprintf(stderr, "%s: the settings document could not be written\n", caller);
        return false;
    }
    // The copy's pages go to the disk now: otherwise the program's first
    // commit after start-up waits for the whole file's write-back, which a
    // unit's long-standing database never makes it do.
    ::sync();
    return true;
}

// Starts the program on the board, offscreen, its output in files of the
// board; false (and said why) when it did not start within boundMs.
inline bool startProgram(QProcess& program, const QString& path, const QTemporaryDir& board, int boundMs,
                         const char* caller)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(board.path() + QStringLiteral("/mnt/nand"));
    program.setStandardOutputFile(board.path() + QStringLiteral("/stdout.txt"));
    program.setStandardErrorFile(board.path() + QStringLiteral("/stderr.txt"));
    program.start(path, {QStringLiteral("--board-root"), board.path()});
    if (!program.waitForStarted(boundMs)) {
        fprintf(stderr, "%s: %s did not start: %s\n", caller, qPrintable(path), qPrintable(program.errorString()));
        return false;
    }
    return true;
}

// The board's bus daemon and stand-in BlueZ, started with the board before
// the program as the launcher starts them (the unit's system has them up
// before the program), and ended with this object. Without the stand-in
// beside the program's build, or without a bus daemon, nothing is started and
// the program starts both itself after its first screen.
class BoardServices
{
public:
    BoardServices(const QString& programPath, const QTemporaryDir& board)
    {
        const QString bluez =
            QFileInfo(programPath).absolutePath() + QStringLiteral("/../sim/quorvel-sim-bluez");
        if (!QFileInfo(bluez).isExecutable())
            return;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(bluez, {QStringLiteral("--root"), board.path(), QStringLiteral("--with-bus")});
        const QString socket = board.path() + QStringLiteral("/sim/dbus/system_bus_socket");
        for (int i = 0; i < kWaitLooks && m_process.state() != QProcess::NotRunning && !QFile::exists(socket); ++i)
            m_process.waitForFinished(kLookMs);
        m_up = QFile::exists(socket);
    }
    ~BoardServices()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(kEndMs))
            m_process.kill();
        m_process.waitForFinished(kEndMs);
    }
    bool isUp() const { return m_up; }
    // The stand-in's process (with the daemon it started); 0 when none runs.
    qint64 processId() const { return m_process.state() == QProcess::NotRunning ? 0 : m_process.processId(); }

private:
    static constexpr int kLookMs = 20;
    static constexpr int kWaitLooks = 250;
    static constexpr int kEndMs = 2000;
    QProcess m_process;
    bool m_up = false;
};

// What every benchmark of the started program is told on its command line.
struct ProgramOptions
{
    QString directory = QDir::currentPath();
    QString program = QStringLiteral(QUORVEL_BENCH_PROGRAM);
    int records = benchdb::kFullRecords;
    QString keptDatabase;
};

// A number option of one benchmark: its name, its least value and where it
// goes.
struct NumberOption
{
    const char* name;
    double minimum;
    std::function<void(double)> set;
};

// Reads "--dir DIR", "--program PATH", "--keep-database FILE" and "--size
// RECORDS" into options and the caller's own number options through numbers.
// On anything else, or a database of 1 to 99 records, prints usage (or the
// size's complaint) with the caller's name and returns false.
inline bool readOptions(const QStringList& args, ProgramOptions* options, const QList<NumberOption>& numbers,
                        const char* caller, const char* usage)
{
    const auto number = [&args](int i, double minimum, double* value) {
        bool ok = false;
        *value = args.at(i).toDouble(&ok);
        return ok && *value >= minimum;
    };
    for (int i = 1; i < args.size(); ++i) {
        double value = 0;
        const bool hasValue = i + 1 < args.size();
        const QString& name = args.at(i);
        bool known = hasValue;
        if (!known) {
            // Every option takes a value.
        } else if (name == QLatin1String("--dir")) {
            options->directory = args.at(++i);
        } else if (name == QLatin1String("--program")) {
            options->program = args.at(++i);
        } else if (name == QLatin1String("--keep-database")) {
            options->keptDatabase = args.at(++i);
        } else if (name == QLatin1String("--size")) {
            known = number(++i, 0, &value);
            options->records = int(value);
        } else {
            known = false;
            for (const NumberOption& option : numbers) {
                if (name != QLatin1String(option.name))
                    continue;
                known = number(++i, option.minimum, &value);
                option.set(value);
                break;
            }
        }
        if (!known) {
            fprintf(stderr, "usage: %s %s\n", caller, usage);
            return false;
        }
    }
    if (options->records > 0 && options->records < 100) {
        fprintf(stderr, "%s: --size needs 0 or a number of records of 100 or more\n", caller);
        return false;
    }
    return true;
}

inline QString logPath(const QTemporaryDir& board)
{
    return board.path() + QStringLiteral("/tmp/logfiles/QuorvelQtApp.log");
}

} // namespace benchprogram
