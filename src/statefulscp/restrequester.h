#pragma once

#include <QBuffer>
#include <QDomDocument>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

// The HTTP client through which the serial command sets reach the program's
// own web API in the same process: one request at a time, the reply body
// parsed as XML and handed to a success callback, network errors to an error
// callback. In blocking mode a request returns only after both callbacks ran,
// while the event loop keeps running (the web server answering it lives on
// the same thread). Every request carries the program's serial secret, so the
// commands work with security on; the secret is never logged. A request
// that has no reply within the time-out is given up as a network error
// (time-out), so that a server that never answers cannot hold a command.
class RESTRequester : public QObject
{
    Q_OBJECT

public:
    using ReplyCallback = std::function<void(QDomDocument)>;
    using ErrorCallback = std::function<void(QNetworkReply::NetworkError)>;

    static constexpr int kDefaultPort = 9000;
    // Long enough for the slowest answer of the program's own web API on the
    // unit (a page of records, a batch deletion).
    static constexpr int kDefaultTimeoutMs = 60000;

    RESTRequester(QObject* parent, bool nonBlocking);
    ~RESTRequester() override;

    void setServer(const QString& server);
    void setPort(int port);
    int port() const { return m_port; }
    // Applies to requests sent from then on.
    void setTimeoutMs(int milliseconds) { m_timer.setInterval(milliseconds); }
    int timeoutMs() const { return m_timer.interval(); }
    // True while a request is outstanding.
    bool isBusy() const { return m_busy; }

    // http://server:port/ followed by the path without one leading "/".
    QUrl _createURL(const QString& path) const;
    // False when a request to the URL would not reach this program's own web
    // API: start-up has not made it yet, it is not listening, or it listens on
    // another port.
    bool ownServerTarget(const QUrl& url) const;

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
    void eh_timeout();
    // Ends the outstanding request with the error: its reply is aborted.
    void _giveUp(QNetworkReply::NetworkError error, const char* why);
    // Runs the callbacks of the outstanding request and makes it idle; the
    // reply is null when it could not be had.
    void _conclude(QNetworkReply* reply, QNetworkReply::NetworkError error, const QByteArray& raw);

    QNetworkAccessManager m_manager;
    QBuffer m_bodyBuffer;
    ReplyCallback m_onReply;
    ErrorCallback m_onError;
    bool m_nonBlocking;
    // The request lock: the program is single-threaded, so a flag suffices.
    bool m_busy = false;
    int m_port = kDefaultPort;
    QString m_server = QStringLiteral("127.0.0.1");
    // The outstanding request and the time it has left.
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    // Why the outstanding request was given up (time-out, exit), if it was.
    QNetworkReply::NetworkError m_giveUpError = QNetworkReply::NoError;
    // The loop a blocking request waits in.
    QEventLoop* m_wait = nullptr;
};
