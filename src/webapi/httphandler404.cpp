#include "webapi/httphandler404.h"

#include "platform/httpconnection.h"
#include "webapi/adshandler.h"

namespace {
constexpr int kHandler404Status = 404;
} // namespace

HttpHandler404::HttpHandler404(QObject* parent)
    : Pillow::HttpHandler(parent)
{
}

bool HttpHandler404::handleRequest(Pillow::HttpConnection* connection)
{
    connection->writeResponseString(
        kHandler404Status, {ADSHandler::kCorsHeader},
        QStringLiteral("The requested resource '%1' does not exist on this server").arg(ADSHandler::requestPath(connection)));
    return true;
}
