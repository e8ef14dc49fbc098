#pragma once

#include <QByteArray>
#include <QString>

// The simulated board's EEPROM: an image file at the sysfs path under the
// board root, made on first start as a blank chip with the model record of
// the full model and the factory calibration of the simulated load-cell input.
class SimulatedEeprom
{
public:
    static inline const QString kDefaultModel = QStringLiteral("LW7300,100001");
    // Output counts at 0 mV/V and of 2 mV/V above them, as the factory measured
    // the simulated input (7536 and 2 x 16777 readings, times 16).
    static constexpr quint32 kFactoryZero = 120576;
    static constexpr quint32 kFactorySpan = 536864;

    // Writes a new image when there is none; true when an image exists.
    static bool ensureImage();
    // A blank (erased) image with the model record "model=<model>" and the
    // factory calibration record.
    static QByteArray blankImage(const QString& model);
    // The calibration record's bytes, terminator included.
    static QByteArray factoryCalibrationRecord(quint32 zero, quint32 span);
    // Writes an image power-safely (temporary file, sync, rename); false and
    // the old file kept when any step fails.
    static bool writeImage(const QString& fileName, const QByteArray& image);
};
