/*
 * Reads the deployment values from a JSON file in the working directory and lays them over the
 * built-in defaults. load() starts from a default-constructed object and its early returns hand
 * that object back unchanged, so a caller gets usable values whatever the state of the file. Each
 * key found is matched against a table of setters, so the checks inside the setters, such as the
 * one for HTTPS, also govern what the file may change.
 */
#include "mvp/farlo/cloudservicesettings.h"

#include "logging/debuglogger.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
// Longest part of a skipped key that goes to the log, so a stray long key cannot fill it.
constexpr int kMaxLoggedKey = 64;
}

QString CloudServiceSettings::fileName()
{
    return QDir::current().absoluteFilePath(QString::fromLatin1(kFileName));
}

CloudServiceSettings CloudServiceSettings::load()
{
    CloudServiceSettings settings;
    QFile file(fileName());
    if (!file.exists())
        return settings;
    // The size is tested only after a successful open; a file of exactly 65536 bytes is still
    // read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        QLOG(Log::Error | Log::Sys) << "CloudServiceSettings::load - not read:" << file.fileName()
                                    << (file.isOpen() ? QStringLiteral("too large") : file.errorString());
        return settings;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxFileBytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        QLOG(Log::Error | Log::Sys) << "CloudServiceSettings::load - no JSON object in" << file.fileName() << "at"
                                    << error.offset << error.errorString();
        return settings;
    }
    using Setter = void (CloudServiceSettings::*)(const QString&);
    // A new key needs a row here besides its constant and setter, otherwise it is logged and
    // skipped.
    static const QList<QPair<const char*, Setter>> kSetters {
        {kApiBaseKey, &CloudServiceSettings::setApiBase},
        {kTokenEndpointKey, &CloudServiceSettings::setTokenEndpoint},
        {kAccountSiteKey, &CloudServiceSettings::setAccountSite},
        {kLicEndpointKey, &CloudServiceSettings::setLicEndpoint},
        {kClientIdKey, &CloudServiceSettings::setClientId},
        {kPassphraseKey, &CloudServiceSettings::setPassphrase},
        {kQrHelpBaseKey, &CloudServiceSettings::setQrHelpBase},
        {kTelemetryEndpointKey, &CloudServiceSettings::setTelemetryEndpoint},
    };
    const QJsonObject values = document.object();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        Setter setter = nullptr;
        for (const auto& known : kSetters) {
            if (it.key() == QLatin1String(known.first))
                setter = known.second;
        }
        // The key names the value; the value itself may be a secret.
        if (!setter || !it.value().isString()) {
            QLOG(Log::Warning | Log::Sys) << "CloudServiceSettings::load - skipped key" << it.key().left(kMaxLoggedKey);
            continue;
        }
        (settings.*setter)(it.value().toString());
    }
    return settings;
}
