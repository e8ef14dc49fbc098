#pragma once

#include "database/idatabasetable.h"
#include "mvp/liveweight/liveweightreading.h"
#include "statemachine/actionlist.h"

class QEvent;

namespace SM {

// Moves data supplied by the user, a reader or a calculated feature into the
// machine's buffers, and from the buffers into the current animal, weight and
// treatment records. Each action takes the triggering event (null when state
// code calls it).

// Saves values into the current animal and weight records and the weight
// record's treatments. Without overwrite a value reaches a column only while
// that column is null in the row.
class SaveBufferedData : public IAction
{
public:
    explicit SaveBufferedData(bool overwrite);
    // Saves the whole data buffer.
    void operator()(QEvent* event) override;
    // Saves the given map; an empty map does nothing.
    void operator()(const AVMap& values);

private:
    bool m_overwrite;
};

// The ID or data-entry event's map into the data buffer, then the repeat buffer.
void bufferData(QEvent* event);
// The data-entry event's map into the repeat buffer.
void bufferRepeatData(QEvent* event);
// The data-entry event's map into the group-count buffer, then shown.
void bufferGroupCountData(QEvent* event);
// The whole auto-increment buffer into the data buffer.
void bufferAutoIncFields(QEvent* event);
// The whole auto-increment buffer shown on the forms.
void displayAutoIncFields(QEvent* event);
// The received ID, made legal, as its field's next auto-increment value.
void setAutoIncValue(QEvent* event);
// Values of the valid, enabled calculated features into the data buffer.
void bufferAllAbsctractFeatures(QEvent* event);
// The same values saved into the records with overwrite.
void saveAbstractFeatures(QEvent* event);
// The buffered values of the auto-calculation columns saved with overwrite.
void saveAutoCalculationFields(QEvent* event);
// The entered values, a drug's missing fields completed from the repeat
// buffer, buffered and saved with overwrite.
void saveDataEntryFields(QEvent* event);
// Repeat values of the repeat fields visible on the data-entry form.
void saveRepeatFields(QEvent* event);
// Every buffered value of a column that is no repeat field.
void saveNonRepeatFields(bool overwrite);
// Pairs the current animal with the current dam when they differ.
void saveRelationalFields(QEvent* event);
// Empties the data buffer and forgets the current animal and weight records.
void clearAllData(QEvent* event);
// The values the record key writes into the weight record with the reading,
// besides the stamps: the weight in the recording type's column and the
// companion values of the custom fields labelled for them.
AVMap weightRecordValues(const LiveWeightReading& reading);
// Writes the live weight, its stamps and companion values into the weight
// record and the resolution into its session, all in one transaction: true
// when all were stored, false (nothing stored) when one write failed.
bool updateWeightInWeightRecord();
// The action form: a failed write is logged as an error.
void updateWeightInWeightRecord(QEvent* event);
// Writes the reference gross ADC counts into the custom fields for them;
// true when there is none.
bool updateRefGrossAtoDCountsInWeightRecord();
void updateRefGrossAtoDCountsInWeightRecord(QEvent* event);
// The current animal id into the weight record.
void updateAnimalIDInWeightRecord(QEvent* event);
// The current animal id into every treatment of the weight record.
void updateAnimalIDInTreatmentRecord(QEvent* event);
// Buffers the received ID (also as auto-increment value when asked) and
// saves the data buffer without overwrite.
void updateIDsInAnimalRecord(QEvent* event, bool alsoAutoInc);

} // namespace SM
