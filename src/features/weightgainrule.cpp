/*
 * Turns an animal's records into the column values of one weighing in two steps. earlierWeighings
 * picks the most recent and the oldest usable record and converts their figures into the unit of
 * the record being worked out; gains, values and the day counts then work from that Earlier alone
 * and see no units. The weight given to gains or values must therefore be in the unit that was
 * given to earlierWeighings. No state is kept between calls.
 */
#include "features/weightgainrule.h"

#include "database/weighttablemodel.h"
#include "features/featuresupport.h"
#include "mvp/regionalsettings/weightunitsconversion.h"

#include <QDateTime>

namespace WeightGainRule {

namespace {

// A stored gain as a number in the unit given; null when there is none.
QVariant weightGainRuleConverted(const QVariant& stored, double factor)
{
    // Text that is not a number, an empty text included, ends as null and not as 0, so a missing
    // gain is not taken for a gain of nothing. A stored "12.5" with a factor of 2 gives 25.
    if (stored.isNull())
        return QVariant();
    bool isNumber = false;
    const double value = stored.toString().toDouble(&isNumber);
    return isNumber ? QVariant(value * factor) : QVariant();
}

// The day is taken in local time, as readSessionStart does when it turns a date text into local
// midnight, so such a text comes back as the same day.
QDate weightGainRuleDate(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}

} // namespace

bool readSessionStart(const QVariant& stored, qint64* seconds)
{
    if (stored.isNull())
        return false;
    // The count is tried first. A text such as "2024-03-05" does not read as an integer, because
    // of its hyphens, and so goes on to the date form.
    const QString text = stored.toString();
    bool isNumber = false;
    const qint64 count = text.toLongLong(&isNumber);
    if (isNumber) {
        *seconds = count;
        return true;
    }
    // The form in which the database core itself writes a session's start.
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // On failure *seconds keeps whatever the caller had in it, so it may be used only after a true
    // result.
    if (!day.isValid())
        return false;
    *seconds = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    return true;
}

// A strict order: a record does not precede itself. The times compare as text, which follows the
// clock only while they are written in one fixed-width form; the id settles records with equal
// times.
bool precedes(const Record& a, const Record& b)
{
    if (a.sessionStart != b.sessionStart)
        return a.sessionStart < b.sessionStart;
    if (a.time != b.time)
        return a.time < b.time;
    return a.weightId < b.weightId;
}

Earlier earlierWeighings(const QVector<Record>& records, qint64 sessionStart, units::weight::WeightUnits units)
{
    // Both point into records, which stays unchanged for the whole call, so they remain valid
    // until their values are copied into the result.
    const Record* recent = nullptr;
    const Record* oldest = nullptr;
    for (const Record& record : records) {
        // The weighings of sessions started before the record's own; its own
        // session (and another started at the same moment) counts for none.
        if (!record.weighed || !record.dated || record.sessionStart >= sessionStart)
            continue;
        // With sessions started at 100, 200 and 300 and sessionStart 300, the record at 100 first
        // becomes both recent and oldest, the one at 200 then replaces recent only, and the one at
        // 300 is passed over. With a single earlier weighing, both stay on the same record.
        if (!recent || precedes(*recent, record))
            recent = &record;
        if (!oldest || precedes(record, *oldest))
            oldest = &record;
    }
    Earlier earlier;
    if (recent) {
        // The factor goes from the earlier session's unit to the unit asked for. The stored gains
        // are in that session's unit too, so the same factor serves them; the oldest record may
        // come from a session in another unit and needs its own.
        const double factor = weightunitsconversion::factor(recent->units, units);
        earlier.hasRecent = true;
        earlier.recentWeight = recent->weight * factor;
        earlier.recentDate = weightGainRuleDate(recent->sessionStart);
        earlier.recentGain = weightGainRuleConverted(recent->gain, factor);
        earlier.recentDailyGain = weightGainRuleConverted(recent->dailyGain, factor);
    }
    if (oldest) {
        earlier.hasOldest = true;
        earlier.oldestWeight = oldest->weight * weightunitsconversion::factor(oldest->units, units);
        earlier.oldestDate = weightGainRuleDate(oldest->sessionStart);
    }
    return earlier;
}

int gainDays(const Earlier& earlier, const QDate& sessionDate)
{
    // Counts calendar days, not spans of 24 hours: sessions late on one evening and early the next
    // morning are 1 day apart, and two on the same date are 0 apart.
    return earlier.hasRecent && sessionDate.isValid() ? int(earlier.recentDate.daysTo(sessionDate)) : -1;
}

int totalDays(const Earlier& earlier, const QDate& sessionDate)
{
    return earlier.hasOldest && sessionDate.isValid() ? int(earlier.oldestDate.daysTo(sessionDate)) : -1;
}

Gains gains(const Earlier& earlier, const QDate& sessionDate, double weight)
{
    Gains result;
    if (!sessionDate.isValid())
        return result;
    // A negative earlier weight counts as none.
    if (earlier.hasRecent && earlier.recentWeight >= 0) {
        // From 300 to 320 over 10 days this gives a gain of 20, a daily gain of 2 and a squared
        // gain of 400.
        const double difference = weight - earlier.recentWeight;
        const int days = gainDays(earlier, sessionDate);
        result.hasRecent = true;
        result.gain = FeatureSupport::weightText(difference);
        // Two sessions on one date give 0 days. The daily gain then stays empty, while the gain
        // itself is still given.
        if (days != 0)
            result.dailyGain = FeatureSupport::weightText(difference / double(days));
        result.squaredGain = FeatureSupport::weightText(difference * difference);
    }
    // Tested apart from the recent weighing, because either of the two weights may be negative
    // without the other. With one earlier weighing, the overall figures equal the recent ones.
    if (earlier.hasOldest && earlier.oldestWeight >= 0) {
        const double difference = weight - earlier.oldestWeight;
        const int days = totalDays(earlier, sessionDate);
        result.hasOverall = true;
        result.overallGain = FeatureSupport::weightText(difference);
        if (days != 0)
            result.overallDailyGain = FeatureSupport::weightText(difference / double(days));
    }
    return result;
}

QMap<QString, QVariant> values(const Earlier& earlier, const QDate& sessionDate, double weight)
{
    using W = WeightTableModel;
    // Gains leaves a text empty where there is no result; the column must then get null and not an
    // empty text.
    const auto text = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
    const auto number = [](const QVariant& value) {
        return value.isNull() ? QVariant() : QVariant(FeatureSupport::weightText(value.toDouble()));
    };
    // A weight of 0 or less gains nothing.
    const Gains worked = weight > 0 ? gains(earlier, sessionDate, weight) : Gains();
    const int gained = gainDays(earlier, sessionDate);
    const int total = totalDays(earlier, sessionDate);
    // All nine columns are put in on every call, null ones too, so that a caller writing the map
    // also clears values that no longer hold.
    QMap<QString, QVariant> columns;
    columns.insert(W::kWeightGainColumnName, text(worked.gain));
    columns.insert(W::kDailyWeightGainColumnName, text(worked.dailyGain));
    columns.insert(W::kOverallWeightGainColumnName, text(worked.overallGain));
    columns.insert(W::kOverallDailyWeightGainColumnName, text(worked.overallDailyGain));
    columns.insert(W::kPreviousWeightColumnName, earlier.hasRecent && earlier.recentWeight >= 0
                                                      ? QVariant(FeatureSupport::weightText(earlier.recentWeight))
                                                      : QVariant());
    columns.insert(W::kPreviousWeightGainColumnName, earlier.hasRecent ? number(earlier.recentGain) : QVariant());
    columns.insert(W::kPreviousDailyWeightGainColumnName,
                   earlier.hasRecent ? number(earlier.recentDailyGain) : QVariant());
    columns.insert(W::kTotalDaysColumnName, total < 0 ? QVariant() : QVariant(QString::number(total)));
    columns.insert(W::kGainDaysColumnName, gained == -1 ? QVariant() : QVariant(QString::number(gained)));
    return columns;
}

} // namespace WeightGainRule
