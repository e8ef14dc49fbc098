/*
 * Turns what a program run left on a board into test failures. runOn() walks the table that all()
 * returns, skips the waived checks and hands each fault line to programChecksReport(), which fails
 * the running test function or sets a flag that faultedOutsideTests() reads back later. The loop
 * check reads its tab-separated log in place, while DatabaseAsLeft copies the database files
 * first.
 */
#include "programchecks.h"

#include "testboard.h"

#include "misc/loopturnrecorder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QtTest>

#include <cstdio>

namespace {
bool s_faultedOutsideTests = false;

void programChecksReport(const char* check, const QString& fault)
{
    const QString text = QStringLiteral("%1 check: %2").arg(QLatin1String(check), fault);
    // Qt names no current function once the tests are over, and qFail() needs one to fail; such a
    // fault goes to stderr and into the flag, which stays set from then on.
    if (QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
        return;
    }
    std::fprintf(stderr, "FAIL!  : after the last test function: %s\n", qPrintable(text));
    s_faultedOutsideTests = true;
}

} // namespace

ProgramChecks::DatabaseAsLeft::DatabaseAsLeft(const TestBoard& board)
{
    const QString file = board.path(QStringLiteral("/mnt/nand/db"));
    m_exists = QFileInfo::exists(file);
    if (!m_exists)
        return;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no directory for a copy of %1: %2").arg(file, m_dir.errorString());
        return;
    }
    const QString copy = m_dir.filePath(QStringLiteral("db"));
    // The empty suffix is the database file itself. SQLite finds a journal or WAL by the
    // database's name plus the suffix, so the copies keep the same pairing.
    for (const QString& suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (!QFileInfo::exists(file + suffix))
            continue;
        if (!QFile::copy(file + suffix, copy + suffix)) {
            m_error = QStringLiteral("%1 cannot be copied").arg(file + suffix);
            return;
        }
    }
    // Set only after every present file was copied: a failure halfway leaves the path empty and
    // the error filled, so no check opens a database without its journal.
    m_path = copy;
}

int ProgramChecks::loopBoundMs()
{
    bool ok = false;
    const int bound = qEnvironmentVariableIntValue("QUORVEL_TEST_LOOP_BOUND_MS", &ok);
    // Unset, unreadable, zero and negative values all give 1000.
    return ok && bound > 0 ? bound : 1000;
}

const QList<ProgramChecks::Entry>& ProgramChecks::all()
{
    static const QList<Entry> checks {
        {"loop", &ProgramChecks::loopTurnsCheck},
        {"trade", &ProgramChecks::tradeCheck},
        {"records", &ProgramChecks::recordsCheck},
    };
    return checks;
}

bool ProgramChecks::programRanOn(const TestBoard& board)
{
    return QFileInfo::exists(board.path(QString::fromLatin1(LoopTurnRecorder::kLogPath)));
}

void ProgramChecks::runOn(const TestBoard& board)
{
    for (const Entry& entry : all()) {
        if (board.isCheckWaived(QLatin1String(entry.name)))
            continue;
        for (const QString& fault : entry.check(board))
            programChecksReport(entry.name, fault);
    }
}

bool ProgramChecks::faultedOutsideTests()
{
    return s_faultedOutsideTests;
}

QStringList ProgramChecks::loopTurnsCheck(const TestBoard& board)
{
    QStringList faults;
    QFile log(board.path(QString::fromLatin1(LoopTurnRecorder::kLogPath)));
    if (!log.open(QIODevice::ReadOnly))
        return {QStringLiteral("the loop-turn log %1 cannot be read").arg(log.fileName())};
    const int boundMs = loopBoundMs();
    // Each turn once, by the last of its lines (a turn still running is
    // noted again as it goes on), in the order the turns began.
    struct Turn
    {
        int run;
        QList<QByteArray> fields;
    };
    QList<Turn> turns;
    QHash<QPair<int, QByteArray>, int> turnIndex;
    int run = 0;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine().trimmed();
        if (line.startsWith("start ")) {
            ++run;
            continue;
        }
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3)
            continue;
        // The fourth field tells turns apart within one run only, so the run number joins the key.
        // Two lines with CPU times 40 and 1200 and the same fourth field in run 1 become one turn
        // of 1200; the same field after another "start " line is a new turn.
        const QPair<int, QByteArray> key(run, fields.value(3));
        const auto seen = turnIndex.constFind(key);
        // A line of just three fields has nothing to match on and is kept as a turn of its own.
        if (fields.size() > 3 && seen != turnIndex.cend()) {
            turns[seen.value()].fields = fields;
            continue;
        }
        turnIndex.insert(key, turns.size());
        turns << Turn{run, fields};
    }
    for (const Turn& turn : qAsConst(turns)) {
        const int cpuMs = turn.fields.at(0).toInt();
        const QString what = QString::fromUtf8(turn.fields.at(2));
        // A turn exactly at the bound passes: with 1000, 1001 is the first to fail.
        if (cpuMs > boundMs && !board.isLongTurnExpected(what))
            faults << QStringLiteral("a turn of the program's event loop took %1 ms of CPU time (bound %2 ms; "
                                     "%3 ms of wall time; run %4 on the board): %5")
                          .arg(cpuMs)
                          .arg(boundMs)
                          .arg(QString::fromLatin1(turn.fields.at(1)))
                          .arg(turn.run)
                          .arg(what);
    }
    return faults;
}
