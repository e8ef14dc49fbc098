#pragma once

#include <QString>

// The boot loader's NAND flash of the simulated board: the seven partitions
// "/dev/mtd0" to "/dev/mtd6" are image files under the board root, and the
// stand-in "flash_erase DEVICE START COUNT" (under "<root>/sim/bin") erases a
// whole partition, every byte becoming 0xFF as on erased NAND. A device that
// does not exist makes it fail with exit code 1. On the unit there is
// nothing to do.
class SimulatedFlash
{
public:
    static constexpr int kPartitions = 7;
    // Size of each partition image made by install().
    static constexpr int kImageBytes = 4096;

    // Writes the stand-in and, unless they exist, the partition images
    // (filled with a pattern that is not erased flash).
    static bool install();
    // The board path of partition n, "/dev/mtd<n>".
    static QString partitionDevice(int partition);
};
