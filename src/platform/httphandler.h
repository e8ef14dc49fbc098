#pragma once

#include <QObject>

namespace Pillow {

class HttpConnection;

// Something that may answer a request: handleRequest returns true when it
// has written the one reply of the request, false (having written nothing)
// to let the next handler try.
class HttpHandler : public QObject
{
    Q_OBJECT

public:
    explicit HttpHandler(QObject* parent = nullptr);
    ~HttpHandler() override;

    virtual bool handleRequest(Pillow::HttpConnection* connection);
};

} // namespace Pillow
