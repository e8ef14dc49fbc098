#include "platform/httpserver.h"

#include "logging/debuglogger.h"

#include <QTcpSocket>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Pillow {

namespace {
constexpr char kHttpServerBusyReply[] = "HTTP/1.1 503 Service Unavailable\r\n"
                                        "Content-Length: 19\r\n"
                                        "Connection: close\r\n\r\n"
                                        "Service Unavailable";

// The 503 goes straight to the descriptor, which is closed at once: a
// refused client holds nothing of the program's, not even a socket object.
void httpServerRefuse(qintptr socketDescriptor)
{
    const int descriptor = int(socketDescriptor);
    // A fresh socket's send buffer takes the short reply whole; a client that
    // went away meanwhile only loses it.
    (void)::send(descriptor, kHttpServerBusyReply, sizeof(kHttpServerBusyReply) - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(descriptor);
}

// The client's address of an accepted descriptor; an IPv4 client of a dual
// stack socket counts as its IPv4 address.
QHostAddress httpServerPeer(qintptr socketDescriptor)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    if (::getpeername(int(socketDescriptor), reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return QHostAddress();
    QHostAddress peer(reinterpret_cast<const sockaddr*>(&storage));
    bool isV4 = false;
    const quint32 v4 = peer.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : peer;
}
} // namespace

HttpServer::HttpServer(const QHostAddress& address, quint16 port, QObject* parent)
    : QTcpServer(parent)
{
    m_acceptRetryTimer.setSingleShot(true);
    m_acceptRetryTimer.setInterval(kAcceptRetryMs);
    connect(&m_acceptRetryTimer, &QTimer::timeout, this, &QTcpServer::resumeAccepting);
    connect(this, &QTcpServer::acceptError, this, &HttpServer::eh_acceptError);
    if (!listen(address, port)) {
        QLOG(Log::Error | Log::Sys) << "HttpServer::HttpServer - cannot listen on" << address.toString() << port
                                    << ":" << errorString();
    }
}

HttpServer::~HttpServer() = default;

const char* HttpServer::refusalReason(qintptr socketDescriptor, const QHostAddress& peer) const
{
    if (!isOwnAddress(peer)) {
        if (m_connectionCount >= m_maxConnections)
            return "the connections are at their maximum";
        if (m_connectionsByAddress.value(peer) >= maximumConnectionsPerAddress())
            return "one address holds half of the connections";
    }
    // A new descriptor is the lowest one free: every one below it is taken.
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(socketDescriptor) + kReservedDescriptors >= limit.rlim_cur)
        return "the descriptors kept for the board's files would be used";
    return nullptr;
}

const HttpServer::HeldConnection* HttpServer::leastLoss(int ofAddressesHolding, bool mayTakeAnswering) const
{
    // The connection that loses least: one idle between requests, or one
    // stalled in a request, before one whose request is still arriving; of
    // those, the one quiet the longest. One being answered only when asked.
    const HeldConnection* best = nullptr;
    HttpConnection::Standing bestStanding = HttpConnection::Standing::Answering;
    qint64 bestQuietMs = -1;
    for (const HeldConnection& entry : m_connections) {
        if (!entry.connection
            || (ofAddressesHolding > 0 && m_connectionsByAddress.value(entry.peer) != ofAddressesHolding))
            continue;
        const HttpConnection::Standing standing = entry.connection->standing(kStalledAfterMs);
        if (standing == HttpConnection::Standing::Answering && !mayTakeAnswering)
            continue;
        const qint64 quietMs = entry.connection->quietMs();
        if (!best || standing < bestStanding || (standing == bestStanding && quietMs > bestQuietMs)) {
            best = &entry;
            bestStanding = standing;
            bestQuietMs = quietMs;
        }
    }
    return best;
}

bool HttpServer::tookBackFromLately(const QHostAddress& peer)
{
    for (auto it = m_takenBackAt.begin(); it != m_takenBackAt.end();) {
        if (it.value().hasExpired(kTakenBackPauseMs))
            it = m_takenBackAt.erase(it);
        else
            ++it;
    }
    return m_takenBackAt.contains(peer);
}

void HttpServer::takeBackConnectionFor(const QHostAddress& peer)
{
    if (m_connectionCount < m_maxConnections || isOwnAddress(peer))
        return;
    // An address that just lost a connection and came straight back would
    // take another's, and that one another's: one newcomer set off a chain
    // through every place, cutting whoever had not yet sent its request.
    if (tookBackFromLately(peer))
        return;
    const int held = m_connectionsByAddress.value(peer);
    const HeldConnection* taken = nullptr;
    if (held == 0) {
        // Many addresses that hold one each leave no address that holds
        // more: a connection of any of them that is not being answered gives
        // way. A client that loses one gets one back the same way once its
        // pause is over.
        taken = leastLoss(0, false);
    }
    if (!taken) {
        int most = 0;
        for (const int count : qAsConst(m_connectionsByAddress))
            most = qMax(most, count);
        // Taking from an address that would then hold no more than peer
        // gains nobody anything.
        if (most <= held + 1)
            return;
        taken = leastLoss(most, true);
    }
    if (!taken)
        return;
    HttpConnection* closing = taken->connection;
    const QHostAddress owner = taken->peer;
    QLOG(Log::Debug | Log::Sys) << "HttpServer::takeBackConnectionFor - closing a connection of" << owner.toString()
                                << "(standing" << int(closing->standing(kStalledAfterMs)) << ", quiet"
                                << closing->quietMs() << "ms) for" << peer.toString();
    m_takenBackAt[owner].start();
    // Its end takes it off the list at once.
    closing->drop();
}

void HttpServer::incomingConnection(qintptr socketDescriptor)
{
    const QHostAddress peer = httpServerPeer(socketDescriptor);
    takeBackConnectionFor(peer);
    if (const char* reason = refusalReason(socketDescriptor, peer)) {
        if (!m_refusing) {
            QLOG(Log::Warning | Log::Sys) << "HttpServer::incomingConnection - refusing connections:" << reason
                                          << "; open connections" << m_connectionCount << "; refused"
                                          << peer.toString();
        }
        m_refusing = true;
        httpServerRefuse(socketDescriptor);
        return;
    }
    if (m_refusing) {
        QLOG(Log::System | Log::Sys) << "HttpServer::incomingConnection - accepting connections again";
        m_refusing = false;
    }
    auto* socket = new QTcpSocket();
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        QLOG(Log::Error | Log::Sys) << "HttpServer::incomingConnection - socket not taken:" << socket->errorString();
        delete socket;
        return;
    }
    auto* connection = new HttpConnection(socket, m_limits, this);
    ++m_connectionCount;
    ++m_connectionsByAddress[peer];
    m_connections.append({connection, peer});
    connect(connection, &HttpConnection::requestReady, this, &HttpServer::requestReady);
    connect(connection, &HttpConnection::closed, this,
            [this, peer](HttpConnection* closed) { eh_connectionClosed(closed, peer); });
}

void HttpServer::eh_connectionClosed(HttpConnection* connection, const QHostAddress& peer)
{
    for (int i = 0; i < m_connections.size(); ++i) {
        if (m_connections.at(i).connection == connection) {
            m_connections.removeAt(i);
            break;
        }
    }
    --m_connectionCount;
    auto held = m_connectionsByAddress.find(peer);
    if (held != m_connectionsByAddress.end() && --held.value() <= 0)
        m_connectionsByAddress.erase(held);
}

void HttpServer::eh_acceptError(QAbstractSocket::SocketError error)
{
    // The listening socket stays; Qt only paused it.
    QLOG(Log::Error | Log::Sys) << "HttpServer::eh_acceptError - accepting failed:" << int(error) << errorString()
                                << "; trying again in" << kAcceptRetryMs << "ms";
    m_acceptRetryTimer.start();
}

} // namespace Pillow
