/*
 * Declines every request and leaves the connection untouched, so a subclass must override to
 * answer.
 */
#include "platform/httphandler.h"

namespace Pillow {

HttpHandler::HttpHandler(QObject* parent)
    : QObject(parent)
{
}

HttpHandler::~HttpHandler() = default;

bool HttpHandler::handleRequest(Pillow::HttpConnection* connection)
{
    Q_UNUSED(connection)
    return false;
}

} // namespace Pillow
