#pragma once

#include "mvp/liveweight/liveweightreading.h"

#include <QString>
#include <QtGlobal>

// The displayed live weight: its text, its value and whether it is stable,
// with the counts and weighing time of the last weighing. The process-wide
// live weight model registers itself here, so that the session state machine
// reaches it without depending on the weighing screen.
class ILiveWeightModel
{
public:
    virtual void resetDamping() = 0;
    virtual QString weight() = 0;
    virtual double weightAsDouble() const = 0;
    virtual bool isStable() = 0;
    virtual bool isValidWeight() = 0;
    virtual qint32 grossAtoDCounts() const = 0;
    virtual qint32 refGrossAtoDCounts() const = 0;
    virtual quint64 weighingTime() const = 0;
    // What the record key's guards and its record take: while the session
    // state machine handles a press acted on late, the reading shown when it
    // was pressed; else the reading now. The getters above always answer the
    // reading now, to every other reader. By default the getters' answers
    // (and no engine message: kMessageBeforeFirstReport).
    virtual LiveWeightReading readingForRecord();

    // The registered live weight model; null until start-up has made it.
    static ILiveWeightModel* instance();
    // Registers (or, with null, withdraws) the process-wide model.
    static void setInstance(ILiveWeightModel* model);

protected:
    // Never deleted through the interface.
    ~ILiveWeightModel() = default;
};
