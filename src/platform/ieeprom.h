#pragma once

#include <QFlags>
#include <QList>
#include <QString>

// The board EEPROM's records: small texts at fixed offsets that belong to the
// unit rather than to a settings document (model, factory calibration,
// weights-and-measures counters, uploaders, security flags, serial console).
class IEEPROM
{
public:
    enum Uploader {
        CustomUploader = 1,
        FarloUploader = 2,
        LicUploader = 4,
    };
    Q_DECLARE_FLAGS(Uploaders, Uploader)

    virtual ~IEEPROM() = default;

    // "zero=<zero>\nspan=<span>\n"; false when it could not be written.
    virtual bool saveFactoryCalibration(quint32 zero, quint32 span) = 0;
    // Zero then span; fewer values when a line is missing or invalid.
    virtual QList<int> readFactoryCalibration() = 0;
    // The model text ("LW7300,..."): the record without its "model=" label.
    virtual QString readModel() = 0;
    virtual void writeModel(const QString& model) = 0;
    virtual bool readSerialTerminalEnabled() = 0;
    virtual bool setSerialTerminalEnabled(bool on) = 0;
    virtual bool saveWandMSettings(int mode, int calibrationCount, int configurationCount, bool powerUpZero,
                                   int zeroTrack, bool highResolutionMode) = 0;
    // The six values in record order, or an empty list.
    virtual QList<int> readWandMSettings() = 0;
    // The two flags of the users-and-security feature, from the cache.
    virtual bool securityFeatureEnabled() const = 0;
    virtual bool securityEnabled() const = 0;
    virtual void setSecurityFeatureEnabled(bool on) = 0;
    virtual void setSecurityEnabled(bool on) = 0;
    virtual QFlags<IEEPROM::Uploader> uploadedsEnabled() const = 0;
    virtual void setUploadersEnabled(QFlags<IEEPROM::Uploader> flags) = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IEEPROM::Uploaders)
