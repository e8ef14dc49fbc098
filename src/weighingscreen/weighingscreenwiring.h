#pragma once

class QObject;

// Creates the data-entry facade at start-up and registers the weighing
// screen's answers to the state machine's questions (is the weighing screen
// shown, which fields do the forms show, is a field being edited). Runs
// before the main window exists; start-up then connects the facade.
namespace WeighingScreenWiring {
void initialise(QObject* parent);
// Undoes the registration (at shut-down, and in tests).
void release();
} // namespace WeighingScreenWiring
