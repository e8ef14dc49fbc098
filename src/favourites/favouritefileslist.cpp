#include "favourites/favouritefileslist.h"

#include "favourites/favourites.h"
#include "settings/favouritecontainer.h"

#include <QDir>
#include <QFileInfo>

namespace favourites {

QList<FavouriteFile> FilesList(const QString& backupName)
{
    QDir dir(Favourites::path());
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    const QFileInfoList infos = dir.entryInfoList(QStringList{QLatin1Char('*') + FavouriteContainer::kFileExtension},
                                                  QDir::Files, QDir::Name);
    QList<FavouriteFile> files;
    QList<FavouriteFile> backup;
    for (const QFileInfo& info : infos) {
        // Only the header is read: a list must not cost a parse of every
        // document, nor let one stored document hold it up.
        FavouriteContainer container(info.absoluteFilePath());
        if (!container.readListingHeader())
            continue;
        FavouriteFile file{info.completeBaseName(), info.absoluteFilePath(), container.description(),
                           container.lastModifiedDateTime().toString(Qt::ISODate)};
        if (file.name == backupName)
            backup << file;
        else
            files << file;
    }
    return files + backup;
}

} // namespace favourites
