#pragma once

#include <QString>

// The unit's regional settings as the rest of the program reads them: language,
// country and the conversions of stored ISO dates and times into the user's
// formats. So far the reading side; the settings-document side and the setup
// screens join with the general and recording setup.
class IRegionalSettingsModel
{
public:
    virtual ~IRegionalSettingsModel() = default;

    // The ISO date "yyyy-MM-dd" in the chosen date format; empty for an empty
    // or unreadable input.
    virtual QString isoToCustomDate(const QString& isoDate) const = 0;
    // The time "HH:mm:ss" in timeFormat(); empty for an empty or unreadable input.
    virtual QString isoToCustomTime(const QString& isoTime) const = 0;
    // Two lower-case letters, for example "en".
    virtual QString language() const = 0;
    // Two lower-case letters, for example "nz"; may be empty ("Other").
    virtual QString countryCode() const = 0;
    virtual QString customDateFormat() const = 0;
    // The stored time format, with " ap" appended in 12-hour mode.
    virtual QString timeFormat() const = 0;
    virtual bool showTime24() const = 0;
    // The label of the current weight units ("kg" or "lb"), translated.
    virtual QString weightUnitsStr() const = 0;
    virtual void setLanguage(const QString& code) = 0;
    virtual void setCountryCode(const QString& code) = 0;
};
