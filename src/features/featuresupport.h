#pragma once

#include <QString>

// What the calculated weight features share: their unit labels and the two
// rules that decide whether a feature is shown and stored.
namespace FeatureSupport {

// Fixed notation with two decimals: 12.5 is "12.50".
QString weightText(double value);

// The weighing setup's weight unit, translated: "kg" or "lb".
QString weightLabel();
// The weight label, "/" and the translated "day": "kg/day".
QString rateLabel();

// The data-entry form's layout lists the column and shows it.
bool shownOnDataEntryForm(const QString& column);
// The first layout by name that lists the column shows it.
bool shownInFirstLayout(const QString& column);
// Weights recorded are live weights (not fleece or velvet).
bool recordingLiveWeight();

// The decimals the live weight display uses now: those of its weight text.
int displayDecimals();

// The session state machine holds the live weight frozen.
bool stateMachineFrozen();

} // namespace FeatureSupport
