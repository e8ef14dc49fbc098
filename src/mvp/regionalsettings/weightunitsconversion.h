#pragma once

#include "misc/weightunits.h"

#include <QString>

class DraftingConfiguration;
class FieldSettingsModel;

// The settings that hold weights in the unit in force: the limits of draft
// conditions on weights and weight gains, and the target weights. When the
// user changes the unit they are converted into the new one, so that a limit
// keeps standing for the same load instead of being relabelled.
namespace weightunitsconversion {

// What a weight in one unit is multiplied by to read in the other.
double factor(units::weight::WeightUnits from, units::weight::WeightUnits to);

// A weight (or weight per day) text converted, with the decimals given; the
// text itself when it is no number.
QString convertedText(const QString& text, double factor, int decimals);

// Converts the limits of the conditions on fields whose values are weights
// or weights per day, as their units read in the new unit ("lb",
// "lb/day"); announces the change once when a limit changed. The number of
// limits converted.
int convertDraftingLimits(DraftingConfiguration& drafting, const QString& newUnitsLabel, double factor);

// Converts the target weights: the mature weight of each breed and the
// target of the days-to-target-weight field.
void convertTargetWeights(FieldSettingsModel& settings, double factor);

} // namespace weightunitsconversion
