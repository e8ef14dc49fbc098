/*
 * Notes the start time and request line per connection, declines the request so that later
 * handlers can answer, and logs the time taken on completion.
 */
#include "platform/httphandlerlog.h"

#include "logging/debuglogger.h"
#include "platform/httpconnection.h"

namespace Pillow {

HttpHandlerLog::HttpHandlerLog(QObject* parent, Mode mode)
    : HttpHandler(parent)
    , m_mode(mode)
{
}

HttpHandlerLog::~HttpHandlerLog() = default;

bool HttpHandlerLog::handleRequest(Pillow::HttpConnection* connection)
{
    // The path only: queries may carry names or values not meant for the log.
    const QByteArray line = connection->requestMethod() + ' ' + connection->requestPath();
    if (m_mode == Trace) {
        QLOG(Log::Debug | Log::Sys) << "HttpHandlerLog - request" << connection->remoteAddress().toString()
                                    << line;
    }
    // An entry outlives its request, so a keep-alive connection is connected once;
    // Qt::UniqueConnection would not hold back a second lambda.
    if (!m_started.contains(connection)) {
        connect(connection, &HttpConnection::requestCompleted, this, &HttpHandlerLog::eh_requestCompleted,
                Qt::UniqueConnection);
        // Without the removal, a new connection allocated at the same address would pass for a
        // known one and stay unconnected.
        connect(connection, &HttpConnection::closed, this, [this](Pillow::HttpConnection* closed) {
            m_started.remove(closed);
            m_requestLines.remove(closed);
        });
    }
    // Restarts the clock: one entry suffices, as requests are handed out one at a time.
    m_started[connection].start();
    m_requestLines.insert(connection, line);
    return false;
}

void HttpHandlerLog::eh_requestCompleted(Pillow::HttpConnection* connection)
{
    const auto started = m_started.constFind(connection);
    if (started == m_started.constEnd())
        return;
    QLOG(Log::Debug | Log::Sys) << "HttpHandlerLog - completed" << connection->remoteAddress().toString()
                                << m_requestLines.value(connection) << "in" << started->elapsed() << "ms";
}

} // namespace Pillow
