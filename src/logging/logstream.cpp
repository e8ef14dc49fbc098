#include "logging/logstream.h"

#include "logging/debuglogger.h"
#include "singleton/singleton.h"

#include <cstdio>

// Straight to the logger's handler: Qt 5 drops messages whose type it does not
// know (the program's flag words) before they reach an installed handler, and a
// test framework's handler must not swallow the program's own statements. The
// flag word never passes through QtMsgType: it is no value of that enum.
LogStream::~LogStream()
{
    if (!Singleton<DebugLogger>::exists()) {
        std::fprintf(stderr, "%s\n", m_buffer.toLocal8Bit().constData());
        return;
    }
    Singleton<DebugLogger>::instance().debugHandler(m_flags, m_buffer);
}
