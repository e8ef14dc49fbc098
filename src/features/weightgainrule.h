#pragma once

#include "misc/weightunits.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

// The one rule of the values a weight record takes from its animal's earlier
// weighings: previous weight, gain, daily gain, gain days, total days, the
// overall gain and daily gain, and the previous record's own gains. Every
// record counts the weighings of the sessions that started before its own
// session, and counts its days between the sessions' dates: a session kept
// open over days gives each of its records the same day counts, and a
// record's daily gain is always its gain over its own gain days.
//
// Pure: the values follow from the records given alone. The weight gain
// model uses it for the animal on the platform (the current session's date),
// StoredWeightGains for every stored record any writer changed.
namespace WeightGainRule {

// One record of the animal, as the rule reads it from the database.
struct Record
{
    qint64 weightId = 0;
    qint64 sessionId = 0;
    // Its session's start (seconds since 1970); a session without a date
    // that reads gives its records no place: they count in no other
    // record's values and take none.
    bool dated = false;
    qint64 sessionStart = 0;
    // Its own time of day: orders the records of one session.
    QString time;
    // Its weight in its session's unit; a weight of 0 (or none) is no
    // weighing.
    double weight = 0;
    bool weighed = false;
    units::weight::WeightUnits units = units::weight::Kilograms;
    // Its own gain and daily gain as stored (null: none), which a later
    // record takes as its previous ones.
    QVariant gain;
    QVariant dailyGain;
};

// A session's start as the session table stores it: a count of seconds, or
// "yyyy-MM-dd" text (the start of that day). False when it reads as neither.
bool readSessionStart(const QVariant& stored, qint64* seconds);

// The order the records count in: their session's start, their own time,
// their id.
bool precedes(const Record& a, const Record& b);

// What a record takes from the earlier weighings: the most recent and the
// oldest weighing of the sessions started before its own, in its unit.
struct Earlier
{
    bool hasRecent = false;
    double recentWeight = 0;
    QDate recentDate;
    QVariant recentGain;
    QVariant recentDailyGain;
    bool hasOldest = false;
    double oldestWeight = 0;
    QDate oldestDate;
};

// The earlier weighings of a record of a session started at sessionStart
// and weighed in units, among the animal's records (in any order).
Earlier earlierWeighings(const QVector<Record>& records, qint64 sessionStart, units::weight::WeightUnits units);

// The record's values by their WeightTable column, as they are stored: a
// number's text (gains with two decimals), or null where the rule gives
// none. A weight of 0 or less takes the earlier weighings and day counts but
// no gains. sessionDate: the date of the record's session.
QMap<QString, QVariant> values(const Earlier& earlier, const QDate& sessionDate, double weight);

// The gains alone, for the weighing screen's live weight: the four gain
// texts, each a number's text or empty where there is none (a daily gain
// over 0 days is none). hasRecent and hasOverall: there is an earlier
// weight to gain from (a negative one counts as none).
struct Gains
{
    bool hasRecent = false;
    bool hasOverall = false;
    QString gain;
    QString dailyGain;
    QString overallGain;
    QString overallDailyGain;
    QString squaredGain;
};
Gains gains(const Earlier& earlier, const QDate& sessionDate, double weight);

// Day counts from the earlier weighings' sessions to the record's session;
// -1 when there is no such weighing.
int gainDays(const Earlier& earlier, const QDate& sessionDate);
int totalDays(const Earlier& earlier, const QDate& sessionDate);

} // namespace WeightGainRule
