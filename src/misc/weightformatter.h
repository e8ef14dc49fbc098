#pragma once

class QString;

// Text of a weight with the decimals of its display resolution, or more when
// the value itself has more (up to five).
class WeightFormatter
{
public:
    static QString convertDoubleToString(double value, double resolution);
};
