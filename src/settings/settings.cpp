#include "settings/settings.h"

#include "database/database.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>

QMap<QString, QVariant> Settings::m_settingMap;

namespace {
QMetaProperty declaredProperty(const QObject* object, const QString& name)
{
    QV_ASSERT(object);
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLocal8Bit().constData());
    QV_ASSERT(index >= 0);
    return meta->property(index);
}

QString objectKey(const QObject* object, const QString& name)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(object->metaObject()->className()), name);
}
} // namespace

QVariant Settings::getSetting(const QString& key) const
{
    const auto cached = m_settingMap.constFind(key);
    if (cached != m_settingMap.constEnd())
        return cached.value();
    const QString statement = QStringLiteral("select value from %1 where key=?").arg(Database::kSettingTableName);
    bool found = false;
    const QString text = SqlUtils::execSqlScalarStringQuery(SqlUtils::parameterizedQuery(statement, key), &found);
    // A key without a row is not cached: it may be written by SQL of its own
    // (installation, start-up checks) before the next read.
    if (found)
        m_settingMap.insert(key, QVariant(text));
    return QVariant(text);
}

bool Settings::setSetting(const QString& key, const QVariant& value)
{
    const QVariant current = getSetting(key);
    if (current == value)
        return true;
    const bool hasRow = m_settingMap.contains(key);
    const QSqlQuery query = hasRow
        ? SqlUtils::parameterizedQuery(QStringLiteral("UPDATE %1 SET value=? where key=?").arg(Database::kSettingTableName),
                                       value, key)
        : SqlUtils::parameterizedQuery(QStringLiteral("insert into %1 values(?, ?)").arg(Database::kSettingTableName),
                                       key, value);
    if (!SqlUtils::execSqlCommand(query)) {
        QLOG(Log::Error | Log::Db) << "Settings::setSetting - failed to store" << key;
        return false;
    }
    m_settingMap.insert(key, value);
    return true;
}

bool Settings::setSetting(const QString& key, int value)
{
    return setSetting(key, QVariant(QStringLiteral("%1").arg(value, 0, 10)));
}

QList<QString> Settings::getKeysByValue(const QString& value)
{
    // An empty text would be bound as NULL, which equals nothing; compare
    // with the empty literal instead.
    const QString statement = value.isEmpty()
        ? QStringLiteral("SELECT key FROM %1 where value = ''").arg(Database::kSettingTableName)
        : QStringLiteral("SELECT key FROM %1 where value = ?").arg(Database::kSettingTableName);
    const QSqlQuery query = value.isEmpty() ? SqlUtils::parameterizedQuery(statement, QList<QVariant>())
                                            : SqlUtils::parameterizedQuery(statement, value);
    bool ok = false;
    const QList<QVariant> keys = SqlUtils::execSqlSingleColQuery(query, &ok);
    QList<QString> result;
    if (!ok)
        return result;
    for (const QVariant& key : keys)
        result.append(key.toString());
    return result;
}

QString Settings::getStringSetting(const QObject* object, const QString& name) const
{
    declaredProperty(object, name);
    return getSetting(objectKey(object, name)).toString();
}

bool Settings::setStringSetting(const QObject* object, const QString& name, const QString& value)
{
    declaredProperty(object, name);
    return setSetting(objectKey(object, name), QVariant(value));
}

double Settings::getDoubleSetting(const QObject* object, const QString& name) const
{
    return getStringSetting(object, name).toDouble();
}

int Settings::getSetting(const QObject* object, const QString& name) const
{
    const QMetaProperty property = declaredProperty(object, name);
    const QString text = getSetting(objectKey(object, name)).toString();
    if (text.isEmpty())
        return -1;
    if (!property.isEnumType()) {
        QLOG(Log::Fatal | Log::Db) << "Settings::getSetting - handle integer etc";
        return -1;
    }
    bool ok = false;
    const int value = property.enumerator().keyToValue(text.toLatin1().constData(), &ok);
    return ok ? value : -1;
}

bool Settings::setSetting(const QObject* object, const QString& name, int value)
{
    const QMetaProperty property = declaredProperty(object, name);
    if (!property.isEnumType()) {
        QLOG(Log::Fatal | Log::Db) << "Settings::setSetting - handle integer etc";
        return false;
    }
    const char* key = property.enumerator().valueToKey(value);
    return setSetting(objectKey(object, name), QVariant(key ? QString::fromLatin1(key) : QString()));
}

void Settings::clearCache()
{
    m_settingMap.clear();
}
