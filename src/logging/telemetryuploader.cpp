/*
 * Posts the stored telemetry files one after another and deletes each one that was accepted.
 * uploadAll() lists the store once, then uploadFile(), eh_requestFinished() and uploadNext() pass
 * control round until m_pendingFiles is empty or a request fails; both ends go through
 * finishRun(). At most one request of a run is in flight, described by m_manager, m_reply and
 * m_uploadingPath, and a non-null m_reply marks a request whose end has not been handled yet. The
 * work is driven by signals, so it needs a running event loop.
 */
#include "logging/telemetryuploader.h"

#include "hardware/am335x_mac_id.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "platform/systemclock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {
QHttpPart textPart(const QString& name, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(body);
    return part;
}

// The peer sees the store path as on the unit, whatever the board root.
QString boardPathOf(const QString& path)
{
    // Only the file name is kept: a.log from whatever directory is announced as a.log in the fixed
    // telemetry directory.
    return QString::fromLatin1(TelemetryLogger::kTelemetryDirectory) + QLatin1Char('/') + QFileInfo(path).fileName();
}
} // namespace

TelemetryUploader::TelemetryUploader()
    : TelemetryUploader(TelemetryUploaderSettings())
{
}

TelemetryUploader::TelemetryUploader(const TelemetryUploaderSettings& settings)
    : QObject(nullptr)
    , m_settings(settings)
    , m_url(settings.uploadUrl())
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &TelemetryUploader::eh_timeout);
}

TelemetryUploader::~TelemetryUploader()
{
    if (m_manager) {
        // Disconnected first, so that a request ended by the delete cannot call
        // eh_requestFinished() on an object that is being destroyed.
        m_manager->disconnect(this);
        delete m_manager; // aborts a request still in flight
    }
}

void TelemetryUploader::setSslConfiguration(const QSslConfiguration& configuration)
{
    m_sslConfiguration = std::make_unique<QSslConfiguration>(configuration);
}

void TelemetryUploader::uploadAll()
{
    if (m_running) {
        QLOG(Log::Warning | Log::Sys) << "TelemetryUploader::uploadAll - a run is already going on";
        return;
    }
    QLOG(Log::Debug | Log::Sys) << "Uploading all telemetry files";
    const QDir store(TelemetryLogger::directory());
    m_pendingFiles.clear();
    // The logger's names begin with year, month, day and time in fixed widths, so order by name is
    // order by age.
    const QStringList names = store.entryList(QStringList{QString::fromLatin1(TelemetryLogger::kFilePattern)},
                                              QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        m_pendingFiles << store.absoluteFilePath(name);

    m_running = true;
    // With an empty store finished() is emitted before uploadAll() returns, so a caller has to
    // connect to it beforehand.
    if (m_pendingFiles.isEmpty()) {
        QLOG(Log::Debug | Log::Sys) << "No telemetry to upload, finishing";
        finishRun();
        return;
    }
    uploadFile(m_pendingFiles.first());
}

void TelemetryUploader::uploadFile(const QString& path)
{
    QLOG(Log::Debug | Log::Sys) << "Uploading:" << path;

    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        // Left in the store for a later run; the others still go now.
        QLOG(Log::Error | Log::Sys) << "TelemetryUploader::uploadFile - cannot read" << path << file->errorString();
        delete file;
        // uploadNext() takes the first entry of the list, so a file left in it would be tried
        // again without end.
        m_pendingFiles.removeAll(path);
        uploadNext();
        return;
    }

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->append(textPart(QStringLiteral("id"), AM335X_MAC_ID::readMac().toUpper().toLatin1()));
    multiPart->append(textPart(QStringLiteral("source"), QByteArray(kSource)));
    multiPart->append(textPart(QStringLiteral("current_time"),
                               SystemClock::now()
                                   .toString(QString::fromLatin1(TelemetryLogger::kTimestampFormat))
                                   .toLatin1()));
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(boardPathOf(path)));
    filePart.setBodyDevice(file);
    // The part only refers to the device and reads it while the request is being sent, so the file
    // must live as long as the multipart document. As its child it is deleted together with it.
    file->setParent(multiPart);
    multiPart->append(filePart);

    QNetworkRequest request(m_url);
    request.setRawHeader("Authorization", authorisation());
    if (m_sslConfiguration)
        request.setSslConfiguration(*m_sslConfiguration);

    m_manager = new QNetworkAccessManager();
    connect(m_manager, &QNetworkAccessManager::finished, this, &TelemetryUploader::eh_requestFinished);
    m_reply = m_manager->post(request, multiPart);
    multiPart->setParent(m_reply);
    m_uploadingPath = path;
    m_timedOut = false;
    m_timeout.start(m_settings.requestTimeoutMs());
}

void TelemetryUploader::eh_requestFinished(QNetworkReply* reply)
{
    if (reply != m_reply) {
        reply->deleteLater(); // already handled (aborted after a time-out)
        return;
    }
    m_timeout.stop();
    QLOG(Log::Debug | Log::Sys) << "Finished upload of:" << m_uploadingPath;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString error;
    // The time-out is tested first, because abort() also puts an error on the reply and its
    // general text would hide the real reason. Without any HTTP answer the status is 0.
    if (m_timedOut)
        error = QStringLiteral("no answer within %1 ms").arg(m_settings.requestTimeoutMs());
    else if (reply->error() != QNetworkReply::NoError)
        error = reply->errorString();
    else if (status < 200 || status > 299)
        error = QStringLiteral("HTTP status %1").arg(status); // only a 2xx answer means the file was taken
    reply->close();
    // Clears m_reply, which is how eh_timeout() sees after its abort() that the end has been
    // handled.
    releaseRequest();

    if (!error.isEmpty()) {
        QLOG(Log::Error | Log::Sys) << "Telemetry upload error:" << error;
        // The failed file and those after it stay in the store, and the next uploadAll() lists
        // them afresh.
        finishRun();
        return;
    }
    if (!QFile::remove(m_uploadingPath)) {
        QLOG(Log::Warning | Log::Sys) << "TelemetryUploader::eh_requestFinished - cannot delete" << m_uploadingPath;
    }
    // Taken off the list even when the delete failed, or the same file would be posted again at
    // once.
    m_pendingFiles.removeAll(m_uploadingPath);
    m_uploadingPath.clear();
    uploadNext();
}

void TelemetryUploader::eh_timeout()
{
    if (!m_reply)
        return;
    m_timedOut = true;
    // Kept in a local variable, because eh_requestFinished() may clear m_reply while abort() is
    // still running.
    QNetworkReply* reply = m_reply;
    reply->abort();
    // abort() normally reports the end at once; make sure the run ends either way.
    if (m_reply == reply)
        eh_requestFinished(reply);
}

void TelemetryUploader::uploadNext()
{
    if (m_pendingFiles.isEmpty()) {
        QLOG(Log::Debug | Log::Sys) << "All telemetry uploaded, finishing";
        finishRun();
        return;
    }
    uploadFile(m_pendingFiles.first());
}

void TelemetryUploader::finishRun()
{
    // Cleared before the signal, so that a slot connected to finished() can start the next run
    // straight away.
    m_running = false;
    emit finished();
}

// Uses deleteLater(), since this is called from within the manager's own finished signal. The
// pointers are cleared at once, so the next request can set up its own.
void TelemetryUploader::releaseRequest()
{
    // The manager owns the reply, which owns the multipart document and the file.
    if (m_manager)
        m_manager->deleteLater();
    m_manager = nullptr;
    m_reply = nullptr;
}

QByteArray TelemetryUploader::authorisation() const
{
    // HTTP Basic form: name, colon and token are joined and then encoded, so "a" and "b" give
    // "a:b" and the header value "Basic YTpi".
    const QByteArray credentials = (m_settings.userName() + QLatin1Char(':') + m_settings.accessToken()).toLocal8Bit();
    return QByteArrayLiteral("Basic ") + credentials.toBase64();
}
