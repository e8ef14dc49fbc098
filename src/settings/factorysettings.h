#pragma once

#include <QDir>
#include <QList>
#include <QString>

// The unit's factory settings: the factory settings document and the
// directory of pre-packaged favourites for the unit's model, language,
// country and application mode, all under "model_favourites" in the working
// directory (read only), and the help manual page of the current language.
// Every call reads the current models afresh; nothing is kept.
namespace factorysettings {

inline const QString kFactoryDirectory = QStringLiteral("model_favourites");
inline const QString kRegionDefault = QStringLiteral("default");
inline const QString kBananasModeWord = QStringLiteral("bananas");
inline const QString kHelpPagePattern = QStringLiteral("helpmanual/%1/toc.htm");
// Replaced by the favourite update with their pre-packaged versions.
inline const QString kDraftByWeightNoId = QStringLiteral("Draft by weight no ID.kvfav");
inline const QString kDraftByWeightWithId = QStringLiteral("Draft by weight with ID.kvfav");

// The language and country codes that name factory files; any other code
// from the regional settings is replaced by the default one.
const QStringList& knownLanguages();
const QStringList& knownCountries();

// Absolute path of "model_favourites/<prefix>_<first>[_<second>][_<third>].kvfav",
// lower case; the file need not exist.
QString SettingsFilePath(QString first, QString second, QString third);
QString preferredSettingsFilePath();
QString fallbackSettingsFilePath();
QString defaultSettingsFilePath();
// The first of the three that exists (each miss logged); empty when none does.
QString SettingsFilePath();

// Absolute path of "model_favourites/<prefix>_<first>_<second>[_<third>]", lower case.
QString PrePackagedFavouritesFilePath(QString first, QString second, QString third);
QString PrePackagedFavouritesFilePath();
QString FallbackPrePackagedFavouritesFilePath();

// Copies the directory's ".kvfav" files into the favourites directory without
// overwriting; false when either directory does not exist.
bool CopyFavouritesFromFolder(const QDir& source);

// Loads the factory document into every settings client (not a favourite).
bool applyAllFactorySettings();
// Loads only the data-field definitions of the factory document: those of
// the named fields, or all of them for an empty list. No layout changes.
bool applyFactoryDataFieldSettingsWithSpecifiedFields(const QList<QString>& names);
bool applyFactoryDataFieldSettings();

// Copies the pre-packaged favourites of the unit (preferred directory, else
// the fallback one) into the favourites directory.
bool populateFavouritesFromPrePackagedFavourites();
// The "-updatefavs" run: renews the two draft favourites and copies the packs.
void populateUpdatedFavouritePacks();

QString preferredHelpFileName();
QString fallbackHelpFileName();

// Puts the factory files delivered with the program (resources under
// ":/model_favourites") into "model_favourites" in the working directory,
// adding missing files and replacing changed ones. False when a file could
// not be written.
bool installFactoryFiles();

} // namespace factorysettings
