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

// A file as it is on the disk now: a file written again, or replaced, has
// another identity (a rename puts another inode in its place).
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool valid = false;

    // Invalid for a path that is no regular file.
    static FileIdentity of(const QString& path);
    static FileIdentity of(int fd);
    bool isValid() const { return valid; }
    bool operator==(const FileIdentity& other) const
    {
        return valid == other.valid && device == other.device && inode == other.inode && size == other.size
            && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }

private:
    static FileIdentity fromStat(const void* statBuffer);
};

// What a listing reads of each document: its header (name, description,
// time), or also the language of its regional settings (which the
// favourites screen enables a favourite by).
enum class Listed { Header, HeaderAndLanguage };

// Every ".kvfav" file of the favourites directory that is a settings
// document, hidden ones too (so that they can be deleted), in name order,
// the automatic backup (backupName) moved to the end. Each file is read only
// as far as what is listed (a stream, never a tree), and read again only
// once it has changed: what a file gave is kept with its identity. Without
// the language, FavouriteFile::language is empty. Creates the directory
// when it is missing.
QList<FavouriteFile> FilesList(const QString& backupName, Listed listed = Listed::HeaderAndLanguage);

} // namespace favourites
