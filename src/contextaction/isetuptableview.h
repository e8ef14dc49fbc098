#pragma once

#include <QString>

// A page listing data fields whose current row's field can be set up on a
// screen of its own.
class ISetupTableView
{
public:
    virtual ~ISetupTableView() = default;
    virtual bool currentFieldHasSetup() const = 0;
    virtual QString currentFieldLabel() const = 0;
    // Opens the setup screen of the current row's field.
    virtual void navigateToCurrentFieldSetup() = 0;
};
