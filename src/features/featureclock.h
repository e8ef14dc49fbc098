#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

// The one source of "now" and "today" for the calculated weight features and
// the analytics pages: the system clock, or a clock a test sets.
class FeatureClock
{
public:
    using Source = std::function<QDateTime()>;

    FeatureClock() = delete;

    // Local date and time now.
    static QDateTime now();
    // Local date today.
    static QDate today();

    // Replaces the clock; an empty source returns to the system clock.
    static void setSource(Source source);
};
