#pragma once

#include <QMetaType>
#include <QString>

// The unit of weights: 0 kilograms, 1 pounds.
namespace units {
namespace weight {

enum WeightUnits {
    Kilograms = 0,
    Pounds = 1,
};

// The untranslated label of the unit ("kg", "lb"; the table goes on with
// "kg^2" and "ms" for 2 and 3); empty for other values.
QString unitsStr(WeightUnits units);
// The label of a weight unit as screens and messages show it, translated:
// "lb" for pounds, "kg" for anything else.
QString unitsLabel(WeightUnits units);

} // namespace weight
} // namespace units

Q_DECLARE_METATYPE(units::weight::WeightUnits)
