#pragma once

#include <QMap>
#include <QString>

// The default catalogue attributes of one built-in column, as the start-up
// checks write them for a column that has no row in "FieldAttributeTable".
struct FieldAttributes
{
    QString type;
    bool isID = false;
    int displayLength = 0;
    int inputLength = 0;
    bool isRepeat = false;
    bool isAutoInc = false;
    bool isMandatory = false;
};

// Column name to default attributes for every built-in column of the animal,
// weight, session, drug, user and role tables. A column not in the map is a
// General field with the General limits.
QMap<QString, FieldAttributes> InitDbColumnNameToFieldAttributeMap();
