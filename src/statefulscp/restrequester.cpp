#include "statefulscp/restrequester.h"

#include "logging/debuglogger.h"
#include "misc/boundedxml.h"
#include "startup/initialise.h"
#include "namingservice/inamingservice.h"
#include "webapi/adswebserver.h"
#include "webapi/httpaccesscontrol.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QRegularExpression>

RESTRequester::RESTRequester(QObject* parent, bool nonBlocking)
    : QObject(parent)
    , m_nonBlocking(nonBlocking)
{
    // The server is in this process: no proxy from the environment may stand between.
    m_manager.setProxy(QNetworkProxy::NoProxy);
    connect(&m_manager, &QNetworkAccessManager::finished, this, &RESTRequester::finished);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDefaultTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &RESTRequester::eh_timeout);
}

RESTRequester::~RESTRequester() = default;

void RESTRequester::setServer(const QString& server)
{
    m_server = server;
}

void RESTRequester::setPort(int port)
{
    m_port = port;
}

QUrl RESTRequester::_createURL(const QString& path) const
{
    QString relative = path;
    relative.remove(QRegularExpression(QStringLiteral("^/")));
    return QUrl(QStringLiteral("http://%1:%2/%3").arg(m_server).arg(m_port).arg(relative));
}

bool RESTRequester::ownServerTarget(const QUrl& url) const
{
    if (m_server != QLatin1String("127.0.0.1") || !INamingService::isActive())
        return true;
    const auto* server = qobject_cast<const ADSWebServer*>(
        INamingService::instance()->resolve(QStringLiteral("ADSWebServer")));
    // While start-up has not made the web API yet, whatever answers on its
    // port is another program.
    if (!server)
        return Initialise::currentPhase().isEmpty();
    // Another port than the web API's own is another program's.
    return server->isListening() && url.port() == int(server->serverPort());
}

void RESTRequester::get(const QString& path, ReplyCallback onReply, ErrorCallback onError)
{
    send(Method::Get, path, QByteArray(), std::move(onReply), std::move(onError));
}

void RESTRequester::post(const QString& path, const QByteArray& body, ReplyCallback onReply, ErrorCallback onError)
{
    send(Method::Post, path, body, std::move(onReply), std::move(onError));
}

void RESTRequester::put(const QString& path, const QByteArray& body, ReplyCallback onReply, ErrorCallback onError)
{
    send(Method::Put, path, body, std::move(onReply), std::move(onError));
}

void RESTRequester::del(const QString& path, const QByteArray& body, ReplyCallback onReply, ErrorCallback onError)
{
    send(Method::Delete, path, body, std::move(onReply), std::move(onError));
}

void RESTRequester::send(Method method, const QString& path, const QByteArray& body, ReplyCallback onReply,
                         ErrorCallback onError)
{
    if (!m_nonBlocking && m_busy) {
        // Another command's request is still being waited for further down the stack.
        QLOG(Log::Debug | Log::Scp) << "RESTRequester::send - a request is outstanding, refused" << path;
        if (onError)
            onError(QNetworkReply::ContentReSendError);
        return;
    }
    const QUrl url = _createURL(path);
    if (!ownServerTarget(url)) {
        // The serial secret goes to this program's own web API only: with
        // another program on its port, the web API never started.
        QLOG(Log::Warning | Log::Scp) << "RESTRequester::send - the web API is not listening, refused" << path;
        if (onError)
            onError(QNetworkReply::ConnectionRefusedError);
        return;
    }
    m_busy = true;
    m_onReply = std::move(onReply);
    m_onError = std::move(onError);

    QNetworkRequest request(url);
    request.setRawHeader(HttpAccessControl::kSerialSecretHeader, HttpAccessControl::serialSecret());
    switch (method) {
    case Method::Get:
        m_reply = m_manager.get(request);
        break;
    case Method::Post:
        // The body is XML whatever the header says; the web API reads it as such.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("multipart/form-data"));
        m_reply = m_manager.post(request, body);
        break;
    case Method::Put:
        m_reply = m_manager.put(request, body);
        break;
    case Method::Delete:
        if (m_bodyBuffer.isOpen())
            m_bodyBuffer.close();
        m_bodyBuffer.setData(body);
        m_bodyBuffer.open(QIODevice::ReadOnly);
        m_reply = m_manager.sendCustomRequest(request, QByteArrayLiteral("DELETE"),
                                              body.isEmpty() ? nullptr : &m_bodyBuffer);
        break;
    }
    m_giveUpError = QNetworkReply::NoError;
    m_timer.start();

    if (m_nonBlocking)
        return;
    // The reply (or its time-out) ends the wait; everything else (the web
    // server included) runs meanwhile. The loop is left only by the end of
    // the request or by the application's exit, which ends every loop and
    // makes each one started after it return at once: the request is then
    // given up, so that the wait never outlasts the program.
    QEventLoop loop;
    m_wait = &loop;
    while (m_busy) {
        loop.exec();
        if (m_busy)
            _giveUp(QNetworkReply::OperationCanceledError, "the application is exiting");
    }
    m_wait = nullptr;
}

void RESTRequester::_giveUp(QNetworkReply::NetworkError error, const char* why)
{
    QLOG(Log::Warning | Log::Scp) << "RESTRequester - request given up:" << why;
    m_giveUpError = error;
    if (m_reply && !m_reply->isFinished())
        m_reply->abort();
    // A reply that no longer reports its end: the request ends here.
    if (m_busy)
        _conclude(nullptr, error, QByteArray());
}

void RESTRequester::eh_timeout()
{
    if (!m_busy)
        return;
    QLOG(Log::Warning | Log::Scp) << "RESTRequester::eh_timeout - no reply within" << m_timer.interval() << "ms for"
                                  << (m_reply ? m_reply->url().path() : QString());
    // Aborting finishes the reply at once: finished() reports it as a time-out.
    _giveUp(QNetworkReply::TimeoutError, "no reply within the time-out");
}

void RESTRequester::finished(QNetworkReply* reply)
{
    const bool current = reply == m_reply;
    // A reply given up (time-out, exit) is reported as such, not as cancelled.
    const QNetworkReply::NetworkError error
        = current && m_giveUpError != QNetworkReply::NoError ? m_giveUpError : reply->error();
    const QByteArray raw = reply->isOpen() ? reply->readAll() : QByteArray();
    reply->deleteLater();
    // The late end of a request given up before is not the current one's.
    if (!current)
        return;
    _conclude(reply, error, raw);
}

void RESTRequester::_conclude(QNetworkReply* reply, QNetworkReply::NetworkError error, const QByteArray& raw)
{
    m_timer.stop();
    m_reply = nullptr;
    QDomDocument document(QString{});
    const int zero = raw.indexOf('\0');
    const QByteArray body = zero < 0 ? raw : raw.left(zero);
    const QString path = reply ? reply->url().path() : QString();
    // Callbacks are taken out first: a callback may start the next request.
    const ReplyCallback onReply = std::move(m_onReply);
    const ErrorCallback onError = std::move(m_onError);
    m_onReply = nullptr;
    m_onError = nullptr;
    if (error != QNetworkReply::NoError) {
        QLOG(Log::Debug | Log::Scp) << "RESTRequester::finished - network error" << int(error) << "for" << path;
        if (onError)
            onError(error);
    } else {
        // The bytes go to the parser as they are, so that the declared (or
        // default UTF-8) encoding of the document is honoured; whoever holds
        // the port, the reply is read within the bounds of outside documents.
        if (!BoundedXml::parse(body, &document, "RESTRequester::finished", Log::Scp)) {
            document = QDomDocument(QString{});
            if (onError)
                onError(QNetworkReply::UnknownContentError);
        }
    }
    if (onReply)
        onReply(document);
    // Busy until both callbacks ran: a request one of them makes is refused.
    m_busy = false;
    if (m_wait)
        m_wait->quit();
}
