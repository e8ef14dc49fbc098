#pragma once

#include "settings/favouriteclient.h"

#include <QString>

namespace SM {

// The recording logic of a weighing session as the rest of the program sees
// it; the machine object registers in the naming service under Name().
class ISessionStateMachine : public FavouriteClient
{
public:
    static QString Name() { return QStringLiteral("SessionStateMachine"); }

    // True while the named state (atomic or compound) is active.
    virtual bool isInState(const QString& stateName) const = 0;
};

} // namespace SM
