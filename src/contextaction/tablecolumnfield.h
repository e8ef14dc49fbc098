#pragma once

#include "field/field.h"

class IViewWithTable;

// The data field shown in the table's current column, or null.
FieldPtr tableColumnField(const IViewWithTable* view);
