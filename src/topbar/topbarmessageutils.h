#pragma once

#include "database/idatabasetable.h"

#include <QList>
#include <QString>

// The names among these that are ID fields, in the given order.
QList<QString> findIDFields(const QList<QString>& names);
// The order in which a record's ID fields are tried when a message names its
// animal: the form's visible ID fields first, then the record's other ID
// columns, then the visual and electronic IDs.
QList<QString> buildPriorityIDFieldList(const AVMap& data);
// The recorded-weight confirmation for a record, naming its first ID that
// has a value.
QString createRecordedMsg(const AVMap& data);
