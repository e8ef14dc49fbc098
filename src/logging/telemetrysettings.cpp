#include "logging/telemetrysettings.h"

#include "logging/debuglogger.h"
#include "logging/telemetryjsonserializer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QTextStream>

#include <unistd.h>

TelemetrySettings::TelemetrySettings(QObject* /*parent*/)
    : QObject(nullptr)
{
}

QString TelemetrySettings::getFilename() const
{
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
    m_settings = document.object().toVariantMap();
    if (parseError.error != QJsonParseError::NoError) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::load - Error parsing telemetry settings JSON"
                                    << parseError.errorString() << "at" << parseError.offset;
        loadDefaults();
    }
    if (m_settings.value(QString::fromLatin1(kVersion)).toInt() <= 1) {
        m_settings.insert(QString::fromLatin1(kEnabled), true);
        save();
    }
}

bool TelemetrySettings::save()
{
    QSaveFile file(getFilename());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::save - Error opening telemetry settings file for writing"
                                    << file.fileName() << file.errorString();
        return false;
    }
    m_settings.insert(QString::fromLatin1(kVersion), kCurrentVersion);

    bool ok = false;
    QString error;
    const QByteArray json = TelemetryJsonSerializer::serialize(m_settings, &ok, &error);
    if (!ok) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::save - Error encoding telemetry settings" << error;
    }

    {
        QTextStream stream(&file);
        stream << QString::fromLatin1(json) << '\n';
        stream.flush();
    }
    // The rename must not overtake the data on a power cut.
    const bool synced = file.flush() && ::fsync(file.handle()) == 0;
    if (!synced || !file.commit()) {
        QLOG(Log::Error | Log::Sys) << "TelemetrySettings::save - Error writing telemetry settings file"
                                    << file.fileName() << file.errorString();
        file.cancelWriting();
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
