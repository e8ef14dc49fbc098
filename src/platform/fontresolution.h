#pragma once

// The resolution at which fonts are drawn. The unit's display draws a point
// as one pixel (72 dots per inch), and every font size of the font factory
// and every layout built on font heights assumes it; Qt 5's platform plugins
// report 96 or 100 dots per inch, which would draw all text a third larger
// than the screens were laid out for (keys cut, top-bar messages running off
// the bar).
namespace FontResolution {

constexpr int kUnitFontDotsPerInch = 72;

// Makes the application draw fonts at the unit's resolution. Must run before
// the application object exists (the platform reads it once, when the
// screens are made). A resolution set explicitly in the environment
// (QT_FONT_DPI) is kept.
void useUnitResolution();

} // namespace FontResolution
