// A PC program's download of one session over a wired serial line, run by hand:
//   bench_statefulscp [--size N] [--records R]
// Starts the program's own objects on a scratch simulated board and fills a
// full-capacity database: 1000 sessions, N animals (default 100000) and 10 N
// weight records, session 2 (serial number 1) holding R of them (default
// 1000). Then, through the far end of the simulated line "ttySP1", as a PC
// program at 9600 baud 8N1: FG DD, FF 1, FI with every field the catalogue
// knows, FD, then FN until the empty answer. Every byte on the line takes
// 1/960 s in each direction, and a reply starts only after its request has
// arrived. Printed: the bytes on the line in both directions per second of
// the whole download, and FN's median and slowest answer time without the
// line time.

#include "database/database.h"
#include "logging/telemetrylogger.h"
#include "startup/initialise.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"
#include "webapi/adswebserver.h"
#include "testboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kScpBenchSessions = 1000;
constexpr int kScpBenchSession = 2;
constexpr double kScpBenchBytesPerSecond = 960.0;
constexpr qint64 kScpBenchReplyTimeoutMs = 30000;

bool scpBenchExec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench_statefulscp: %s\n", qPrintable(query.lastQuery()));
    return false;
}

bool scpBenchFill(int animals, int sessionRecords)
{
    const int records = animals * 10;
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (?, ?)"));
    for (int s = 1; s <= kScpBenchSessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        if (!scpBenchExec(query))
            return false;
    }
    QRandomGenerator random(37);
    const QStringList breeds{"Angus", "Hereford", "Charolais", "Wagyu", "Jersey"};
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed, dob) VALUES (?, ?, ?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        query.addBindValue(breeds.at(a % breeds.size()));
        query.addBindValue(1600000000 + int(random.bounded(86400 * 700)));
        if (!scpBenchExec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount, draftdirection) VALUES (?, ?, ?, '12:00:00', ?, 1, 'Left')"));
    for (int r = 0; r < records; ++r) {
        const int session = r < sessionRecords ? kScpBenchSession
                                               : 3 + (r - sessionRecords) % (kScpBenchSessions - 2);
        query.addBindValue(1 + int(random.bounded(animals)));
        query.addBindValue(session);
        query.addBindValue(1700000000 + session * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!scpBenchExec(query))
            return false;
    }
    QSqlQuery counts;
    if (!counts.exec(QStringLiteral("UPDATE SessionTable SET sessioncount = (SELECT COUNT(*) FROM WeightTable "
                                    "WHERE WeightTable.sessionid = SessionTable.sessionid)")))
        return false;
    return db.commit();
}

// The PC's end of the line, paced as 9600 baud 8N1.
class ScpBenchLine
{
public:
    explicit ScpBenchLine(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return;
        termios raw{};
        if (::tcgetattr(m_fd, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_fd, TCSANOW, &raw);
        }
    }
    ~ScpBenchLine()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    // One request and its whole reply; answerMs is the time from the
    // request's arrival to the reply's last byte, without line time.
    QByteArray exchange(const QByteArray& request, double* answerMs = nullptr)
    {
        lineTime(request.size());
        if (::write(m_fd, request.constData(), size_t(request.size())) != request.size())
            return QByteArray();
        m_sent += request.size();
        QElapsedTimer clock;
        clock.start();
        QByteArray reply;
        while (clock.elapsed() < kScpBenchReplyTimeoutMs) {
            QCoreApplication::processEvents();
            char chunk[512];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n > 0)
                reply.append(chunk, int(n));
            if (!reply.isEmpty() && (reply.endsWith(']') || reply.endsWith(')') || reply.endsWith('^')))
                break;
        }
        if (answerMs)
            *answerMs = clock.nsecsElapsed() / 1e6;
        m_received += reply.size();
        lineTime(reply.size());
        return reply;
    }

    qint64 sent() const { return m_sent; }
    qint64 received() const { return m_received; }

private:
    // The bytes' time on the wire, with the program running meanwhile.
    static void lineTime(int bytes)
    {
        const qint64 until = qint64(bytes * 1e9 / kScpBenchBytesPerSecond);
        QElapsedTimer clock;
        clock.start();
        while (clock.nsecsElapsed() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }

    int m_fd = -1;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

double scpBenchMedian(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int animals = 100000;
    int sessionRecords = 1000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            animals = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--records") && i + 1 < args.size())
            sessionRecords = args.at(++i).toInt();
    }
    animals = std::max(animals, sessionRecords);
    TestBoard board;
    if (!board.isValid() || !SimulatedBoard::prepare())
        return 1;
    createT<INamingService>(&app);
    QString reason;
    if (!Database::openConnection(&reason) || Database::examineFile(&reason) != Database::FileState::Usable) {
        fprintf(stderr, "bench_statefulscp: %s\n", qPrintable(reason));
        return 1;
    }
    auto* parent = new QObject;
    Singleton<TelemetryLogger>::construct(parent);
    if (!Initialise::everything(parent, false))
        return 1;
    QElapsedTimer fillTimer;
    fillTimer.start();
    if (!scpBenchFill(animals, sessionRecords)) {
        fprintf(stderr, "bench_statefulscp: fill failed\n");
        return 1;
    }
    printf("fill: %d sessions, %d animals, %d records (%d in session %d) in %.1f s\n", kScpBenchSessions, animals,
           animals * 10, sessionRecords, kScpBenchSession, fillTimer.elapsed() / 1000.0);
    fflush(stdout);

    // The program's server listens on the fixed port, which another program
    // on this machine may hold: the commands are pointed at a server of
    // their own on a free loopback port.
    QuorvelApp& quorvel = Singleton<QuorvelApp>::instance();
    ADSWebServer::Services services;
    services.securityManager = quorvel.securityManager();
    services.wifiManager = quorvel.wifiManager();
    services.powerSavings = quorvel.powerSavings();
    auto* server = new ADSWebServer(parent, QHostAddress::LocalHost, 0, services);
    if (!server->isListening())
        return 1;
    StatefulSCPHandler::instance()->requester()->setPort(server->serverPort());

    ScpBenchLine line(BoardPaths::path(QStringLiteral("/sim/ttySP1")));
    if (!line.isOpen())
        return 1;
    // Acknowledgements and error replies on, so that every request has an answer.
    line.exchange("{ZA1}");
    line.exchange("{ZE1}");
    // The fields the catalogue knows: each id tried alone.
    QByteArrayList fields;
    for (const char* id : {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "C0", "C1", "C2", "DR", "DW", "GN", "GD",
                           "GS", "RD", "RT", "CA"}) {
        if (line.exchange(QByteArray("{FI") + id + '}') == "^")
            fields << id;
    }
    printf("fields: %s\n", fields.isEmpty() ? "(none: the catalogue is empty)" : fields.join(',').constData());
    fflush(stdout);

    const qint64 sentBefore = line.sent();
    const qint64 receivedBefore = line.received();
    QElapsedTimer download;
    download.start();
    line.exchange("{FGDD}");
    line.exchange("{FF1}");
    if (!fields.isEmpty())
        line.exchange("{FI" + fields.join(',') + '}');
    line.exchange("{FD}");
    QList<double> answers;
    int records = 0;
    for (;;) {
        double ms = 0;
        const QByteArray reply = line.exchange("{FN}", &ms);
        answers << ms;
        if (reply == "[]" || !reply.startsWith('['))
            break;
        ++records;
    }
    const double seconds = download.nsecsElapsed() / 1e9;
    const qint64 bytes = line.sent() - sentBefore + line.received() - receivedBefore;
    printf("download: %d records, %lld bytes on the line in %.1f s: %.0f bytes/s (goal >= 864)\n", records,
           static_cast<long long>(bytes), seconds, bytes / seconds);
    printf("FN answer (without line time): median %.2f ms, slowest %.2f ms over %d requests\n",
           scpBenchMedian(answers), answers.isEmpty() ? -1.0 : *std::max_element(answers.begin(), answers.end()),
           int(answers.size()));
    fflush(stdout);
    delete parent;
    return records == sessionRecords ? 0 : 2;
}
