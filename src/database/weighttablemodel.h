#pragma once

#include <QString>

// The weighing and data records of "WeightTable", one row per animal and session.
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class WeightTableModel
{
public:
    static inline const QString kWeightIdColumnName = QStringLiteral("weightid");
    static inline const QString kAnimalIdColumnName = QStringLiteral("animalid");
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kDateStampColumnName = QStringLiteral("datestamp");
    static inline const QString kTimeStampColumnName = QStringLiteral("timestamp");
    static inline const QString kWeightColumnName = QStringLiteral("weight");
    static inline const QString kWeightGainColumnName = QStringLiteral("weightgain");
    static inline const QString kDailyWeightGainColumnName = QStringLiteral("dailyweightgain");
    static inline const QString kOverallWeightGainColumnName = QStringLiteral("overallweightgain");
    static inline const QString kOverallDailyWeightGainColumnName = QStringLiteral("overalldailyweightgain");
    static inline const QString kGainDaysColumnName = QStringLiteral("gaindays");
    static inline const QString kCarcassWeightColumnName = QStringLiteral("carcassweight");
    static inline const QString kDraftDirectionColumnName = QStringLiteral("draftdirection");
    static inline const QString kRecalcDraftDirectionColumnName = QStringLiteral("recalcdraftdirection");
    static inline const QString kGroupCountColumnName = QStringLiteral("groupcount");
    static inline const QString kPreviousWeightColumnName = QStringLiteral("previousweight");
    static inline const QString kPreviousWeightGainColumnName = QStringLiteral("previousweightgain");
    static inline const QString kPreviousDailyWeightGainColumnName = QStringLiteral("previousdailyweightgain");
    static inline const QString kPreviousFleeceWeightColumnName = QStringLiteral("previousfleeceweight");
    static inline const QString kPreviousVelvetWeightColumnName = QStringLiteral("previousvelvetweight");
    static inline const QString kTotalDaysColumnName = QStringLiteral("totaldays");
    static inline const QString kAnimalNotesColumnName = QStringLiteral("animalnotes");
    static inline const QString kTargetWeightColumnName = QStringLiteral("targetweight");
    static inline const QString kTargetWeightDifferenceColumnName = QStringLiteral("targetweightdifference");
    static inline const QString kTargetWeightPercentageColumnName = QStringLiteral("targetweightpercentage");
    static inline const QString kDaysToWeightColumnName = QStringLiteral("daystoweight");
    static inline const QString kWeightOnDateColumnName = QStringLiteral("weightondate");
    static inline const QString kParentalStatusColumnName = QStringLiteral("parentalstatus");
    static inline const QString kOffspringCountColumnName = QStringLiteral("offspringcount");
    static inline const QString kModifiedCountColumnName = QStringLiteral("modified");
    static inline const QString kUserColumnName = QStringLiteral("userstamp");
    static inline const QString kAgeColumnName = QStringLiteral("age");
    static inline const QString kFleeceWeightColumnName = QStringLiteral("fleeceweight");
    static inline const QString kVelvetWeightColumnName = QStringLiteral("velvetweight");
    static inline const QString kDOFColumnName = QStringLiteral("daysonforage");
};
