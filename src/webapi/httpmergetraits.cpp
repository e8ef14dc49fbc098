#include "webapi/httpmergetraits.h"

#include "security/role.h"
#include "webapi/httptraits.h"

HttpMergeTraits::HttpMergeTraits(QObject* parent)
    : ADSHandler(parent)
{
}

HttpAccessRule HttpMergeTraits::accessRule(const QByteArray& method, const QString& path) const
{
    if (method == "POST")
        return HttpAccessRule::needing(Role::ChangeSetup);
    return ADSHandler::accessRule(method, path);
}

QPair<int, QByteArray> HttpMergeTraits::_processPostRequest(const QString& path, const QByteArray& body)
{
    return HttpTraits::processTraitDocument(HttpTraits::TraitOperation::Merge, path, body);
}

bool HttpMergeTraits::handlePostRequest(Pillow::HttpConnection* connection)
{
    const QPair<int, QByteArray> reply = _processPostRequest(requestPath(connection), connection->requestContent());
    connection->writeResponse(reply.first, {kCorsHeader, kXmlContentHeader}, reply.second);
    return true;
}
