#pragma once

#include <QtGlobal>

// Fills the whole panel with one colour, written straight into the Linux
// framebuffer ("/dev/fb0", 16 bits per pixel, 5-6-5 RGB). On the simulated
// board the framebuffer is a plain file of the panel's size under the board
// root, which the writer makes when it is missing.
class FrameBufferWriter
{
public:
    static constexpr const char* kDevicePath = "/dev/fb0";

    // True when the colour was drawn; any other depth than 16 bits draws
    // nothing.
    static bool writeScreen(int red, int green, int blue);
    // The 5-6-5 value of a colour.
    static quint16 rgb565(int red, int green, int blue);
};
