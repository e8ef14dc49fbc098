/*
 * Turns the current model, language, country and application mode into paths under the factory
 * directory, then loads or copies what is found there. Document paths are tried from the most
 * specific to the most general, and the winner is restored through a FavouriteContainer.
 * Pre-packaged favourites take the same route with two directories and end as files in the
 * favourites directory. installFactoryFiles() fills the directory that the lookups search, so
 * delivered files can be found only after it has run. Paths are relative to the working directory
 * at the time of the call, so changing that directory moves them all.
 */
#include "settings/factorysettings.h"

#include "settings/factorysettingsdatafieldloader.h"
#include "settings/favouritecontainer.h"

#include "favourites/favourites.h"
#include "features/ifeaturesmodel.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace factorysettings {

namespace {
// Has no trailing slash: installFactoryFiles() cuts this length plus one character to get a
// relative path.
const QString kResourceDirectory = QStringLiteral(":/model_favourites");

QuorvelApp& app()
{
    return Singleton<QuorvelApp>::instance();
}

QString modelPrefix()
{
    return app().featureModel()->modelNamePrefix();
}

// The codes reach file paths: only known ones are used.
QString language()
{
    const QString code = app().regionalSettingsModel()->language();
    if (knownLanguages().contains(code))
        return code;
    QLOG(Log::Warning | Log::Favs) << "factorysettings - unknown language" << code << "using"
                                   << RegionalSettingsModel::kDefaultLanguage;
    return RegionalSettingsModel::kDefaultLanguage;
}

QString country()
{
    const QString code = app().regionalSettingsModel()->countryCode();
    // The empty code passes this test, so country "Other" gives an empty name part without a
    // warning.
    if (knownCountries().contains(code))
        return code;
    QLOG(Log::Warning | Log::Favs) << "factorysettings - unknown country" << code << "using"
                                   << RegionalSettingsModel::kDefaultCountryCode;
    return RegionalSettingsModel::kDefaultCountryCode;
}

// An empty result means that no mode part is added to the name, so only the bananas mode lengthens
// it.
QString modeWord()
{
    return app().generalSetupModel()->applicationMode() == IGeneralSetupModel::APPLICATION_BANANAS ? kBananasModeWord
                                                                                                 : QString();
}

// Only the name is lowered, since it is built from codes and prefixes of any case. On a
// case-sensitive file system the factory files must therefore have lower-case names.
QString absoluteFactoryPath(const QString& name)
{
    return QDir::current().absoluteFilePath(kFactoryDirectory + QLatin1Char('/') + name.toLower());
}

// Logs the failure here, so that the caller can go on with the next file and only has to remember
// the result.
bool writeFileSafely(const QString& path, const QByteArray& content)
{
    QString error;
    if (!SafeFileWriter::write(path, content, &error)) {
        QLOG(Log::Error | Log::Favs) << "factorysettings::installFactoryFiles - cannot write" << path << error;
        return false;
    }
    return true;
}
} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QStringList& knownLanguages()
{
    // "ja": the general setup offers every installed translation.
    static const QStringList kCodes = {QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("es"),
                                       QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("cz"),
                                       QStringLiteral("zh"), QStringLiteral("nl"), QStringLiteral("hu"),
                                       QStringLiteral("ja")};
    return kCodes;
}

const QStringList& knownCountries()
{
    // The empty code is the country "Other".
    static const QStringList kCodes = {QStringLiteral("au"), QStringLiteral("nz"), QStringLiteral("us"),
                                       QStringLiteral("ca"), QStringLiteral("br"), QStringLiteral("gb"),
                                       QStringLiteral("ph"), QStringLiteral("cr"), QStringLiteral("zh"),
                                       QStringLiteral("nl"), QStringLiteral("hu"), QString()};
    return kCodes;
}

// Empty parts are left out together with their underscore. With prefix "m", the parts "en", "us"
// and "bananas" give "m_en_us_bananas", while "en" with two empty parts gives "m_en", each
// followed by the extension.
QString SettingsFilePath(QString first, QString second, QString third)
{
    QStringList parts{modelPrefix(), first};
    if (!second.isEmpty())
        parts << second;
    if (!third.isEmpty())
        parts << third;
    return absoluteFactoryPath(parts.join(QLatin1Char('_')) + FavouriteContainer::kFileExtension);
}

QString preferredSettingsFilePath()
{
    return SettingsFilePath(language(), country(), modeWord());
}

QString fallbackSettingsFilePath()
{
    return SettingsFilePath(language(), kRegionDefault, modeWord());
}

// The mode word stays in all three candidates, so a unit in bananas mode does not fall back to a
// document of another mode.
QString defaultSettingsFilePath()
{
    return SettingsFilePath(RegionalSettingsModel::kDefaultLanguage, kRegionDefault, modeWord());
}

// Existence is tested anew on each call, so a file installed in the meantime is picked up. Callers
// must check for the empty result before they open a container.
QString SettingsFilePath()
{
    const QString preferred = preferredSettingsFilePath();
    if (QFileInfo::exists(preferred))
        return preferred;
    QLOG(Log::System) << "Preferred factory defaults file cannot be found:" << preferred;
    const QString fallback = fallbackSettingsFilePath();
    if (QFileInfo::exists(fallback))
        return fallback;
    QLOG(Log::System) << "Fallback factory defaults file cannot be found:" << fallback;
    const QString defaults = defaultSettingsFilePath();
    if (QFileInfo::exists(defaults))
        return defaults;
    QLOG(Log::System) << "Factory defaults file cannot be found:" << defaults;
    return QString();
}

// Unlike in the document path, the second part is joined even when it is empty: prefix "m", "en"
// and two empty parts give "m_en_".
QString PrePackagedFavouritesFilePath(QString first, QString second, QString third)
{
    QStringList parts{modelPrefix(), first, second};
    if (!third.isEmpty())
        parts << third;
    return absoluteFactoryPath(parts.join(QLatin1Char('_')));
}

QString PrePackagedFavouritesFilePath()
{
    return PrePackagedFavouritesFilePath(language(), country(), modeWord());
}

QString FallbackPrePackagedFavouritesFilePath()
{
    return PrePackagedFavouritesFilePath(language(), kRegionDefault, modeWord());
}

// The result says only that both directories exist. It is true as well when the source holds no
// matching file or when single files are not copied.
bool CopyFavouritesFromFolder(const QDir& source)
{
    const QDir favourites(Favourites::path());
    QLOG(Log::System) << "Favourites path:" << favourites.absolutePath();
    if (!source.exists() || !favourites.exists())
        return false;
    const QStringList names
        = source.entryList(QStringList{QStringLiteral("*%1").arg(FavouriteContainer::kFileExtension)});
    for (const QString& name : names) {
        // An existing favourite of the same name is the user's: it stays.
        QFile::copy(source.absoluteFilePath(name), favourites.absoluteFilePath(name));
    }
    return true;
}

bool applyAllFactorySettings()
{
    const QString path = SettingsFilePath();
    if (path.isEmpty())
        return false;
    FavouriteContainer container(path);
    const bool restored = container.restore(app().favouriteClients(), false);
    // The logger quotes the path.
    QLOG(Log::System) << (restored ? "Loaded factory settings from" : "Failed to load factory settings from") << path;
    return restored;
}

bool applyFactoryDataFieldSettingsWithSpecifiedFields(const QList<QString>& names)
{
    const QString path = SettingsFilePath();
    if (path.isEmpty())
        return false;
    // The loader stands in for the full client list, so the restore reaches the field layouts
    // only. It is a local object and stays alive until the restore has returned.
    SpecifiedDataFieldLoader loader(names);
    FavouriteContainer container(path);
    const bool restored = container.restore(&loader, false);
    QLOG(Log::System) << (restored ? "Loaded data field settings from" : "Failed to load data field settings from")
                      << path;
    return restored;
}

bool applyFactoryDataFieldSettings()
{
    return applyFactoryDataFieldSettingsWithSpecifiedFields({});
}

bool populateFavouritesFromPrePackagedFavourites()
{
    const QString preferred = PrePackagedFavouritesFilePath();
    const QString fallback = FallbackPrePackagedFavouritesFilePath();
    QLOG(Log::System) << "Preferred favourite directory:" << preferred;
    QLOG(Log::System) << "Fallback favourite directory:" << fallback;
    // The directory must exist before copying, because CopyFavouritesFromFolder() returns false
    // without it and both attempts would fail.
    QDir().mkpath(Favourites::path());
    // The fallback is used only when this directory is missing; an existing but empty one already
    // counts as success.
    if (CopyFavouritesFromFolder(QDir(preferred))) {
        QLOG(Log::System) << "Updated from preferred directory";
        return true;
    }
    if (CopyFavouritesFromFolder(QDir(fallback))) {
        QLOG(Log::System) << "Updated from fallback directory";
        return true;
    }
    QLOG(Log::System) << "Update failed";
    return false;
}

void populateUpdatedFavouritePacks()
{
    QLOG(Log::System) << "Favourites region and language must be updated.";
    const QDir favourites(Favourites::path());
    // The old drafts have to go first, since copying leaves existing files alone. They return only
    // if the chosen pack contains them.
    for (const QString& name : {kDraftByWeightNoId, kDraftByWeightWithId})
        QFile::remove(favourites.absoluteFilePath(name));
    populateFavouritesFromPrePackagedFavourites();
    QLOG(Log::System) << "Favourites update complete.";
}

namespace {

// The help manual's folder is named after the regional codes; a code that
// is not two or three ASCII letters never names a path.
bool helpCodeIsPlain(const QString& code)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z]{2,3}$"));
    return plain.match(code).hasMatch();
}

// Tests the raw codes, not the replaced ones from language() and country(). A plain but unknown
// code such as "xx" passes and is replaced later, while the empty code of country "Other" fails
// and leads to the default language's page in both functions below.
bool helpCodesArePlain()
{
    const RegionalSettingsModel* regional = app().regionalSettingsModel();
    return helpCodeIsPlain(regional->language()) && helpCodeIsPlain(regional->countryCode());
}

} // namespace

QString preferredHelpFileName()
{
    if (!helpCodesArePlain())
        return kHelpPagePattern.arg(RegionalSettingsModel::kDefaultLanguage);
    // Language "en" and country "us" give "helpmanual/en_us/toc.htm".
    const QString folder = QStringLiteral("%1_%2").arg(language(), country());
    return kHelpPagePattern.arg(folder);
}

QString fallbackHelpFileName()
{
    if (!helpCodesArePlain())
        return kHelpPagePattern.arg(RegionalSettingsModel::kDefaultLanguage);
    const QString code = language();
    // There is no Czech manual.
    return kHelpPagePattern.arg(code == QLatin1String("cz") ? RegionalSettingsModel::kDefaultLanguage : code);
}

// One failing file does not stop the others; the result is false if any of them failed. Files in
// the target directory that have no matching resource are left as they are.
bool installFactoryFiles()
{
    bool allWritten = true;
    const QDir target(QDir::current().absoluteFilePath(kFactoryDirectory));
    QDirIterator it(kResourceDirectory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString resource = it.next();
        // The prefix has 18 characters and the slash one more, so ":/model_favourites/a/b.kvfav"
        // becomes "a/b.kvfav" and subdirectories are kept.
        const QString relative = resource.mid(kResourceDirectory.size() + 1);
        const QString path = target.absoluteFilePath(relative);
        QFile source(resource);
        if (!source.open(QIODevice::ReadOnly)) {
            allWritten = false;
            continue;
        }
        const QByteArray content = source.readAll();
        QFile existing(path);
        // Equal content is not written again. A missing file fails to open and so goes on to be
        // written.
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
            continue;
        // Closed before writing because Windows can refuse to replace a file that is still open.
        existing.close();
        // The folder comes first, since a resource may lie in a subdirectory not yet created; if
        // that fails, no write is tried.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeFileSafely(path, content))
            allWritten = false;
    }
    return allWritten;
}

} // namespace factorysettings
