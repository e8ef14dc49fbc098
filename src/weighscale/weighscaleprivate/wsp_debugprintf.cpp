#include "weighscale/weighscaleprivate/wsp_debugprintf.h"
#include "platform/systemclock.h"

#include <QDebug>
#include <QTime>

#include <cstdarg>
#include <cstdio>

namespace WeighScalePortPrivate {

namespace {
constexpr int kBufferSize = 1000;
}

void DebugPrintf(const char* format, ...)
{
    char text[kBufferSize];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    qDebug() << SystemClock::now().time().toString(QStringLiteral("HH:mm:ss.zzz")) << text;
}

} // namespace WeighScalePortPrivate
