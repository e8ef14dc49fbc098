#pragma once

#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QObject>
#include <QStringList>

// The regional settings, kept in the settings element "RegionalSettings":
// language, country, date and time formats and weight units, with the lists
// the setup screens offer (installed languages, supported countries).
class RegionalSettingsModel : public QObject, public FavouriteClient, public IRegionalSettingsModel
{
    Q_OBJECT

public:
    static inline const QString kRootNode = QStringLiteral("RegionalSettings");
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
    // The translation files that name the languages: "quorvel_<code>.qm".
    static inline const QString kTranslationFilePattern = QStringLiteral("quorvel_*.qm");

    // The languages are those of the translation files in the directory, by
    // default the working directory, from which the start-up installs the
    // translation (on the unit it is also the program's directory).
    explicit RegionalSettingsModel(QObject* parent, const QString& translationDirectory = QString());

    QString rootNode() const override { return kRootNode; }
    // Values a document may not set (an uninstalled language, a country or a
    // date format the model does not offer, a format list with other
    // characters) keep the held ones and are logged.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    QString isoToCustomDate(const QString& isoDate) const override;
    QString customToISODate(const QString& customDate) const override;
    QString isoToCustomTime(const QString& isoTime) const override;
    QStringList supportedLanguages() const override;
    QString weightUnitsStr() const override;
    QString language() const override { return m_language.value(); }
    QString countryCode() const override { return m_countryCode.value(); }
    QStringList supportedDateFormats() const override { return m_supportedDateFormats.value(); }
    QString customDateFormat() const override { return m_dateFormat.value(); }
    QString timeFormat() const override;
    bool showTime24() const override { return m_time24.value(); }
    units::weight::WeightUnits weightUnits() const override { return m_weightUnits.value(); }

    void setLanguage(const QString& code) override;
    void setCountryCode(const QString& code) override;
    void setDateFormat(const QString& format) override;
    void setTime24(bool time24) override;
    void setWeightUnits(units::weight::WeightUnits units) override;
    bool isNorthAmerica(const QString& code) const override;

    // The countries offered, in order; the empty code stands for "Other".
    static QStringList supportedCountryCodes();
    static QString localeTranslatedFullNameOfCountryFromCode(const QString& code);
    // The language's name in itself; an unknown code is returned as it is.
    static QString nativeSpellingOfLanguageFromLanguageCode(const QString& code);
    // "kg" for kilograms, "lb" for pounds, empty otherwise.
    static QString toString(units::weight::WeightUnits units);
    // Exactly "kg" or "lb"; otherwise false and the value unchanged.
    static bool fromString(QString text, units::weight::WeightUnits& units);
    // Whether a date format from outside holds only day, month and year
    // letters and the separators "/", ".", "-" and blank.
    static bool isSafeDateFormat(const QString& format);

signals:
    void weightUnitsUpdated(int units);
    void dateFormatChanged(QString format);
    void timeFormatChanged(QString format);
    void langaugeChanged(QString language);
    void countryCodeChanged(QString code);

private:
    QString m_translationDirectory; // empty: the working directory
    ExtendedAttributes<QString> m_language {kDefaultLanguage};
    ExtendedAttributes<QString> m_countryCode {kDefaultCountryCode};
    ExtendedAttributes<QStringList> m_supportedDateFormats {QStringList {
        kFactoryDateFormatWithSlashes, kFactoryDateFormatWithDashes, kFactoryShortDateFormat, kISODateFormat,
        kUSDateFormat}};
    ExtendedAttributes<QString> m_dateFormat {kFactoryDateFormatWithSlashes};
    ExtendedAttributes<QString> m_timeFormat {kFactoryTimeFormat};
    ExtendedAttributes<bool> m_time24 {false};
    ExtendedAttributes<units::weight::WeightUnits> m_weightUnits {units::weight::Kilograms};
};
