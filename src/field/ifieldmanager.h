#pragma once

#include "field/field.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class IFieldLayoutSetupModel;
class QObject;

// A test on one field, for the look-ups that take a predicate.
using FieldPredicate = std::function<bool(const FieldPtr&)>;

// The one owner of all data fields: one field per catalogue row plus the
// virtual fields, found by name, label, location or predicate. List results
// are ordered by field name and hold only current fields that the device
// does not hide, unless said otherwise.
class IFieldManager
{
public:
    virtual ~IFieldManager() = default;

    // The field layouts of the record screens.
    virtual IFieldLayoutSetupModel* layouts() const = 0;

    // A new custom field: a text column of the location's table (none for
    // treatment fields), its catalogue row and its field object. Null when
    // it could not be made, or when the device's custom-field limit is
    // reached for an animal or weight field (nothing is written then).
    // A field under a name the caller has chosen.
    virtual FieldPtr addNamedField(FieldLocation location, const QString& name) = 0;
    // A field from a whole catalogue row; the existing field when one has
    // the row's label. A "fieldname" is kept only when it is a custom name of
    // the location that no column holds yet; otherwise one is generated.
    virtual FieldPtr addAttributedField(FieldLocation location, const AVMap& attributes) = 0;
    // A General field of that label (case-sensitive); the existing field,
    // deleted or not, when one has the label already.
    virtual FieldPtr addField(FieldLocation location, const QString& label) = 0;
    // The object that represents the field from now on: the same one, or a
    // new one of another class (historic, relational, plain) that the
    // layouts are moved to. Stored values are not touched.
    virtual FieldPtr changeFieldType(FieldPtr field, FieldType type) = 0;

    // Deleted, hidden and virtual fields count as existing.
    virtual bool fieldExists(QString name) = 0;
    // The field of that name; when none exists, a new one is made and
    // registered if create is true, otherwise null is returned. An empty name
    // gives null.
    virtual FieldPtr getField(const QString& name, bool create) = 0;
    // First field, by name, whose long label equals the label ignoring case;
    // deleted and hidden fields included.
    virtual FieldPtr getFieldByLabel(const QString& label) = 0;
    virtual QList<FieldPtr> getFields() = 0;
    // In the order of the names; fields not held yet are made.
    virtual QList<FieldPtr> getFields(const QStringList& names) = 0;
    virtual QList<FieldPtr> getFields(FieldLocation location) = 0;
    virtual QList<FieldPtr> getFields(const FieldPredicate& predicate) const = 0;
    // Deleted fields included.
    virtual QList<FieldPtr> getFieldsIncludingDeleted(const FieldPredicate& predicate) const = 0;
    // Label (lower-cased when asked) and name of every current animal ID
    // field, each mapped to the name.
    virtual AVMap getIdFieldsMap(bool lowerCaseLabels) = 0;
    // Writes the field's attributes to its catalogue row.
    virtual bool saveField(FieldPtr field) = 0;
    virtual void emitFieldTypeChanged() = 0;
    virtual void emitFieldLabelChanged(Field* field) = 0;
    virtual void emitFieldIsIDChanged(Field* field) = 0;
    // The manager as a QObject, for connecting to its signals.
    virtual QObject* toQObject() = 0;
    // While a bulk change of records runs, existence checks re-read the catalogue.
    virtual void setMassUpdateRunning(bool running) = 0;
    // Changes whenever a field object is dropped or replaced under its name
    // (not when one is added), so that what a caller found by name can be
    // kept until then.
    virtual quint64 fieldsGeneration() const = 0;
};
