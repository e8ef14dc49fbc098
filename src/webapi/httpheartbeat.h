#pragma once

#include "webapi/adshandler.h"

// "/heartbeat": POST with "clientId" names the client and keeps it in the
// web server's client table. Open to every client; its replies carry no
// header lines.
class HttpHeartbeat : public ADSHandler
{
    Q_OBJECT

public:
    explicit HttpHeartbeat(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/heartbeat"); }
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

signals:
    void clientConnected(QString address, QString clientId);
};
