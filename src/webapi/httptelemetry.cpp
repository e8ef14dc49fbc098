/*
 * Lists, sends and removes the files of the telemetry log directory. A file is picked by its
 * position in a list that is read from the directory again for each request, so nothing is cached
 * and an index holds only until the directory changes. Both handlers split the path alike: the
 * second part is the index, and a path of more than two parts returns false and is left unanswered
 * here.
 */
#include "webapi/httptelemetry.h"

#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace {
constexpr int kTelemetryIndent = 1;
constexpr int kTelemetryOkStatus = 200;
// Used for every error reply here, a failed open or removal included; the code in the XML body
// tells the cases apart.
constexpr int kTelemetryErrorStatus = 404;
const QString kTelemetryDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");

Pillow::HttpHeaderLines telemetryHeaders(const QByteArray& contentType)
{
    return {ADSHandler::kCorsHeader, "Content-Type: " + contentType};
}

QStringList telemetryPathParts(Pillow::HttpConnection* connection)
{
    // Empty parts are skipped, so "/telemetry/" counts as one part like "/telemetry", and
    // "/telemetry/3" gives "telemetry" and "3".
    return QString::fromUtf8(connection->requestPath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}
} // namespace

HttpTelemetry::HttpTelemetry(QObject* parent)
    : ADSHandler(parent)
{
}

QStringList HttpTelemetry::getFilesList()
{
    const QDir dir(TelemetryLogger::directory());
    // The sort order defines the indexes: "b.log" and "A.log" become 1 and 0. The listing and
    // fileAt() both use this list, which keeps the index a client reads equal to the one it sends.
    return dir.entryList(QStringList{QString::fromLatin1(TelemetryLogger::kFilePattern)}, QDir::Files,
                         QDir::Name | QDir::IgnoreCase);
}

QString HttpTelemetry::getFilesListXML()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("telemetry"));
    document.appendChild(root);
    const QStringList files = getFilesList();
    for (int index = 0; index < files.size(); ++index) {
        QDomElement file = document.createElement(QStringLiteral("file"));
        file.setAttribute(QStringLiteral("index"), QString::number(index));
        file.appendChild(document.createTextNode(files.at(index)));
        root.appendChild(file);
    }
    // The document holds no XML declaration of its own, so it is put in front as text.
    return kTelemetryDeclaration + document.toString(kTelemetryIndent);
}

QString HttpTelemetry::fileAt(const QString& indexText)
{
    bool ok = false;
    // Read as 64 bits and range-checked before the cast to int: "4294967296" is refused as too
    // large instead of wrapping to 0.
    const qint64 index = indexText.toLongLong(&ok, 10);
    const QStringList files = getFilesList();
    // With three files "0" to "2" pass, while "3", "-1" and "abc" give the empty name. The path
    // text serves as a number only; the name comes from the directory listing.
    if (!ok || index < 0 || index >= files.size())
        return QString();
    return files.at(int(index));
}

void HttpTelemetry::writeError(Pillow::HttpConnection* connection, const QString& code, const QString& message)
{
    connection->writeResponse(kTelemetryErrorStatus, telemetryHeaders("application/xml"),
                              createErrorXML(code, message).toUtf8());
}

bool HttpTelemetry::handleGetRequest(Pillow::HttpConnection* connection)
{
    const QStringList parts = telemetryPathParts(connection);
    if (parts.size() <= 1) {
        connection->writeResponse(kTelemetryOkStatus, telemetryHeaders("application/xml"),
                                  getFilesListXML().toUtf8());
        return true;
    }
    if (parts.size() > 2)
        return false;
    const QString name = fileAt(parts.at(1));
    if (name.isEmpty()) {
        writeError(connection, QStringLiteral("1004"), QStringLiteral("ID in path is not valid"));
        return true;
    }
    QFile file(QDir(TelemetryLogger::directory()).filePath(name));
    // The file can vanish between the listing and this call; that ends here with code 1005, not
    // 1004.
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG(Log::Error | Log::Sys) << "HttpTelemetry::handleGetRequest - cannot open" << file.fileName()
                                    << file.errorString();
        writeError(connection, QStringLiteral("1005"), QStringLiteral("Unable to open telemetry file"));
        return true;
    }
    // The whole file is held in memory for the reply.
    connection->writeResponse(kTelemetryOkStatus, telemetryHeaders("text/plain"), file.readAll());
    return true;
}

bool HttpTelemetry::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    const QStringList parts = telemetryPathParts(connection);
    // A DELETE without an index removes nothing.
    if (parts.size() <= 1) {
        writeError(connection, QStringLiteral("1007"), QStringLiteral("Please provide an index to delete"));
        return true;
    }
    if (parts.size() > 2)
        return false;
    const QString name = fileAt(parts.at(1));
    if (name.isEmpty()) {
        writeError(connection, QStringLiteral("1004"), QStringLiteral("ID in path is not valid"));
        return true;
    }
    QFile file(QDir(TelemetryLogger::directory()).filePath(name));
    // Removal shifts the later files down: of a.log, b.log and c.log, deleting 0 makes b.log the
    // new 0. A client that deletes several by one listing has to start from the highest index.
    if (!file.remove()) {
        QLOG(Log::Error | Log::Sys) << "HttpTelemetry::handleDeleteRequest - cannot remove" << file.fileName()
                                    << file.errorString();
        writeError(connection, QStringLiteral("1006"), QStringLiteral("Unable to delete telemetry file"));
        return true;
    }
    QDomDocument document;
    QDomElement success = document.createElement(QStringLiteral("success"));
    success.appendChild(document.createTextNode(QStringLiteral("file deleted!")));
    document.appendChild(success);
    connection->writeResponse(kTelemetryOkStatus, telemetryHeaders("application/xml"),
                              (kTelemetryDeclaration + document.toString(kTelemetryIndent)).toUtf8());
    return true;
}
