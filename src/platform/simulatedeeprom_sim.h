#pragma once

#include <QByteArray>
#include <QString>

// The simulated board's EEPROM: an image file at the sysfs path under the
// board root, made on first start as a blank chip with the model record of
// the full model.
class SimulatedEeprom
{
public:
    static inline const QString kDefaultModel = QStringLiteral("LW7300,100001");

    // Writes a new image when there is none; true when an image exists.
    static bool ensureImage();
    // A blank (erased) image with the model record "model=<model>".
    static QByteArray blankImage(const QString& model);
    // Writes an image power-safely (temporary file, sync, rename); false and
    // the old file kept when any step fails.
    static bool writeImage(const QString& fileName, const QByteArray& image);
};
