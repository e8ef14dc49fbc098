#include "weighingscreen/recordkeywarmup.h"

#include "database/idleslices.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "features/sessiongainsworkout.h"
#include "features/storedweightgains.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/liveweightreading.h"
#include "statemachine/recorddataactions.h"

#include <memory>

namespace {

// One part a turn, each a few milliseconds at the unit's speed.
bool recordKeyWarmUpPart(int part)
{
    switch (part) {
    case 0:
        // The new record and the write of its weight and stamps.
        return !WeightTableModel::_instance
               || WeightTableModel::_instance->prepareRecordKeyWrites(
                   SM::weightRecordValues(LiveWeightReading()).keys());
    case 1:
        // The gains worked out after it, in the current session's unit.
        if (CurrentSessionModel::_instance && CurrentSessionModel::_instance->currentSessionId() > 0)
            SessionTableModel::sessionWeightUnits(CurrentSessionModel::_instance->currentSessionId());
        return StoredWeightGains::prepareStatements();
    default:
        // The first weighed record gives its session a start and marks it.
        return SessionGainsWorkOut::prepareStatements();
    }
}

constexpr int kRecordKeyWarmUpParts = 3;

} // namespace

void RecordKeyWarmUp::start(QObject* context, std::function<void()> done)
{
    auto next = std::make_shared<int>(0);
    IdleSlices::run(context, [next, done = std::move(done)] {
        if (!recordKeyWarmUpPart(*next))
            QLOG(Log::Warning | Log::Db) << "RecordKeyWarmUp::start - part" << *next
                                         << "was not prepared; the first record prepares it";
        if (++*next < kRecordKeyWarmUpParts)
            return false;
        if (done)
            done();
        return true;
    });
}
