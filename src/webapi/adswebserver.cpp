#include "webapi/adswebserver.h"

#include "hardware/iwifimanager.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/httphandlerlog.h"
#include "platform/httphandlerstack.h"
#include "platform/httpserver.h"
#include "platform/systemclock.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "webapi/fakewebroot.h"
#include "webapi/httpaccesscontrol.h"
#include "webapi/httpanimals.h"
#include "webapi/httpapplicationrestart.h"
#include "webapi/httpapplicationversion.h"
#include "webapi/httpdemomode.h"
#include "webapi/httpfavouriteslisting.h"
#include "webapi/httpfieldorder.h"
#include "webapi/httphandler404.h"
#include "webapi/httpheartbeat.h"
#include "webapi/httpmergeanimals.h"
#include "webapi/httpmergetraits.h"
#include "webapi/httpmergetreatments.h"
#include "webapi/httpsessions.h"
#include "webapi/httpsettings.h"
#include "webapi/httptelemetry.h"
#include "webapi/httptraits.h"
#include "webapi/httptreatments.h"
#include "webapi/httpusers.h"
#include "webapi/httpweighscaleevents.h"
#include "webapi/webapiport.h"

namespace {
constexpr int kMsPerSecond = 1000;
constexpr int kMsPerDay = 24 * 60 * 60 * kMsPerSecond;

ADSWebServer::Services webServerApplicationServices()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    ADSWebServer::Services services;
    services.securityManager = app.securityManager();
    services.wifiManager = app.wifiManager();
    services.powerSavings = app.powerSavings();
    return services;
}
} // namespace

ADSWebServer::ADSWebServer(QObject* parent)
    : ADSWebServer(parent, QHostAddress::AnyIPv4, WebApiPort::serving(), webServerApplicationServices())
{
}

ADSWebServer::ADSWebServer(QObject* parent, const QHostAddress& address, quint16 port, const Services& services)
    : QObject(parent)
    , m_services(services)
    , m_clientCheck(this)
    , m_despatchTimer(this)
{
    // Fires once, at the planned moment: a coarse timer could come a little
    // early and only plan itself again.
    m_clientCheck.setSingleShot(true);
    m_clientCheck.setTimerType(Qt::PreciseTimer);
    connect(&m_clientCheck, &QTimer::timeout, this, &ADSWebServer::timeoutClients);
    m_despatchTimer.setSingleShot(true);
    m_despatchTimer.setInterval(0);
    connect(&m_despatchTimer, &QTimer::timeout, this, &ADSWebServer::despatchNext);
    INamingService::instance()->bind(this);
    start(address, port);
}

ADSWebServer::~ADSWebServer()
{
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("ADSWebServer")) == this)
        INamingService::instance()->unbind(QStringLiteral("ADSWebServer"));
}

void ADSWebServer::start(const QHostAddress& address, quint16 port)
{
    m_server = new Pillow::HttpServer(address, port, this);
    // The unit's serial commands that the web API answers come from here.
    m_server->setOwnAddress(QHostAddress(QHostAddress::LocalHost));
    if (!m_server->isListening()) {
        // Another program holds the port: the unit works on without its web API.
        QLOG(Log::Error | Log::Scp) << "ADSWebServer::ADSWebServer - not listening on port" << port
                                    << ": the web API is unavailable";
        return;
    }
    m_access = new HttpAccessControl(m_services.securityManager, this);
    createHandlerChain();
    // Credentials are checked off the GUI thread before the resources see the request.
    connect(m_server, &Pillow::HttpServer::requestReady, m_access, &HttpAccessControl::prepare);
    connect(m_access, &HttpAccessControl::requestPrepared, this, &ADSWebServer::notifyAndDespatch);
    QLOG(Log::System | Log::Scp) << "ADSWebServer::ADSWebServer - web API on" << address.toString()
                                 << m_server->serverPort();
}

// The chain in the order requests are offered to it, one line per handler.
void ADSWebServer::createHandlerChain()
{
    m_chain = new Pillow::HttpHandlerStack(m_server);
    new Pillow::HttpHandlerLog(m_chain, Pillow::HttpHandlerLog::Trace);
    new HttpSessions(m_chain);
    new HttpTreatments(m_chain);
    new HttpAnimals(m_chain);
    new HttpTraits(m_chain);
    new HttpSettings(m_chain);
    new HttpApplicationVersion(m_chain);
    new HttpApplicationRestart(m_services.powerSavings, m_chain);
    new HttpFavouritesListing(m_chain);
    new HttpMergeAnimals(m_chain);
    new HttpMergeSessions(m_chain);
    new HttpMergeTreatments(m_chain);
    new HttpMergeTraits(m_chain);
    new HttpFieldOrder(m_chain);
    auto* heartbeat = new HttpHeartbeat(m_chain);
    HttpDemoMode::createInChain(m_chain, m_services.powerSavings);
    new HttpTelemetry(m_chain);
    HttpWeighScaleEvents::createInChain(m_chain);
    new HttpUsers(m_services.securityManager, m_chain);
    new FakeWebRoot(m_chain);
    new HttpHandler404(m_chain);
    connect(heartbeat, &HttpHeartbeat::clientConnected, this, &ADSWebServer::eh_clientHeartbeat);
}

bool ADSWebServer::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 ADSWebServer::serverPort() const
{
    return isListening() ? m_server->serverPort() : 0;
}

QTime ADSWebServer::now() const
{
    return m_clock ? m_clock() : SystemClock::now().time();
}

QString ADSWebServer::displayName(const QString& address) const
{
    const auto known = m_clients.constFind(address);
    if (known != m_clients.constEnd())
        return known->name;
    if (m_services.wifiManager) {
        const IWiFiManager::Client client = m_services.wifiManager->client(address);
        if (!client.vendor.isEmpty())
            return QStringLiteral("%1 device").arg(client.vendor);
    }
    return address;
}

void ADSWebServer::notifyAndDespatch(Pillow::HttpConnection* connection)
{
    m_waiting.enqueue(connection);
    scheduleDespatch();
}

// A zero timer fires on the next turn of the event loop, after the socket
// notifiers (serial ports, other clients) that became ready meanwhile.
void ADSWebServer::scheduleDespatch()
{
    if (!m_despatchTimer.isActive() && !m_waiting.isEmpty())
        m_despatchTimer.start();
}

void ADSWebServer::despatchNext()
{
    while (!m_waiting.isEmpty()) {
        const QPointer<Pillow::HttpConnection> connection = m_waiting.dequeue();
        // A client that closed while it waited needs no reply.
        if (connection && connection->isAwaitingResponse()) {
            // The requests queued behind this one are taken on the loop's
            // next turn, also one that a long request (a document written in
            // slices) turns while it is answered: planned only after it, they
            // would wait for the whole document, as one that arrives during
            // it does not.
            scheduleDespatch();
            despatch(connection);
            return;
        }
    }
}

void ADSWebServer::despatch(Pillow::HttpConnection* connection)
{
    const QString address = connection->remoteAddress().toString();
    QString name = displayName(address);
    eh_clientHeartbeat(address, name);
    m_clientCheck.stop();
    emit handlingRequest(name);
    m_chain->handleRequest(connection);
    name = m_clients.value(address).name;
    emit requestHandled(name);
    eh_clientHeartbeat(address, name);
    planClientCheck();
}

void ADSWebServer::eh_clientHeartbeat(QString address, QString name)
{
    if (name.size() > kMaxClientNameLength) {
        name.truncate(kMaxClientNameLength);
        // Not half a character.
        if (name.at(name.size() - 1).isHighSurrogate())
            name.chop(1);
    }
    Client& client = m_clients[address];
    client.lastContact = now();
    client.name = name;
}

void ADSWebServer::timeoutClients()
{
    const QTime current = now();
    QStringList silent;
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it) {
        // A contact before midnight gives a negative difference after it: the
        // client stays until it talks again.
        if (it->lastContact.secsTo(current) > m_clientTimeOut)
            silent.append(it.key());
    }
    for (const QString& address : silent) {
        const Client client = m_clients.take(address);
        emit clientDisconnected(client.name);
    }
    planClientCheck();
}

// A client is dropped once the whole seconds of the time of day have gone
// more than the time-out past its last contact's. Its contact's second plus
// the time-out plus one is therefore the first moment of the day at which
// the check drops it; one past midnight never comes (the difference turns
// negative), and such a client stays until it talks again.
void ADSWebServer::planClientCheck()
{
    const int current = now().msecsSinceStartOfDay();
    int earliest = -1;
    for (const Client& client : qAsConst(m_clients)) {
        const int contactSecond = client.lastContact.msecsSinceStartOfDay() / kMsPerSecond;
        const int dropAt = (contactSecond + m_clientTimeOut + 1) * kMsPerSecond;
        if (dropAt >= kMsPerDay)
            continue;
        const int wait = qMax(0, dropAt - current);
        if (earliest < 0 || wait < earliest)
            earliest = wait;
    }
    if (earliest < 0)
        m_clientCheck.stop();
    else
        m_clientCheck.start(earliest);
}

int ADSWebServer::plannedClientCheckMs() const
{
    return m_clientCheck.isActive() ? m_clientCheck.interval() : -1;
}
