#pragma once

// The far end of a simulated serial line, as a PC program or a reader would
// open it: "<root>/sim/<name>" in raw mode. Reading spins the event loop, so
// the ports under test (on this thread) keep working meanwhile.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

class SimEnd
{
public:
    explicit SimEnd(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return;
        termios raw{};
        if (::tcgetattr(m_fd, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_fd, TCSANOW, &raw);
        }
    }
    ~SimEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SimEnd(const SimEnd&) = delete;
    SimEnd& operator=(const SimEnd&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    bool write(const QByteArray& bytes)
    {
        qint64 done = 0;
        QElapsedTimer clock;
        clock.start();
        while (done < bytes.size() && clock.elapsed() < kWriteTimeoutMs) {
            const ssize_t put = ::write(m_fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (put > 0)
                done += put;
            else if (put < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return done == bytes.size();
    }

    // Everything that arrives within ms milliseconds.
    QByteArray readFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        QByteArray got;
        do {
            drainInto(&got);
            QTest::qWait(5);
        } while (clock.elapsed() < ms);
        drainInto(&got);
        return got;
    }

    // Reads until at least size bytes arrived or ms passed.
    QByteArray readAtLeast(int size, int ms = kDefaultReplyTimeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        QByteArray got;
        drainInto(&got);
        while (got.size() < size && clock.elapsed() < ms) {
            QTest::qWait(2);
            drainInto(&got);
        }
        return got;
    }

    // Sends a request and returns the bytes that answer it: what arrives up
    // to the expected length, then a short grace for anything extra. Nothing
    // is discarded first, so stray bytes of an earlier request show up here.
    QByteArray exchange(const QByteArray& request, int expectedSize)
    {
        if (!write(request))
            return QByteArrayLiteral("<write failed>");
        QByteArray got = readAtLeast(expectedSize);
        got += readFor(expectedSize == 0 ? kSilenceMs : kGraceMs);
        return got;
    }

    // Sends a command frame and reads its whole reply: up to the reply's
    // closing "]" or error's ")", or until nothing more comes.
    QByteArray command(const QByteArray& frame)
    {
        QByteArray reply = exchange(frame, 2);
        while (!reply.contains(']') && !reply.contains(')') && reply != "<write failed>") {
            const QByteArray more = readAtLeast(1);
            if (more.isEmpty())
                break;
            reply += more;
        }
        return reply;
    }

    // Generous: the program answering may share a busy machine; a read only
    // waits this long when the reply never comes.
    static constexpr int kDefaultReplyTimeoutMs = 15000;
    static constexpr int kWriteTimeoutMs = 3000;
    static constexpr int kGraceMs = 30;
    static constexpr int kSilenceMs = 150;

private:
    void drainInto(QByteArray* got)
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n <= 0)
                return;
            got->append(chunk, static_cast<int>(n));
        }
    }

    int m_fd = -1;
};
