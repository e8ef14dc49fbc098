#include "programchecks.h"

#include "testboard.h"

#include "misc/loopturnrecorder.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cstdio>

namespace {
bool s_faultedOutsideTests = false;

void programChecksReport(const char* check, const QString& fault)
{
    const QString text = QStringLiteral("%1 check: %2").arg(QLatin1String(check), fault);
    if (QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
        return;
    }
    std::fprintf(stderr, "FAIL!  : after the last test function: %s\n", qPrintable(text));
    s_faultedOutsideTests = true;
}

int programChecksLoopBoundMs()
{
    bool ok = false;
    const int bound = qEnvironmentVariableIntValue("QUORVEL_TEST_LOOP_BOUND_MS", &ok);
    return ok && bound > 0 ? bound : 1000;
}
} // namespace

const QList<ProgramChecks::Entry>& ProgramChecks::all()
{
    static const QList<Entry> checks {
        {"loop", &ProgramChecks::loopTurnsCheck},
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
    const int boundMs = programChecksLoopBoundMs();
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
        const int cpuMs = fields.at(0).toInt();
        const QString what = QString::fromUtf8(fields.at(2));
        if (cpuMs > boundMs && !board.isLongTurnExpected(what))
            faults << QStringLiteral("a turn of the program's event loop took %1 ms of CPU time (bound %2 ms; "
                                     "%3 ms of wall time; run %4 on the board): %5")
                          .arg(cpuMs)
                          .arg(boundMs)
                          .arg(QString::fromLatin1(fields.at(1)))
                          .arg(run)
                          .arg(what);
    }
    return faults;
}
