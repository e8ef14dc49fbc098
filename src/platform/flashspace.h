#pragma once

#include <QString>

// The free space of the NAND's file system as an unprivileged process may use
// it (statvfs's available blocks). On the unit: statvfs of the path. The
// simulated board reports what "<root>/sim/nand_free_bytes" holds (a number of
// bytes, set by a test or by hand to make the NAND look full) while that file
// exists, and statvfs of the path otherwise.
class FlashSpace
{
public:
    static constexpr const char* kFreeBytesFile = "/sim/nand_free_bytes";

    FlashSpace() = delete;

    // The bytes free at the file system of path; -1 when it cannot be read.
    static qint64 availableBytes(const QString& path);
};
