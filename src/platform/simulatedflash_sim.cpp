#include "platform/simulatedflash.h"

#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The byte the images are made of: anything but erased flash (0xFF).
constexpr char kSimFlashWrittenByte = '\x5A';

// Erases the whole partition whatever START and COUNT say; the image keeps
// its size. The new image replaces the old one in one rename.
constexpr const char* kSimFlashErase = R"SIMFLASH(#!/bin/sh
# Simulated flash_erase (see the board's README).
dev="$1"
[ -f "$dev" ] || { echo "flash_erase: error!: $dev: No such file or directory" >&2; exit 1; }
size=$(wc -c < "$dev") || exit 1
head -c "$size" /dev/zero | tr '\000' '\377' > "$dev.erasing" && mv "$dev.erasing" "$dev" || exit 1
echo "Erasing $size bytes of $dev -- 100 % complete"
)SIMFLASH";

} // namespace

QString SimulatedFlash::partitionDevice(int partition)
{
    return QStringLiteral("/dev/mtd%1").arg(partition);
}

bool SimulatedFlash::install()
{
    bool ok = SimulatedBoard::installTool("flash_erase", kSimFlashErase);
    const QByteArray image(kImageBytes, kSimFlashWrittenByte);
    for (int partition = 0; partition < kPartitions; ++partition) {
        const QString path = BoardPaths::path(partitionDevice(partition));
        if (QFile::exists(path))
            continue;
        QString error;
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SafeFileWriter::write(path, image, &error)) {
            QLOG(Log::Error | Log::Hw) << "SimulatedFlash::install - cannot write" << path << error;
            ok = false;
        }
    }
    return ok;
}
