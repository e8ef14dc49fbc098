/*
 * Creates the simulated EEPROM's image file when it is missing. ensureImage() gets the bytes from
 * blankImage(), which lays two zero-terminated text records over erased 0xFF bytes, and passes
 * them to writeImage(). Failures are logged and returned as false.
 */
#include "platform/simulatedeeprom_sim.h"

#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/eeprom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool SimulatedEeprom::ensureImage()
{
    const QString fileName = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    // An existing image is kept whatever its contents, so data stored in it survives a restart.
    if (QFile::exists(fileName))
        return true;
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        QLOG(Log::Error | Log::Hw) << "SimulatedEeprom::ensureImage - cannot make the directory of" << fileName;
        return false;
    }
    QLOG(Log::Info | Log::Hw) << "SimulatedEeprom::ensureImage - new EEPROM image" << fileName;
    return writeImage(fileName, blankImage(kDefaultModel));
}

QByteArray SimulatedEeprom::blankImage(const QString& model)
{
    QByteArray image(Eeprom::kDeviceSize, '\xFF');
    const QByteArray record = (Eeprom::kModelLabel + model.trimmed()).toLatin1() + '\0';
    // Replacing as many bytes as the record holds overwrites in place, so the image keeps its
    // length while the record ends within it.
    image.replace(Eeprom::kModelOffset, record.size(), record);
    const QByteArray calibration = factoryCalibrationRecord(kFactoryZero, kFactorySpan);
    image.replace(Eeprom::kFactoryCalibrationOffset, calibration.size(), calibration);
    return image;
}

bool SimulatedEeprom::writeImage(const QString& fileName, const QByteArray& image)
{
    QString error;
    if (!SafeFileWriter::write(fileName, image, &error)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedEeprom::writeImage - cannot write" << fileName << error;
        return false;
    }
    return true;
}

QByteArray SimulatedEeprom::factoryCalibrationRecord(quint32 zero, quint32 span)
{
    // Each number is closed by a delimiter, the last one too; the zero byte is appended after the
    // conversion to Latin-1.
    return (Eeprom::kZeromVpVLabel + QString::number(zero) + Eeprom::kDelimiter + Eeprom::kTwoVpVLabel
            + QString::number(span) + Eeprom::kDelimiter)
               .toLatin1()
           + '\0';
}
