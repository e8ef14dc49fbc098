#pragma once

#include "field/field.h"

#include <QString>

class CustomLineEdit;
class QFont;
class QWidget;

// What the drafting tables' cell editors share: the multi-criteria table and
// a rule's conditions table edit the same kinds of field values.
namespace DraftingCellEditors {

// The two slaughter dates keep a Unix time, not an ISO date.
bool isSlaughterDateField(const FieldPtr& field);
bool isDateField(const FieldPtr& field);

// A text editor for a cell, white until it has the focus.
CustomLineEdit* makeLineEdit(QWidget* parent, const QString& fieldName, const QFont& font);

} // namespace DraftingCellEditors
