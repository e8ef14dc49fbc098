#pragma once

// The weights the scale can weigh: from nothing to its capacity, in the
// weight unit it weighs in. A weight outside it is a slip of the keys or a
// fault of the document that gives it, whichever route it comes by.
namespace ScaleRange {

// The heaviest weight the scale weighs; 0 while the engine has not reported
// its cell (then no weight is refused).
double capacity();
// Whether the weight lies within the range (always, without a capacity).
bool contains(double weight);

} // namespace ScaleRange
