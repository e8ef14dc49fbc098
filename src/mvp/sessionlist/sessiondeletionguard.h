#pragma once

#include <QtGlobal>

#include <functional>

// What every deletion of sessions does around its database work: the animal
// that the state machine holds is ended first when its records are about to
// go, so that nothing is ever recorded into a deleted session, and the
// record tables' publishers hear of deletions made past the table classes,
// so that statistics and caches drop what they hold.
namespace SessionDeletionGuard {

// How long the state machine may take to end its animal.
constexpr int kEndAnimalBoundMs = 5000;

// True when the state machine holds an animal or a record that affected()
// (given the animal id, -1 for a record without animal) says is going.
bool holdsAffectedAnimal(const std::function<bool(qint64 animalId)>& affected);

// Ends the animal that the state machine holds when affected() says so and
// waits (user input held back, no transaction open) until the machine holds
// nothing. True when nothing affected is held any more; false, logged, when
// the machine did not let go within kEndAnimalBoundMs.
bool endAffectedAnimal(const std::function<bool(qint64 animalId)>& affected);

// Announces "every row may have gone" (-1) on the WeightTable and
// AnimalTable publishers.
void announceRecordsDeleted();

} // namespace SessionDeletionGuard
