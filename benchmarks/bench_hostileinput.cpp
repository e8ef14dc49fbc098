// The longest stall of the web server's event loop (measured by a 10 ms
// timer, as the weighing tick shares the loop) while
//  - a hostile document of 1 MiB, one start tag of some 100,000 attributes,
//    is posted as a favourite and refused (400), and
//  - a listing of 200 stored favourites is served: the first listing, which
//    reads every document's header, and the later ones, which read only
//    the files that changed.
// The favourites resource of the program on a free loopback port, in a
// scratch working directory; the client is a plain socket on a thread of
// its own, the server runs on the main thread as in the program.
//
//   bench_hostileinput [--dir DIR] [--favourites N] [--listings N]
//
// Exits with 1 when a reply is missing or its status is not the one the
// resource gives (400 for the hostile document, 200 for the listing).

#include "favourites/favourites.h"
#include "logging/debuglogger.h"
#include "platform/httphandlerstack.h"
#include "platform/httpserver.h"
#include "singleton/singleton.h"
#include "webapi/httpaccesscontrol.h"
#include "webapi/httpfavouriteslisting.h"
#include "webapi/httphandler404.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

constexpr int kBenchHostileTickMs = 10;
constexpr int kBenchHostileDocumentBytes = 1024 * 1024;

double benchHostileMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// One request on a connection of its own ("Connection: close"); the status
// of the reply, 0 when none came.
int benchHostileRequest(quint16 port, const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return 0;
    }
    QByteArray request = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (method == "POST")
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    for (qint64 sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) {
            ::close(fd);
            return 0;
        }
        sent += n;
    }
    QByteArray reply;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
        if (n <= 0)
            break;
        reply.append(chunk, int(n));
    }
    ::close(fd);
    if (!reply.startsWith("HTTP/1.1 "))
        return 0;
    return reply.mid(9, 3).toInt();
}

// A settings document as the unit saves one: a header and some 15 kB of
// settings.
QByteArray benchHostileFavourite(int index)
{
    QByteArray settings;
    for (int i = 0; i < 300; ++i)
        settings += "  <Value" + QByteArray::number(i) + ">" + QByteArray::number(i * index) + "</Value"
            + QByteArray::number(i) + ">\n";
    return "<Korvath-Quorvel-Settings>\n <Header>\n  <Name>Favourite " + QByteArray::number(index)
        + "</Name>\n  <Description>Stored favourite</Description>\n"
          "  <LastModifiedDateTime>2026-01-02T03:04:05</LastModifiedDateTime>\n </Header>\n <Settings>\n"
          " <RegionalSettings>\n  <Language>en</Language>\n </RegionalSettings>\n <GeneralSettings>\n"
        + settings + " </GeneralSettings>\n </Settings>\n</Korvath-Quorvel-Settings>\n";
}

// A settings document of 1 MiB whose settings hold one start tag of some
// 100,000 attributes.
QByteArray benchHostileDocument()
{
    QByteArray document = "<Korvath-Quorvel-Settings><Header><Name>x</Name></Header><Settings><x";
    for (int i = 0; document.size() < kBenchHostileDocumentBytes - 64; ++i)
        document += " a" + QByteArray::number(i) + "='1'";
    return document + "/></Settings></Korvath-Quorvel-Settings>";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString directory = QDir::tempPath();
    int favourites = 200;
    int listings = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool ok = true;
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size()) {
            directory = args.at(++i);
        } else if (args.at(i) == QLatin1String("--favourites") && i + 1 < args.size()) {
            favourites = args.at(++i).toInt(&ok);
            ok = ok && favourites >= 0 && favourites <= Favourites::kMaxStoredFiles;
        } else if (args.at(i) == QLatin1String("--listings") && i + 1 < args.size()) {
            listings = args.at(++i).toInt(&ok);
            ok = ok && listings > 0;
        } else {
            ok = false;
        }
        if (!ok) {
            fprintf(stderr, "usage: bench_hostileinput [--dir DIR] [--favourites N<=%d] [--listings N]\n",
                    Favourites::kMaxStoredFiles);
            return 2;
        }
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-hostileinput-XXXXXX"));
    if (!work.isValid() || !QDir::setCurrent(work.path()))
        return 1;
    Singleton<DebugLogger>::construct(nullptr);
    QDir().mkpath(Favourites::path());

    QObject parent;
    Pillow::HttpServer server(QHostAddress::LocalHost, 0, &parent);
    if (!server.isListening())
        return 1;
    HttpAccessControl access(nullptr, &parent);
    auto* chain = new Pillow::HttpHandlerStack(&server);
    QObject::connect(&server, &Pillow::HttpServer::requestReady, chain,
                     [chain](Pillow::HttpConnection* connection) { chain->handleRequest(connection); });
    new HttpFavouritesListing(chain);
    new HttpHandler404(chain);
    const quint16 port = server.serverPort();

    qint64 longestGapNs = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &parent, [&sinceTick, &longestGapNs] {
        longestGapNs = qMax(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    sinceTick.start();
    tick.start(kBenchHostileTickMs);

    // Runs the client's requests on a thread while the loop turns; the
    // longest gap of the loop meanwhile.
    const auto measure = [&](const std::function<void()>& client) {
        std::atomic<bool> done{false};
        longestGapNs = 0;
        sinceTick.restart();
        std::thread thread([&] {
            client();
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, kBenchHostileTickMs);
        thread.join();
        return longestGapNs;
    };

    bool failed = false;
    const QByteArray hostile = benchHostileDocument();
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    const qint64 hostileGap = measure([&] { status = benchHostileRequest(port, "POST", "/favourites/x.kvfav", hostile); });
    printf("hostile document of %d bytes refused: status %d in %.1f ms, longest loop gap %.1f ms\n",
           int(hostile.size()), status, double(clock.elapsed()), benchHostileMs(hostileGap));
    failed = failed || status != 400;

    for (int i = 0; i < favourites; ++i) {
        QFile file(Favourites::path() + QStringLiteral("/Favourite %1.kvfav").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(benchHostileFavourite(i)) < 0)
            return 1;
    }
    int firstStatus = 0;
    clock.restart();
    const qint64 firstGap =
        measure([&] { firstStatus = benchHostileRequest(port, "GET", "/favourites", QByteArray()); });
    const qint64 firstMs = clock.elapsed();
    int lastStatus = 200;
    clock.restart();
    const qint64 laterGap = measure([&] {
        for (int i = 1; i < listings && lastStatus == 200; ++i)
            lastStatus = benchHostileRequest(port, "GET", "/favourites", QByteArray());
    });
    printf("listing of %d favourites: status %d, first %.0f ms with longest loop gap %.1f ms, %d later ones "
           "%.1f ms each with longest loop gap %.1f ms; longest loop gap %.1f ms\n",
           favourites, firstStatus, double(firstMs), benchHostileMs(firstGap), listings - 1,
           listings > 1 ? double(clock.elapsed()) / (listings - 1) : 0.0, benchHostileMs(laterGap),
           benchHostileMs(qMax(firstGap, laterGap)));
    failed = failed || firstStatus != 200 || lastStatus != 200;
    return failed ? 1 : 0;
}
