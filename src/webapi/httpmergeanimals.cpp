#include "webapi/httpmergeanimals.h"

#include "security/role.h"

HttpMergeAnimals::HttpMergeAnimals(QObject* parent)
    : HttpAnimals(parent)
{
}

HttpMergeAnimals::~HttpMergeAnimals() = default;

QString HttpMergeAnimals::requestPathStem() const
{
    return QStringLiteral("/merge/animals");
}

HttpAccessRule HttpMergeAnimals::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST")
        return HttpAccessRule::needing(Role::EditData);
    return HttpAnimals::accessRule(method, path);
}

bool HttpMergeAnimals::handleGetRequest(Pillow::HttpConnection* connection)
{
    return ADSHandler::handleGetRequest(connection);
}

bool HttpMergeAnimals::handlePutRequest(Pillow::HttpConnection* connection)
{
    return ADSHandler::handlePutRequest(connection);
}

bool HttpMergeAnimals::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    return ADSHandler::handleDeleteRequest(connection);
}

bool HttpMergeAnimals::handlePostRequest(Pillow::HttpConnection* connection)
{
    const UrlCheck check = handleURL(connection);
    if (check != UrlCheck::Accepted)
        return check == UrlCheck::Answered;
    replyUpdate(connection, true);
    return true;
}
