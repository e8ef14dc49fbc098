#pragma once

#include <functional>

class QObject;

// The fonts of the weighing screen loaded, shaped and drawn once after the
// first screen, a font a turn of the event loop: the first visit of the
// weighing screen after a start spent about a third of its processor time
// finding, loading and shaping them (the font files matched, each size's
// glyphs made), which later visits take from the caches.
namespace FontWarmUp
{
// Starts it, while context lives; done (when given) follows the last font.
// The fonts' factory must exist.
void start(QObject* context, std::function<void()> done = {});
} // namespace FontWarmUp
