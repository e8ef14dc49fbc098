#include "logging/logstream.h"

#include "logging/debuglogger.h"

// Straight to the logger's handler: Qt 5 drops messages whose type it does not
// know (the program's flag words) before they reach an installed handler, and a
// test framework's handler must not swallow the program's own statements.
LogStream::~LogStream()
{
    DebugLogger::debugStaticHandler(static_cast<QtMsgType>(m_flags), QMessageLogContext(), m_buffer);
}
