#pragma once

#include <QString>

namespace WeighScalePortPrivate {

// The processor's general-purpose 12-bit ADC (the touch-screen controller's
// channels), read through the Linux IIO files with retries.
class TscAdc
{
public:
    static constexpr int kNumberOfChannels = 8;
    static constexpr int kMaxReading = 4095;
    static constexpr int kReadFailed = -1;
    static constexpr int kOutOfRange = -2;

    // A reading 0 to 4095; -1 for a channel outside 0 to 7 or a file that cannot
    // be opened or read; -2 for a number outside -1 to 4095.
    static int readAdc(int channel);
    // The middle one of three reads, error values included.
    static int readMedianAdc(int channel);
    // The board path of the channel's file.
    static QString channelFilename(int channel);
    // One attempt of readAdc, without its settling sleeps: for a caller that
    // spaces its attempts itself.
    static int readOnce(int channel);
    // The channel's file opened for reading (the caller closes it), or -1 as
    // readAdc fails to open it.
    static int openChannel(int channel);
    // One reading of an open channel file, from its start: as readOnce.
    static int readOpenChannel(int fd);
};

} // namespace WeighScalePortPrivate
