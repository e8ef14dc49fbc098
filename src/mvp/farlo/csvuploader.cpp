/*
 * Runs the network steps of an upload account: reachability test, sign-in, farm reads and the
 * upload itself, as asynchronous requests that report by signal. A step clears the shared reply
 * state with startRequest(), sends its request, wires the reply with connectReply() and starts the
 * watchdog. Its finished handler calls finishReply() and lets the upload service judge the text
 * gathered in m_response. That text, the refusal and the time-out flag are shared between the
 * steps, so requests must not overlap. An upload first gathers its body in slices on the event
 * loop and is posted only when the body is whole.
 */
#include "mvp/farlo/csvuploader.h"

#include "logging/debuglogger.h"
#include "mvp/accounts/iaccountsettingsmanager.h"
#include "mvp/farlo/cloudlogtext.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"

#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

namespace {
// Wrapped as the services wrap their own texts.
QString uploaderNoDirectConnection()
{
    return QStringLiteral("<err>%1</err>").arg(CSVUploader::tr("No direct connection to the Internet", "Network error"));
}

QString uploaderLanguage()
{
    // Falls back to the default language when no application object exists, so requests can be
    // built without one.
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel()->language()
                                           : RegionalSettingsModel::kDefaultLanguage;
}
}

CSVUploader::CSVUploader(IAccountSettingsManager* store, const QString& accountName,
                         QSharedPointer<IUploadService> service, QObject* parent)
    : ICSVUploader(parent)
    , m_accountName(accountName)
    , m_uploadService(std::move(service))
    , m_accountSettingsManager(store)
    , m_sslConfiguration(QSslConfiguration::defaultConfiguration())
{
    m_sslConfiguration.setSslOption(QSsl::SslOptionDisableSessionTickets, true);
}

CSVUploader::~CSVUploader() = default;

void CSVUploader::setSslConfiguration(const QSslConfiguration& configuration)
{
    // The given configuration replaces the old one whole, so peer verification and the session
    // ticket option are set again on top of it, whatever the caller chose.
    m_sslConfiguration = configuration;
    m_sslConfiguration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_sslConfiguration.setSslOption(QSsl::SslOptionDisableSessionTickets, true);
}

QNetworkRequest CSVUploader::baseRequest(const QString& url) const
{
    // Each request of this class is built on this one, which is how they share the TLS
    // configuration; a request made without it would run with Qt's default.
    QNetworkRequest request {QUrl(url)};
    request.setSslConfiguration(m_sslConfiguration);
    return request;
}

QNetworkRequest CSVUploader::accountReadRequest(const QString& url) const
{
    QNetworkRequest request = baseRequest(url);
    // The token is read from the account store at this moment, so sign-in must have stored a new
    // one before a farm read starts.
    request.setRawHeader("Authorization", "Bearer " + m_accountSettingsManager->accessToken(m_accountName).toLocal8Bit());
    request.setRawHeader("User-Agent", m_uploadService->userAgentHeader().toLocal8Bit());
    request.setHeader(QNetworkRequest::ContentTypeHeader, m_uploadService->contentHeader().toLocal8Bit());
    request.setRawHeader("Accept-Language", uploaderLanguage().toLocal8Bit());
    return request;
}

QByteArray CSVUploader::basicAuthorisation() const
{
    // Both values go into a single arg() call. With two chained calls, a user name containing %2
    // would have the password put into it.
    const QString credentials = QStringLiteral("%1:%2")
                                    .arg(m_accountSettingsManager->userName(m_accountName),
                                         m_accountSettingsManager->password(m_accountName));
    return "Basic " + credentials.toLocal8Bit().toBase64();
}

bool CSVUploader::basicOverPlainHttp(const QString& url) const
{
    // True for a service with Basic credentials whose address has a scheme other than https, or
    // none at all, as in host/path.
    return m_uploadService->authenticateType() != IUploadService::OAuth2PasswordGrant
        && QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
}

bool CSVUploader::isUploading() const
{
    // An upload counts from the moment its body starts to be read, when no reply exists yet. This
    // way validateAccount(), testReachable() and a second upload() notice it during the reading
    // too.
    return m_uploadReply || (m_payloadTimer && m_payloadTimer->isActive());
}

void CSVUploader::startRequest()
{
    // Call this just before sending, while nothing else is out: a reply still arriving would add
    // its text and bytes to those of the new request.
    m_response.clear();
    m_responseBytes = 0;
    m_replyRefusal.clear();
    // A time-out belongs to the request it ended, not to the next one.
    m_timedOut = false;
}

void CSVUploader::connectReply(QNetworkReply* reply, void (CSVUploader::*finished)(), bool isUpload)
{
    // On a failure Qt reports the error before finished, so eh_error() has put its message into
    // m_response by the time the finished handler reads it.
    connect(reply, &QNetworkReply::errorOccurred, this, &CSVUploader::eh_error);
    connect(reply, &QNetworkReply::readyRead, this, &CSVUploader::eh_readyRead);
    connect(reply, &QNetworkReply::finished, this, finished);
    // TLS errors are logged for every step; with peer verification on they end
    // the request as a handshake failure.
    connect(reply, &QNetworkReply::sslErrors, this, &CSVUploader::eh_sslErrors);
    if (isUpload)
        connect(reply, &QNetworkReply::uploadProgress, this, &CSVUploader::eh_uploadProgress);
}

bool CSVUploader::testReachable()
{
    const QString url = m_accountSettingsManager->testReachableURL(m_accountName);
    // Without a test address there is nothing to ask, and the host counts as reached. The signal
    // goes out before this call returns, so directly connected slots run inside it.
    if (url.isEmpty()) {
        emit hostReached();
        return true;
    }
    if (m_testWebsiteReachableReply) {
        // A second start of the network (a second lease, say) while the test
        // is out: its answer serves both.
        QLOG(Log::System) << "CSVUploader::testReachable - already testing";
        return true;
    }
    if (m_authenticateReply || m_getFarmsReply || m_getDefaultFarmReply || isUploading()) {
        // The same when a later step is out: it carries on, and a test now
        // would take its reply's text for its own.
        QLOG(Log::System) << "CSVUploader::testReachable - another request is out";
        return true;
    }
    startRequest();
    QNetworkRequest request = baseRequest(url);
    request.setRawHeader("Accept", "application/json");
    QLOG(Log::System) << "CSVUploader::testReachable" << QStringLiteral("GET \"%1\"").arg(url);
    m_testWebsiteReachableReply = m_networkAccessManager.get(request);
    connectReply(m_testWebsiteReachableReply, &CSVUploader::eh_testWebsiteReachableFinished, false);
    startWatchdog();
    return true;
}

bool CSVUploader::validateAccount()
{
    const QString url = m_accountSettingsManager->acccountValidateURL(m_accountName);
    // An account without a validation address counts as authenticated, and no token is stored for
    // it.
    if (url.isEmpty()) {
        emit accountAuthenticated();
        return true;
    }
    if (isUploading()) {
        QLOG(Log::Warning | Log::Db) << "CSVUploader::validateAccount - Outstanding upload";
        // False means that nothing was started and no signal will follow. The refusal of a plain
        // HTTP address returns true instead, because its outcome has been signalled.
        return false;
    }
    if (m_authenticateReply) {
        QLOG(Log::Warning | Log::Db) << "CSVUploader::validateAccount - Outstanding authenticate";
        return false;
    }
    if (basicOverPlainHttp(url)) {
        QLOG(Log::Error | Log::Data) << "CSVUploader::validateAccount - refused, plain HTTP address";
        emit accountInvalid(kPlainBasicRefused);
        return true;
    }
    startRequest();
    QNetworkRequest request = baseRequest(url);
    QByteArray body;
    if (m_uploadService->authenticateType() == IUploadService::OAuth2PasswordGrant) {
        // Percent-encoding keeps the form fields whole: the password a&b goes out as a%26b, where
        // a bare "&" would end the field. The offline_access scope asks for a refresh token, which
        // eh_authenticateFinished() stores beside the access token.
        body = "client_id=" + QUrl::toPercentEncoding(m_uploadService->clientId()) + "&grant_type=password"
            + "&username=" + QUrl::toPercentEncoding(m_accountSettingsManager->userName(m_accountName))
            + "&password=" + QUrl::toPercentEncoding(m_accountSettingsManager->password(m_accountName))
            + "&scope=offline_access";
    } else {
        // The body stays empty in this case; the credentials travel in the header alone.
        request.setRawHeader("Authorization", basicAuthorisation());
    }
    request.setRawHeader("User-Agent", m_uploadService->userAgentHeader().toLocal8Bit());
    request.setHeader(QNetworkRequest::ContentTypeHeader, m_uploadService->contentHeader().toLocal8Bit());
    request.setRawHeader("Accept-Language", uploaderLanguage().toLocal8Bit());
    QLOG(Log::System) << "CSVUploader::validateAccount" << QStringLiteral("POST \"%1\"").arg(url);
    m_authenticateReply = m_networkAccessManager.post(request, body);
    connectReply(m_authenticateReply, &CSVUploader::eh_authenticateFinished, false);
    startWatchdog();
    return true;
}

bool CSVUploader::getFarms()
{
    const QString url = m_accountSettingsManager->farmsURL(m_accountName);
    // No request goes out for an account without a farms address, and getFarmsFinished() is not
    // emitted.
    if (url.isEmpty())
        return true;
    startRequest();
    const QNetworkRequest request = accountReadRequest(url);
    m_getFarmsReply = m_networkAccessManager.get(request);
    connectReply(m_getFarmsReply, &CSVUploader::eh_getFarmsFinished, false);
    startWatchdog();
    return true;
}

bool CSVUploader::getDefaultFarm()
{
    const QString url = m_accountSettingsManager->usersURL(m_accountName);
    // As in getFarms(): no address, no request and no signal.
    if (url.isEmpty())
        return true;
    startRequest();
    const QNetworkRequest request = accountReadRequest(url);
    m_getDefaultFarmReply = m_networkAccessManager.get(request);
    connectReply(m_getDefaultFarmReply, &CSVUploader::eh_getDefaultFarmFinished, false);
    startWatchdog();
    return true;
}

// Checks the state, builds the request and, given a payload, only starts the reading: the post
// follows from eh_readPayloadSlice() once the body is whole. The payload therefore has to outlive
// this call until it has been read to its end. Without a payload an empty body is posted at once.
// The credentials are those stored at the time of this call, even though the request may go out
// later.
bool CSVUploader::upload(const QString& farmName, const QString& session, QIODevice* payload)
{
    Q_UNUSED(farmName)
    Q_UNUSED(session)
    const QString url = m_accountSettingsManager->URL(m_accountName);
    if (isUploading()) {
        QLOG(Log::Warning | Log::Db) << "CSVUploader::upload - Outstanding upload";
        return false;
    }
    if (m_authenticateReply) {
        QLOG(Log::Warning | Log::Db) << "CSVUploader::upload - Outstanding authenticate";
        return false;
    }
    if (basicOverPlainHttp(url)) {
        QLOG(Log::Error | Log::Data) << "CSVUploader::upload - refused, plain HTTP address";
        emit failed(kPlainBasicRefused);
        return true;
    }
    startRequest();
    QNetworkRequest request = baseRequest(url);
    if (m_uploadService->authenticateType() == IUploadService::OAuth2PasswordGrant)
        request.setRawHeader("Authorization",
                             "Bearer " + m_accountSettingsManager->accessToken(m_accountName).toLocal8Bit());
    else
        request.setRawHeader("Authorization", basicAuthorisation());
    request.setRawHeader("User-Agent", m_uploadService->userAgentHeader().toLocal8Bit());
    request.setHeader(QNetworkRequest::ContentTypeHeader, m_uploadService->contentHeaderJSON().toLocal8Bit());
    request.setRawHeader("Accept-Language", uploaderLanguage().toLocal8Bit());

    // Kept as a member because postUpload() may run many event loop turns later.
    m_uploadRequest = request;
    m_uploadBody.clear();
    if (!payload) {
        postUpload();
        return true;
    }
    payload->open(QIODevice::ReadOnly);
    m_payload = payload;
    if (!m_payloadTimer) {
        // Zero-interval: a slice each time the event loop has had its turn.
        m_payloadTimer = new QTimer(this);
        connect(m_payloadTimer, &QTimer::timeout, this, &CSVUploader::eh_readPayloadSlice);
    }
    m_payloadTimer->start(0);
    return true;
}

// Reads pieces until the slice time is used up, then returns so that other events get their turn.
// The test comes after the read, so each turn takes at least one piece and the reading moves
// forward even when a single piece takes longer than the slice.
void CSVUploader::eh_readPayloadSlice()
{
    if (!m_payload) {
        // Its owner let it go without aborting first.
        QLOG(Log::Warning | Log::System) << "CSVUploader::eh_readPayloadSlice - the payload went away";
        abort();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    bool ended = false;
    do {
        const int size = m_uploadBody.size();
        // The body grows by a full piece, is read into in place and is then cut back to what came.
        // With 1000 bytes held, a read of 300 leaves 1300; a failed read of -1 is raised to 0 and
        // leaves 1000.
        m_uploadBody.resize(size + int(kPayloadPieceBytes));
        // data() has to be called after the resize, which may move the bytes to another place.
        const qint64 count = m_payload->read(m_uploadBody.data() + size, kPayloadPieceBytes);
        m_uploadBody.resize(size + int(qMax<qint64>(count, 0)));
        // As a whole read would: the body ends at the first read giving nothing.
        ended = count <= 0;
    } while (!ended && slice.elapsed() < kPayloadSliceMs);
    if (!ended)
        return;
    // The timer stops and the reply is created within the same turn of the event loop, so a later
    // event does not find isUploading() false in between.
    m_payloadTimer->stop();
    // Only the pointer is dropped; the payload is neither closed nor deleted here.
    m_payload = nullptr;
    postUpload();
}

void CSVUploader::postUpload()
{
    m_uploadReply = m_networkAccessManager.post(m_uploadRequest, m_uploadBody);
    // The reply holds its own copy now.
    m_uploadBody = QByteArray();
    connectReply(m_uploadReply, &CSVUploader::eh_uploadFinished, true);
    QLOG(Log::System) << "CSVUploader::upload - Starting network timer";
    // The time limit counts from here, so time spent reading the payload is not charged to the
    // upload.
    m_uploadClock.start();
    // Has to come before restartUploadWatchdog(), which uses m_networkTimer without a check; on
    // the first request the timer is created here.
    startWatchdog();
    restartUploadWatchdog();
}

void CSVUploader::startWatchdog()
{
    if (!m_networkTimer) {
        m_networkTimer = new QTimer(this);
        m_networkTimer->setSingleShot(true);
        connect(m_networkTimer, &QTimer::timeout, this, &CSVUploader::eh_timeoutError);
    }
    // One timer serves all steps, so a flag left by an earlier upload must not mark this run as
    // ending at the limit.
    m_watchdogEndsAtLimit = false;
    m_networkTimer->start(m_watchdogMs);
}

// Gives the upload a fresh idle time-out, shortened when the total limit comes sooner. Say the
// watchdog is 30000 ms and the limit 600000: after 100000 ms the timer gets 30000, after 590000 ms
// only 10000, with m_watchdogEndsAtLimit set for the log. Past the limit the rest is held at 0,
// and the timer fires at the next chance.
void CSVUploader::restartUploadWatchdog()
{
    const qint64 left = qMax<qint64>(0, m_uploadTimeLimitMs - m_uploadClock.elapsed());
    m_watchdogEndsAtLimit = left <= m_watchdogMs;
    m_networkTimer->start(int(qMin<qint64>(m_watchdogMs, left)));
}

void CSVUploader::stopWatchdogWhenIdle()
{
    // The member of the finished reply must already be null here; the timer runs on as long as
    // another reply is out.
    const bool outstanding = m_uploadReply || m_authenticateReply || m_getFarmsReply || m_getDefaultFarmReply
        || m_testWebsiteReachableReply;
    if (m_networkTimer && !outstanding)
        m_networkTimer->stop();
}

// Cancels an upload or, when there is none, a sign-in. While the body is still being read there is
// no reply that could report the end, so the outcome is produced here. For a request in flight,
// aborting the reply leads through eh_error() to the usual finished handler. Farm reads and the
// reachability test are left to run.
void CSVUploader::abort()
{
    if (isUploading() && !m_uploadReply) {
        // Not sent yet: ended as a request aborted in flight would be.
        m_payloadTimer->stop();
        m_payload = nullptr;
        m_uploadBody = QByteArray();
        QLOG(Log::System) << "CSVUploader::abort - upload cancelled while its body was read";
        // The same text that a cancelled reply would leave, with status 0 because no HTTP answer
        // exists.
        m_response = errorText(QNetworkReply::OperationCanceledError);
        finishUpload(0);
        return;
    }
    if (m_uploadReply) {
        // abort() emits finished itself, so eh_uploadFinished() may have cleared m_uploadReply by
        // the time it returns; the member must not be used after it.
        if (m_uploadReply->isOpen())
            m_uploadReply->abort();
        return;
    }
    if (m_authenticateReply && m_authenticateReply->isOpen())
        m_authenticateReply->abort();
}

void CSVUploader::eh_readyRead()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Read even after a refusal, so that late bytes are taken out of the reply and dropped.
    const QByteArray bytes = reply->readAll();
    if (!m_replyRefusal.isEmpty())
        return;
    m_responseBytes += bytes.size();
    // Counts raw bytes over the whole reply, including those after a NUL; a reply of exactly the
    // limit is still accepted.
    if (m_responseBytes > kMaxReplyBytes) {
        QLOG(Log::Warning | Log::Data) << "CSVUploader::eh_readyRead - reply of" << reply->url().host()
                                       << "passed" << kMaxReplyBytes << "bytes; request aborted";
        // Must be set before abort(), which reports its error during the call: eh_error() has to
        // find the refusal, or the text would become that of a cancelled operation.
        m_replyRefusal = kReplyTooLarge;
        m_response = kReplyTooLarge;
        reply->abort();
        return;
    }
    // The text ends at a NUL: what a string reader of the service would see.
    const int zero = bytes.indexOf('\0');
    m_response += QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

void CSVUploader::eh_uploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    QLOG(Log::Debug) << "CSVUploader::eh_uploadProgress - Timer reset";
    // Progress shows that the connection is alive and renews the idle time-out, though never
    // beyond the total limit, so a trickling upload still ends. A timer that has already fired is
    // not started again.
    if (m_networkTimer && m_networkTimer->isActive() && m_uploadReply)
        restartUploadWatchdog();
    emit progress(bytesSent, bytesTotal);
}

void CSVUploader::eh_timeoutError()
{
    QLOG(Log::System) << "CSVUploader::eh_timeoutError - Timer expired";
    if (m_uploadReply && m_watchdogEndsAtLimit)
        QLOG(Log::System) << "CSVUploader::eh_timeoutError - the upload took its limit of" << m_uploadTimeLimitMs
                          << "ms";
    // Must be set before the aborts below. They arrive in eh_error() as cancelled operations, and
    // this flag turns them into time-outs.
    m_timedOut = true;
    // A server that takes the request and never answers ends the step as a
    // time-out, whichever step it is.
    for (QNetworkReply* reply : {m_uploadReply, m_authenticateReply, m_getFarmsReply, m_getDefaultFarmReply,
                                 m_testWebsiteReachableReply}) {
        // The list holds copies of the pointers, so a finished handler that runs during abort()
        // can clear its member without disturbing the loop; finishReply() leaves the deletion to
        // the event loop.
        if (reply)
            reply->abort();
    }
}

// Codes without a text of their own share the last one. UnknownNetworkError is not listed because
// eh_error() builds its message from the reply's own error string.
QString CSVUploader::errorText(QNetworkReply::NetworkError code)
{
    // Shown on the upload and account screens.
    switch (code) {
    case QNetworkReply::ConnectionRefusedError: return tr("Connection refused", "Network error");
    case QNetworkReply::RemoteHostClosedError: return tr("Remote host closed connection", "Network error");
    case QNetworkReply::HostNotFoundError: return tr("Host not found (check wifi connection)", "Network error");
    case QNetworkReply::TimeoutError: return tr("Timeout Error (check wifi connection)", "Network error");
    case QNetworkReply::OperationCanceledError: return tr("Operation cancelled", "Network error");
    case QNetworkReply::SslHandshakeFailedError: return tr("SSL handshake", "Network error");
    case QNetworkReply::TemporaryNetworkFailureError: return tr("Temporary network failure", "Network error");
    case QNetworkReply::ProxyConnectionRefusedError: return tr("Proxy refused connection", "Network error");
    case QNetworkReply::ProxyConnectionClosedError: return tr("Proxy connection closed", "Network error");
    case QNetworkReply::ProxyNotFoundError: return tr("Proxy not found", "Network error");
    case QNetworkReply::ProxyTimeoutError: return tr("Proxy timeout", "Network error");
    case QNetworkReply::ProxyAuthenticationRequiredError: return tr("Proxy authentication required", "Network error");
    case QNetworkReply::UnknownProxyError: return tr("Unknown proxy error", "Network error");
    case QNetworkReply::ContentAccessDenied: return tr("Access denied", "Network error");
    case QNetworkReply::ContentOperationNotPermittedError: return tr("Account or username invalid", "Network error");
    case QNetworkReply::ContentNotFoundError: return tr("Content not found", "Network error");
    case QNetworkReply::AuthenticationRequiredError:
        return tr("Invalid Username/Password. Please try again.", "Network error");
    case QNetworkReply::ContentReSendError: return tr("Content resend error", "Network error");
    case QNetworkReply::UnknownContentError: return tr("Unknown content error", "Network error");
    default: return tr("Unknown error", "Network error");
    }
}

// Prepares the message in m_response but does not end the step; the finished handler that follows
// passes the text to the service or reports the refusal.
void CSVUploader::eh_error(QNetworkReply::NetworkError code)
{
    if (m_timedOut)
        code = QNetworkReply::TimeoutError;
    QLOG(Log::System) << "CSVUploader::eh_error():" << int(code);
    // The reply was cut off here, for a reason of its own.
    if (!m_replyRefusal.isEmpty()) {
        m_response = m_replyRefusal;
        return;
    }
    switch (code) {
    case QNetworkReply::UnknownNetworkError: {
        QNetworkReply* reply = m_authenticateReply ? m_authenticateReply : m_uploadReply;
        if (reply)
            m_response = tr("Unknown network error, %1", "Network error").arg(reply->errorString());
        break;
    }
    case QNetworkReply::UnknownContentError:
        // The server's error body, when it sent one, says more than the code.
        if (m_response.isEmpty())
            m_response = errorText(code);
        break;
    default:
        // Replaces whatever body came with the error: the page sent with a 401 gives way to the
        // text about the username and password.
        m_response = errorText(code);
        break;
    }
    // The user sees no more than a short handshake message, so the names in the certificate chain
    // that the peer presented go to the log.
    if (code == QNetworkReply::SslHandshakeFailedError) {
        const char* name = m_authenticateReply ? "m_authenticateReply"
            : m_uploadReply                     ? "m_uploadReply"
            : m_testWebsiteReachableReply       ? "m_testWebsiteReachableReply"
                                                : "";
        QNetworkReply* reply = m_authenticateReply ? m_authenticateReply
            : m_uploadReply                        ? m_uploadReply
                                                   : m_testWebsiteReachableReply;
        QStringList chain;
        if (reply) {
            for (const QSslCertificate& certificate : reply->sslConfiguration().peerCertificateChain())
                chain << certificate.subjectDisplayName();
        }
        QLOG(Log::System) << "CSVUploader::eh_error():SslHandshakeFailedError:" << QStringLiteral("\"%1\"").arg(QLatin1String(name))
                          << QStringLiteral("(%1)").arg(chain.join(QStringLiteral(", ")));
    }
}

// Common end of a reply. The member is taken by reference because it has to become null: the
// guards against overlapping requests test these pointers. The status must be read before that and
// is 0 when no HTTP answer came.
int CSVUploader::finishReply(QNetworkReply*& member)
{
    const int status = member ? member->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    // Once per reply, the whole reply (a few hundred bytes as a rule).
    QString logged = CloudLogText::masked(m_response);
    // Masked first and cut afterwards: a cut through a JSON value would remove its closing quote,
    // the pattern would no longer match, and part of a token would reach the log.
    if (logged.size() > kLoggedReplyChars)
        logged = logged.left(kLoggedReplyChars) + QStringLiteral("...");
    QLOG(Log::System) << "CSVUploader::finishReply - reply of" << m_responseBytes << "bytes:"
                      << QStringLiteral("\"%1\"").arg(logged);
    if (member) {
        // Not deleted at once, because this runs inside a signal that the reply itself is
        // emitting.
        member->deleteLater();
        member = nullptr;
    }
    // Comes after the member is cleared, otherwise the finished reply would still count as
    // outstanding and the timer would run on.
    stopWatchdogWhenIdle();
    return status;
}

void CSVUploader::eh_testWebsiteReachableFinished()
{
    const int status = finishReply(m_testWebsiteReachableReply);
    QLOG(Log::System | Log::Data) << "CSVUploader::eh_testWebsiteReachableFinished()" << "HTTP Status:" << status;
    if (!m_uploadService)
        return;
    // After a failed request the text is the message from eh_error(), so the service judges errors
    // and real answers in the same way.
    if (m_uploadService->testHostReachableFinished(m_response, status))
        emit hostReached();
    else
        emit hostNotReachable(m_uploadService->lastError());
}

void CSVUploader::eh_authenticateFinished()
{
    const int status = finishReply(m_authenticateReply);
    QLOG(Log::System | Log::Data) << "CSVUploader::eh_authenticateFinished()" << "HTTP Status:" << status;
    if (!m_uploadService)
        return;
    // A temporary redirect is taken to mean that the service was not reached directly. The reply
    // text gives way to that message before the service parses it; the two farm handlers do the
    // same.
    if (status == kStatusTemporaryRedirect)
        m_response = uploaderNoDirectConnection();
    if (m_uploadService->authenticateFinished(m_response, status)) {
        // Stored before the signal, because a receiver may start a farm read or an upload at once,
        // and those take the token from the account store.
        m_accountSettingsManager->setAccessToken(m_accountName, m_uploadService->accessToken());
        m_accountSettingsManager->setRefreshToken(m_accountName, m_uploadService->refreshToken());
        emit accountAuthenticated();
    } else {
        emit accountInvalid(m_uploadService->lastError());
    }
}

void CSVUploader::eh_getFarmsFinished()
{
    const int status = finishReply(m_getFarmsReply);
    if (!m_uploadService)
        return;
    if (status == kStatusTemporaryRedirect)
        m_response = uploaderNoDirectConnection();
    m_accountSettingsManager->setAvailableFarms(m_accountName, m_uploadService->getFarmsFinished(m_response));
    // Emitted whatever the reply held, so it says that the step is over, not that farms were
    // found.
    emit getFarmsFinished();
}

void CSVUploader::eh_getDefaultFarmFinished()
{
    const int status = finishReply(m_getDefaultFarmReply);
    if (!m_uploadService)
        return;
    if (status == kStatusTemporaryRedirect)
        m_response = uploaderNoDirectConnection();
    const FarmData farm = m_uploadService->getDefaultFarmFinished(m_response);
    m_accountSettingsManager->setDefaultFarm(m_accountName, farm.name);
    m_accountSettingsManager->setDefaultFarmID(m_accountName, farm.id);
    // The default only fills a gap: a farm name already set on the account is kept. Name and
    // identifier are written together so that they belong to the same farm.
    if (!farm.name.isEmpty() && m_accountSettingsManager->farmName(m_accountName).isEmpty()) {
        m_accountSettingsManager->setFarmName(m_accountName, farm.name);
        m_accountSettingsManager->setFarmID(m_accountName, farm.id);
    }
    emit getDefaultFarmFinished();
}

void CSVUploader::eh_uploadFinished()
{
    const int status = finishReply(m_uploadReply);
    QLOG(Log::System) << "CSVUploader::eh_uploadFinished - Network timer stopped";
    finishUpload(status);
}

// Reached from a finished reply and from abort() during the reading of the body, so the outcome of
// an upload is signalled in one place.
void CSVUploader::finishUpload(int status)
{
    if (!m_uploadService)
        return;
    // Tested before the service is asked, since a reply that was cut off may still carry a success
    // status.
    if (!m_replyRefusal.isEmpty()) {
        QLOG(Log::System) << "CSVUploader::eh_uploadFinished():Failed" << m_replyRefusal;
        emit failed(m_replyRefusal);
        return;
    }
    if (m_uploadService->uploadFinished(m_response, status)) {
        // An accepted upload may still leave an error text; that case is reported as a partial
        // success, with the text.
        const QString error = m_uploadService->lastError();
        if (error.isEmpty())
            emit success();
        else
            emit partialSuccess(error);
    } else {
        QLOG(Log::System) << "CSVUploader::eh_uploadFinished():Failed" << "HTTP Status:" << status;
        emit failed(m_uploadService->lastError());
    }
}

// Only logs: ignoreSslErrors() is not called, so Qt ends the request and eh_error() supplies the
// message.
void CSVUploader::eh_sslErrors(QList<QSslError> errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts << QStringLiteral("\"%1\"").arg(error.errorString());
    QLOG(Log::System) << "CSVUploader::eh_sslErrors" << QStringLiteral("(%1)").arg(texts.join(QStringLiteral(", ")));
}
