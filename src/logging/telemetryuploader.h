#pragma once

#include "logging/telemetryuploadersettings.h"

#include <QNetworkReply>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QSslConfiguration;

// Sends the files of the telemetry store one at a time, oldest first, as
// HTTPS multipart posts, deletes each file the service accepted and ends the
// run at the first failure. Every run ends with exactly one finished().
class TelemetryUploader : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kSource = "direct";

    TelemetryUploader();
    explicit TelemetryUploader(const TelemetryUploaderSettings& settings);
    ~TelemetryUploader() override;

    void uploadAll();
    void uploadFile(const QString& path);
    bool isRunning() const { return m_running; }

    const TelemetryUploaderSettings& settings() const { return m_settings; }
    QUrl uploadUrl() const { return m_url; }
    // TLS settings for every request (for example a private certificate authority).
    void setSslConfiguration(const QSslConfiguration& configuration);

signals:
    void finished();

public slots:
    void eh_requestFinished(QNetworkReply* reply);

private:
    void eh_timeout();
    void uploadNext();
    void finishRun();
    void releaseRequest();
    QByteArray authorisation() const;

    TelemetryUploaderSettings m_settings;
    QUrl m_url;
    QNetworkReply* m_reply = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
    QString m_uploadingPath;
    QStringList m_pendingFiles;
    QTimer m_timeout;
    bool m_timedOut = false;
    bool m_running = false;
    std::unique_ptr<QSslConfiguration> m_sslConfiguration;
};
