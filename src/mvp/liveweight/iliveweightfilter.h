#pragma once

// What the session state machine asks of the filter between the weighing
// engine and the live weight model. The filter binds itself in the naming
// service as "LiveWeightFilter".
class ILiveWeightFilter
{
public:
    // Freezes (true) or releases (false) the weight passed on to the model.
    virtual void freeze(bool frozen) = 0;
    // Sends the engine's current weight again, as if the engine had reported
    // it: unstable, or (stable) with the engine's own stability. A frozen
    // weight is sent instead while it is held.
    virtual void forceStabilitySignal(bool stable) = 0;

protected:
    ~ILiveWeightFilter() = default;
};
