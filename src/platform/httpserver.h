#pragma once

#include "platform/httpconnection.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

namespace Pillow {

// The web API's HTTP/1.1 server: listens on the given address and port from
// construction on and signals every complete request of every connection.
// Runs on the thread that made it; connections live as its children.
// Outside clients cannot take the program's file descriptors: beyond the
// maximum number of open connections, beyond half of them from one address,
// or when accepting one would leave fewer than kReservedDescriptors
// descriptors free for the board's own files (keypad, ADC, serial ports,
// database), a connection is answered 503 and closed at once. Yet with every
// connection held, a client still gets in: an address that holds none takes
// a connection of any address that is not being answered (so many addresses
// that each hold one cannot shut others out), and an address that holds
// fewer than the address that holds the most, less one, takes one of that
// address, so that the phone and the PC always get in beside clients that
// open all they can. The connection taken is the one that loses least: one
// idle between requests or stalled in one before one whose request is
// arriving, which goes before one being answered; of those, the one quiet
// the longest. An address whose connection was taken back takes none for
// kTakenBackPauseMs: clients that come straight back when they lose one
// would otherwise pass the loss on to the newest connection, the one still
// sending its first request. The unit's own address (its serial commands go
// through the web API) is never refused for want of a connection: it is let
// in beyond the maximum, as its clients are few and its own.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int kDefaultMaxConnections = 32;
    static constexpr int kReservedDescriptors = 64;
    // After an accept that failed for want of resources, the time until the
    // next try (Qt stops accepting after such a failure).
    static constexpr int kAcceptRetryMs = 1000;
    // A connection whose request stopped arriving this long ago is stalled:
    // it counts as idle when one is taken back.
    static constexpr int kStalledAfterMs = 1000;
    // What an address whose connection was taken back waits before it may
    // take another: longer than a client on Wi-Fi takes to send its request
    // after connecting.
    static constexpr int kTakenBackPauseMs = 2000;

    HttpServer(const QHostAddress& address, quint16 port, QObject* parent);
    ~HttpServer() override;

    // Apply to connections accepted from then on.
    void setMaximumBodyBytes(qint64 bytes) { m_limits.maxBodyBytes = bytes; }
    qint64 maximumBodyBytes() const { return m_limits.maxBodyBytes; }
    void setIdleTimeoutMs(int milliseconds) { m_limits.idleTimeoutMs = milliseconds; }
    int idleTimeoutMs() const { return m_limits.idleTimeoutMs; }
    // The time a request has to arrive and a reply to leave, and the rate
    // that earns more (HttpConnection::Limits).
    void setTransferTimeoutMs(int milliseconds) { m_limits.transferTimeoutMs = milliseconds; }
    int transferTimeoutMs() const { return m_limits.transferTimeoutMs; }
    void setMinimumBytesPerSecond(qint64 bytes) { m_limits.minimumBytesPerSecond = bytes; }
    qint64 minimumBytesPerSecond() const { return m_limits.minimumBytesPerSecond; }
    void setMaximumConnections(int connections) { m_maxConnections = connections; }
    int maximumConnections() const { return m_maxConnections; }
    // What one address may hold: half the maximum, one at the least.
    int maximumConnectionsPerAddress() const { return qMax(1, m_maxConnections / 2); }
    // The address the unit's own clients come from (none by default).
    void setOwnAddress(const QHostAddress& address) { m_ownAddress = address; }
    QHostAddress ownAddress() const { return m_ownAddress; }
    // Connections accepted and not yet closed.
    int connectionCount() const { return m_connectionCount; }

signals:
    // A request waits for its reply; exactly one reply is to be written on
    // the connection.
    void requestReady(Pillow::HttpConnection* connection);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct HeldConnection
    {
        QPointer<HttpConnection> connection;
        QHostAddress peer;
    };

    // Why a new connection cannot be taken; nullptr when it can.
    const char* refusalReason(qintptr socketDescriptor, const QHostAddress& peer) const;
    // With every connection held, closes for peer the connection not being
    // answered that loses least when peer holds none, or else the one of the
    // addresses that hold the most that loses least, when peer holds fewer
    // than that less one; nothing while peer's own connection was taken
    // back within kTakenBackPauseMs.
    void takeBackConnectionFor(const QHostAddress& peer);
    // The connection that loses least, of addresses that hold that many
    // (0: of any), being answered only when mayTakeAnswering; nullptr when none.
    const HeldConnection* leastLoss(int ofAddressesHolding, bool mayTakeAnswering) const;
    // Whether a connection of peer was taken back within kTakenBackPauseMs.
    bool tookBackFromLately(const QHostAddress& peer);
    bool isOwnAddress(const QHostAddress& peer) const { return !m_ownAddress.isNull() && peer == m_ownAddress; }
    void eh_connectionClosed(HttpConnection* connection, const QHostAddress& peer);
    void eh_acceptError(QAbstractSocket::SocketError error);

    HttpConnection::Limits m_limits;
    int m_maxConnections = kDefaultMaxConnections;
    int m_connectionCount = 0;
    // Open connections by the client's address.
    QHash<QHostAddress, int> m_connectionsByAddress;
    // Open connections, the oldest first.
    QList<HeldConnection> m_connections;
    // When each address last had a connection taken back, for as long as it
    // matters.
    QHash<QHostAddress, QElapsedTimer> m_takenBackAt;
    QHostAddress m_ownAddress;
    // Refusals are logged when they start, not once per connection.
    bool m_refusing = false;
    QTimer m_acceptRetryTimer;
};

} // namespace Pillow
