#pragma once

#include <QNetworkReply>
#include <QObject>

class QNetworkAccessManager;
class QUrl;

// Issues one HTTP GET at a time and signals when it ends; the caller reads
// status and body from the reply.
class HttpRequester : public QObject
{
    Q_OBJECT
public:
    explicit HttpRequester(QObject* parent);
    ~HttpRequester() override;

    void startRequest(const QUrl& url);
    // The reply of the latest request; null before the first.
    QNetworkReply* getNetWorkReply() const { return m_reply; }

signals:
    // Emitted for an error and again when the reply finishes.
    void finished();

public slots:
    void eh_httpFinished();
    void eh_httpError(QNetworkReply::NetworkError code);

private:
    QNetworkAccessManager* m_manager;
    QNetworkReply* m_reply = nullptr;
};
