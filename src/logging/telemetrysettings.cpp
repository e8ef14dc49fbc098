/*
 * Holds the telemetry settings as one key/value map that is read from and written to a JSON file
 * as a whole. load() fills the map and may itself write the file, through loadDefaults() or
 * through the version step at its end; save() stamps the current version on the way out. The
 * operators hand out references into the map, so a change made through them reaches the file only
 * with a later save().
 */
#include "logging/telemetrysettings.h"

#include "logging/debuglogger.h"
#include "logging/telemetryjsonserializer.h"
#include "misc/safefilewriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTextStream>

TelemetrySettings::TelemetrySettings(QObject* /*parent*/)
    : QObject(nullptr)
{
}

QString TelemetrySettings::getFilename() const
{
    // Worked out at each call, so the file follows a change of the working directory.
    return QDir::current().absoluteFilePath(QString::fromLatin1(kFileName));
}

void TelemetrySettings::load()
{
    QFile file(getFilename());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::load - Error opening telemetry settings file for reading"
                                    << file.fileName() << file.errorString();
        loadDefaults();
        return;
    }
    QTextStream stream(&file);
    const QString text = stream.readAll();
    file.close();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    // A broken text gives an empty object, so loadDefaults() below starts from an empty map. Its
    // save() sets version 2, and the version step is then passed over.
    m_settings = document.object().toVariantMap();
    if (parseError.error != QJsonParseError::NoError) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::load - Error parsing telemetry settings JSON"
                                    << parseError.errorString() << "at" << parseError.offset;
        loadDefaults();
    }
    // A missing version counts as 0. For example, enabled false with version 1 becomes enabled
    // true with version 2, while enabled false with version 2 stays off.
    if (m_settings.value(QString::fromLatin1(kVersion)).toInt() <= 1) {
        m_settings.insert(QString::fromLatin1(kEnabled), true);
        save();
    }
}

bool TelemetrySettings::save()
{
    m_settings.insert(QString::fromLatin1(kVersion), kCurrentVersion);

    bool ok = false;
    QString error;
    const QByteArray json = TelemetryJsonSerializer::serialize(m_settings, &ok, &error);
    if (!ok) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::save - Error encoding telemetry settings" << error;
    }

    QString writeError;
    if (!SafeFileWriter::write(getFilename(), json + '\n', &writeError)) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::save - Error writing telemetry settings file"
                                    << getFilename() << writeError;
        return false;
    }
    return true;
}

void TelemetrySettings::loadDefaults()
{
    m_settings.insert(QString::fromLatin1(kEnabled), true);
    save();
}

QVariant& TelemetrySettings::operator[](const char* key)
{
    return m_settings[QString::fromLatin1(key)];
}

QVariant& TelemetrySettings::operator[](const QString& key)
{
    return m_settings[key];
}
