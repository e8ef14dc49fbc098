#pragma once

#include <functional>

class QObject;

// The fonts of the weighing screen found, loaded and a text shaped in each,
// after the first screen, a font a turn of the event loop: the first visit of
// the weighing screen after a start spent about a quarter of its processor
// time on that (the font files matched, each size's face loaded, its glyphs
// measured), which later visits take from the caches. Drawing the glyphs too
// cost as much again and saved the first paint little more.
namespace FontWarmUp
{
// Starts it, while context lives; done (when given) follows the last font.
// The fonts' factory must exist.
void start(QObject* context, std::function<void()> done = {});
} // namespace FontWarmUp
