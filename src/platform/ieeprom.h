#pragma once

#include <QFlags>
#include <QString>

// The board EEPROM's records: small texts at fixed offsets that belong to the
// unit (model, security flags, enabled uploaders ...). So far the records
// the program reads; the writers join with the rest of the board devices.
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

    // The model text ("LW7300,..."): the record without its "model=" label.
    virtual QString readModel() = 0;
    // The two flags of the users-and-security feature, from the cache.
    virtual bool securityFeatureEnabled() const = 0;
    virtual bool securityEnabled() const = 0;
    virtual QFlags<IEEPROM::Uploader> uploadedsEnabled() const = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IEEPROM::Uploaders)
