#pragma once

#include "settings/favouriteclient.h"

#include <QString>

namespace SM {

class StateMachineSignaller;

// The recording logic of a weighing session as the rest of the program sees
// it; the machine object registers in the naming service under Name().
class ISessionStateMachine : public FavouriteClient
{
public:
    static QString Name() { return QStringLiteral("SessionStateMachine"); }
    // The machine registered in the naming service; null while there is none.
    static ISessionStateMachine* instance();

    // The machine's signaller, which lives as long as the machine.
    virtual StateMachineSignaller* getSignaller() = 0;
    // True while the named state (atomic or compound) is active.
    virtual bool isInState(const QString& stateName) const = 0;
};

} // namespace SM
