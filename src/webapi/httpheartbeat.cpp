#include "webapi/httpheartbeat.h"

namespace {
constexpr int kHeartbeatStatusOk = 200;
constexpr int kHeartbeatStatusBadRequest = 400;
} // namespace

HttpHeartbeat::HttpHeartbeat(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpHeartbeat::accessRule(const QByteArray& method, const QString& path) const
{
    Q_UNUSED(method)
    Q_UNUSED(path)
    return HttpAccessRule::open();
}

bool HttpHeartbeat::handlePostRequest(Pillow::HttpConnection* connection)
{
    const QStringList parts = requestPath(connection).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != 1) {
        replyError(connection, kHeartbeatStatusBadRequest, QStringLiteral("3000"), QStringLiteral("Invalid URL"), {});
        return true;
    }
    QString clientId;
    getStringParam(connection, QStringLiteral("clientId"), clientId, false);
    if (clientId.isEmpty()) {
        replyError(connection, kHeartbeatStatusBadRequest, kCodeInvalidValue, QStringLiteral("clientId is empty"),
                   {});
        return true;
    }
    connection->writeResponse(kHeartbeatStatusOk, {}, QByteArray());
    emit clientConnected(connection->remoteAddress().toString(), clientId);
    return true;
}
