/*
 * Answers GET requests from resources compiled into the program, without touching the unit's file
 * system. A few fixed paths are matched first; any other path is taken as a file below the user
 * interface folder, once its segments have been checked. Each branch reads the whole resource into
 * memory before it writes a reply, so a false return means that nothing has been sent and the
 * request is still open for another handler.
 */
#include "webapi/fakewebroot.h"

#include "logging/debuglogger.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kWebRootStatusOk = 200;
constexpr int kWebRootStatusNoContent = 204;

const QString kWebRootUiFolder = QStringLiteral(":/interop/swagger");

// The whole resource, or no value when it does not exist.
bool webRootRead(const QString& resource, QByteArray* content)
{
    QFile file(resource);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    return true;
}
} // namespace

FakeWebRoot::FakeWebRoot(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule FakeWebRoot::accessRule(const QByteArray& method, const QString& path) const
{
    // The same rule holds for every method and path, so a browser can load the pages before it has
    // any credentials.
    Q_UNUSED(method)
    Q_UNUSED(path)
    return HttpAccessRule::open();
}

QByteArray FakeWebRoot::contentTypeOf(const QString& path)
{
    static const QHash<QString, QByteArray> kTypes{
        {QStringLiteral("html"), "text/html"},
        {QStringLiteral("css"), "text/css"},
        {QStringLiteral("js"), "application/javascript"},
        {QStringLiteral("eot"), "application/vnd.ms-fontobject"},
        {QStringLiteral("ttf"), "application/x-font-ttf"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("woff"), "application/x-font-woff"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("gif"), "image/gif"},
    };
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder: "/v1.2/readme" has no type, while
    // "/lib/a.min.js" gives "js". Letter case counts in the look-up, and an unknown extension
    // gives an empty value.
    if (dot < 0 || dot < slash)
        return QByteArray();
    return kTypes.value(path.mid(dot + 1));
}

bool FakeWebRoot::handleGetRequest(Pillow::HttpConnection* connection)
{
    const QString path = requestPath(connection);
    // Android devices probe this path to learn whether a network works; they expect 204 with no
    // body.
    if (path == QLatin1String("/generate_204")) {
        connection->writeResponse(kWebRootStatusNoContent, {}, QByteArray());
        return true;
    }
    QByteArray content;
    if (path == QLatin1String("/50KB.txt") || path == QLatin1String("/schema.xsd")) {
        const QString resource = path == QLatin1String("/50KB.txt") ? QStringLiteral(":/interop/50KB.txt")
                                                                    : QStringLiteral(":/ads/schema.xsd");
        if (!webRootRead(resource, &content)) {
            QLOG(Log::Error | Log::Scp) << "FakeWebRoot::handleGetRequest - resource missing:" << resource;
            return false;
        }
        connection->writeResponse(kWebRootStatusOk, {}, content);
        return true;
    }
    if (path == QLatin1String("/swagger.json")) {
        if (!webRootRead(QStringLiteral(":/docs/swagger.json"), &content))
            return false;
        connection->writeResponse(kWebRootStatusOk,
                                  {kCorsHeader, "Access-Control-Allow-Methods: POST, GET, OPTIONS, PUT, DELETE",
                                   "Content-Type: application/json"},
                                  content);
        return true;
    }
    // Only plain segments name a UI file: "..", "." and empty segments
    // (decoded, so "%2e%2e" too) never reach the resource look-up.
    const QString file = path == QLatin1String("/") ? QStringLiteral("/index.html") : path;
    // The leading slash is dropped first, as it would give an empty segment and refuse every path.
    // "/css/a.css" gives "css" and "a.css"; "/css/" ends in an empty segment and is refused.
    const QStringList segments = file.mid(1).split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")
            || segment.contains(QLatin1Char('\\'))) {
            QLOG(Log::Warning | Log::Scp) << "FakeWebRoot::handleGetRequest - path refused:" << path;
            return false;
        }
    }
    const QString resource = kWebRootUiFolder + file;
    // A folder such as "/css" passes the segment check, so it is declined here.
    if (QFileInfo(resource).isDir() || !webRootRead(resource, &content))
        return false;
    Pillow::HttpHeaderLines headers{kCorsHeader};
    // Taken from file, not path: for "/" only file carries the extension "html".
    const QByteArray type = contentTypeOf(file);
    if (!type.isEmpty())
        headers.append("Content-Type: " + type);
    connection->writeResponse(kWebRootStatusOk, headers, content);
    return true;
}
