#include "webapi/httpfavouriteslisting.h"

#include "ads/adsdocument.h"
#include "favourites/favouritefileslist.h"
#include "favourites/favourites.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "startup/quorvelapp.h"
#include "security/role.h"
#include "settings/favouritecontainer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kFavouritesIndent = 1;
constexpr int kFavouritesOkStatus = 200;
constexpr int kFavouritesBadDocumentStatus = 400;
constexpr int kFavouritesRefusedStatus = 403;
constexpr int kFavouritesWriteFailedStatus = 500;
constexpr int kFavouritesStoreFullStatus = 507;

// A name the listing could not carry as it is, or a terminal would act on.
bool favouritesHasControlCharacter(const QString& name)
{
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return ADSDocument::xmlSafeText(name) != name;
}
} // namespace

HttpFavouritesListing::HttpFavouritesListing(QObject* parent)
    : ADSHandler(parent)
{
}

QString HttpFavouritesListing::backupFileName()
{
    return QuorvelApp::kBackupSettingsName + FavouriteContainer::kFileExtension;
}

QString HttpFavouritesListing::fileNameOf(const QString& path, bool* isDirectory)
{
    *isDirectory = false;
    const QString stem = QStringLiteral("/favourites");
    if (!path.startsWith(stem))
        return QString();
    const QString remainder = path.mid(stem.size());
    if (remainder.isEmpty() || remainder == QLatin1String("/")) {
        *isDirectory = true;
        return QString();
    }
    // One segment after one slash; nothing that the file system would read
    // as another directory.
    if (!remainder.startsWith(QLatin1Char('/')))
        return QString();
    const QString name = remainder.mid(1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    return name;
}

QByteArray HttpFavouritesListing::listingDocument()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("quorvel"));
    document.appendChild(root);
    QDomElement list = document.createElement(QStringLiteral("favourites"));
    root.appendChild(list);
    const QString backup = QuorvelApp::kBackupSettingsName;
    for (const favourites::FavouriteFile& file : favourites::FilesList(backup)) {
        if (file.name == backup)
            continue;
        // Files come from elsewhere too (a USB stick, an older unit): every
        // text is made fit for XML.
        QDomElement entry = document.createElement(QStringLiteral("favourite"));
        ADSDocument::appendTextElement(document, entry, QStringLiteral("name"), file.name);
        ADSDocument::appendTextElement(document, entry, QStringLiteral("description"), file.description);
        ADSDocument::appendTextElement(document, entry, QStringLiteral("modifiedDate"), file.lastModified);
        ADSDocument::appendTextElement(document, entry, QStringLiteral("filename"),
                                       QFileInfo(file.fileName).fileName());
        list.appendChild(entry);
    }
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + document.toString(kFavouritesIndent))
        .toUtf8();
}

void HttpFavouritesListing::writeText(Pillow::HttpConnection* connection, int status, const QString& text)
{
    connection->writeResponse(status, {kCorsHeader}, text.toUtf8());
}

bool HttpFavouritesListing::writeFile(Pillow::HttpConnection* connection, const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash digest(QCryptographicHash::Md5);
    QByteArray body;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(kDigestChunkBytes);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return false;
        digest.addData(piece);
        body += piece;
    }
    connection->writeResponse(kFavouritesOkStatus,
                              {kCorsHeader, "Content-Type: " + kMimeType.toUtf8(),
                               "Content-MD5: " + digest.result().toHex()},
                              body);
    return true;
}

HttpAccessRule HttpFavouritesListing::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST")
        return HttpAccessRule::needing(Role::ChangeSetup);
    return ADSHandler::accessRule(method, path);
}

bool HttpFavouritesListing::handleGetRequest(Pillow::HttpConnection* connection)
{
    bool isDirectory = false;
    const QString name = fileNameOf(QString::fromUtf8(connection->requestPath()), &isDirectory);
    if (isDirectory) {
        connection->writeResponse(kFavouritesOkStatus,
                                  {kCorsHeader, kXmlContentHeader},
                                  listingDocument());
        return true;
    }
    if (name.isNull() || name == backupFileName())
        return false;
    const QString filePath = QDir(Favourites::path()).filePath(name);
    const QFileInfo info(filePath);
    // A link that leads out of the directory counts as no file.
    if (!info.isFile() || QFileInfo(info.canonicalFilePath()).dir() != QDir(QDir(Favourites::path()).canonicalPath()))
        return false;
    if (!writeFile(connection, filePath)) {
        QLOG(Log::Error | Log::Favs) << "HttpFavouritesListing::handleGetRequest - cannot read" << filePath;
        writeText(connection, kFavouritesRefusedStatus,
                  QStringLiteral("The requested resource '%1' is not accessible").arg(QLatin1Char('/') + name));
    }
    return true;
}

bool HttpFavouritesListing::handlePostRequest(Pillow::HttpConnection* connection)
{
    bool isDirectory = false;
    const QString path = QString::fromUtf8(connection->requestPath());
    const QString name = fileNameOf(path, &isDirectory);
    if (name.isNull() && !isDirectory)
        return false;
    const QString remainder = path.mid(requestPathStem().size());
    const QString refusal = QStringLiteral("The requested resource '%1' is not accessible").arg(remainder);
    if (isDirectory || !name.endsWith(FavouriteContainer::kFileExtension)
        || name.size() == FavouriteContainer::kFileExtension.size() || name == backupFileName()) {
        writeText(connection, kFavouritesRefusedStatus, refusal);
        return true;
    }
    if (favouritesHasControlCharacter(name)) {
        QLOG(Log::Warning | Log::Favs) << "HttpFavouritesListing::handlePostRequest - name with control characters"
                                       << "refused";
        writeText(connection, kFavouritesBadDocumentStatus,
                  QStringLiteral("A favourite's name may not hold control characters"));
        return true;
    }
    // The favourite's name is what the screens list, load and delete it by:
    // one they could not handle, or a hidden file, is not stored.
    const QString favouriteName = name.left(name.size() - FavouriteContainer::kFileExtension.size());
    if (name.startsWith(QLatin1Char('.')) || !Favourites::isValidName(name)
        || !Favourites::isValidName(favouriteName)) {
        QLOG(Log::Warning | Log::Favs) << "HttpFavouritesListing::handlePostRequest - name refused" << name;
        writeText(connection, kFavouritesBadDocumentStatus,
                  QStringLiteral("A favourite's name may not begin with a dot or hold \"..\""));
        return true;
    }
    const QByteArray body = connection->requestContent();
    if (!Favourites::hasRoomFor(name, body.size())) {
        QLOG(Log::Warning | Log::Favs) << "HttpFavouritesListing::handlePostRequest - the favourites are at their"
                                       << "bound of" << Favourites::kMaxStoredFiles << "files and"
                                       << Favourites::kMaxStoredBytes << "bytes;" << name << "refused";
        writeText(connection, kFavouritesStoreFullStatus,
                  QStringLiteral("The favourites store is full: delete favourites to make room"));
        return true;
    }
    // Read within the bounds of outside documents: a deep or declared
    // document is refused before anything could recurse on it or store it.
    if (!FavouriteContainer::isSettingsDocument(body)) {
        writeText(connection, kFavouritesBadDocumentStatus,
                  QStringLiteral("The uploaded file '%1' is not a settings document").arg(name));
        return true;
    }
    const QDir directory(Favourites::path());
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        QLOG(Log::Error | Log::Favs) << "HttpFavouritesListing::handlePostRequest - no directory" << directory.path();
        writeText(connection, kFavouritesWriteFailedStatus,
                  QStringLiteral("The requested resource '%1' could not be written").arg(remainder));
        return true;
    }
    const QString filePath = directory.filePath(name);
    QString error;
    if (!SafeFileWriter::write(filePath, body, &error)) {
        QLOG(Log::Error | Log::Favs) << "HttpFavouritesListing::handlePostRequest - cannot write" << filePath << error;
        writeText(connection, kFavouritesWriteFailedStatus,
                  QStringLiteral("The requested resource '%1' could not be written").arg(remainder));
        return true;
    }
    QLOG(Log::System | Log::Favs) << "HttpFavouritesListing::handlePostRequest - stored" << name;
    if (!writeFile(connection, filePath))
        writeText(connection, kFavouritesRefusedStatus, refusal);
    return true;
}
