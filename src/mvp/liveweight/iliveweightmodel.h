#pragma once

#include <QString>

// The displayed live weight: its text, its value and whether it is stable.
class ILiveWeightModel
{
public:
    virtual void resetDamping() = 0;
    virtual QString weight() = 0;
    virtual double weightAsDouble() const = 0;
    virtual bool isStable() = 0;
    virtual bool isValidWeight() = 0;

protected:
    // Never deleted through the interface.
    ~ILiveWeightModel() = default;
};
