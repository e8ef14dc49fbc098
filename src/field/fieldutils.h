#pragma once

#include "field/field.h"

#include <QString>

// Naming and placement rules of fields. So far the pure rules the database
// core needs; the counter and catalogue look-ups join with the field manager.
namespace fieldutils {

// "atf", "wtf", "ttf" for the animal, weight and treatment tables; empty otherwise.
QString customFieldNamePrefix(FieldLocation location);

// Whole-name, case-sensitive match of "^<prefix>\d+(_\w+)*$"; false for a
// location without a prefix.
bool isCustomFieldName(const QString& name, FieldLocation location);
// A custom name of the animal, treatment or weight table.
bool isCustomFieldName(const QString& name);

// Table name to location (exact match). Names can come from documents and
// requests, so an unknown one is logged and gives Unknown.
FieldLocation fieldLocationFromDatabaseTableName(const QString& tableName);

} // namespace fieldutils
