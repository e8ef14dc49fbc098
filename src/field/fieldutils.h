#pragma once

#include "field/field.h"

#include <QList>
#include <QString>
#include <QStringList>

class IFeaturesModel;
class IFieldAttributeTable;
class IFieldManager;

// Naming and placement rules of fields: custom and per-drug column names and
// their counters, locations and their tables, the label marks used when a new
// field takes the label of an existing one, and the custom-field limit.
namespace fieldutils {

// Label mark of fields put aside for a new field of the same label.
inline const QString kDeletedFieldLabelPostfix = QStringLiteral("_old");
inline const QString kTempLabel = QStringLiteral("_TEMP");

// Settings key of the custom-column counter: animal and weight tables only.
QString settingsKey(FieldLocation location);
// The number of the last custom column made for the table; 0 when none.
int customFieldNameSuffix(FieldLocation location);
void setCustomFieldNameSuffix(FieldLocation location, int n);
// "atf", "wtf", "ttf" for the animal, weight and treatment tables; empty otherwise.
QString customFieldNamePrefix(FieldLocation location);
// Advances the table's counter and names the next custom column ("atf0008").
QString generateCustomFieldName(FieldLocation location);

// Whole-name, case-sensitive match of "^<prefix>\d+(_\w+)*$"; false for a
// location without a prefix.
bool isCustomFieldName(const QString& name, FieldLocation location);
// A custom name of the animal, treatment or weight table.
bool isCustomFieldName(const QString& name);

// Empty, with a warning, for Unknown: locations come from stored rows.
QString databaseTableNameFromFieldLocation(FieldLocation location);
// Table name to location (exact match). Names can come from documents and
// requests, so an unknown one is logged and gives Unknown.
FieldLocation fieldLocationFromDatabaseTableName(const QString& tableName);
// The location recorded in the field's catalogue row.
FieldLocation fieldLocation(const QString& name);
FieldLocation fieldLocation(const QString& name, IFieldAttributeTable* fat);

// "ttf" + the drug id in at least four digits + "_" + the treatment column.
QString generateCustomDrugFieldName(qint64 drugId, const QString& suffix);
// The treatment column of a per-drug name; empty for another name.
QString drugFieldName(const QString& name);
// The drug id of a per-drug name; -1 for another name.
qint64 fieldNameToDrugId(const QString& name);
// The treatment column of a per-drug name when the treatment table has it.
QString fieldNameToTreatmentFieldName(const QString& name);
// The per-drug withholding dates, which are calculated, not entered.
bool isTreatmentReadOnlyField(const QString& name);

// Whether a registered calculated feature computes the column.
bool isCalculatedField(const QString& column);

// The custom names recorded at the location, deleted ones included.
QStringList customFieldNames(FieldLocation location);
// The highest number used by the location's custom columns; -1 when none.
int numberOfCustomFields(FieldLocation location);
// Whether one more custom animal or weight field may be made on the device.
bool canCreateNewFields(const IFeaturesModel* features);
bool canCreateNewFields();

// Fields whose long label, without "_old", equals the label ignoring case;
// none for an empty label.
QList<FieldPtr> currentFieldsMatchingLabelName(const QString& label, IFieldManager* manager);
QList<FieldPtr> deletedFieldsMatchingLabelName(const QString& label, IFieldManager* manager);
QList<FieldPtr> currentFieldsMatchingLabelName(const QString& label);
QList<FieldPtr> deletedFieldsMatchingLabelName(const QString& label);
void addPostfixToAllLabelName(QList<FieldPtr> fields);
void setTempLabelName(FieldPtr field);
void reopenDeletedField(FieldPtr field);

QString typeToString(FieldType type);
QString locationToString(FieldLocation location);

} // namespace fieldutils
