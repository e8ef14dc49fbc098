#pragma once

#include "webapi/adshandler.h"

#include <QString>

// "/favourites": lists the saved favourites, downloads one by its plain file
// name and stores an uploaded settings document under a plain ".kvfav" name.
// Only names of one path segment inside the favourites directory are served;
// the automatic settings backup is never listed, served or overwritten. An
// upload is stored only under a favourite name the screens take, not hidden
// (400), and only while the directory stays within the favourites' bounds of
// files and bytes (507).
class HttpFavouritesListing : public ADSHandler
{
    Q_OBJECT

public:
    static inline const QString kMimeType = QStringLiteral("application/vnd.korvath-quorvel.kvfav+xml");
    static constexpr int kDigestChunkBytes = 5120;

    explicit HttpFavouritesListing(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/favourites"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // The plain file name that a decoded request path names below the stem:
    // empty for the directory itself ("/favourites", "/favourites/"); null
    // (QString()) when the path leaves the directory or names more than one
    // segment ("..", ".", "//", "/a/b", a NUL).
    static QString fileNameOf(const QString& path, bool* isDirectory);
    // The name of the automatic settings backup file.
    static QString backupFileName();

private:
    static QByteArray listingDocument();
    // Answers the file as a download, sent from the file as the client takes
    // it, with the digest kept for it while it is unchanged; false when it
    // cannot be opened.
    bool writeFile(Pillow::HttpConnection* connection, const QString& filePath);
    static void writeText(Pillow::HttpConnection* connection, int status, const QString& text);
};
