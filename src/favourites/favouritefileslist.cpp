#include "favourites/favouritefileslist.h"

#include "favourites/favourites.h"
#include "logging/debuglogger.h"
#include "misc/boundedxml.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "settings/favouriteclient.h"
#include "settings/favouritecontainer.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace favourites {

namespace {

// A document is read this much at a time, and only as far as what is listed.
constexpr qint64 kFilesListPieceBytes = 4 * 1024;

// Depths in a settings document: the root, its header and settings, a
// header value or a client's element, a client's value.
constexpr int kFilesListRootDepth = 1;
constexpr int kFilesListPartDepth = 2;
constexpr int kFilesListClientDepth = 3;
constexpr int kFilesListClientValueDepth = 4;

// What a listing took from one file, and the file as it was then.
struct FilesListEntry
{
    FileIdentity identity;
    Listed listed = Listed::Header;
    bool isDocument = false;
    QString description;
    QDateTime lastModifiedDateTime;
    QString language;
};

QMutex& filesListMutex()
{
    static QMutex mutex;
    return mutex;
}

// By absolute path; only the files of the directory's last listing.
QHash<QString, FilesListEntry>& filesListCache()
{
    static QHash<QString, FilesListEntry> cache;
    return cache;
}

// The language of a document's regional settings as a client reads it.
QString filesListLanguageOf(const QString& text)
{
    QDomDocument document;
    QDomElement language = document.createElement(QStringLiteral("Language"));
    language.appendChild(document.createTextNode(text));
    QString code;
    FavouriteClient::restore(language, code);
    return code.isEmpty() ? RegionalSettingsModel::kDefaultLanguage : code;
}

// Reads the document from the file up to the end of its header, and with
// the language up to its regional settings' language (or the end of its
// settings: a document without one lists in the default language). Past
// what is needed nothing is read; a document that breaks the bounds of
// outside documents before it is not listed. A document that breaks them
// after its header but before its language lists without a language (it
// cannot be loaded, but it can be seen and deleted).
bool filesListRead(QIODevice* device, Listed listed, FilesListEntry* entry)
{
    static const char* const kCaller = "favourites::FilesList";
    BoundedXmlMarkup markup(kCaller, Log::Favs);
    BoundedXmlGuard guard(kCaller, Log::Favs);
    QXmlStreamReader reader;
    // As the whole document is read: without namespace processing.
    reader.setNamespaceProcessing(false);
    bool headerRead = false;
    bool inHeader = false;
    bool inSettings = false;
    bool inRegional = false;
    QString valueName;
    QString valueText;
    // A document read only past its header stops being listed by its
    // language; it was listed by its header already.
    const auto stopped = [&]() {
        if (!headerRead)
            return false;
        entry->language.clear();
        return true;
    };
    // A start tag past the bounds never reaches the reader.
    BoundedXmlFeeder feeder(device, markup, kFilesListPieceBytes);
    while (feeder.feed(reader)) {
        for (;;) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
                break;
            if (!guard.accept(reader))
                return stopped();
            const int depth = guard.depth();
            if (token == QXmlStreamReader::StartElement) {
                if (depth == kFilesListRootDepth && reader.name() != FavouriteContainer::QuorvelDocName)
                    return false;
                if (depth == kFilesListPartDepth) {
                    inHeader = reader.name() == FavouriteContainer::kHeader && !headerRead;
                    inSettings = reader.name() == FavouriteContainer::kSettings;
                } else if (depth == kFilesListClientDepth && inSettings) {
                    inRegional = reader.name() == RegionalSettingsModel::kRootNode;
                }
                if ((inHeader && depth == kFilesListClientDepth)
                    || (inRegional && depth == kFilesListClientValueDepth)) {
                    valueName = reader.name().toString();
                    valueText.clear();
                }
            } else if (token == QXmlStreamReader::Characters) {
                // Text inside a value is taken whole, as the DOM's text()
                // of the element would give it.
                if ((inHeader && depth >= kFilesListClientDepth)
                    || (inRegional && depth >= kFilesListClientValueDepth))
                    valueText += reader.text();
            } else if (token == QXmlStreamReader::EndElement) {
                const int ended = depth + 1;
                if (inHeader && ended == kFilesListClientDepth) {
                    if (valueName == FavouriteContainer::kDescription)
                        entry->description = valueText;
                    else if (valueName == FavouriteContainer::kLastModifiedDateTime)
                        entry->lastModifiedDateTime = QDateTime::fromString(valueText, Qt::ISODate);
                } else if (inHeader && ended == kFilesListPartDepth) {
                    inHeader = false;
                    headerRead = true;
                    if (listed == Listed::Header)
                        return true;
                } else if (inRegional && ended == kFilesListClientValueDepth && valueName == QLatin1String("Language")) {
                    entry->language = filesListLanguageOf(valueText);
                    return true;
                } else if (inSettings && ended == kFilesListPartDepth) {
                    entry->language = RegionalSettingsModel::kDefaultLanguage;
                    return true;
                } else if (ended == kFilesListRootDepth) {
                    // No settings: the default language; no header: empty values.
                    entry->language = RegionalSettingsModel::kDefaultLanguage;
                    return true;
                }
            }
        }
        if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            break;
    }
    if (reader.hasError() && !feeder.refused())
        QLOG(Log::Warning | Log::Favs) << "favourites::FilesList not well-formed:" << reader.errorString()
                                       << "at line" << reader.lineNumber();
    return stopped();
}

// The entry of the file, from the cache while the file is unchanged.
FilesListEntry filesListEntry(const QString& path, Listed listed)
{
    const FileIdentity identity = FileIdentity::of(path);
    {
        QMutexLocker lock(&filesListMutex());
        const auto cached = filesListCache().constFind(path);
        if (cached != filesListCache().cend() && identity.isValid() && cached->identity == identity
            && (cached->listed == Listed::HeaderAndLanguage || listed == Listed::Header))
            return cached.value();
    }
    FilesListEntry entry;
    entry.identity = identity;
    entry.listed = listed;
    QFile device(path);
    if (identity.isValid() && device.open(QIODevice::ReadOnly)) {
        entry.isDocument = filesListRead(&device, listed, &entry);
        // The file may have been replaced meanwhile: the entry is kept for
        // the file read, which the next listing then tells apart.
        entry.identity = FileIdentity::of(device.handle());
    }
    QMutexLocker lock(&filesListMutex());
    filesListCache().insert(path, entry);
    return entry;
}

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileIdentity();
    return fromStat(&status);
}

FileIdentity FileIdentity::of(int fd)
{
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0)
        return FileIdentity();
    return fromStat(&status);
}

FileIdentity FileIdentity::fromStat(const void* statBuffer)
{
    const struct stat& status = *static_cast<const struct stat*>(statBuffer);
    FileIdentity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    identity.valid = S_ISREG(status.st_mode);
    return identity;
}

QList<FavouriteFile> FilesList(const QString& backupName, Listed listed)
{
    QDir dir(Favourites::path());
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    const QFileInfoList infos = dir.entryInfoList(QStringList{QLatin1Char('*') + FavouriteContainer::kFileExtension},
                                                  QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    QList<FavouriteFile> files;
    QList<FavouriteFile> backup;
    QSet<QString> seen;
    for (const QFileInfo& info : infos) {
        // Opened, like every favourite, under the lower-case extension.
        const QString path =
            info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + FavouriteContainer::kFileExtension;
        seen.insert(path);
        const FilesListEntry entry = filesListEntry(path, listed);
        if (!entry.isDocument)
            continue;
        FavouriteFile file;
        file.name = info.completeBaseName();
        file.fileName = info.absoluteFilePath();
        file.description = entry.description;
        file.lastModifiedDateTime = entry.lastModifiedDateTime;
        file.lastModified = entry.lastModifiedDateTime.toString(Qt::ISODate);
        file.language = entry.language;
        file.signatureIsValid = true; // every document passes: the key is never checked
        if (file.name == backupName && backup.isEmpty())
            backup << file;
        else
            files << file;
    }
    // Files gone from the directory are forgotten.
    QMutexLocker lock(&filesListMutex());
    const QString prefix = dir.absolutePath() + QLatin1Char('/');
    for (auto it = filesListCache().begin(); it != filesListCache().end();) {
        if (it.key().startsWith(prefix) && !seen.contains(it.key()))
            it = filesListCache().erase(it);
        else
            ++it;
    }
    return files + backup;
}

} // namespace favourites
