/*
 * Saves chosen properties of objects under a key for each object and later sets them back on the
 * object that gives the same key. A caller first names the properties with setPropertiesToSave(),
 * then saves the objects, then marks the focused one. The overloads without a key get it from
 * hashObject(), so an object must have the same name, or an unnamed widget the same place and
 * size, at saving and at restoring.
 */
#include "mementos/widgetmemento.h"

#include "logging/debuglogger.h"

#include <QLineEdit>
#include <QWidget>

WidgetMemento::WidgetMemento(QObject* parent)
    : AbstractBasePageMemento(parent)
{
}

bool WidgetMemento::isSecretEditor(const QObject* object)
{
    const auto* edit = qobject_cast<const QLineEdit*>(object);
    return edit && edit->echoMode() != QLineEdit::Normal;
}

QString WidgetMemento::hashObject(const QObject* object, const QString& prefix) const
{
    if (!object)
        return QString();
    // With an empty prefix the dot stays: an object named "okButton" gets the key ".okButton".
    if (!object->objectName().isEmpty())
        return prefix + QStringLiteral(".%1").arg(object->objectName());
    if (const auto* widget = qobject_cast<const QWidget*>(object)) {
        const QPoint global = widget->mapToGlobal(widget->pos());
        return QStringLiteral("%1.%2:%3:%4:%5:%6")
            .arg(prefix, QString::fromLatin1(widget->metaObject()->className()))
            .arg(global.x())
            .arg(global.y())
            .arg(widget->width())
            .arg(widget->height());
    }
    return QStringLiteral("Unnamed");
}

void WidgetMemento::savePropertiesForObject(const QString& key, const QObject* object)
{
    if (!object || isSecretEditor(object))
        return;
    PropertyMap properties;
    for (const QString& name : qAsConst(m_propertiesToSave)) {
        const QVariant value = object->property(name.toLatin1().constData());
        // An object without a property of this name gives an invalid value, so one list of names
        // can serve widgets of different classes.
        if (!value.isValid())
            continue;
        properties.insert(name, value);
        QLOG(Log::Debug | Log::Win).noquote() << "Saving " + key + "::" + name + " = " + value.toString();
    }
    // Replaces the whole entry of this key, a focus mark included, so setFocusedObject() has to
    // come after the saving.
    m_savedObjects.insert(key, properties);
}

void WidgetMemento::savePropertiesForObject(const QObject* object)
{
    savePropertiesForObject(hashObject(object, QString()), object);
}

void WidgetMemento::setFocusedObject(const QWidget* widget)
{
    setFocusedObject(hashObject(widget, QString()));
}

void WidgetMemento::setFocusedObject(const QString& key)
{
    // Adds the mark to the saved properties, or makes a new entry when the key has none.
    m_savedObjects[key].insert(QString::fromLatin1(kFocusedProperty), true);
}

void WidgetMemento::restorePropertiesForObject(const QString& key, QObject* object) const
{
    if (!object || isSecretEditor(object))
        return;
    const auto entry = m_savedObjects.constFind(key);
    if (entry == m_savedObjects.constEnd()) {
        QLOG(Log::Debug | Log::Win).noquote() << "No saved state for " + key;
        return;
    }
    // The map is sorted by name, so properties are set in that order and not in the order of
    // m_propertiesToSave: "checked" comes before "text".
    for (auto it = entry->constBegin(); it != entry->constEnd(); ++it) {
        // The mark is no property of the widget; setProperty() would merely attach a dynamic one
        // and move no focus.
        if (it.key() == QLatin1String(kFocusedProperty)) {
            if (auto* widget = qobject_cast<QWidget*>(object))
                widget->setFocus(Qt::OtherFocusReason);
            continue;
        }
        object->setProperty(it.key().toLatin1().constData(), it.value());
        QLOG(Log::Debug | Log::Win).noquote() << "Restoring " + key + "::" + it.key() + " = " + it.value().toString();
    }
}

void WidgetMemento::restorePropertiesForObject(QObject* object) const
{
    restorePropertiesForObject(hashObject(object, QString()), object);
}
