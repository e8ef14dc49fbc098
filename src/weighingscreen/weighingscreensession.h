#pragma once

#include "statemachine/isessionscreen.h"

// The weighing screen's answers to the session state machine: the screen is
// the current layout strategy, the fields are those the forms show, and a
// field is being edited when the form showing it is editing it.
class WeighingScreenSession : public SM::ISessionScreen
{
public:
    bool isWeighingScreenActive() const override;
    QStringList fieldsShownOnDataEntryForm() const override;
    bool isFieldBeingEdited() const override;
};
