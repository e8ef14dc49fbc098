#pragma once

#include "mvp/regionalsettings/iregionalsettingsmodel.h"

#include <QObject>
#include <QStringList>

// The regional settings: language, country, date and time formats. Holds the
// starting values and the conversions so far; its settings element
// ("RegionalSettings"), the language list from the translation files and the
// weight units join when the general and recording setup is built.
class RegionalSettingsModel : public QObject, public IRegionalSettingsModel
{
    Q_OBJECT

public:
    static inline const QString kDefaultLanguage = QStringLiteral("en");
    static inline const QString kDefaultCountryCode = QStringLiteral("nz");
    static inline const QString kFactoryDateFormatWithSlashes = QStringLiteral("dd/MM/yyyy");
    static inline const QString kFactoryDateFormatWithDashes = QStringLiteral("dd-MM-yyyy");
    static inline const QString kFactoryShortDateFormat = QStringLiteral("dd-MM-yy");
    static inline const QString kISODateFormat = QStringLiteral("yyyy-MM-dd");
    static inline const QString kUSDateFormat = QStringLiteral("MM-dd-yyyy");
    static inline const QString kFactoryTimeFormat = QStringLiteral("hh:mm");
    static inline const QString kFactoryTime24Postfix = QStringLiteral(" ap");
    static inline const QString kTime24StampFormat = QStringLiteral("HH:mm:ss");

    explicit RegionalSettingsModel(QObject* parent);

    QString isoToCustomDate(const QString& isoDate) const override;
    QString isoToCustomTime(const QString& isoTime) const override;
    QString language() const override { return m_language; }
    QString countryCode() const override { return m_countryCode; }
    QString customDateFormat() const override { return m_dateFormat; }
    QString timeFormat() const override;
    bool showTime24() const override { return m_time24; }
    QString weightUnitsStr() const override;
    QStringList supportedDateFormats() const { return m_supportedDateFormats; }

    // Store the code and announce it; an unchanged code does nothing.
    void setLanguage(const QString& code) override;
    void setCountryCode(const QString& code) override;
    void setTime24(bool time24);

    // True for "us" and "ca".
    static bool isNorthAmerica(const QString& code);

signals:
    void timeFormatChanged(QString format);
    void langaugeChanged(QString language);
    void countryCodeChanged(QString code);

private:
    static constexpr int kKilograms = 0;
    static constexpr int kPounds = 1;

    QString m_language = kDefaultLanguage;
    QString m_countryCode = kDefaultCountryCode;
    QStringList m_supportedDateFormats{kFactoryDateFormatWithSlashes, kFactoryDateFormatWithDashes,
                                       kFactoryShortDateFormat, kISODateFormat, kUSDateFormat};
    QString m_dateFormat = kFactoryDateFormatWithSlashes;
    QString m_timeFormat = kFactoryTimeFormat;
    bool m_time24 = false;
    // Kilograms; the choice of pounds joins with the general setup.
    int m_weightUnits = kKilograms;
};
