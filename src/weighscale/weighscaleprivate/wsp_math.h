#pragma once

// Fixed-width number text of the engine's weight formatting.
namespace WeighScalePortPrivate {

// The value right-aligned in ten characters, leading blanks replaced by fill;
// buffer holds at least 11 bytes. Returns the number of characters (10).
int MATH_ultoa(unsigned long value, char* buffer, char fill);

} // namespace WeighScalePortPrivate
