// Times the sessions resource over loopback on a full database: 1000
// sessions, 100000 animals and 1000000 weight records, one session holding
// exactly 1000 records, each with a treatment of one of three drugs.
//  - GET of that session by one keep-alive client (median of the runs), with
//    the longest stall of the server's event loop, its long turns and the
//    server thread's CPU time per reply; the same for the list of sessions,
//    a page of 1000 animals and the whole herd (refused as over a reply's
//    cap);
//  - that session read and put back whole (PUT with If-Match), with the
//    longest stall of the server's event loop during the PUT;
//  - the same document posted as a new session (POST), with the longest
//    stall during the POST, on a database below an import's limit of
//    size (a full one is over it: the POST is then left out);
//  - 50 concurrent keep-alive clients, 20 such requests each, at the
//    program's own cap of connections (all come from one address, which
//    may hold half of them: the others are answered 503 at once and
//    counted): every reply to the clients let in 200 and complete, no
//    connection reset, the throughput
//    against one client's, and the longest stall of the server's event loop
//    (measured by a 10 ms timer, as the weighing tick shares the loop), and
//    the server thread's CPU time per reply;
//  - after the clients, the timer events the web server itself receives in
//    two idle seconds (its check for silent clients);
//  - meanwhile, the round trip of the version query "{VW}" on the far end of
//    the wired serial line "ttySP1", one query at a time with a pause
//    between them (at most 2000 queries, each waited for at most 5 s), and
//    the same round trip with no web client for reference.
// The program's objects are started on a scratch simulated board as at
// start-up, with the program's web server on a free loopback port. The
// clients and the serial line are plain file descriptors on threads of their
// own; the server runs on the main thread as in the program.
//
//   bench_webapi [--dir DIR] [--size RECORDS] [--clients N] [--requests N]
//                [--serial-pause MS] [--keep-database FILE] [--slice-ms MS]
//                [--writes-only | --reads-only | --treatments]
//
// MS (default 20) is the pause between two serial queries; every serial
// command costs the program work of its own, so a longer pause compares the
// web throughput of two builds under the same serial load.
// With --keep-database the filled database is copied to FILE, or copied from
// FILE when it exists (the fill is then skipped), so that runs of two builds
// read the same file without filling it again.
// With --writes-only only the PUT and the POST are timed (after one read of
// the session for their document), so that their slices can be profiled
// alone; with --reads-only only the reads. --slice-ms sets the time of a
// write's slice (default the program's own), to compare budgets. With
// --treatments only the drug catalogue's writes are timed, each with the
// longest stall of the loop: the catalogue grown from its three drugs to
// 40, 80 and 200 by POST /treatments, one drug more onto 200, a PUT of all
// 200 and a DELETE of 100 of them.
// Exits with 1 when a reply was missing, incomplete or not 200 (other than
// the 503 of a client beyond the cap, and the refusal of the herd over the
// cap), when the session posted was refused, when the
// serial line never answered, or when the database could not be made.

#include "benchsynctime.h"
#include "ads/animalmodifier.h"
#include "database/database.h"
#include "database/sqlslicedwork.h"
#include "drugs/drugmanager.h"
#include "fieldlayout/fieldlayouttable.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "startup/initialise.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/httpserver.h"
#include "platform/simulatedboard.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "webapi/adswebserver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <termios.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <ctime>
#include <thread>
#include <time.h>
#include <vector>

namespace {

constexpr int kBenchWebFullRecords = 1000000;
constexpr int kBenchWebSessionRecords = 1000;
// The session of exactly 1000 records.
constexpr int kBenchWebSession = 2;
constexpr int kBenchWebSingleRuns = 11;
// The most sessions or animals a reply lists unless its client pages.
constexpr int kBenchWebReplyCap = 1000;
constexpr int kBenchWebTickMs = 10;
constexpr int kBenchWebSerialMaxQueries = 2000;
constexpr int kBenchWebSerialReplyTimeoutMs = 5000;
constexpr int kBenchWebSerialPauseMs = 20;
constexpr int kBenchWebSerialIdleQueries = 20;
constexpr int kBenchWebSettleMs = 3000;
constexpr int kBenchWebIdleMs = 2000;

struct BenchWebSizes
{
    int sessions = 0;
    int animals = 0;
    int records = 0;
    int largeSessionRecords = 0;

    static BenchWebSizes forRecords(int records)
    {
        BenchWebSizes s;
        s.records = records;
        s.sessions = qBound(3, records / 1000, 1000);
        s.animals = qMax(10, records / 10);
        s.largeSessionRecords = records / 10;
        return s;
    }
};

bool benchWebExec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench_webapi: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

// The database benchmark's fill, with one session holding exactly 1000
// records, each treated with one of the drugs.
bool benchWebFill(const BenchWebSizes& sizes, const QList<qint64>& drugs)
{
    QElapsedTimer timer;
    timer.start();
    if (!Database::recreateSessionAndWeightTables())
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, sessionstarttime, "
                                 "sessiondirty) VALUES (?, ?, ?, '08:00:00', 'false')"));
    for (int s = 1; s <= sizes.sessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        query.addBindValue(1700000000 + s * 86400);
        if (!benchWebExec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid) VALUES (?, ?, ?)"));
    for (int a = 1; a <= sizes.animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        if (!benchWebExec(query))
            return false;
    }
    QRandomGenerator random(42);
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, ?, ?, '12:00:00', ?, 1)"));
    int inSession = 0;
    for (int r = 0; r < sizes.records; ++r) {
        int session = r < sizes.largeSessionRecords ? 1 : 2 + (r - sizes.largeSessionRecords) % (sizes.sessions - 1);
        if (session == kBenchWebSession && inSession == kBenchWebSessionRecords)
            session = kBenchWebSession + 1;
        if (session == kBenchWebSession)
            ++inSession;
        query.addBindValue(1 + int(random.bounded(sizes.animals)));
        query.addBindValue(session);
        query.addBindValue(1700000000 + session * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!benchWebExec(query))
            return false;
    }
    for (; inSession < kBenchWebSessionRecords; ++inSession) {
        query.addBindValue(1 + int(random.bounded(sizes.animals)));
        query.addBindValue(kBenchWebSession);
        query.addBindValue(1700000000 + kBenchWebSession * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!benchWebExec(query))
            return false;
    }
    QSqlQuery treat;
    treat.prepare(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugbatch, "
                                 "drugdosage, drugexpiry, domesticslaughterwithholdingdate, "
                                 "exportslaughterwithholdingdate) SELECT sessionid, animalid, weightid, ?, 'B1', 2.5, "
                                 "1800000000, 1710000000, 0 FROM WeightTable WHERE sessionid = ? AND weightid % 3 = ?"));
    for (int i = 0; i < drugs.size(); ++i) {
        treat.addBindValue(drugs.at(i));
        treat.addBindValue(kBenchWebSession);
        treat.addBindValue(i % 3);
        if (!benchWebExec(treat))
            return false;
    }
    const bool ok = db.commit();
    printf("fill: %d sessions, %d animals, %d records (%d in session %d) in %.1f s\n", sizes.sessions, sizes.animals,
           sizes.records, kBenchWebSessionRecords, kBenchWebSession, timer.elapsed() / 1000.0);
    return ok;
}

// What one client saw.
struct BenchWebClientResult
{
    int ok = 0;          // 200 with the whole document
    int failed = 0;      // another status, or a body cut short
    int socketErrors = 0; // refused, reset or closed early
    int busy = 0;         // answered 503 at once: beyond the server's cap
    std::vector<qint64> latenciesNs;
};

// A read the clients ask for, and what its whole reply holds: a 200, the
// document's end and at least so many treatments.
struct BenchWebRead
{
    QByteArray target;
    int minTreatments = 0;
    int status = 200;

    static BenchWebRead session()
    {
        return {QByteArray("/sessions/") + QByteArray::number(kBenchWebSession), kBenchWebSessionRecords, 200};
    }
};

// One keep-alive connection sending the requests one after the other.
void benchWebClient(quint16 port, int requests, BenchWebClientResult* result,
                    const BenchWebRead& read = BenchWebRead::session())
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        ++result->socketErrors;
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        fprintf(stderr, "bench_webapi: connect: %s\n", strerror(errno));
        ++result->socketErrors;
        ::close(fd);
        return;
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    const QByteArray request =
        "GET " + read.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    const QByteArray statusLine = "HTTP/1.1 " + QByteArray::number(read.status) + ' ';
    QByteArray buffer;
    char chunk[65536];
    for (int i = 0; i < requests; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size()) {
            // A server at its cap answers 503 and closes before the request.
            const ssize_t got = i == 0 ? ::recv(fd, chunk, sizeof(chunk), MSG_DONTWAIT) : 0;
            if (got > 0 && QByteArray(chunk, int(got)).startsWith("HTTP/1.1 503 "))
                ++result->busy;
            else
                ++result->socketErrors;
            break;
        }
        int headerEnd = -1;
        qint64 length = -1;
        bool broken = false;
        int lastErrno = 0;
        for (;;) {
            if (headerEnd < 0) {
                headerEnd = buffer.indexOf("\r\n\r\n");
                if (headerEnd >= 0) {
                    const QByteArray head = buffer.left(headerEnd).toLower();
                    const int at = head.indexOf("content-length:");
                    length = at < 0 ? -1 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                }
            }
            if (headerEnd >= 0 && length >= 0 && buffer.size() >= headerEnd + 4 + length)
                break;
            const ssize_t got = ::recv(fd, chunk, sizeof(chunk), 0);
            if (got <= 0) {
                lastErrno = got < 0 ? errno : 0;
                broken = true;
                break;
            }
            buffer.append(chunk, int(got));
        }
        if (broken && i == 0 && buffer.startsWith("HTTP/1.1 503 ")) {
            // Refused at once; the close came before the whole reply was read.
            ++result->busy;
            break;
        }
        if (broken) {
            fprintf(stderr, "bench_webapi: connection %s\n",
                    lastErrno != 0 ? strerror(lastErrno) : "closed by the server");
            ++result->socketErrors;
            break;
        }
        if (i == 0 && buffer.startsWith("HTTP/1.1 503 ")) {
            // The server closes the connection after its 503.
            ++result->busy;
            break;
        }
        result->latenciesNs.push_back(timer.nsecsElapsed());
        const QByteArray body = buffer.mid(headerEnd + 4, int(length));
        const bool complete = buffer.startsWith(statusLine) && body.trimmed().endsWith("</ads:body>")
                              && body.count("<ads:treatment ") >= read.minTreatments;
        if (complete)
            ++result->ok;
        else
            ++result->failed;
        buffer.remove(0, headerEnd + 4 + int(length));
    }
    ::close(fd);
}

// The PC's end of the wired line, raw.
int benchWebOpenSerial(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios raw{};
    if (::tcgetattr(fd, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(fd, TCSANOW, &raw);
    }
    return fd;
}

// What the serial line saw.
struct BenchWebSerialResult
{
    int timeouts = 0;
    std::vector<qint64> roundTripsNs;
};

// "{VW}" and its whole reply, again and again until stop is set or the
// queries are used up (one at least); returns at the first query left
// unanswered.
void benchWebSerialProbe(int fd, const std::atomic<bool>* stop, int maxQueries, int pauseMs,
                         BenchWebSerialResult* result)
{
    static const QByteArray query("{VW}");
    for (int sent = 0; sent < maxQueries && (sent == 0 || !stop->load()); ++sent) {
        char chunk[256];
        while (::read(fd, chunk, sizeof(chunk)) > 0) {
        }
        QElapsedTimer timer;
        timer.start();
        if (::write(fd, query.constData(), size_t(query.size())) != query.size()) {
            ++result->timeouts;
            return;
        }
        QByteArray reply;
        bool complete = false;
        while (!complete && timer.elapsed() < kBenchWebSerialReplyTimeoutMs) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, int(kBenchWebSerialReplyTimeoutMs - timer.elapsed())) <= 0)
                continue;
            const ssize_t got = ::read(fd, chunk, sizeof(chunk));
            if (got > 0)
                reply.append(chunk, int(got));
            complete = reply.endsWith(']') || reply.endsWith(')') || reply.endsWith('^');
        }
        if (!complete) {
            fprintf(stderr, "bench_webapi: no reply to %s within %d ms (got \"%s\")\n", query.constData(),
                    kBenchWebSerialReplyTimeoutMs, reply.constData());
            ++result->timeouts;
            return;
        }
        result->roundTripsNs.push_back(timer.nsecsElapsed());
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
}

} // namespace

namespace {

struct BenchWebRun
{
    BenchWebClientResult total;
    BenchWebSerialResult serial;
    qint64 wallNs = 0;
};

// Runs the clients (and, with a serial line, its probe until they are done)
// on threads of their own while the server's event loop runs here.
BenchWebRun benchWebRunClients(quint16 port, int clients, int requests, int serialFd = -1,
                               int serialQueries = kBenchWebSerialMaxQueries, int serialPauseMs = kBenchWebSerialPauseMs,
                               const BenchWebRead& read = BenchWebRead::session())
{
    std::vector<BenchWebClientResult> results(static_cast<size_t>(clients));
    std::atomic<int> finished{0};
    std::atomic<bool> clientsDone{clients == 0};
    std::atomic<bool> probeDone{serialFd < 0};
    BenchWebRun run;
    std::vector<std::thread> threads;
    QElapsedTimer wall;
    wall.start();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([port, requests, &results, &finished, &clientsDone, clients, c, &read] {
            benchWebClient(port, requests, &results[size_t(c)], read);
            if (++finished == clients)
                clientsDone = true;
        });
    }
    if (serialFd >= 0) {
        threads.emplace_back([serialFd, serialQueries, serialPauseMs, &clientsDone, &probeDone, &run, clients] {
            // Without clients the probe runs its count; with them, until they are done.
            const std::atomic<bool> never{false};
            benchWebSerialProbe(serialFd, clients == 0 ? &never : &clientsDone, serialQueries, serialPauseMs,
                                &run.serial);
            probeDone = true;
        });
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &clientsDone, &probeDone] {
        if (clientsDone.load() && probeDone.load())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    run.wallNs = wall.nsecsElapsed();
    for (std::thread& thread : threads)
        thread.join();
    std::sort(run.serial.roundTripsNs.begin(), run.serial.roundTripsNs.end());
    for (const BenchWebClientResult& result : results) {
        run.total.ok += result.ok;
        run.total.failed += result.failed;
        run.total.socketErrors += result.socketErrors;
        run.total.busy += result.busy;
        run.total.latenciesNs.insert(run.total.latenciesNs.end(), result.latenciesNs.begin(), result.latenciesNs.end());
    }
    std::sort(run.total.latenciesNs.begin(), run.total.latenciesNs.end());
    return run;
}

// One request on a connection of its own: the reply's status (0 when none
// came whole), its ETag and its body.
int benchWebExchange(quint16 port, const QByteArray& request, QByteArray* etag, QByteArray* body)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return 0;
    }
    for (qint64 sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) {
            ::close(fd);
            return 0;
        }
        sent += n;
    }
    QByteArray buffer;
    char chunk[65536];
    int headerEnd = -1;
    qint64 length = -1;
    while (headerEnd < 0 || length < 0 || buffer.size() < headerEnd + 4 + length) {
        const ssize_t got = ::recv(fd, chunk, sizeof(chunk), 0);
        if (got <= 0) {
            ::close(fd);
            return 0;
        }
        buffer.append(chunk, int(got));
        if (headerEnd < 0 && (headerEnd = buffer.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray head = buffer.left(headerEnd).toLower();
            const int at = head.indexOf("content-length:");
            length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
        }
    }
    ::close(fd);
    const QByteArray head = buffer.left(headerEnd);
    const int tag = head.toLower().indexOf("\r\netag:");
    if (etag && tag >= 0)
        *etag = head.mid(tag + 8, head.indexOf('\r', tag + 2) - tag - 8).trimmed();
    if (body)
        *body = buffer.mid(headerEnd + 4, int(length));
    return head.mid(9, 3).toInt();
}

qint64 benchWebCpuNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Runs work on a thread of its own while the server's event loop runs here.
void benchWebRunBeside(const std::function<void()>& work)
{
    std::atomic<bool> done{false};
    std::thread thread([&work, &done] {
        work();
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &done] {
        if (done.load())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    thread.join();
}

// Counts the timer events that reach the objects it watches.
class BenchWebTimerEvents : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// CPU time of the calling thread (the server's, on the main thread).
qint64 benchWebThreadCpuNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double benchWebMs(qint64 ns)
{
    return ns / 1e6;
}

// The loop's turns during a write: its gaps over two ticks (the turns
// between slices, not the ticks while it waits), their median and 90th
// percentile and how many were over 200 ms.
QString benchWebTurns(const std::vector<qint64>& gapsNs)
{
    std::vector<qint64> turns;
    std::copy_if(gapsNs.begin(), gapsNs.end(), std::back_inserter(turns),
                 [](qint64 gapNs) { return gapNs > 2 * kBenchWebTickMs * 1000000LL; });
    std::sort(turns.begin(), turns.end());
    const auto over = std::count_if(turns.begin(), turns.end(), [](qint64 gapNs) { return gapNs > 200000000LL; });
    return QString::asprintf("%d gaps over %d ms: median %.1f ms, 90th percentile %.1f ms, %d over 200 ms",
                             int(turns.size()), 2 * kBenchWebTickMs,
                             turns.empty() ? 0.0 : benchWebMs(turns[turns.size() / 2]),
                             turns.empty() ? 0.0 : benchWebMs(turns[turns.size() * 9 / 10]), int(over));
}

// The loop thread's CPU time in each turn of a write: the most in one, and
// how many took over 10 ms (at the unit's share a turn of more spans at
// least two of its periods).
QString benchWebTurnCpu(const std::vector<qint64>& cpuNs)
{
    const auto over = std::count_if(cpuNs.begin(), cpuNs.end(), [](qint64 ns) { return ns > 10000000LL; });
    const qint64 most = cpuNs.empty() ? 0 : *std::max_element(cpuNs.begin(), cpuNs.end());
    return QString::asprintf("the loop's thread's CPU in one turn at most %.1f ms, %d of %d turns over 10 ms",
                             benchWebMs(most), int(over), int(cpuNs.size()));
}

// A treatments document of the drugs "Bench N" from first to last: new
// drugs, or (with ids) those stored drugs given another dosage.
QByteArray benchWebTreatments(int first, int last, const QList<qint64>& ids = {})
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\">"
                      "<ads:header/><ads:treatments>";
    for (int n = first; n <= last; ++n) {
        body += ids.isEmpty() ? QByteArray("<ads:treatment>")
                              : "<ads:treatment reference=\"" + QByteArray::number(ids.at(n - first)) + "\">";
        body += "<ads:product>Bench " + QByteArray::number(n) + "</ads:product><ads:dosage>"
            + QByteArray(ids.isEmpty() ? "2.5" : "3.5") + "</ads:dosage></ads:treatment>";
    }
    return body + "</ads:treatments></ads:body>";
}

void benchWebPrintSerial(const char* what, const BenchWebSerialResult& serial)
{
    const std::vector<qint64>& trips = serial.roundTripsNs;
    if (trips.empty()) {
        printf("serial {VW} round trip %s: no reply\n", what);
        return;
    }
    printf("serial {VW} round trip %s: median %.1f ms, 90th percentile %.1f ms, max %.1f ms over %d queries, "
           "%d unanswered\n",
           what, benchWebMs(trips[trips.size() / 2]), benchWebMs(trips[trips.size() * 9 / 10]),
           benchWebMs(trips.back()), int(trips.size()), serial.timeouts);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    BenchWebSizes sizes = BenchWebSizes::forRecords(kBenchWebFullRecords);
    int clients = 50;
    int requests = 20;
    int serialPauseMs = kBenchWebSerialPauseMs;
    QString keptDatabase;
    bool writesOnly = false;
    // A trial of SQLite's write-ahead journal (one sync a commit) in place
    // of the program's rollback journal, for the writes' syncs.
    bool writeAheadJournal = false;
    bool readsOnly = false;
    bool treatmentsOnly = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool ok = true;
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size()) {
            directory = args.at(++i);
        } else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size()) {
            const int records = args.at(++i).toInt(&ok);
            ok = ok && records >= 3000;
            if (ok)
                sizes = BenchWebSizes::forRecords(records);
        } else if (args.at(i) == QLatin1String("--clients") && i + 1 < args.size()) {
            clients = args.at(++i).toInt(&ok);
            ok = ok && clients > 0;
        } else if (args.at(i) == QLatin1String("--serial-pause") && i + 1 < args.size()) {
            serialPauseMs = args.at(++i).toInt(&ok);
            ok = ok && serialPauseMs >= 0;
        } else if (args.at(i) == QLatin1String("--keep-database") && i + 1 < args.size()) {
            keptDatabase = args.at(++i);
        } else if (args.at(i) == QLatin1String("--slice-ms") && i + 1 < args.size()) {
            const int sliceMs = args.at(++i).toInt(&ok);
            ok = ok && sliceMs > 0;
            if (ok)
                SqlSlicedWork::setDefaultSliceMs(sliceMs);
        } else if (args.at(i) == QLatin1String("--write-ahead-journal")) {
            writeAheadJournal = true;
        } else if (args.at(i) == QLatin1String("--writes-only")) {
            writesOnly = true;
        } else if (args.at(i) == QLatin1String("--reads-only")) {
            readsOnly = true;
        } else if (args.at(i) == QLatin1String("--treatments")) {
            treatmentsOnly = true;
        } else if (args.at(i) == QLatin1String("--requests") && i + 1 < args.size()) {
            requests = args.at(++i).toInt(&ok);
            ok = ok && requests > 0;
        } else {
            ok = false;
        }
        if (!ok) {
            fprintf(stderr, "usage: bench_webapi [--dir DIR] [--size RECORDS>=3000] [--clients N] [--requests N] "
                            "[--serial-pause MS] [--keep-database FILE] [--slice-ms MS] [--write-ahead-journal] [--writes-only | --reads-only | --treatments]\n");
            return 2;
        }
    }
    // The program's objects on a scratch simulated board, as start-up makes them.
    QTemporaryDir work(directory + QStringLiteral("/bench-webapi-XXXXXX"));
    if (!work.isValid())
        return 1;
    BoardPaths::setRoot(work.path());
    QDir().mkpath(work.path() + QStringLiteral("/mnt/nand"));
    QDir().mkpath(work.path() + QStringLiteral("/tmp"));
    QDir::setCurrent(work.path() + QStringLiteral("/mnt/nand"));
    Singleton<DebugLogger>::construct(nullptr);
    if (!SimulatedBoard::prepare())
        return 1;
    createT<INamingService>(&app);
    const bool reused = !keptDatabase.isEmpty() && QFile::exists(keptDatabase);
    if (reused && !QFile::copy(keptDatabase, Database::kFileName)) {
        fprintf(stderr, "bench_webapi: %s cannot be copied\n", qPrintable(keptDatabase));
        return 1;
    }
    QString reason;
    if (!Database::openConnection(&reason) || Database::examineFile(&reason) != Database::FileState::Usable) {
        fprintf(stderr, "bench_webapi: %s\n", qPrintable(reason));
        return 1;
    }
    const std::unique_ptr<QObject> parentHolder = std::make_unique<QObject>();
    QObject& parent = *parentHolder;
    Singleton<TelemetryLogger>::construct(&parent);
    // As the program starts: the fields' widest values, which each run
    // measures once, are measured in slices after start-up, not by the first
    // request that writes a layout.
    FieldLayoutTable::deferWidths();
    if (!Initialise::everything(&parent, false))
        return 1;
    QuorvelApp& quorvel = Singleton<QuorvelApp>::instance();
    QList<qint64> drugs;
    for (const char* name : {"Drench", "Pour-on", "Vaccine"}) {
        if (reused)
            break;
        Drug drug = quorvel.drugManager()->newDrug();
        drug.setDrugName(QString::fromLatin1(name));
        drug.setUnits(QStringLiteral("ml"));
        drug.setDosage(2.5);
        if (!quorvel.drugManager()->saveDrug(drug))
            return 1;
        drugs << drug.drugId();
    }
    if (reused) {
        printf("fill: the database copied from %s\n", qPrintable(keptDatabase));
    } else {
        if (!benchWebFill(sizes, drugs))
            return 1;
        if (!keptDatabase.isEmpty() && !QFile::copy(Database::kFileName, keptDatabase))
            fprintf(stderr, "bench_webapi: the database cannot be kept in %s\n", qPrintable(keptDatabase));
    }

    if (writeAheadJournal) {
        QSqlQuery pragma;
        if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !pragma.next()
            || pragma.value(0).toString() != QLatin1String("wal") || !pragma.exec(QStringLiteral("PRAGMA synchronous = FULL"))) {
            fprintf(stderr, "bench_webapi: no write-ahead journal\n");
            return 1;
        }
        printf("journal: SQLite's write-ahead journal, synchronous = FULL\n");
    }

    // The program's server and chain, on a free port: another program on
    // this machine may hold the fixed one.
    ADSWebServer::Services services;
    services.securityManager = quorvel.securityManager();
    services.wifiManager = quorvel.wifiManager();
    services.powerSavings = quorvel.powerSavings();
    auto* server = new ADSWebServer(&parent, QHostAddress::LocalHost, 0, services);
    if (!server->isListening())
        return 1;
    const int serialFd = benchWebOpenSerial(BoardPaths::path(QStringLiteral("/sim/ttySP1")));
    if (serialFd < 0) {
        fprintf(stderr, "bench_webapi: the serial line's far end cannot be opened\n");
        return 1;
    }

    // The longest gap between two ticks of a 10 ms timer on the server's loop,
    // with the processor time the loop's thread and the whole program used in
    // it, and the time its threads waited for the disk's syncs: a gap much
    // longer than both waited for the processor's share. Every gap is kept
    // too while gaps is set, for the steady turns of a write.
    qint64 longestGapNs = 0;
    qint64 longestGapThreadCpuNs = 0;
    qint64 longestGapProgramCpuNs = 0;
    qint64 longestGapSyncNs = 0;
    qint64 tickSyncNs = benchSyncNs();
    std::vector<qint64>* gaps = nullptr;
    // The loop thread's CPU time in each of those gaps.
    std::vector<qint64> gapCpus;
    QElapsedTimer sinceTick;
    qint64 tickThreadCpuNs = benchWebCpuNs(CLOCK_THREAD_CPUTIME_ID);
    qint64 tickProgramCpuNs = benchWebCpuNs(CLOCK_PROCESS_CPUTIME_ID);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &parent, [&] {
        const qint64 gapNs = sinceTick.nsecsElapsed();
        const qint64 threadCpuNs = benchWebCpuNs(CLOCK_THREAD_CPUTIME_ID);
        const qint64 programCpuNs = benchWebCpuNs(CLOCK_PROCESS_CPUTIME_ID);
        const qint64 syncNs = benchSyncNs();
        if (gapNs > longestGapNs) {
            longestGapNs = gapNs;
            longestGapThreadCpuNs = threadCpuNs - tickThreadCpuNs;
            longestGapProgramCpuNs = programCpuNs - tickProgramCpuNs;
            longestGapSyncNs = syncNs - tickSyncNs;
        }
        if (gaps) {
            gaps->push_back(gapNs);
            gapCpus.push_back(threadCpuNs - tickThreadCpuNs);
        }
        tickThreadCpuNs = threadCpuNs;
        tickProgramCpuNs = programCpuNs;
        tickSyncNs = syncNs;
        sinceTick.restart();
    });
    sinceTick.start();
    tick.start(kBenchWebTickMs);
    // What the longest gap was made of: the disk's syncs, and the rest, the
    // processor's work in it (at the unit's share, its time) or its wait
    // for the share.
    auto longestGapParts = [&] {
        return QStringLiteral("disk syncs in it %1 ms, the rest %2 ms; CPU in it: the loop's thread %3 ms, the "
                              "program %4 ms")
            .arg(benchWebMs(longestGapSyncNs), 0, 'f', 1)
            .arg(benchWebMs(longestGapNs - longestGapSyncNs), 0, 'f', 1)
            .arg(benchWebMs(longestGapThreadCpuNs), 0, 'f', 1)
            .arg(benchWebMs(longestGapProgramCpuNs), 0, 'f', 1);
    };
    // One write on a connection of its own while the loop runs here: its
    // status, its time, and the loop's gaps meanwhile in turns (the longest
    // in longestGapNs).
    auto timedWrite = [&](const QByteArray& request, std::vector<qint64>* turns, qint64* wallNs) {
        longestGapNs = longestGapThreadCpuNs = longestGapProgramCpuNs = longestGapSyncNs = 0;
        gaps = turns;
        gapCpus.clear();
        sinceTick.restart();
        QElapsedTimer clock;
        clock.start();
        int status = 0;
        benchWebRunBeside(
            [&] { status = benchWebExchange(server->serverPort(), request, nullptr, nullptr); });
        gaps = nullptr;
        *wallNs = clock.nsecsElapsed();
        return status;
    };

    // Start-up's own work done first: the line is measured on a settled program.
    // As after the program's first screen, the widths start-up noted are
    // measured in slices, and so are those a request finds not known later.
    FieldLayoutTable::measureLaterWidthsInSlices(&parent);
    {
        QEventLoop settle;
        bool measured = false;
        bool settled = false;
        FieldLayoutTable::measureDeferredWidths(&parent, FieldLayoutTable::kDefaultSliceValues, [&] {
            measured = true;
            if (settled)
                settle.quit();
        });
        QTimer::singleShot(kBenchWebSettleMs, &settle, [&] {
            settled = true;
            if (measured)
                settle.quit();
        });
        settle.exec();
    }
    if (treatmentsOnly) {
        ::close(serialFd);
        // Each write timed alone, with the loop's turns meanwhile.
        bool allWritten = true;
        auto timeWrite = [&](const char* what, const QByteArray& method, const QByteArray& body) {
            std::vector<qint64> writeGaps;
            qint64 wallNs = 0;
            const int status = timedWrite(method + " /treatments HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                                   "application/xml\r\nContent-Length: "
                                              + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                                          &writeGaps, &wallNs);
            allWritten = allWritten && status == 200;
            printf("%s /treatments, %s: %d in %.1f ms; longest loop stall %.1f ms (%s); %s\n", method.constData(),
                   what, status, benchWebMs(wallNs), benchWebMs(longestGapNs), qPrintable(longestGapParts()),
                   qPrintable(benchWebTurns(writeGaps)));
        };
        // The benchmark's drugs "Bench N" in the order of N.
        auto benchDrugIds = [&quorvel](int first, int last) {
            QMap<int, qint64> byNumber;
            for (const Drug& drug : quorvel.drugManager()->allDrugs(true)) {
                if (drug.name().startsWith(QLatin1String("Bench ")))
                    byNumber.insert(drug.name().mid(6).toInt(), drug.drugId());
            }
            QList<qint64> ids;
            for (int n = first; n <= last; ++n)
                ids << byNumber.value(n, -1);
            return ids;
        };
        timeWrite("37 new drugs onto 3", "POST", benchWebTreatments(1, 37));
        timeWrite("40 new drugs onto 40", "POST", benchWebTreatments(38, 77));
        timeWrite("120 new drugs onto 80", "POST", benchWebTreatments(78, 197));
        timeWrite("1 new drug onto 200", "POST", benchWebTreatments(198, 198));
        timeWrite("the 198 drugs of the benchmark given another dosage", "PUT",
                  benchWebTreatments(1, 198, benchDrugIds(1, 198)));
        timeWrite("100 of 201 drugs deleted", "DELETE", benchWebTreatments(99, 198, benchDrugIds(99, 198)));
        return allWritten ? 0 : 1;
    }
    BenchWebRun idle;
    BenchWebRun single;
    std::vector<qint64> singleGaps;
    qint64 singleCpuNs = 0;
    if (!writesOnly) {
        idle = benchWebRunClients(server->serverPort(), 0, 0, serialFd, kBenchWebSerialIdleQueries);
        benchWebPrintSerial("with no web client", idle.serial);
        longestGapNs = 0;
        gaps = &singleGaps;
        sinceTick.restart();
        const qint64 cpuBeforeNs = benchWebThreadCpuNs();
        single = benchWebRunClients(server->serverPort(), 1, kBenchWebSingleRuns);
        singleCpuNs = benchWebThreadCpuNs() - cpuBeforeNs;
        gaps = nullptr;
    }
    const qint64 singleGapNs = longestGapNs;
    const std::vector<qint64>& alone = single.total.latenciesNs;
    const double singleThroughput = single.wallNs > 0 ? single.total.ok / (single.wallNs / 1e9) : 0.0;
    if (!alone.empty())
        printf("GET /sessions/%d (%d records with animals and drugs), one keep-alive client: median %.1f ms, "
               "min %.1f ms, max %.1f ms over %d requests; %.2f requests/s; longest loop stall %.1f ms; %s; server "
               "thread CPU %.1f ms per reply\n",
               kBenchWebSession, kBenchWebSessionRecords, benchWebMs(alone[alone.size() / 2]), benchWebMs(alone.front()),
               benchWebMs(alone.back()), int(alone.size()), singleThroughput, benchWebMs(singleGapNs),
               qPrintable(benchWebTurns(singleGaps)), benchWebMs(singleCpuNs / qint64(alone.size())));

    // The other large reads, each by one keep-alive client: the list of all
    // sessions, a page of 1000 animals of the herd, and the herd unpaged,
    // which is over the cap of a reply and refused once its animals are
    // counted.
    int otherReadsFailed = 0;
    if (!writesOnly) {
        // A herd within the cap (a small --size) is answered whole.
        const int herdStatus = sizes.animals > kBenchWebReplyCap ? 500 : 200;
        const BenchWebRead reads[] = {{"/sessions", 0, 200},
                                      {"/animals?fromRecords=0&toRecords=999", 0, 200},
                                      {"/animals", 0, herdStatus}};
        for (const BenchWebRead& read : reads) {
            std::vector<qint64> readGaps;
            longestGapNs = 0;
            gaps = &readGaps;
            sinceTick.restart();
            const qint64 cpuBeforeNs = benchWebThreadCpuNs();
            const BenchWebRun run = benchWebRunClients(server->serverPort(), 1, kBenchWebSingleRuns, -1,
                                                       kBenchWebSerialMaxQueries, kBenchWebSerialPauseMs, read);
            const qint64 cpuNs = benchWebThreadCpuNs() - cpuBeforeNs;
            gaps = nullptr;
            const std::vector<qint64>& times = run.total.latenciesNs;
            otherReadsFailed += kBenchWebSingleRuns - run.total.ok;
            printf("GET %s (answered %d), one keep-alive client: median %.1f ms, max %.1f ms over %d requests, %d "
                   "not as expected; longest loop stall %.1f ms; %s; server thread CPU %.1f ms per reply\n",
                   read.target.constData(), read.status, times.empty() ? 0.0 : benchWebMs(times[times.size() / 2]),
                   times.empty() ? 0.0 : benchWebMs(times.back()), int(times.size()),
                   kBenchWebSingleRuns - run.total.ok, benchWebMs(longestGapNs), qPrintable(benchWebTurns(readGaps)),
                   benchWebMs(cpuNs / kBenchWebSingleRuns));
        }
    }
    if (readsOnly) {
        ::close(serialFd);
        return single.total.ok == kBenchWebSingleRuns && otherReadsFailed == 0 ? 0 : 1;
    }

    // The session read, then put back as read by a PC program that changed
    // nothing in it: every record's row is written and compared.
    QByteArray document;
    QByteArray etag;
    int readStatus = 0;
    const QByteArray target = "/sessions/" + QByteArray::number(kBenchWebSession);
    benchWebRunBeside([&] {
        readStatus = benchWebExchange(server->serverPort(), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                                      &etag, &document);
    });
    std::vector<qint64> putGaps;
    qint64 putNs = 0;
    const int putStatus = timedWrite("PUT " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nIf-Match: " + etag
                                         + "\r\nContent-Type: application/xml\r\nContent-Length: "
                                         + QByteArray::number(document.size()) + "\r\n\r\n" + document,
                                     &putGaps, &putNs);
    printf("PUT /sessions/%d (%d records) put back as read, with If-Match: read %d, put %d in %.1f ms; longest "
           "loop stall %.1f ms (%s); %s; %s\n",
           kBenchWebSession, kBenchWebSessionRecords, readStatus, putStatus, benchWebMs(putNs),
           benchWebMs(longestGapNs), qPrintable(longestGapParts()), qPrintable(benchWebTurns(putGaps)),
           qPrintable(benchWebTurnCpu(gapCpus)));

    // The same document posted as a new session, as a PC program imports
    // one: without the session's id, every record written anew.
    QByteArray imported = document;
    const int sessionAt = imported.indexOf("<ads:session ");
    for (const QByteArray& tag : {QByteArray("ads:internalIdentifier"), QByteArray("ads:session_id")}) {
        const int from = imported.indexOf("<" + tag + ">", sessionAt);
        const int to = imported.indexOf("</" + tag + ">", from);
        if (sessionAt >= 0 && from >= 0 && to > from)
            imported.remove(from, to + tag.size() + 3 - from);
    }
    // A database over an import's limit takes none (a full one is): the
    // post is then left out, and timed on a smaller database (--size).
    const qint64 databaseBytes = Database::getDatabaseFileSize();
    int postStatus = 0;
    if (databaseBytes > AnimalModifier::kAnimalModifierMaxDatabaseBytes) {
        printf("POST /sessions (%d records) as a new session: not posted, the database file (%lld bytes) is over an "
               "import's limit\n",
               kBenchWebSessionRecords, databaseBytes);
    } else {
        std::vector<qint64> postGaps;
        qint64 postNs = 0;
        postStatus = timedWrite("POST /sessions HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                "application/xml\r\nContent-Length: "
                                    + QByteArray::number(imported.size()) + "\r\n\r\n" + imported,
                                &postGaps, &postNs);
        printf("POST /sessions (%d records) posted as a new session: posted %d in %.1f ms; longest loop stall "
               "%.1f ms (%s); %s; %s\n",
               kBenchWebSessionRecords, postStatus, benchWebMs(postNs), benchWebMs(longestGapNs),
               qPrintable(longestGapParts()), qPrintable(benchWebTurns(postGaps)), qPrintable(benchWebTurnCpu(gapCpus)));
    }

    if (writesOnly) {
        ::close(serialFd);
        return putStatus == 200 && postStatus == 200 ? 0 : 1;
    }
    longestGapNs = 0;
    sinceTick.restart();
    const qint64 serverCpuBeforeNs = benchWebThreadCpuNs();
    const BenchWebRun many = benchWebRunClients(server->serverPort(), clients, requests, serialFd,
                                                kBenchWebSerialMaxQueries, serialPauseMs);
    const std::vector<qint64>& shared = many.total.latenciesNs;
    const double manyThroughput = many.total.ok / (many.wallNs / 1e9);
    printf("%d concurrent keep-alive clients x %d requests: %d clients answered 503 at once (cap %d, %d per "
           "address); %d complete 200, %d other or incomplete, %d connections refused/reset/closed; %.2f s, "
           "%.2f requests/s (%.0f%% of one client's); latency median %.1f ms, max %.1f ms; longest loop stall "
           "%.1f ms\n",
           clients, requests, many.total.busy, server->server()->maximumConnections(),
           server->server()->maximumConnectionsPerAddress(), many.total.ok, many.total.failed,
           many.total.socketErrors, many.wallNs / 1e9,
           manyThroughput, singleThroughput > 0 ? 100.0 * manyThroughput / singleThroughput : 0.0,
           shared.empty() ? 0.0 : benchWebMs(shared[shared.size() / 2]), shared.empty() ? 0.0 : benchWebMs(shared.back()),
           benchWebMs(longestGapNs));
    const qint64 serverCpuNs = benchWebThreadCpuNs() - serverCpuBeforeNs;
    printf("server thread CPU during the concurrent clients: %.2f s, %.1f ms per complete reply (the clients' "
           "threads, which share this machine's cores, not counted)\n",
           serverCpuNs / 1e9, many.total.ok > 0 ? benchWebMs(serverCpuNs / many.total.ok) : 0.0);
    benchWebPrintSerial("during the concurrent clients", many.serial);

    // The clients are silent now but still in the server's table.
    BenchWebTimerEvents wakeUps;
    server->installEventFilter(&wakeUps);
    const QList<QTimer*> serverTimers = server->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    for (QTimer* timer : serverTimers)
        timer->installEventFilter(&wakeUps);
    const qint64 idleCpuBeforeNs = benchWebThreadCpuNs();
    {
        QEventLoop idleLoop;
        QTimer::singleShot(kBenchWebIdleMs, &idleLoop, &QEventLoop::quit);
        idleLoop.exec();
    }
    const qint64 idleCpuNs = benchWebThreadCpuNs() - idleCpuBeforeNs;
    printf("web server timer events while idle: %d in %.1f s; the main thread's own work meanwhile (weighing, "
           "screen): %.1f%% of a core\n",
           wakeUps.count, kBenchWebIdleMs / 1000.0, 100.0 * idleCpuNs / (kBenchWebIdleMs * 1e6));
    ::close(serialFd);
    // A client answered 503 loses all its requests; the others get every reply.
    const int expected = kBenchWebSingleRuns + (clients - many.total.busy) * requests;
    if (single.total.ok + many.total.ok != expected) {
        fprintf(stderr, "bench_webapi: %d of %d replies missing, incomplete or not 200\n",
                expected - single.total.ok - many.total.ok, expected);
        return 1;
    }
    if (otherReadsFailed > 0) {
        fprintf(stderr, "bench_webapi: %d replies of the other reads not as expected\n", otherReadsFailed);
        return 1;
    }
    if (postStatus != 0 && postStatus != 200) {
        fprintf(stderr, "bench_webapi: the session was not posted (%d)\n", postStatus);
        return 1;
    }
    if (idle.serial.roundTripsNs.empty() || many.serial.roundTripsNs.empty() || many.serial.timeouts > 0) {
        fprintf(stderr, "bench_webapi: the serial line left queries unanswered\n");
        return 1;
    }
    return 0;
}
