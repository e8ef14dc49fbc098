#pragma once

// printf-style debug message of the engine, stamped with the time of day.
namespace WeighScalePortPrivate {

void DebugPrintf(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace WeighScalePortPrivate
