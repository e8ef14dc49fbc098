#pragma once

#include <QDebug>
#include <QString>

#include <utility>

// The stream of one log statement: collects the streamed items with the Qt debug
// stream's rules (a blank after each item, QString quoted) and hands the text,
// trailing blank included, to the debug logger's message handler when the
// statement ends.
class LogStream
{
public:
    explicit LogStream(quint32 flags)
        : m_flags(flags)
        , m_debug(&m_buffer)
    {
    }
    ~LogStream();

    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;

    template <typename T>
    LogStream& operator<<(T&& item)
    {
        m_debug << std::forward<T>(item);
        return *this;
    }

    // The debug stream's format switches, chainable as on QDebug.
    LogStream& space() { m_debug.space(); return *this; }
    LogStream& nospace() { m_debug.nospace(); return *this; }
    LogStream& maybeSpace() { m_debug.maybeSpace(); return *this; }
    LogStream& quote() { m_debug.quote(); return *this; }
    LogStream& noquote() { m_debug.noquote(); return *this; }
    LogStream& maybeQuote() { m_debug.maybeQuote(); return *this; }
    LogStream& verbosity(int level) { m_debug.verbosity(level); return *this; }

    // For writers that take a QDebug directly.
    QDebug& debug() { return m_debug; }

private:
    quint32 m_flags;
    QString m_buffer;
    QDebug m_debug;
};

// Turns a whole log statement into a void expression (see QLOG); binds more
// loosely than the streamed items, so it applies to the finished stream.
struct LogStatementEnd
{
    void operator&(LogStream&) const {}
    void operator&(LogStream&&) const {}
};
