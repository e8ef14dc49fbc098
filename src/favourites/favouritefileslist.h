#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace favourites {

// One favourite file as the favourites screens list it.
struct FavouriteFile {
    QString name;                   // the file's complete base name
    QString fileName;               // absolute path of the file
    QString description;            // the document's description
    QString lastModified;           // the document's last-modified time, ISO text
    QDateTime lastModifiedDateTime; // the same as a time
    QString language;               // the language its regional settings hold
    bool signatureIsValid = true;
};

// Every ".kvfav" file of the favourites directory that is a settings
// document, hidden ones too (so that they can be deleted), in name order,
// the automatic backup (backupName) moved to the end. Each file is read and
// parsed once. Creates the directory when it is missing.
QList<FavouriteFile> FilesList(const QString& backupName);

} // namespace favourites
