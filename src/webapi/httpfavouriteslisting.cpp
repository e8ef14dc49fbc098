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
#include <QHash>
#include <QTextCodec>

#include <memory>

namespace {
constexpr int kFavouritesIndent = 1;
constexpr int kFavouritesOkStatus = 200;
constexpr int kFavouritesBadDocumentStatus = 400;
constexpr int kFavouritesRefusedStatus = 403;
constexpr int kFavouritesWriteFailedStatus = 500;
constexpr int kFavouritesStoreFullStatus = 507;
constexpr int kFavouritesUtf8Mib = 106;

// A name the listing could not carry as it is, or a terminal would act on.
bool favouritesHasControlCharacter(const QString& name)
{
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return ADSDocument::xmlSafeText(name) != name;
}

// Characters that show nothing of their own: blanks, format characters
// (zero-width space and joiners, the byte order mark, the soft hyphen),
// marks without a base, and the letters and signs that are drawn empty.
bool favouritesShowsNothing(QChar c)
{
    switch (c.unicode()) {
    case 0x115F: // Hangul choseong filler
    case 0x1160: // Hangul jungseong filler
    case 0x2800: // Braille pattern blank
    case 0x3164: // Hangul filler
    case 0xFFA0: // halfwidth Hangul filler
        return true;
    default:
        break;
    }
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return c.isSpace();
    }
}

// A name a listing would show as a blank row.
bool favouritesIsBlank(const QString& name)
{
    for (const QChar c : name) {
        if (!favouritesShowsNothing(c))
            return false;
    }
    return true;
}

bool favouritesIsUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(kFavouritesUtf8Mib)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// The MD5 of each favourite sent or stored, with the identity of the file
// it was taken from: a download reads the file once, as it is sent, and not
// again for its digest while it is unchanged.
struct FavouritesDigest
{
    favourites::FileIdentity identity;
    QByteArray md5Hex;
};

QHash<QString, FavouritesDigest>& favouritesDigests()
{
    static QHash<QString, FavouritesDigest> digests;
    return digests;
}

void favouritesKeepDigest(const QString& filePath, const favourites::FileIdentity& identity, const QByteArray& md5Hex)
{
    QHash<QString, FavouritesDigest>& digests = favouritesDigests();
    // Never more than the files a directory within its bound holds: a name
    // once sent and deleted since is not kept for ever.
    if (digests.size() >= 2 * Favourites::kMaxStoredFiles && !digests.contains(filePath))
        digests.clear();
    digests.insert(filePath, {identity, md5Hex});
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
    for (const favourites::FavouriteFile& file : favourites::FilesList(backup, favourites::Listed::Header)) {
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
    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    // The digest of the file opened, which is the one sent even when the
    // name is given another file meanwhile.
    const favourites::FileIdentity identity = favourites::FileIdentity::of(file->handle());
    if (!identity.isValid())
        return false;
    const auto kept = favouritesDigests().constFind(filePath);
    QByteArray md5Hex;
    if (kept != favouritesDigests().cend() && kept->identity == identity) {
        md5Hex = kept->md5Hex;
    } else {
        QCryptographicHash digest(QCryptographicHash::Md5);
        qint64 read = 0;
        while (read < identity.size) {
            const QByteArray piece = file->read(kDigestChunkBytes);
            if (piece.isEmpty())
                return false;
            digest.addData(piece);
            read += piece.size();
        }
        if (read != identity.size || !file->seek(0))
            return false;
        md5Hex = digest.result().toHex();
        favouritesKeepDigest(filePath, identity, md5Hex);
    }
    connection->writeResponse(kFavouritesOkStatus,
                              {kCorsHeader, "Content-Type: " + kMimeType.toUtf8(), "Content-MD5: " + md5Hex},
                              std::move(file), identity.size);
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
    const QString favouriteName = name.left(name.size() - FavouriteContainer::kFileExtension.size());
    if (!favouritesIsUtf8(connection->requestPath()) || favouritesIsBlank(favouriteName)) {
        QLOG(Log::Warning | Log::Favs) << "HttpFavouritesListing::handlePostRequest - a name that is blank or not"
                                       << "UTF-8 refused";
        writeText(connection, kFavouritesBadDocumentStatus,
                  QStringLiteral("A favourite's name must be UTF-8 text that shows a character"));
        return true;
    }
    if (favouritesHasControlCharacter(name)) {
        QLOG(Log::Warning | Log::Favs) << "HttpFavouritesListing::handlePostRequest - name with control characters"
                                       << "refused";
        writeText(connection, kFavouritesBadDocumentStatus,
                  QStringLiteral("A favourite's name may not hold control characters"));
        return true;
    }
    if (!Favourites::nameFits(favouriteName)) {
        QLOG(Log::Warning | Log::Favs) << "HttpFavouritesListing::handlePostRequest - a name of"
                                       << favouriteName.toUtf8().size() << "bytes refused";
        writeText(connection, kFavouritesBadDocumentStatus,
                  QStringLiteral("A favourite's name may take at most %1 bytes in UTF-8")
                      .arg(Favourites::kMaxNameBytes));
        return true;
    }
    // The favourite's name is what the screens list, load and delete it by:
    // one they could not handle, or a hidden file, is not stored.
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
    favouritesKeepDigest(filePath, favourites::FileIdentity::of(filePath),
                         QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
    if (!writeFile(connection, filePath))
        writeText(connection, kFavouritesRefusedStatus, refusal);
    return true;
}
