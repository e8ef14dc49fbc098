#pragma once

#include "mementos/abstractbasepagememento.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// The memento of an ordinary page: chosen properties of its widgets, filed
// by object key, and the widget that had the keyboard focus (the pseudo
// property "focused"). Editors that hide what is typed (password echo
// modes) are never saved, restored or logged.
class WidgetMemento : public AbstractBasePageMemento
{
    Q_OBJECT

public:
    using PropertyMap = QMap<QString, QVariant>;

    static constexpr const char* kFocusedProperty = "focused";

    explicit WidgetMemento(QObject* parent = nullptr);

    void setPropertiesToSave(const QStringList& names) { m_propertiesToSave = names; }

    // Empty for null; prefix + "." + object name for a named object; for an
    // unnamed widget prefix, class name, global position and size; else
    // "Unnamed".
    QString hashObject(const QObject* object, const QString& prefix) const;

    void savePropertiesForObject(const QString& key, const QObject* object);
    void savePropertiesForObject(const QObject* object);
    void setFocusedObject(const QWidget* widget);
    void setFocusedObject(const QString& key);
    void restorePropertiesForObject(const QString& key, QObject* object) const;
    void restorePropertiesForObject(QObject* object) const;

    const QMap<QString, PropertyMap>& savedObjects() const { return m_savedObjects; }

    // Line edits in a password echo mode keep their text out of mementos.
    static bool isSecretEditor(const QObject* object);

private:
    QMap<QString, PropertyMap> m_savedObjects;
    QStringList m_propertiesToSave;
};
