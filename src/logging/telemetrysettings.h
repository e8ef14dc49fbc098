#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// Keeps whether telemetry is on in "telemetry_settings.json" in the working
// directory; keys it does not know are kept and written back.
class TelemetrySettings : public QObject
{
public:
    static constexpr const char* kFileName = "telemetry_settings.json";
    static constexpr const char* kEnabled = "enabled";
    static constexpr const char* kVersion = "version";
    static constexpr int kCurrentVersion = 2;

    // The argument is not used as parent: the logger owns its settings by value.
    explicit TelemetrySettings(QObject* parent = nullptr);

    QString getFilename() const;

    // Reads the file; a missing, unreadable or broken file is replaced by the
    // defaults, and a file of version 1 or older comes back with telemetry on.
    void load();
    // Writes the file power-safely; false (old file kept) when it cannot be written.
    bool save();
    // Telemetry on, then save.
    void loadDefaults();

    // The value of a key; a missing key is inserted as an invalid value.
    QVariant& operator[](const char* key);
    QVariant& operator[](const QString& key);
    QVariant value(const QString& key) const { return m_settings.value(key); }

private:
    QMap<QString, QVariant> m_settings;
};
