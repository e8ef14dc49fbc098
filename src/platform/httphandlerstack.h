#pragma once

#include "platform/httphandler.h"

namespace Pillow {

// Offers a request to its child handlers in the order they were made, until
// one answers.
class HttpHandlerStack : public HttpHandler
{
    Q_OBJECT

public:
    explicit HttpHandlerStack(QObject* parent = nullptr);
    ~HttpHandlerStack() override;

    bool handleRequest(Pillow::HttpConnection* connection) override;
};

} // namespace Pillow
