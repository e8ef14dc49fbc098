#pragma once

#include <QMetaType>
#include <QString>

namespace units {
namespace weight {

// The user's weight units; stored in settings documents as "kg" and "lb".
enum WeightUnits {
    Kilograms = 0,
    Pounds = 1,
};

// "kg" or "lb", untranslated; empty for any other value.
QString unitsStr(WeightUnits units);

} // namespace weight
} // namespace units

Q_DECLARE_METATYPE(units::weight::WeightUnits)
