#pragma once

#include <QList>
#include <QString>

namespace favourites {

// One favourite file as the favourites screens list it.
struct FavouriteFile {
    QString name;         // the file's complete base name
    QString fileName;     // absolute path of the file
    QString description;  // the document's description
    QString lastModified; // the document's last-modified time, ISO text
};

// Every ".kvfav" file of the favourites directory that is a settings document
// (as far as its header: see FavouriteContainer::readListingHeader), in name
// order, the automatic backup (backupName) moved to the end. Creates
// the directory when it is missing.
QList<FavouriteFile> FilesList(const QString& backupName);

} // namespace favourites
