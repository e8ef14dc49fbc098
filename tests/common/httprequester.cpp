/*
 * Relays both the error and the finish signal of a network reply as finished(), with requests
 * going through a manager the object owns.
 */
#include "httprequester.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

HttpRequester::HttpRequester(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

HttpRequester::~HttpRequester()
{
    qDebug() << "HttpRequester::~HttpRequester()";
    // The reply goes first: the manager is its parent and would delete it too, leaving m_reply
    // dangling.
    delete m_reply;
    delete m_manager;
}

void HttpRequester::startRequest(const QUrl& url)
{
    m_reply = m_manager->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::errorOccurred, this, &HttpRequester::eh_httpError);
    connect(m_reply, &QNetworkReply::finished, this, &HttpRequester::eh_httpFinished);
}

void HttpRequester::eh_httpFinished()
{
    emit finished();
}

void HttpRequester::eh_httpError(QNetworkReply::NetworkError)
{
    emit finished();
}
