#include "favourites/favouritefileslist.h"

#include "favourites/favourites.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "settings/favouriteclient.h"
#include "settings/favouritecontainer.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace favourites {

namespace {
// The language a document's regional settings hold; a document without one
// leaves a regional settings model at its default. Only read: nothing is
// applied, installed or saved.
QString languageOf(const QDomElement& root)
{
    const QDomElement language = root.firstChildElement(FavouriteContainer::kSettings)
                                     .firstChildElement(RegionalSettingsModel::kRootNode)
                                     .firstChildElement(QStringLiteral("Language"));
    QString code;
    if (!language.isNull())
        FavouriteClient::restore(language, code);
    return code.isEmpty() ? RegionalSettingsModel::kDefaultLanguage : code;
}

bool readFile(const QFileInfo& info, FavouriteFile* file)
{
    // Opened, like every favourite, under the lower-case extension.
    QFile device(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + FavouriteContainer::kFileExtension);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = device.readAll();
    QDomDocument document;
    if (!FavouriteContainer::parseDocument(bytes, &document)) {
        // A document beyond the parser's bounds after its header is still
        // listed from its header (it cannot be loaded, but it can be seen and
        // deleted); its language is then unknown, so it is not enabled.
        QBuffer buffer;
        buffer.setData(bytes);
        FavouriteContainer::ListingHeader header;
        if (!buffer.open(QIODevice::ReadOnly) || !FavouriteContainer::readListingHeader(&buffer, &header))
            return false;
        file->name = info.completeBaseName();
        file->fileName = info.absoluteFilePath();
        file->description = header.description;
        file->lastModifiedDateTime = header.lastModifiedDateTime;
        file->lastModified = header.lastModifiedDateTime.toString(Qt::ISODate);
        file->signatureIsValid = true;
        return true;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != FavouriteContainer::QuorvelDocName)
        return false;
    const QDomElement header = root.firstChildElement(FavouriteContainer::kHeader);
    file->name = info.completeBaseName();
    file->fileName = info.absoluteFilePath();
    file->description = header.firstChildElement(FavouriteContainer::kDescription).text();
    file->lastModifiedDateTime =
        QDateTime::fromString(header.firstChildElement(FavouriteContainer::kLastModifiedDateTime).text(), Qt::ISODate);
    file->lastModified = file->lastModifiedDateTime.toString(Qt::ISODate);
    file->language = languageOf(root);
    file->signatureIsValid = true; // every document passes: the key is never checked
    return true;
}
} // namespace

QList<FavouriteFile> FilesList(const QString& backupName)
{
    QDir dir(Favourites::path());
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    const QFileInfoList infos = dir.entryInfoList(QStringList{QLatin1Char('*') + FavouriteContainer::kFileExtension},
                                                  QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    QList<FavouriteFile> files;
    QList<FavouriteFile> backup;
    for (const QFileInfo& info : infos) {
        FavouriteFile file;
        if (!readFile(info, &file))
            continue;
        if (file.name == backupName && backup.isEmpty())
            backup << file;
        else
            files << file;
    }
    return files + backup;
}

} // namespace favourites
