#include "webapi/httpfieldorder.h"

#include "ads/fieldorderexporter.h"
#include "database/sessiontablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "security/role.h"

namespace {
constexpr int kFieldOrderOkStatus = 200;
constexpr int kFieldOrderNotFoundStatus = 404;
constexpr int kFieldOrderServerErrorStatus = 500;
constexpr int kFieldOrderNotImplementedStatus = 501;

// Whether a session of that id is stored; the newest keys are the likeliest.
bool fieldOrderSessionExists(qint64 id)
{
    if (!SessionTableModel::_instance)
        return false;
    const QList<qint64> keys = SessionTableModel::_instance->primaryKeys();
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        if (*it == id)
            return true;
    }
    return false;
}
} // namespace

HttpFieldOrder::HttpFieldOrder(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpFieldOrder::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST" || method == "PUT")
        return HttpAccessRule::needing(Role::ChangeSetup);
    return ADSHandler::accessRule(method, path);
}

QByteArray HttpFieldOrder::handleFieldOrderRequest(qint64 sessionId, bool* failed)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    FieldOrderExporter exporter(app.regionalSettingsModel(), app.fieldManager());
    exporter.setSessionId(sessionId);
    const QByteArray document = exporter.asXML().toUtf8();
    if (failed)
        *failed = exporter.statementFailed();
    return document;
}

bool HttpFieldOrder::handleGetRequest(Pillow::HttpConnection* connection)
{
    const QStringList parts = requestPath(connection).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    qint64 sessionId = -1;
    if (parts.size() == 1) {
        sessionId = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    } else if (parts.size() == 2) {
        bool ok = false;
        sessionId = parts.at(1).toLongLong(&ok, 10);
        if (!ok || !fieldOrderSessionExists(sessionId)) {
            replyError(connection, kFieldOrderNotFoundStatus, kCodeNotImplemented,
                       QStringLiteral("ID in path is not valid"));
            return true;
        }
    } else {
        return false;
    }
    QString type;
    getStringParam(connection, QStringLiteral("type"), type, false);
    if (!type.isEmpty() && type.toLower() != kStandardType) {
        replyError(connection, kFieldOrderNotImplementedStatus, kCodeInvalidValue,
                   QStringLiteral("Only the \"standard\" type is implemented"));
        return true;
    }
    bool failed = false;
    const QByteArray document = handleFieldOrderRequest(sessionId, &failed);
    if (failed) {
        QLOG(Log::Error | Log::Scp) << "HttpFieldOrder::handleGetRequest - the field order could not be read";
        replyError(connection, kFieldOrderServerErrorStatus, kCodeInvalidValue,
                   QStringLiteral("Unable to read the data"));
        return true;
    }
    connection->writeResponse(kFieldOrderOkStatus, {kCorsHeader, kXmlContentHeader}, document);
    return true;
}
