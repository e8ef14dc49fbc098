#include "features/featureclock.h"

#include "platform/systemclock.h"

namespace {

FeatureClock::Source& source()
{
    static FeatureClock::Source s_source;
    return s_source;
}

} // namespace

QDateTime FeatureClock::now()
{
    if (source())
        return source()();
    const QDateTime system = SystemClock::currentDateTime();
    // A clock that cannot be read still gives a date to count days from.
    return system.isValid() ? system : QDateTime::currentDateTime();
}

QDate FeatureClock::today()
{
    return now().date();
}

void FeatureClock::setSource(Source source_)
{
    source() = std::move(source_);
}
