#pragma once

#include <QtGlobal>

// A model that shows one session and can be switched to another.
class IModelSessionSwitchable
{
public:
    virtual ~IModelSessionSwitchable() = default;

    virtual qint64 sessionIdOfThisModel() const = 0;
    virtual void setSessionIdOfThisModel(qint64 sessionId) = 0;
};
