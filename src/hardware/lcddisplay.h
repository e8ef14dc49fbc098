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

    // The kernel command line, on which the boot loader names the panel.
    static constexpr const char* kCommandLinePath = "/proc/cmdline";
    // The boot loader's word for the 800x480 panel on the kernel command line.
    static constexpr const char* kSmallPanelModel = "lcdmodel=KYO_TCG070WVLPEANN";

    // Read anew on every call, from the first line; the 1024x600 panel when
    // the command line cannot be read or does not name the 800x480 one in
    // exactly the boot loader's spelling.
    static ScreenType detectLcdType();
};
