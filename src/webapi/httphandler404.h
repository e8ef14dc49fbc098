#pragma once

#include "platform/httphandler.h"

// The last handler of the web API's chain: answers whatever nobody else took
// with 404 and a plain text naming the path.
class HttpHandler404 : public Pillow::HttpHandler
{
    Q_OBJECT

public:
    explicit HttpHandler404(QObject* parent);

    bool handleRequest(Pillow::HttpConnection* connection) override;
};
