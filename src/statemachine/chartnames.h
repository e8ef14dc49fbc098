/*
 * Keeps the text of each chart state name in one place, so that registering a state and looking it
 * up use the same string. The states shown return these constants from their static Name(), and
 * callers resolve a state through that name.
 */
#pragma once

#include <QString>

namespace SM {

// Names of the chart's states that guards, actions and the signaller test
// or look up; each state registers in the naming service under its name.
namespace ChartNames {
// Being inline, each constant is one object shared by all sources that include the header.
// AutoDrafterIdle::Name() returns this one, so a changed text reaches registration and look-up
// together, whereas a literal typed elsewhere would not follow. Two states must not share a text,
// or a look-up by name could not tell them apart.
inline const QString kAutoDrafterIdle = QStringLiteral("AutoDrafterIdle");
inline const QString kAnimalRecordOpen = QStringLiteral("AnimalRecordOpen");
inline const QString kNoCurrentAnimalRecord = QStringLiteral("NoCurrentAnimalRecord");
inline const QString kUnknownID = QStringLiteral("UnknownID");
inline const QString kWeightRecorded = QStringLiteral("WeightRecorded");
inline const QString kPEOAStart = QStringLiteral("PEOAStart");
inline const QString kRecordPending = QStringLiteral("RecordPending");
inline const QString kAWRReadyToRecord = QStringLiteral("AWRReadyToRecord");
inline const QString kStable = QStringLiteral("Stable");
inline const QString kRHReceived = QStringLiteral("RHReceived");
inline const QString kWaitingForRD = QStringLiteral("WaitingForRD");
inline const QString kRecordLockOut = QStringLiteral("RecordLockOut");
inline const QString kFixTagState = QStringLiteral("FixTagState");
inline const QString kNoCurrentWeightRecord = QStringLiteral("NoCurrentWeightRecord");
inline const QString kWeightRecordOpen = QStringLiteral("WeightRecordOpen");
inline const QString kDataRecorded = QStringLiteral("DataRecorded");
inline const QString kPEOAMove = QStringLiteral("PEOAMove");
inline const QString kNoRecordPending = QStringLiteral("NoRecordPending");
inline const QString kUnstable = QStringLiteral("Unstable");
inline const QString kDamIdle = QStringLiteral("DamIdle");
inline const QString kNoDam = QStringLiteral("NoDam");
inline const QString kDamSet = QStringLiteral("DamSet");
inline const QString kMainState = QStringLiteral("MainState");
} // namespace ChartNames

} // namespace SM
