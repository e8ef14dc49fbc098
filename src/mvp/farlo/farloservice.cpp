/*
 * Builds the cloud service's addresses from its settings and turns its JSON replies into verdicts,
 * tokens and farms. Apart from the upload statuses that count as success at once, every reply goes
 * through jsonParser(), which turns unreadable text into an error map, so the callers look up keys
 * without a separate failure path. Sign-in has to succeed before accessToken() has a token to give
 * for account requests. Upload and sign-in verdicts set or clear the shared m_lastError.
 */
#include "mvp/farlo/farloservice.h"

#include "logging/debuglogger.h"
#include "misc/buildinfo.h"
#include "mvp/farlo/cloudlogtext.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

namespace {
constexpr int kFarloStatusOk = 200;
// The import is accepted with this status and not with 200, which uploadFinished() treats as a
// failure; the reachability and sign-in checks want 200 instead.
constexpr int kFarloStatusCreated = 201;
// The gateway gives up waiting while the service still imports the session.
constexpr int kFarloStatusGatewayTimeout = 504;

// Line of a parse error offset, counted from 1.
int farloLineOfOffset(const QByteArray& bytes, int offset)
{
    return bytes.left(offset).count('\n') + 1;
}
}

FarloService::FarloService(const QString& modelName)
    : FarloService(modelName, CloudServiceSettings::load())
{
}

FarloService::FarloService(const QString& modelName, const CloudServiceSettings& settings)
    : m_modelName(modelName)
    , m_settings(settings)
{
}

QString FarloService::contentHeader() const
{
    return QStringLiteral("application/x-www-form-urlencoded");
}

QString FarloService::contentHeaderJSON() const
{
    return QStringLiteral("application/json");
}

QString FarloService::userAgentHeader() const
{
    return QStringLiteral("%1/%2.%3 (Linux)")
        .arg(m_modelName)
        .arg(QLatin1String(BuildInfo::kVersion))
        .arg(QLatin1String(BuildInfo::kBuildNumber));
}

QString FarloService::defaultReachableURL() const
{
    return m_settings.apiBase() + QStringLiteral("/timeZones");
}

QString FarloService::defaultUploadURL() const
{
    // The %1 stays in the returned text as the place of the farm; it has to be filled in before
    // the address can be requested.
    return m_settings.apiBase() + QStringLiteral("/farms/%1/sessions/import");
}

QString FarloService::defaultAccountValidateURL() const
{
    return m_settings.tokenEndpoint();
}

QString FarloService::defaultFarmsURL() const
{
    return m_settings.apiBase() + QStringLiteral("/users/me/farms");
}

QString FarloService::defaultUsersURL() const
{
    return m_settings.apiBase() + QStringLiteral("/users/me");
}

QString FarloService::accountCreationURL() const
{
    return m_settings.accountSite();
}

QVariantMap FarloService::jsonParser(const QString& reply) const
{
    const QByteArray bytes = reply.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON that is not an object, such as an array, gives an empty map and no error entry,
    // so lookups in it return empty values.
    if (error.error == QJsonParseError::NoError)
        return document.isObject() ? document.object().toVariantMap() : QVariantMap();
    QLOG(Log::System | Log::Data) << "FarloService::_jsonParser()"
                                  << QStringLiteral("\"%1\"").arg(CloudLogText::masked(reply))
                                  << QStringLiteral("Check Line#: %1 \n").arg(farloLineOfOffset(bytes, error.offset))
                                         + error.errorString();
    // Shaped like an error reply of the service, so that uploadFinished() can print it the same
    // way: the text "Bad gateway" ends up as "ERROR: Bad gateway".
    QVariantMap map;
    map.insert(QStringLiteral("code"), QStringLiteral("ERROR"));
    map.insert(QStringLiteral("message"), reply);
    return map;
}

bool FarloService::testHostReachableFinished(const QString& reply, int httpStatus)
{
    // The key check rejects a page from some other server that also answers 200: text that is not
    // JSON yields a map with code and message only.
    return httpStatus == kFarloStatusOk && jsonParser(reply).contains(QStringLiteral("numberOfElements"));
}

bool FarloService::uploadFinished(const QString& reply, int httpStatus)
{
    if (httpStatus == kFarloStatusCreated || httpStatus == kFarloStatusGatewayTimeout) {
        // An error kept from an earlier attempt would make this success look like a partial one to
        // the uploader.
        m_lastError.clear();
        return true;
    }
    const QVariantMap map = jsonParser(reply);
    m_lastError = map.value(QStringLiteral("code")).toString() + QStringLiteral(": ")
        + map.value(QStringLiteral("message")).toString();
    return false;
}

bool FarloService::authenticateFinished(const QString& reply, int httpStatus)
{
    const QVariantMap map = jsonParser(reply);
    // Both tokens are overwritten before the verdict, so a failed sign-in replaces those of an
    // earlier one; a key absent from the reply leaves its token empty.
    m_accessToken = map.value(QStringLiteral("access_token")).toString();
    m_refreshToken = map.value(QStringLiteral("refresh_token")).toString();
    if (!m_accessToken.isEmpty() && httpStatus == kFarloStatusOk && !m_refreshToken.isEmpty()) {
        m_lastError.clear();
        return true;
    }
    m_lastError = QStringLiteral("<err>%1</err>")
                      .arg(QCoreApplication::translate("WiFiLink", "The user name or password is incorrect"));
    return false;
}

QList<FarmData> FarloService::getFarmsFinished(const QString& reply)
{
    // Emptied first, so a reply without a content list returns no farms instead of the previous
    // ones.
    m_farms.clear();
    const QVariantList content = jsonParser(reply).value(QStringLiteral("content")).toList();
    for (const QVariant& element : content) {
        const QVariantMap object = element.toMap();
        FarmData farm;
        farm.id = object.value(QStringLiteral("id")).toString();
        // The map iterates in ascending code-point order: the last match wins.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            // With both "Name" and "name" present, upper case sorts first and the value of "name"
            // is kept. The id key, in contrast, must match exactly.
            if (it.key().compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                farm.name = it.value().toString();
        }
        m_farms.append(farm);
    }
    return m_farms;
}

FarmData FarloService::getDefaultFarmFinished(const QString& reply)
{
    const QVariantMap activeFarm = jsonParser(reply).value(QStringLiteral("activeFarm")).toMap();
    // Without an activeFarm object the id becomes empty, which also clears the one remembered from
    // an earlier reply.
    m_defaultFarmId = activeFarm.value(QStringLiteral("id")).toString();
    FarmData farm;
    farm.name = activeFarm.value(QStringLiteral("name")).toString();
    farm.id = m_defaultFarmId;
    return farm;
}

QByteArray FarloService::percentEncodedUtf8(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    // Stops at the first zero byte; indexOf() gives -1 when there is none and all bytes are kept.
    // The bytes C3 A9 are read as one character and come out as %C3%A9.
    return QUrl::toPercentEncoding(QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero)));
}

QByteArray FarloService::transformHeader(const QByteArray& header)
{
    QLOG(Log::System) << "FarloService::transformHeader" << QStringLiteral("\"%1\"").arg(QString::fromUtf8(header));
    return percentEncodedUtf8(header);
}

QByteArray FarloService::transformRecord(const QByteArray& record)
{
    QLOG(Log::System) << "FarloService::transformRecord in:" << QStringLiteral("\"%1\"").arg(QString::fromUtf8(record));
    return percentEncodedUtf8(record);
}
