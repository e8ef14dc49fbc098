#pragma once

#include <QString>

namespace SM {

// Auto-increment values. A value is legal for a field when it holds a decimal
// digit and, for an ID field, no animal holds it (in any letter case).

// The text with "0"s put in front up to the width; unchanged when the width
// is 0 or less or the text is already as long.
QString addLeadingZeros(const QString& value, int width);
// Whether the field is an ID field and an animal already holds the value.
bool isValueTaken(const QString& value, const QString& fieldName);
bool isLegal(const QString& value, const QString& fieldName);
// The next free value after the given one: its last digit run counted up,
// keeping the run's width and the text around it (and the field's suffix
// when the value ends with it), until no animal holds it. A value without
// digits counts from an added "0". A digit run too long to count is refused:
// the result is then a null text, which is never legal.
QString incrementVal(const QString& value, const QString& fieldName);
// The value itself when legal, otherwise incrementVal of it.
QString convertToLegalAutoIncValue(const QString& value, const QString& fieldName);

// The extended state of the machine for guards, actions and states; without a
// machine the ids are -1 and setting them does nothing.
qint64 getAnimalID();
void setAnimalID(qint64 id);
qint64 getWeightID();
void setWeightID(qint64 id);
qint64 getDamID();
qint64 getDamWeightRecordID();
// Whether the field is the ID field the machine currently works with
// (case-sensitive); the name must not be empty.
bool isSameIDField(const QString& fieldName);
// Whether the field is one of a drug's treatment fields.
bool isTreatmentField(const QString& fieldName);

} // namespace SM
