/*
 * Derives the scale's weighing range from the facade's capacity and resolution.
 */
#include "weighscale/scalerange.h"

#include "weighscale/weighscalefacade.h"

namespace ScaleRange {

double capacity()
{
    const WeighScaleFacade* scale = WeighScaleFacade::instance();
    if (!scale || scale->capacityFineQDivisions() == 0 || scale->baseResolution() <= 0)
        return 0;
    // The capacity is counted in quarter divisions: 12000 at a resolution of 0.5 gives 12000 / 4 *
    // 0.5 = 1500.
    return double(scale->capacityFineQDivisions()) / 4.0 * scale->baseResolution();
}

bool contains(double weight)
{
    const double heaviest = capacity();
    return heaviest <= 0 || (weight >= 0 && weight <= heaviest);
}

} // namespace ScaleRange
