#pragma once

#include "misc/weightunits.h"

#include <QString>
#include <QStringList>

// The unit's regional settings as the rest of the program reads them: language,
// country, the date and time formats with the conversions of stored ISO dates
// and times into the user's formats and back, and the weight units.
class IRegionalSettingsModel
{
public:
    virtual ~IRegionalSettingsModel() = default;

    // The ISO date "yyyy-MM-dd" in the chosen date format; empty for an empty
    // or unreadable input.
    virtual QString isoToCustomDate(const QString& isoDate) const = 0;
    // A date in the chosen format as "yyyy-MM-dd"; empty for an empty or
    // unreadable input.
    virtual QString customToISODate(const QString& customDate) const = 0;
    // The time "HH:mm:ss" in timeFormat(); empty for an empty or unreadable input.
    virtual QString isoToCustomTime(const QString& isoTime) const = 0;
    // The languages with an installed translation file.
    virtual QStringList supportedLanguages() const = 0;
    // The label of the current weight units ("kg" or "lb"), translated.
    virtual QString weightUnitsStr() const = 0;
    // Two lower-case letters, for example "en".
    virtual QString language() const = 0;
    // Two lower-case letters, for example "nz"; may be empty ("Other").
    virtual QString countryCode() const = 0;
    virtual QStringList supportedDateFormats() const = 0;
    virtual QString customDateFormat() const = 0;
    // The stored time format, with " ap" appended in 12-hour mode.
    virtual QString timeFormat() const = 0;
    virtual bool showTime24() const = 0;
    virtual units::weight::WeightUnits weightUnits() const = 0;
    // Each setter ignores a value equal to the current one; an uninstalled
    // language and an unsupported date format are ignored too.
    virtual void setLanguage(const QString& code) = 0;
    virtual void setCountryCode(const QString& code) = 0;
    virtual void setDateFormat(const QString& format) = 0;
    virtual void setTime24(bool time24) = 0;
    virtual void setWeightUnits(units::weight::WeightUnits units) = 0;
    // True for "us" and "ca".
    virtual bool isNorthAmerica(const QString& code) const = 0;
};
