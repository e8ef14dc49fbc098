#pragma once

class QEvent;

namespace SM {

// Decide which animal row is current when an ID arrives, make rows for
// unknown IDs, forget the current animal, tell the forms what happened to
// the animal's identity, and set or clear the dam of offspring pairing.
// A store that refuses the animal (a refused insert or ID write, a row gone
// between the guard and the action) is a logged error: the action leaves no
// current animal and posts EOA, so every region starts again.

// The animal with the received ID becomes current; its stored values join
// the data buffer.
void selectAnimalRecord(QEvent* event);
// A new animal row becomes current; with an ID event it gets the ID.
void createAnimalRecord(QEvent* event);
// Empties the data buffer, forgets the current animal and the ID field name.
void closeAnimalRecord(QEvent* event);
// Forgets the current animal; the buffers stay.
void setToUnknownAnimal(QEvent* event);
// Writes the ID into the current animal while its field has no value, else
// ends the animal and handles the ID again.
void processUnknownID(QEvent* event);
// Shows the unknown ID on the forms.
void updateForUnknownEID(QEvent* event);
void emitUnknownAnimalSignal(QEvent* event);
void emitUnknownAnimalSignalIfStateMachineHasEmtpyIDName(QEvent* event);
void emitDuplicateIdSignalAndClearDuplicateIdOnDataEntryForm(QEvent* event);
void emitPreIdLookupOfAnotherAnimalSignal(QEvent* event);
// Opens the fix-tag screen for the received ID.
void fixTagScreenToSelectAnimal(QEvent* event);
void clearForm(QEvent* event);
void updateAnimalIdState(QEvent* event);
// The whole data buffer shown on the forms.
void display(QEvent* event);
void setStateMachineIDName(QEvent* event);
// The given animal (or the current one) becomes the dam, with the current
// weight record.
void setDamID(QEvent* event);
void clearDam(QEvent* event);
// Removes the animal's pairing as an offspring in the current session,
// unless it is an offspring in another session.
void clearExistingDam(QEvent* event);
void sendReassignDamConfirmation(QEvent* event);
void printAnimalLabel(QEvent* event);

} // namespace SM
