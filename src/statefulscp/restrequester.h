#pragma once

#include <QBuffer>
#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The HTTP client through which the serial command sets reach the program's
// own web API in the same process: one request at a time, the reply body
// parsed as XML and handed to a success callback, network errors to an error
// callback. In blocking mode a request returns only after both callbacks ran,
// while the event loop keeps running (the web server answering it lives on
// the same thread). Every request carries the program's serial secret, so the
// commands work with security on; the secret is never logged.
class RESTRequester : public QObject
{
    Q_OBJECT

public:
    using ReplyCallback = std::function<void(QDomDocument)>;
    using ErrorCallback = std::function<void(QNetworkReply::NetworkError)>;

    static constexpr int kDefaultPort = 9000;

    RESTRequester(QObject* parent, bool nonBlocking);
    ~RESTRequester() override;

    void setServer(const QString& server);
    void setPort(int port);
    int port() const { return m_port; }
    // True while a request is outstanding.
    bool isBusy() const { return m_busy; }

    // http://server:port/ followed by the path without one leading "/".
    QUrl _createURL(const QString& path) const;

public slots:
    void get(const QString& path, ReplyCallback onReply, ErrorCallback onError);
    void post(const QString& path, const QByteArray& body, ReplyCallback onReply, ErrorCallback onError);
    void put(const QString& path, const QByteArray& body, ReplyCallback onReply, ErrorCallback onError);
    void del(const QString& path, const QByteArray& body, ReplyCallback onReply, ErrorCallback onError);

protected slots:
    virtual void finished(QNetworkReply* reply);

private:
    enum class Method { Get, Post, Put, Delete };
    void send(Method method, const QString& path, const QByteArray& body, ReplyCallback onReply,
              ErrorCallback onError);

    QNetworkAccessManager m_manager;
    QBuffer m_bodyBuffer;
    ReplyCallback m_onReply;
    ErrorCallback m_onError;
    bool m_nonBlocking;
    // The request lock: the program is single-threaded, so a flag suffices.
    bool m_busy = false;
    int m_port = kDefaultPort;
    QString m_server = QStringLiteral("127.0.0.1");
};
