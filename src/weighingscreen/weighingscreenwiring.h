#pragma once

class QObject;

namespace SM {
class StateMachineSignaller;
}

// Creates the data-entry facade at start-up, connects it once to the state
// machine, the treatments, the session table and the weighing engine, and
// registers the weighing screen's answers to the state machine's questions
// (is the weighing screen shown, which fields do the forms show, is a field
// being edited). Runs before the main window exists.
namespace WeighingScreenWiring {
void initialise(QObject* parent, SM::StateMachineSignaller* signaller);
// Undoes the registration (at shut-down, and in tests).
void release();
} // namespace WeighingScreenWiring
