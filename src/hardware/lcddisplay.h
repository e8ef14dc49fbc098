#pragma once

// Which 7-inch panel the board has, from the kernel command line that the
// boot loader writes for the fitted panel.
class LcdDisplay
{
public:
    enum ScreenType {
        Screen1024by600 = 0,
        Screen800by480 = 1,
    };

    // Read anew on every call; the 1024x600 panel when the command line cannot
    // be read or names no other panel.
    static ScreenType detectLcdType();
};
