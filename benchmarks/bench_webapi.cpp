// Times the sessions resource over loopback on a full database: 1000
// sessions, 100000 animals and 1000000 weight records, one session holding
// exactly 1000 records, each with a treatment of one of three drugs.
//  - GET of that session by one keep-alive client (median of the runs);
//  - 50 concurrent keep-alive clients, 20 such requests each: every reply
//    200 and complete, no connection refused or reset, the throughput
//    against one client's, and the longest stall of the server's event loop
//    (measured by a 10 ms timer, as the weighing tick shares the loop).
// The clients are plain sockets on threads of their own; the server runs on
// the main thread as in the program.
//
//   bench_webapi [--dir DIR] [--size RECORDS] [--clients N] [--requests N]
//
// Exits with 1 when a reply was missing, incomplete or not 200, or when the
// database could not be made.

#include "database/database.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "platform/httphandlerstack.h"
#include "platform/httpserver.h"
#include "quorvelapp.h"
#include "webapi/httpaccesscontrol.h"
#include "webapi/httphandler404.h"
#include "webapi/httpsessions.h"

#include "benchboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kBenchWebFullRecords = 1000000;
constexpr int kBenchWebSessionRecords = 1000;
// The session of exactly 1000 records.
constexpr int kBenchWebSession = 2;
constexpr int kBenchWebSingleRuns = 11;
constexpr int kBenchWebTickMs = 10;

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
    std::vector<qint64> latenciesNs;
};

// One keep-alive connection sending the requests one after the other.
void benchWebClient(quint16 port, int requests, BenchWebClientResult* result)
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
    const QByteArray request = QByteArray("GET /sessions/") + QByteArray::number(kBenchWebSession)
                               + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    QByteArray buffer;
    char chunk[65536];
    for (int i = 0; i < requests; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size()) {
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
        if (broken) {
            fprintf(stderr, "bench_webapi: connection %s\n",
                    lastErrno != 0 ? strerror(lastErrno) : "closed by the server");
            ++result->socketErrors;
            break;
        }
        result->latenciesNs.push_back(timer.nsecsElapsed());
        const QByteArray body = buffer.mid(headerEnd + 4, int(length));
        const bool complete = buffer.startsWith("HTTP/1.1 200 ") && body.trimmed().endsWith("</ads:body>")
                              && body.count("<ads:treatment ") >= kBenchWebSessionRecords;
        if (complete)
            ++result->ok;
        else
            ++result->failed;
        buffer.remove(0, headerEnd + 4 + int(length));
    }
    ::close(fd);
}

} // namespace

namespace {

struct BenchWebRun
{
    BenchWebClientResult total;
    qint64 wallNs = 0;
};

// Runs the clients on threads of their own while the server's event loop
// runs here.
BenchWebRun benchWebRunClients(quint16 port, int clients, int requests)
{
    std::vector<BenchWebClientResult> results(static_cast<size_t>(clients));
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    QElapsedTimer wall;
    wall.start();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([port, requests, &results, &finished, c] {
            benchWebClient(port, requests, &results[size_t(c)]);
            ++finished;
        });
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &finished, clients] {
        if (finished.load() == clients)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    BenchWebRun run;
    run.wallNs = wall.nsecsElapsed();
    for (std::thread& thread : threads)
        thread.join();
    for (const BenchWebClientResult& result : results) {
        run.total.ok += result.ok;
        run.total.failed += result.failed;
        run.total.socketErrors += result.socketErrors;
        run.total.latenciesNs.insert(run.total.latenciesNs.end(), result.latenciesNs.begin(), result.latenciesNs.end());
    }
    std::sort(run.total.latenciesNs.begin(), run.total.latenciesNs.end());
    return run;
}

double benchWebMs(qint64 ns)
{
    return ns / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::currentPath();
    BenchWebSizes sizes = BenchWebSizes::forRecords(kBenchWebFullRecords);
    int clients = 50;
    int requests = 20;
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
        } else if (args.at(i) == QLatin1String("--requests") && i + 1 < args.size()) {
            requests = args.at(++i).toInt(&ok);
            ok = ok && requests > 0;
        } else {
            ok = false;
        }
        if (!ok) {
            fprintf(stderr, "usage: bench_webapi [--dir DIR] [--size RECORDS>=3000] [--clients N] [--requests N]\n");
            return 2;
        }
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-webapi-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent))
        return 1;
    Singleton<QuorvelApp>::construct(&parent);
    Singleton<DrugAttributeTableModel>::construct(&parent);
    Singleton<TreatmentTableModel>::construct(&parent);
    QuorvelApp& quorvel = Singleton<QuorvelApp>::instance();
    QList<qint64> drugs;
    for (const char* name : {"Drench", "Pour-on", "Vaccine"}) {
        Drug drug = quorvel.drugManager()->newDrug();
        drug.setDrugName(QString::fromLatin1(name));
        drug.setUnits(QStringLiteral("ml"));
        drug.setDosage(2.5);
        if (!quorvel.drugManager()->saveDrug(drug))
            return 1;
        drugs << drug.drugId();
    }
    if (!benchWebFill(sizes, drugs))
        return 1;

    // The program's kit and resource, security off.
    new HttpAccessControl(nullptr, &parent);
    auto* server = new Pillow::HttpServer(QHostAddress::LocalHost, 0, &parent);
    if (!server->isListening())
        return 1;
    auto* chain = new Pillow::HttpHandlerStack(server);
    new HttpSessions(chain);
    new HttpHandler404(chain);
    QObject::connect(server, &Pillow::HttpServer::requestReady, chain,
                     [chain](Pillow::HttpConnection* connection) { chain->handleRequest(connection); });

    // The longest gap between two ticks of a 10 ms timer on the server's loop.
    qint64 longestGapNs = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &parent, [&sinceTick, &longestGapNs] {
        longestGapNs = qMax(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    sinceTick.start();
    tick.start(kBenchWebTickMs);

    const BenchWebRun single = benchWebRunClients(server->serverPort(), 1, kBenchWebSingleRuns);
    const qint64 singleGapNs = longestGapNs;
    const std::vector<qint64>& alone = single.total.latenciesNs;
    const double singleThroughput = single.total.ok / (single.wallNs / 1e9);
    if (!alone.empty())
        printf("GET /sessions/%d (%d records with animals and drugs), one keep-alive client: median %.1f ms, "
               "min %.1f ms, max %.1f ms over %d requests; %.2f requests/s; longest loop stall %.1f ms\n",
               kBenchWebSession, kBenchWebSessionRecords, benchWebMs(alone[alone.size() / 2]), benchWebMs(alone.front()),
               benchWebMs(alone.back()), int(alone.size()), singleThroughput, benchWebMs(singleGapNs));

    longestGapNs = 0;
    sinceTick.restart();
    const BenchWebRun many = benchWebRunClients(server->serverPort(), clients, requests);
    const std::vector<qint64>& shared = many.total.latenciesNs;
    const double manyThroughput = many.total.ok / (many.wallNs / 1e9);
    printf("%d concurrent keep-alive clients x %d requests: %d complete 200, %d other or incomplete, %d connections "
           "refused/reset/closed; %.2f s, %.2f requests/s (%.0f%% of one client's); latency median %.1f ms, "
           "max %.1f ms; longest loop stall %.1f ms\n",
           clients, requests, many.total.ok, many.total.failed, many.total.socketErrors, many.wallNs / 1e9,
           manyThroughput, singleThroughput > 0 ? 100.0 * manyThroughput / singleThroughput : 0.0,
           shared.empty() ? 0.0 : benchWebMs(shared[shared.size() / 2]), shared.empty() ? 0.0 : benchWebMs(shared.back()),
           benchWebMs(longestGapNs));
    const int expected = kBenchWebSingleRuns + clients * requests;
    if (single.total.ok + many.total.ok != expected) {
        fprintf(stderr, "bench_webapi: %d of %d replies missing, incomplete or not 200\n",
                expected - single.total.ok - many.total.ok, expected);
        return 1;
    }
    return 0;
}
