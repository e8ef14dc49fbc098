#pragma once

#include "platform/httphandler.h"

#include <QElapsedTimer>
#include <QHash>

namespace Pillow {

// Logs requests and never answers them: in the default mode one line when a
// request has been answered (client, method, path and time taken), in trace
// mode also one when it arrives. Queries are never logged.
class HttpHandlerLog : public HttpHandler
{
    Q_OBJECT

public:
    enum Mode { LogCompleted = 0, Trace = 1 };

    explicit HttpHandlerLog(QObject* parent = nullptr, Mode mode = LogCompleted);
    ~HttpHandlerLog() override;

    Mode mode() const { return m_mode; }
    bool handleRequest(Pillow::HttpConnection* connection) override;

private:
    void eh_requestCompleted(Pillow::HttpConnection* connection);

    Mode m_mode;
    // Arrival times of the requests being answered, by connection.
    QHash<Pillow::HttpConnection*, QElapsedTimer> m_started;
    QHash<Pillow::HttpConnection*, QByteArray> m_requestLines;
};

} // namespace Pillow
