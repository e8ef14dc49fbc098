#include "misc/weightunits.h"

namespace units {
namespace weight {

QString unitsStr(WeightUnits units)
{
    static const char* const kUnitTexts[] = {"kg", "lb"};
    const int index = static_cast<int>(units);
    return index >= 0 && index < 2 ? QString::fromLatin1(kUnitTexts[index]) : QString();
}

} // namespace weight
} // namespace units
