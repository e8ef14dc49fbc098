#pragma once

#include "field/field.h"

#include <QString>

// What the session exporters write of a field and of a time cell, the same in
// every format: the field code that names a field to the upload targets, and
// a time of day in 24-hour form.
namespace SessionExportFields {
// The location prefix ("C", "F", "T" or nothing) and "_", or "DW", "RD", "RT"
// or "DR" for the weight, date, time and draft columns of the weight table,
// followed by the type digit.
QString fieldCode(const Field& field);
// The type digit of the field code: General 1, numbers 2, List 3, Date and
// Time 4, anything else 1.
QString fieldCodeTypeDigit(FieldType type);
// A time cell ("7:05:03 pm", "7:05:03 p.m.", "19:05:03") as "hh:mm:ss"; any
// other text gives an empty text.
QString cleanUpTimeString(const QString& text);
// True when the field is the column of that name.
bool isColumn(const FieldPtr& field, const QString& column);
// The field's long label, for a field of weights (or weights per day) with
// the unit of the session's weights ("kg", "lb") after it: "Weight (lb)".
QString labelWithUnits(const Field& field, const QString& sessionUnits);
}
