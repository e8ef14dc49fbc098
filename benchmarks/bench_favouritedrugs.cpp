// The built program on a scratch board while a favourite that carries a
// drug catalogue is used by keys (Settings, Favourites, Use), as a unit
// uses one saved by another: the longest turn of its event loop meanwhile
// (the program's own record of its long turns, from the turn's first event
// to its end) and the longest wait of another client that asks for the
// version again and again.
//
//   bench_favouritedrugs [--dir DIR] [--program PATH] [--drugs N]
//
// Exits with 1 when the program does not start, the favourite is not taken,
// or not every drug is stored.

#include "benchprogram.h"
#include "misc/loopturnrecorder.h"
#include "testports.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// Main prepares a scratch board, starts the program, posts a generated favourite to it over HTTP
// and then drives it through a key file, while a second thread keeps asking for an answer on its
// own connection. Progress is seen through the program's log alone: count() counts a text in the
// lines read so far, and waitFor() looks again until that count has risen. Each count, and the
// size of the turn log, is therefore taken before the key that should change it. At the end the
// stored drugs are counted in the database and the turns are read from the remembered size on.
constexpr int kBenchDrugsStartBoundMs = 600000;
// Generous: at the unit's speed a favourite of a few hundred drugs drug by
// drug took minutes.
constexpr int kBenchDrugsUseBoundMs = 900000;
// The pause between two looks at the log, so a time taken through waitFor(), such as the one to
// the weighing screen, can come out about this much too long.
constexpr int kBenchDrugsLookMs = 100;
// Every turn of this much CPU or more is recorded: at a tenth of a processor
// a shorter one cannot hold the loop much past 200 ms.
constexpr const char* kBenchDrugsTurnThresholdMs = "5";

// Has to be on the board before the program starts: the waits in main rest on lines in the
// program's log file.
const QByteArray kBenchDrugsLoggerSettings = "<Korvath-Logger-Settings>\n"
                                             " <LogConfiguration enable_loc=\"false\" maxFileSize=\"20000000\">\n"
                                             "  <log_on_severities>DEBUG|INFO|WARNING|ERROR</log_on_severities>\n"
                                             "  <log_on_types>HW|WIN</log_on_types>\n"
                                             "  <outputTo>LOGFILE</outputTo>\n"
                                             " </LogConfiguration>\n"
                                             "</Korvath-Logger-Settings>\n";
// Searched for as plain text in the log lines, so this and the next text must match what the
// program logs character for character; otherwise the waits run to their bounds.
const QByteArray kBenchDrugsScreenChanged =
    "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage()";
const QByteArray kBenchDrugsWeighingScreen = "Weighing screen activated";

// A favourite as a unit saves one: its drug catalogue and its form's layout,
// which shows the first two drugs.
QByteArray benchDrugsFavourite(int drugs)
{
    // Drug 0 is "B0" with a dosage of 1 ml, drug 199 is "B199" with 200 ml. benchDrugsStored()
    // finds the drugs again by this form of name, so the two must change together.
    QByteArray list;
    for (int i = 0; i < drugs; ++i)
        list += "<Drug name=\"B" + QByteArray::number(i) + "\" type=\"Drench\" dosage=\"" + QByteArray::number(i + 1)
            + "\" units=\"ml\" isProRata=\"0\" domesticSlaughterWHP=\"14\" exportSlaughterWHP=\"28\" "
              "description=\"\" dosageIncrement=\"0.5\"/>";
    // The layout refers to the drugs by label ("B0 Dosage", "B1 Dosage"), so these must follow the
    // names made above.
    return "<Korvath-Quorvel-Settings><Header><Name>bench</Name><Description>drugs</Description></Header><Settings>"
           "<DrugManager><Drugs>"
        + list
        + "</Drugs></DrugManager><FieldLayoutSetup version=\"2\"><FieldOrders>"
          "<FieldOrder key=\"DataEntryFormFieldLayout\"><Field name=\"vid\" visible=\"true\" label=\"VID\"/>"
          "<Field name=\"eid\" visible=\"true\" label=\"EID\"/><Field visible=\"true\" label=\"B0 Dosage\"/>"
          "<Field visible=\"true\" label=\"B1 Dosage\"/></FieldOrder></FieldOrders></FieldLayoutSetup></Settings>"
          "</Korvath-Quorvel-Settings>";
}

// One request on the socket, keep-alive; the reply's status, 0 when none
// came within the bound.
int benchDrugsRequest(QTcpSocket& socket, const QByteArray& method, const QByteArray& target,
                      const QByteArray& body, int boundMs)
{
    // The length is sent for an empty body too, as 0, and the connection is left open, so that the
    // caller can send its next request on the same socket.
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    // The blocking wait needs no event loop, which lets the plain thread in main use this too. The
    // wait is kept at 1 ms or more because the clock may pass the bound after the loop's test, and
    // Qt takes -1 as waiting without end.
    while (clock.elapsed() < boundMs) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, boundMs - clock.elapsed()))))
            break;
        reply += socket.readAll();
        const int end = reply.indexOf("\r\n\r\n");
        if (end < 0)
            continue;
        // Lower case is used just to find the header; the positions are the same in the reply
        // itself. For "Content-Length: 12" the 15 characters up to the colon are skipped and " 12"
        // is trimmed to 12. Without the header the body counts as empty.
        const int at = reply.toLower().indexOf("content-length:");
        const int length = at < 0 ? 0 : reply.mid(at + 15, reply.indexOf('\r', at) - at - 15).trimmed().toInt();
        // Complete once the header, its 4 closing bytes and the body are in: with the header's end
        // at 100 and a length of 12, from 116 bytes on. The status is the three characters after
        // "HTTP/1.1 ".
        if (reply.size() >= end + 4 + length)
            return reply.mid(9, 3).toInt();
    }
    return 0;
}

int benchDrugsStored(const QString& database)
{
    // Stays -1 when the database cannot be opened or queried, which can match no number of drugs,
    // so main then exits with 1.
    int stored = -1;
    {
        // The connection and its query live in this inner block so that both are gone before
        // removeDatabase(), which Qt wants called with no user of the connection left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchDrugs"));
        db.setDatabaseName(database);
        // The program is still running on this database: the count only reads, and waits up to 5 s
        // for a lock instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            // The pattern wants a digit after the B, so "B0" and "B199" count and a drug such as
            // "Booster" does not.
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM DrugAttributeTable WHERE isdeleted = 'false' AND "
                                          "name GLOB 'B[0-9]*'"))
                && query.next())
                stored = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchDrugs"));
    return stored;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchprogram::ProgramOptions options;
    options.records = 0;
    int drugs = 200;
    if (!benchprogram::readOptions(app.arguments(), &options, {{"--drugs", 1, [&](double v) { drugs = int(v); }}},
                                   "bench_favouritedrugs", "[--dir DIR] [--program PATH] [--drugs N]"))
        return 2;
    QTemporaryDir board(options.directory + QStringLiteral("/bench-favouritedrugs-XXXXXX"));
    if (!benchprogram::prepareBoard(board, 0, QString(), "bench_favouritedrugs"))
        return 1;
    const QString nand = board.path() + QStringLiteral("/mnt/nand");
    const quint16 port = TestPorts::freeListenPort();
    QDir().mkpath(board.path() + QStringLiteral("/sim"));
    QFile portFile(board.path() + QStringLiteral("/sim/web_api_port"));
    QFile logger(nand + QStringLiteral("/debug_logger_settings.xml"));
    if (port == 0 || !portFile.open(QIODevice::WriteOnly) || portFile.write(QByteArray::number(port)) < 0
        || !logger.open(QIODevice::WriteOnly) || logger.write(kBenchDrugsLoggerSettings) < 0)
        return 1;
    // Closing writes out what QFile still buffers; the program must find both files complete when
    // it starts.
    portFile.close();
    logger.close();
    // Set before the program is started, as a child process takes over the environment of that
    // moment.
    qputenv(LoopTurnRecorder::kThresholdVariable, kBenchDrugsTurnThresholdMs);

    const benchprogram::BoardServices services(options.program, board);
    QProcess program;
    if (!benchprogram::startProgram(program, options.program, board, kBenchDrugsStartBoundMs, "bench_favouritedrugs"))
        return 1;
    // For use once the program runs: ends it and gives main's exit code.
    const auto fail = [&program](const char* what) {
        fprintf(stderr, "bench_favouritedrugs: %s\n", what);
        program.kill();
        program.waitForFinished();
        return 1;
    };
    benchprogram::LogWatch log(benchprogram::logPath(board));
    // Waiting for the program's end serves as the pause, so a program that dies ends the wait
    // early. The condition is asked once more at the end, so one met by the last look still
    // counts.
    const auto waitFor = [&](const std::function<bool()>& done, int boundMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < boundMs && program.state() == QProcess::Running) {
            program.waitForFinished(kBenchDrugsLookMs);
            log.read();
        }
        return done();
    };
    const auto count = [&log](const QByteArray& text) {
        int n = 0;
        for (const auto& line : qAsConst(log.lines))
            n += line.second.contains(QString::fromLatin1(text)) ? 1 : 0;
        return n;
    };
    // Waits for the end of the work after the home screen too, so that its long turns do not mix
    // with those of the favourite.
    if (!waitFor([&] { return log.afterHomeEnded.isValid(); }, kBenchDrugsStartBoundMs))
        return fail("the program did not reach its home screen and the work after it");

    {
        QTcpSocket poster;
        poster.connectToHost(QHostAddress::LocalHost, port);
        if (!poster.waitForConnected(kBenchDrugsStartBoundMs)
            || benchDrugsRequest(poster, "POST", "/favourites/bench.kvfav", benchDrugsFavourite(drugs),
                                 kBenchDrugsStartBoundMs)
                   != 200)
            return fail("the favourite was not stored");
    }
    // Settings, then Favourites, each once its screen is shown.
    const auto press = [&](const char* key) {
        // Counted before the key is written, or a quick change of screen could be missed. The file
        // is closed before the wait so that the key has really been written.
        const int before = count(kBenchDrugsScreenChanged);
        QFile keys(board.path() + QStringLiteral("/sim/keys"));
        return keys.open(QIODevice::WriteOnly) && keys.write(QByteArray(key) + '\n') > 0 && (keys.close(), true)
               && waitFor([&] { return count(kBenchDrugsScreenChanged) > before; }, kBenchDrugsStartBoundMs);
    };
    if (!press("F7") || !press("F4"))
        return fail("the favourites screen did not open");

    const QString turnsPath = board.path() + QString::fromLatin1(LoopTurnRecorder::kLogPath);
    // Where reading starts later; 0 when there is no log yet.
    const qint64 turnsBefore = QFileInfo(turnsPath).size();
    std::atomic<bool> stop{false};
    std::atomic<qint64> longestAnswerMs{0};
    std::atomic<int> answers{0};
    // The socket is made inside the thread because a Qt socket belongs to the thread that creates
    // it. On a failed connection or request the thread just ends, and the printed number of
    // answers shows how far it came.
    std::thread other([&] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(kBenchDrugsStartBoundMs))
            return;
        while (!stop) {
            QElapsedTimer clock;
            clock.start();
            // The bound is as long as that for the use itself, so a long stall is measured rather
            // than cut off. The stop flag is looked at between requests, so one under way at the
            // end still counts.
            if (benchDrugsRequest(socket, "GET", "/quorvel", QByteArray(), kBenchDrugsUseBoundMs) != 200)
                return;
            longestAnswerMs = qMax<qint64>(longestAnswerMs, clock.elapsed());
            ++answers;
            QThread::msleep(20);
        }
    });
    // Taken before the key because press() reads the log itself and may already take in the
    // weighing screen's line.
    const int weighingBefore = count(kBenchDrugsWeighingScreen);
    QElapsedTimer use;
    use.start();
    const bool used = press("F4")
                      && waitFor([&] { return count(kBenchDrugsWeighingScreen) > weighingBefore; },
                                 kBenchDrugsUseBoundMs);
    const qint64 useMs = use.elapsed();
    stop = true;
    // Joined before any return: destroying a thread that is still joinable would end the benchmark
    // with std::terminate.
    other.join();
    if (!used)
        return fail("the favourite was not used");
    const int stored = benchDrugsStored(nand + QStringLiteral("/db"));

    // The turns from the key on, the longest first.
    QList<QList<QByteArray>> longest;
    QFile turns(turnsPath);
    if (turns.open(QIODevice::ReadOnly) && turns.seek(turnsBefore)) {
        while (!turns.atEnd()) {
            // Tab-separated: CPU time, wall time, then the work. Shorter lines are passed over.
            const QList<QByteArray> fields = turns.readLine().trimmed().split('\t');
            if (fields.size() >= 3)
                longest << fields;
        }
    }
    // By wall time, since that is what a waiting client feels: 40 ms of CPU over 900 ms comes
    // before 300 ms of CPU over 450 ms.
    std::sort(longest.begin(), longest.end(), [](const QList<QByteArray>& a, const QList<QByteArray>& b) {
        return a.at(1).toLongLong() > b.at(1).toLongLong();
    });
    const qint64 longestWallMs = longest.isEmpty() ? 0 : longest.first().at(1).toLongLong();
    const qint64 itsCpuMs = longest.isEmpty() ? 0 : longest.first().at(0).toLongLong();
    const QByteArray itsWork = longest.isEmpty() ? QByteArray() : longest.first().at(2);
    printf("favourite of %d drugs used by keys: %d drugs stored, weighing screen %.1f s after Use; longest loop "
           "gap %lld ms (CPU %lld ms: %s); longest answer to another client %lld ms over %d answers\n",
           drugs, stored, useMs / 1000.0, longestWallMs, itsCpuMs, itsWork.constData(),
           qint64(longestAnswerMs), int(answers));
    // Starts at 1 as the longest is printed above; at most four more follow.
    for (int i = 1; i < qMin(5, longest.size()); ++i)
        printf("  next longest turn: %s ms of wall time, %s ms of CPU: %s\n", longest.at(i).at(1).constData(),
               longest.at(i).at(0).constData(), longest.at(i).at(2).constData());
    ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(kBenchDrugsStartBoundMs)) {
        program.kill();
        program.waitForFinished();
    }
    // The times are for reading only; the number of stored drugs decides the exit code.
    return stored == drugs ? 0 : 1;
}
