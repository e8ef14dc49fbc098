#pragma once

#include <QStringList>

namespace SM {

// What the session state machine asks of the screens: whether the weighing
// (or terminal) screen is shown, which fields the data-entry form shows and
// whether a field is being edited there. The screen side registers its
// answer; until it does, the default stands: the weighing screen is shown,
// the form shows the visible entries of the data-entry form layout and
// nothing is being edited.
class ISessionScreen
{
public:
    virtual bool isWeighingScreenActive() const = 0;
    // Field names in form order.
    virtual QStringList fieldsShownOnDataEntryForm() const = 0;
    virtual bool isFieldBeingEdited() const = 0;

    // The registered screen side, or the default one; never null.
    static ISessionScreen* instance();
    // The registered screen side; null while only the default answers.
    static ISessionScreen* registered();
    // Registers (or, with null, withdraws) the screen side.
    static void setInstance(ISessionScreen* screen);

protected:
    ~ISessionScreen() = default;
};

} // namespace SM
