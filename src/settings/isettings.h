#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// String-keyed store of the program's internal state (schema version, current
// session, counters ...), kept in the database's "SettingTable".
class ISettings
{
public:
    virtual ~ISettings() = default;

    // A null string variant when the key has no row.
    virtual QVariant getSetting(const QString& key) const = 0;
    // False when the value could not be stored; nothing is written when the
    // value equals the stored one.
    virtual bool setSetting(const QString& key, const QVariant& value) = 0;
    // Every key whose stored value equals the text.
    virtual QList<QString> getKeysByValue(const QString& value) = 0;
};
