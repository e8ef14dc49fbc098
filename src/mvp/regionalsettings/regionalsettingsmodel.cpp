/*
 * Keeps the unit's language, country, date and time formats and weight units, and converts stored
 * ISO dates and times to and from the user's formats. Values arrive either through the setters,
 * which store a changed value and then emit a signal, or through load(), which checks most of them
 * against what the unit offers and keeps the current value when one is refused. A trade unit's
 * weight units are guarded on both paths. save() writes the element that load() reads, and the
 * conversions use whatever formats are set at the time of the call.
 */
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "database/ifieldattributetable.h"
#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "settings/favouritecontainer.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTime>

namespace {
const QString kRegionalVersionAttribute = QStringLiteral("version");
// save() writes this number, so the upgrade at the end of load() leaves documents saved by this
// code alone.
const QString kRegionalVersion = QStringLiteral("1");
// These names are the stored format: save() writes them and load() matches them by exact text.
// Renaming one would make load() pass over that value in existing documents.
const QString kRegionalLanguageElement = QStringLiteral("Language");
const QString kRegionalCountryCodeElement = QStringLiteral("CountryCode");
const QString kRegionalSupportedDateFormatsElement = QStringLiteral("SupportedDateFormats");
const QString kRegionalDateFormatElement = QStringLiteral("DateFormat");
const QString kRegionalTimeFormatElement = QStringLiteral("TimeFormat");
const QString kRegionalTime24HourElement = QStringLiteral("Time24Hour");
const QString kRegionalWeightUnitsElement = QStringLiteral("WeightUnits");

// The languages of the translation files; US English and the banana-mode
// translations are variants, not languages of their own.
QStringList regionalInstalledLanguages(const QString& directory)
{
    static const QStringList kVariants {QStringLiteral("en_us"), QStringLiteral("en_bananas"),
                                        QStringLiteral("es_bananas")};
    QStringList languages;
    const QStringList files = QDir(directory, RegionalSettingsModel::kTranslationFilePattern).entryList();
    for (const QString& file : files) {
        // The code is what lies between the first underscore and the last dot: "app_fr.qm" gives
        // "fr", and "app_en_US.qm" gives "en_US", which is dropped as a variant. The prefix must
        // therefore have no underscore of its own. Lower case is used for the comparison only; the
        // list keeps the code as the file spells it.
        QString code = file.left(file.lastIndexOf(QLatin1Char('.')));
        code = code.mid(code.indexOf(QLatin1Char('_')) + 1);
        if (!kVariants.contains(code.toLower()))
            languages << code;
    }
    return languages;
}

QString regionalElementText(const QDomNode& node)
{
    QString text;
    FavouriteClient::restore(node.toElement(), text);
    return text;
}
} // namespace

RegionalSettingsModel::RegionalSettingsModel(QObject* parent, const QString& translationDirectory)
    : QObject(parent)
    , m_translationDirectory(translationDirectory)
{
}

// Read at each use: a translation installed after start-up (an update from a
// memory stick) is a language the user can choose.
QStringList RegionalSettingsModel::supportedLanguages() const
{
    // An empty directory stands for the current path, which is looked up at each call and not
    // fixed at construction.
    return regionalInstalledLanguages(m_translationDirectory.isEmpty() ? QDir::currentPath()
                                                                         : m_translationDirectory);
}

bool RegionalSettingsModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement root = document.createElement(rootNode());
    root.setAttribute(kRegionalVersionAttribute, kRegionalVersion);
    // The new element is attached before its value is written. That works because a QDomElement is
    // a handle to a shared node, so what is saved through the returned copy lands in the tree.
    const auto child = [&root, &document](const QString& name) {
        QDomElement element = document.createElement(name);
        root.appendChild(element);
        return element;
    };
    m_language.save(child(kRegionalLanguageElement), document, isFavourite);
    m_countryCode.save(child(kRegionalCountryCodeElement), document, isFavourite);
    // The list is written before the chosen format because load() goes through the children in
    // document order and checks the format against the list it holds at that moment.
    m_supportedDateFormats.save(child(kRegionalSupportedDateFormatsElement), document, isFavourite);
    m_dateFormat.save(child(kRegionalDateFormatElement), document, isFavourite);
    m_timeFormat.save(child(kRegionalTimeFormatElement), document, isFavourite);
    m_time24.save(child(kRegionalTime24HourElement), document, isFavourite);
    // fromString() reads back only "kg" and "lb", so the text written here has to be one of these.
    m_weightUnits.save(child(kRegionalWeightUnitsElement), document, &RegionalSettingsModel::toString);
    parent.appendChild(root);
    return true;
}

// Elements that are absent or unknown leave the current values as they are. A refused value is
// logged and skipped and the result is still true, so one bad entry does not cost the rest of the
// document.
bool RegionalSettingsModel::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // These texts name translation files and reach queries and screens: a
    // document may only choose among the values the unit offers.
    const auto refuse = [](const char* what, const QString& value) {
        QLOG(Log::Error | Log::Favs) << "RegionalSettingsModel::load - refused" << what << value;
    };

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.nodeName();
        if (name == kRegionalLanguageElement) {
            const QString code = regionalElementText(child);
            // The refusal is logged only when the document asks for something different. A unit
            // whose current language has lost its translation file keeps that language quietly
            // when its own settings are read.
            if (supportedLanguages().contains(code))
                m_language.setValue(code);
            else if (code != language())
                refuse("a language that is not installed:", code);
        } else if (name == kRegionalCountryCodeElement) {
            const QString code = regionalElementText(child);
            if (supportedCountryCodes().contains(code))
                m_countryCode.setValue(code);
            else if (code != countryCode())
                refuse("an unsupported country:", code);
        } else if (name == kRegionalSupportedDateFormatsElement) {
            QStringList formats;
            FavouriteClient::restore(child.toElement(), formats);
            // The list is taken whole or not at all. An empty list is refused, as it would leave
            // no format to choose, and so is a list with a single bad entry: "dd/MM/yyyy" beside
            // "dd/MM hh" fails because of the "h".
            bool safe = !formats.isEmpty();
            for (const QString& format : qAsConst(formats))
                safe = safe && isSafeDateFormat(format);
            if (safe)
                m_supportedDateFormats.setValue(formats);
            else
                refuse("a list of date formats:", formats.join(QLatin1Char(',')));
        } else if (name == kRegionalDateFormatElement) {
            const QString format = regionalElementText(child);
            // The format must pass the character test and also be in the list now held, which an
            // earlier element of the same document may have replaced.
            if (isSafeDateFormat(format) && supportedDateFormats().contains(format))
                m_dateFormat.setValue(format);
            else if (format != customDateFormat())
                refuse("a date format that is not offered:", format);
            // Emitted after a refusal as well; listeners then receive the format that stayed in
            // force.
            emit dateFormatChanged(customDateFormat());
        } else if (name == kRegionalTimeFormatElement) {
            m_timeFormat.setValue(regionalElementText(child));
            emit timeFormatChanged(timeFormat());
        } else if (name == kRegionalTime24HourElement) {
            m_time24.load(container, child, isFavourite);
        } else if (name == kRegionalWeightUnitsElement) {
            // A trade unit weighs in its own units whatever another document says.
            if (WandMSetupModel::keepsMetrologicalSettings(container)) {
                // Only a readable and different value is noted. With the unit in kilograms, "lb"
                // is logged and its path recorded in the container, while "kg" or unreadable text
                // passes without a word. In each case the continue below skips both the load and
                // the signal.
                units::weight::WeightUnits theirs = weightUnits();
                if (fromString(regionalElementText(child), theirs) && theirs != weightUnits()) {
                    QLOG(Log::Warning | Log::Favs) << "RegionalSettingsModel::load - trade unit keeps its weight units";
                    if (container)
                        container->noteTradeElementKept(rootNode() + QLatin1Char('/') + name);
                }
                continue;
            }
            m_weightUnits.load(container, child, &RegionalSettingsModel::fromString, isFavourite);
            emit weightUnitsUpdated(weightUnits());
        }
    }

    // The upgrade comes after the loop because it works on the values just loaded. A missing
    // version attribute reads as 0, and one that is not a number is treated the same way.
    bool numeric = false;
    int version = node.toElement().attribute(kRegionalVersionAttribute, QStringLiteral("0")).toInt(&numeric);
    if (!numeric)
        version = 0;
    if (version == 0) {
        // Older documents lacked the slashed format and started with dashes.
        QStringList formats = supportedDateFormats();
        if (!formats.contains(kFactoryDateFormatWithSlashes)) {
            formats.prepend(kFactoryDateFormatWithSlashes);
            m_supportedDateFormats.setValue(formats);
        }
        if (customDateFormat() == kFactoryDateFormatWithDashes) {
            m_dateFormat.setValue(kFactoryDateFormatWithSlashes);
            emit dateFormatChanged(kFactoryDateFormatWithSlashes);
        }
    }
    return true;
}

// With "dd/MM/yyyy" chosen, "2024-03-05" becomes "05/03/2024". A date that does not exist, such as
// "2024-02-30", gives an empty text.
QString RegionalSettingsModel::isoToCustomDate(const QString& isoDate) const
{
    if (isoDate.isEmpty())
        return isoDate;
    const QDate date = QDate::fromString(isoDate, kISODateFormat);
    return date.isValid() ? date.toString(customDateFormat()) : QString();
}

// The text is read by the format chosen now, so it must have been written in that format:
// "05/03/2024" is 5 March under "dd/MM/yyyy" but 3 May under "MM/dd/yyyy".
QString RegionalSettingsModel::customToISODate(const QString& customDate) const
{
    if (customDate.isEmpty())
        return customDate;
    const QDate date = QDate::fromString(customDate, customDateFormat());
    return date.isValid() ? date.toString(kISODateFormat) : QString();
}

QString RegionalSettingsModel::isoToCustomTime(const QString& isoTime) const
{
    if (isoTime.isEmpty())
        return isoTime;
    const QTime time = QTime::fromString(isoTime, kTime24StampFormat);
    return time.isValid() ? time.toString(timeFormat()) : QString();
}

QString RegionalSettingsModel::weightUnitsStr() const
{
    return units::weight::unitsLabel(weightUnits());
}

// One stored format serves both modes, because "ap" in a Qt time format also switches the hours to
// 1-12. With "hh:mm" stored, five past two in the afternoon shows as 14:05 in 24-hour mode, and as
// 02:05 followed by the afternoon mark with the postfix.
QString RegionalSettingsModel::timeFormat() const
{
    return showTime24() ? m_timeFormat.value() : m_timeFormat.value() + kFactoryTime24Postfix;
}

void RegionalSettingsModel::setLanguage(const QString& code)
{
    // The comparison comes first since supportedLanguages() reads the directory each time it is
    // called.
    if (code == language() || !supportedLanguages().contains(code))
        return;
    QLOG(Log::Debug | Log::Favs).nospace() << "RegionalSettingsModel::setLanguage(): " << code;
    m_language.setValue(code);
    emit langaugeChanged(code);
}

void RegionalSettingsModel::setCountryCode(const QString& code)
{
    if (code == countryCode())
        return;
    // Taken before the new code is stored, as countryCode() gives the new country afterwards.
    // Going from "nz" to "us" emits both signals; going from "us" to "ca" emits only the
    // country's, because the English wording stays the same.
    const bool wasNorthAmerica = isNorthAmerica(countryCode());
    m_countryCode.setValue(code);
    emit countryCodeChanged(code);
    // English is translated differently in North America.
    if (wasNorthAmerica != isNorthAmerica(code))
        emit langaugeChanged(language());
}

void RegionalSettingsModel::setDateFormat(const QString& format)
{
    if (!supportedDateFormats().contains(format) || format == customDateFormat())
        return;
    QLOG(Log::Debug | Log::Favs).nospace() << "RegionalSettingsModel::setDateFormat(): " << format;
    m_dateFormat.setValue(format);
    // Every date field shows as many characters as the format has.
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().fieldAttributeTable()->updateDateFieldDisplayLength(format.size());
    // Emitted last, so a listener called directly finds the new format stored and, when the
    // application exists, the field lengths already updated.
    emit dateFormatChanged(format);
}

void RegionalSettingsModel::setTime24(bool time24)
{
    if (time24 == showTime24())
        return;
    QLOG(Log::Debug | Log::Favs).nospace() << "RegionalSettingsModel::setShowTime24(): "
                                           << (time24 ? "true" : "false");
    m_time24.setValue(time24);
    // Listeners get the complete format and not the switch: with "hh:mm" stored, turning 24-hour
    // mode off sends the format with the postfix.
    emit timeFormatChanged(timeFormat());
}

void RegionalSettingsModel::setWeightUnits(units::weight::WeightUnits units)
{
    // Permission is asked only for a real change. When it is denied, the units stay as they are
    // and no signal goes out.
    if (units == weightUnits() || !WandMSetupModel::allowsWeightUnits("RegionalSettingsModel::setWeightUnits", units))
        return;
    QLOG(Log::Debug | Log::Favs).nospace() << "RegionalSettingsModel::setWeightUnits(): "
                                           << static_cast<int>(weightUnits());
    m_weightUnits.setValue(units);
    emit weightUnitsUpdated(units);
}

// The match is exact and in lower case, so "US" is not recognised.
bool RegionalSettingsModel::isNorthAmerica(const QString& code) const
{
    return code == QLatin1String("us") || code == QLatin1String("ca");
}

// load() accepts only these codes, and the empty one at the end admits "Other". A new country
// needs an entry here and a name in the table below, or it would be shown as "Other".
QStringList RegionalSettingsModel::supportedCountryCodes()
{
    return {QStringLiteral("au"), QStringLiteral("nz"), QStringLiteral("us"), QStringLiteral("ca"),
            QStringLiteral("br"), QStringLiteral("gb"), QStringLiteral("ph"), QStringLiteral("cr"),
            QStringLiteral("zh"), QStringLiteral("nl"), QStringLiteral("hu"), QString()};
}

QString RegionalSettingsModel::localeTranslatedFullNameOfCountryFromCode(const QString& code)
{
    // Marked for lupdate, translated when shown: a plain literal here would
    // never reach the translators.
    struct CountryName
    {
        const char* code;
        // QT_TRANSLATE_NOOP3 expands to a braced pair of source text and comment, and this inner
        // struct exists to receive that pair.
        struct
        {
            const char* source;
            const char* comment;
        } name;
    };
    static const CountryName kCountryNames[] = {
        {"au", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Australia", "Country name")},
        {"nz", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "New Zealand", "Country name")},
        {"us", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "United States of America", "Country name")},
        {"ca", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Canada", "Country name")},
        {"br", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Brazil", "Country name")},
        {"gb", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "United Kingdom", "Country name")},
        {"ph", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Philippines", "Country name")},
        {"cr", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Costa Rica", "Country name")},
        {"zh", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "China", "Country name")},
        {"nl", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Netherlands", "Country name")},
        {"hu", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Hungary", "Country name")},
        {"ja", QT_TRANSLATE_NOOP3("First_Time_Setup_Wizard", "Japan", "Country name")},
    };
    for (const CountryName& entry : kCountryNames) {
        if (code == QLatin1String(entry.code))
            return QCoreApplication::translate("First_Time_Setup_Wizard", entry.name.source, entry.name.comment);
    }
    return QCoreApplication::translate("First_Time_Setup_Wizard", "Other", "Country name");
}

// The names are deliberately not translated: speakers can find their own language whatever the
// unit is set to. A code without an entry is returned as it is, so "it" shows as "it".
QString RegionalSettingsModel::nativeSpellingOfLanguageFromLanguageCode(const QString& code)
{
    static const QList<QPair<QString, const char*>> kNativeNames {
        {QStringLiteral("en"), "English"},     {QStringLiteral("pt"), "Português"},
        {QStringLiteral("es"), "Español"},     {QStringLiteral("fr"), "Français"},
        {QStringLiteral("de"), "Deutsch"},     {QStringLiteral("cz"), "Čeština"},
        {QStringLiteral("zh"), "中国人"},       {QStringLiteral("nl"), "Nederlands"},
        {QStringLiteral("hu"), "Magyar"},      {QStringLiteral("ja"), "日本語"},
    };
    for (const auto& entry : kNativeNames) {
        if (entry.first == code)
            return QString::fromUtf8(entry.second);
    }
    return code;
}

QString RegionalSettingsModel::toString(units::weight::WeightUnits units)
{
    return units::weight::unitsStr(units);
}

// On any other text, "KG" included, the result is false and units keeps the value the caller gave
// it.
bool RegionalSettingsModel::fromString(QString text, units::weight::WeightUnits& units)
{
    if (text == QLatin1String("kg"))
        units = units::weight::Kilograms;
    else if (text == QLatin1String("lb"))
        units = units::weight::Pounds;
    else
        return false;
    return true;
}

// Day, month and year letters and four separators are all that may appear. Quotes are left out, so
// a format cannot carry literal text into the queries it reaches, and time letters are refused as
// well.
bool RegionalSettingsModel::isSafeDateFormat(const QString& format)
{
    static const QString kAllowed = QStringLiteral("dMy/.- ");
    // Tested separately because the loop finds nothing to object to in an empty format and would
    // let it through.
    if (format.isEmpty())
        return false;
    for (const QChar c : format) {
        if (!kAllowed.contains(c))
            return false;
    }
    return true;
}
