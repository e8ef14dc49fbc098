#include "platform/httphandlerstack.h"

namespace Pillow {

HttpHandlerStack::HttpHandlerStack(QObject* parent)
    : HttpHandler(parent)
{
}

HttpHandlerStack::~HttpHandlerStack() = default;

bool HttpHandlerStack::handleRequest(Pillow::HttpConnection* connection)
{
    // A copy: a handler may make or delete objects under the stack.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* handler = qobject_cast<HttpHandler*>(child);
        if (handler && handler->handleRequest(connection))
            return true;
    }
    return false;
}

} // namespace Pillow
