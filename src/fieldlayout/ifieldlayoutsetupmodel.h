#pragma once

#include "field/field.h"
#include "fieldlayout/fieldlist.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class LayoutField;
class QObject;

// The named field layouts of the record screens, as the screens, context
// actions and features use them.
class IFieldLayoutSetupModel
{
public:
    virtual ~IFieldLayoutSetupModel() = default;

    // Forgets the key's layout (a global one is also removed from the table).
    virtual void clearFieldLayout(const QString& key) = 0;
    // The checked layout of the key for the session; -1 means the current one.
    virtual FieldList fieldLayout(const QString& key, qint64 sessionId) = 0;
    // Checks, keeps and stores the layout; announces a change of its shown entries.
    virtual void setFieldLayout(const QString& key, FieldList list, qint64 sessionId) = 0;
    // Entries in the layouts held in memory; an empty key searches them all.
    virtual QSharedPointer<LayoutField> findLayoutField(FieldPtr field, const QString& key) = 0;
    virtual QList<QSharedPointer<LayoutField> > findLayoutFields(FieldPtr field) = 0;
    virtual QSharedPointer<LayoutField> findLayoutField(const QString& name, const QString& key) = 0;
    // Widens the field's columns for a new value.
    virtual void adjustAllLayouts(qint64 sessionId, FieldPtr field, const QVariant& value) = 0;
    virtual void setFieldVisible(const QString& name, bool visible) = 0;
    virtual void setFieldVisible(FieldPtr field, bool visible) = 0;
    // As setFieldVisible for each name, in order.
    virtual void setFieldsVisible(const QStringList& names, bool visible)
    {
        for (const QString& name : names)
            setFieldVisible(name, visible);
    }
    virtual void sortOneFieldInLayouts(QString name) = 0;
    // From the first hold to the release of the last, the screens are told
    // of a change of their layouts once, at that release, not at each write:
    // a document written in slices changes them in every slice.
    virtual void holdLayoutAnnouncements() {}
    virtual void releaseLayoutAnnouncements() {}
    virtual QObject* toQObject() = 0;
};
