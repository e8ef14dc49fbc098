#pragma once

#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"

#include <QMap>
#include <QObject>

class IFeaturesModel;
class IFieldAttributeTable;

// Owns every data field: one per row of the field catalogue plus the virtual
// fields, kept in step with the catalogue's change events, and relays the
// label, type and ID changes of fields to the rest of the program.
class FieldManager : public QObject, public IFieldManager
{
    Q_OBJECT

public:
    // The virtual fields, made after every rebuild when the catalogue has no row for them.
    static const QStringList& virtualFieldNames();

    // Without a capability model no field is hidden on the device.
    FieldManager(QObject* parent, IFieldAttributeTable* fat, IFeaturesModel* features = nullptr);
    ~FieldManager() override;

    FieldLayoutSetupModel* layouts() const override;
    FieldPtr addNamedField(FieldLocation location, const QString& name) override;
    FieldPtr addAttributedField(FieldLocation location, const AVMap& attributes) override;
    FieldPtr addField(FieldLocation location, const QString& label) override;
    FieldPtr changeFieldType(FieldPtr field, FieldType type) override;

    bool fieldExists(QString name) override;
    FieldPtr getField(const QString& name, bool create) override;
    FieldPtr getFieldByLabel(const QString& label) override;
    QList<FieldPtr> getFields() override;
    QList<FieldPtr> getFields(const QStringList& names) override;
    QList<FieldPtr> getFields(FieldLocation location) override;
    QList<FieldPtr> getFields(const FieldPredicate& predicate) const override;
    QList<FieldPtr> getFieldsIncludingDeleted(const FieldPredicate& predicate) const override;
    AVMap getIdFieldsMap(bool lowerCaseLabels) override;
    bool saveField(FieldPtr field) override;
    QObject* toQObject() override;
    void emitFieldTypeChanged() override;
    void emitFieldLabelChanged(Field* field) override;
    void emitFieldIsIDChanged(Field* field) override;
    void setMassUpdateRunning(bool running) override;
    quint64 fieldsGeneration() const override { return m_generation; }
    // Reads the catalogue again after its rows changed behind the manager (a
    // rolled-back transaction): the field objects of rows that remain are
    // kept and re-read, those of custom fields whose rows are gone dropped.
    void reloadFromCatalogue();

signals:
    void fieldTypeChanged();
    void fieldLabelChanged(FieldPtr field);
    void fieldIsIDChanged(FieldPtr field);
    // The fields have changed: one was made, re-read, replaced or dropped.
    void fieldsChanged();

private slots:
    void eh_FATRowInserted(qint64 rowId);
    void eh_FATRowDeleted(qint64 rowId);
    void eh_FATRowUpdated(qint64 rowId, QList<QString> columns);

private:
    // Rebuilds the field map from the catalogue's rows.
    void refresh();
    FieldPtr makeField(const QString& name);
    FieldPtr fieldFromRow(const AVMap& row, FieldType type);
    // The common steps of the creation operations.
    FieldPtr _addField(Field f);
    FieldPtr _addField(FieldLocation location, const AVMap& attributes);
    // The field of the first catalogue row with exactly that label, or null
    // (always for an empty label).
    FieldPtr fieldWithLabel(const QString& label);
    // False, logged, when one more animal or weight field would pass the
    // device's limit.
    bool roomForCustomField(FieldLocation location, const char* method) const;
    // Whether a name from outside may become the location's new column.
    bool isFreeCustomName(FieldLocation location, const QString& name) const;
    // Adds the text column unless it exists; false when it could not be made.
    bool ensureColumn(FieldLocation location, const QString& name) const;
    QList<FieldPredicate> visibleCurrent() const;

    // Made first and owned by the manager, so that it never outlives it.
    FieldLayoutSetupModel* m_layouts;
    QMap<QString, FieldPtr> m_fields;
    IFieldAttributeTable* m_FAT;
    IFeaturesModel* m_features;
    bool m_massUpdateRunning = false;
    quint64 m_generation = 0;
};
