#include "misc/weightunits.h"

#include <QCoreApplication>

namespace units {
namespace weight {

QString unitsStr(WeightUnits units)
{
    // The label table also serves squared weights and times of weight fields.
    static const char* const kWeightUnitLabels[] = {"kg", "lb", "kg^2", "ms"};
    const int index = int(units);
    if (index < 0 || index >= int(sizeof(kWeightUnitLabels) / sizeof(kWeightUnitLabels[0])))
        return QString();
    return QString::fromLatin1(kWeightUnitLabels[index]);
}

QString unitsLabel(WeightUnits units)
{
    return units == Pounds ? QCoreApplication::translate("Common", "lb") : QCoreApplication::translate("Common", "kg");
}

} // namespace weight
} // namespace units
