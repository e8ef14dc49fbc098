#pragma once

#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTime>
#include <QTimer>

#include <functional>

class HttpAccessControl;
class IPowerSavings;
class ISecurityManager;
class IWiFiManager;

namespace Pillow {
class HttpConnection;
class HttpHandlerStack;
class HttpServer;
} // namespace Pillow

// The web API's server: listens (port 9000 on every IPv4 address in the
// running program), offers every request to the ordered chain of resource
// handlers on the GUI thread, one request at a time in arrival order, once
// the access control has checked its credentials (on its worker thread), and
// keeps a table of the clients that talk to it for the smartphone link
// screen: each is named by its heartbeat, its access-point vendor or its
// address and dropped after ten seconds of silence. The check for silent
// clients is planned for the moment the first of them can be dropped, so an
// idle unit is not woken while no client can be. Requests that arrive
// together wait in a queue and are answered one per turn of the event loop,
// so that keys, serial commands and the weighing are served between them. A
// port that cannot be had is logged as an error and the program runs without
// the web API.
class ADSWebServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kDefaultPort = 9000;
    // Whole seconds of silence a client may stay in the table; one more and
    // it is dropped.
    static constexpr int kClientTimeOut = 10;
    // The characters of a client's name kept: a phone names itself through
    // the open heartbeat, with any text of any length.
    static constexpr int kMaxClientNameLength = 64;

    struct Client
    {
        QTime lastContact;
        QString name;
    };

    // What the handlers are given; the application object's in the running program.
    struct Services
    {
        ISecurityManager* securityManager = nullptr;
        IWiFiManager* wifiManager = nullptr;
        IPowerSavings* powerSavings = nullptr;
    };

    // The running program's server, on the application object's services.
    explicit ADSWebServer(QObject* parent);
    ADSWebServer(QObject* parent, const QHostAddress& address, quint16 port, const Services& services);
    ~ADSWebServer() override;

    bool isListening() const;
    // The port listened on (the one chosen when 0 was asked); 0 when not listening.
    quint16 serverPort() const;
    Pillow::HttpServer* server() const { return m_server; }
    Pillow::HttpHandlerStack* handlerChain() const { return m_chain; }
    HttpAccessControl* accessControl() const { return m_access; }
    QMap<QString, Client> clients() const { return m_clients; }

    // For tests: the time of day the client table goes by.
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }
    // Milliseconds from the last planning to the next check for silent
    // clients; -1 while none is planned (no client can be dropped, or a
    // request is being answered).
    int plannedClientCheckMs() const;

signals:
    void handlingRequest(QString name);
    void requestHandled(QString name);
    void clientDisconnected(QString name);

public slots:
    void eh_clientHeartbeat(QString address, QString name);

protected slots:
    // Queues the request; it is answered on a later turn of the event loop,
    // after those queued before it.
    void notifyAndDespatch(Pillow::HttpConnection* connection);
    void timeoutClients();

private:
    void start(const QHostAddress& address, quint16 port);
    void createHandlerChain();
    QString displayName(const QString& address) const;
    QTime now() const;
    // Starts the single-shot check for the moment the first client in the
    // table reaches its time-out, or stops it when none can.
    void planClientCheck();
    // Asks for a turn of the event loop before the next queued request.
    void scheduleDespatch();
    // Answers the first queued request that still waits for its reply; the
    // rest wait for the next turn of the loop, also one taken while it is
    // answered.
    void despatchNext();
    void despatch(Pillow::HttpConnection* connection);

    Services m_services;
    Pillow::HttpServer* m_server = nullptr;
    Pillow::HttpHandlerStack* m_chain = nullptr;
    HttpAccessControl* m_access = nullptr;
    int m_clientTimeOut = kClientTimeOut;
    QMap<QString, Client> m_clients;
    QTimer m_clientCheck;
    QQueue<QPointer<Pillow::HttpConnection>> m_waiting;
    // Runs the next queued request; active only while one waits.
    QTimer m_despatchTimer;
    std::function<QTime()> m_clock;
};
