#pragma once

#include <QString>
#include <QUrl>

// Deployment values of the telemetry upload: where to post and the Basic
// credentials. Defaults are the unit's values; each can be replaced.
class TelemetryUploaderSettings
{
public:
    static constexpr const char* kDefaultHost = "telemetry.quorvel.example";
    static constexpr int kDefaultPort = 443;
    static constexpr const char* kUploadPath = "/upload";
    static constexpr const char* kDefaultUserName = "api";
    static constexpr const char* kDefaultAccessToken = "Q7vR2mK9xT4wL8nB3cF6hJ1p";
    // A request not finished in this time ends the run as a failure.
    static constexpr int kDefaultRequestTimeoutMs = 120000;

    QString host() const { return m_host; }
    void setHost(const QString& host)
    {
        if (!host.trimmed().isEmpty())
            m_host = host.trimmed();
    }
    int port() const { return m_port; }
    void setPort(int port)
    {
        if (port > 0 && port <= 65535)
            m_port = port;
    }
    QString userName() const { return m_userName; }
    void setUserName(const QString& name)
    {
        if (!name.isEmpty())
            m_userName = name;
    }
    QString accessToken() const { return m_accessToken; }
    void setAccessToken(const QString& token)
    {
        if (!token.isEmpty())
            m_accessToken = token;
    }
    // The whole address at once; only an HTTPS one with a host is taken, as
    // the credentials travel with every post. No path keeps the usual one.
    void setUploadUrl(const QUrl& url)
    {
        if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
            || url.host().isEmpty())
            return;
        m_host = url.host();
        m_port = url.port(kDefaultPort);
        m_path = url.path().isEmpty() ? QString::fromLatin1(kUploadPath) : url.path();
    }
    int requestTimeoutMs() const { return m_requestTimeoutMs; }
    void setRequestTimeoutMs(int ms)
    {
        if (ms > 0)
            m_requestTimeoutMs = ms;
    }

    QUrl uploadUrl() const
    {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(m_host);
        if (m_port != kDefaultPort)
            url.setPort(m_port);
        url.setPath(m_path);
        return url;
    }

private:
    QString m_host = QString::fromLatin1(kDefaultHost);
    int m_port = kDefaultPort;
    QString m_path = QString::fromLatin1(kUploadPath);
    QString m_userName = QString::fromLatin1(kDefaultUserName);
    QString m_accessToken = QString::fromLatin1(kDefaultAccessToken);
    int m_requestTimeoutMs = kDefaultRequestTimeoutMs;
};
