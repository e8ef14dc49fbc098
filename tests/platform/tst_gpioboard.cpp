#include "hardware/gpio.h"
#include "platform/boardpaths.h"
#include "platform/gpioboard.h"
#include "platform/simulatedkeypadcontroller_sim.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
constexpr int kPin = SimulatedKeypadController::kInterruptPin;
// Far longer than any test waits: an answer before it is the wait's own.
constexpr int kLongWaitMs = 60000;
constexpr int kAnswerBoundMs = 20000;

// One wait on the keypad line, in a thread of its own.
class EdgeWait
{
public:
    EdgeWait(int valueFd, int timeoutMs, int wakeFd)
        : m_wakeFd(wakeFd)
        , m_thread([this, valueFd, timeoutMs, wakeFd] {
            GpioBoard::EdgeWaiter edges(valueFd, kPin, wakeFd);
            m_result = edges.wait(timeoutMs);
            m_done = true;
        })
    {
    }
    // A wait that a failed check left running is woken.
    ~EdgeWait()
    {
        if (m_wakeFd >= 0 && !m_done) {
            const uint64_t one = 1;
            const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
            (void)written;
        }
        m_thread.join();
    }
    bool done() const { return m_done; }
    int result() const { return m_result; }

private:
    int m_wakeFd;
    std::atomic<bool> m_done{false};
    std::atomic<int> m_result{-2};
    std::thread m_thread;
};
// The process's open inotify instances.
int inotifyDescriptors()
{
    int count = 0;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : fds) {
        char target[256] = {};
        const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd);
        if (::readlink(link.constData(), target, sizeof target - 1) > 0 && std::strstr(target, "inotify"))
            ++count;
    }
    return count;
}
} // namespace

// The keypad line's falling edge on the simulated board: found when the files
// that set the line change, without sampling them, and the wait ends at once
// when it is woken.
class TestGpioBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void edgeWhenKeysArrive();
    void wakeEndsTheWait();
    void idleWaitLeavesTheFilesAlone();
    void keysWrittenInQuickSuccessionArriveInOrder();
    void watchesKeptBetweenWaits();

private:
    QString valuePath() const { return BoardPaths::path(Gpio::gpioValueFileName(kPin)); }

    std::unique_ptr<TestBoard> m_board;
    int m_valueFd = -1;
    int m_wakeFd = -1;
};

void TestGpioBoard::init()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    QVERIFY(QDir().mkpath(BoardPaths::path(QStringLiteral("/sim"))));
    GpioBoard::pinExported(kPin);
    QFile value(valuePath());
    QVERIFY(value.open(QIODevice::WriteOnly));
    value.write("1\n");
    value.close();
    m_valueFd = ::open(QFile::encodeName(valuePath()).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(m_valueFd >= 0);
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    QVERIFY(m_wakeFd >= 0);
}

void TestGpioBoard::cleanup()
{
    ::close(m_valueFd);
    ::close(m_wakeFd);
    m_board.reset();
}

void TestGpioBoard::edgeWhenKeysArrive()
{
    EdgeWait wait(m_valueFd, kLongWaitMs, m_wakeFd);
    QTest::qWait(100);
    QVERIFY(!wait.done());
    QFile keys(BoardPaths::path(QString::fromLatin1(SimulatedKeypadController::kKeysFile)));
    QVERIFY(keys.open(QIODevice::WriteOnly));
    QVERIFY(keys.write("Enter\n") > 0);
    keys.close();
    QTRY_VERIFY_WITH_TIMEOUT(wait.done(), kAnswerBoundMs);
    QCOMPARE(wait.result(), 1);
}

// The keypad thread waits without end until it is woken.
void TestGpioBoard::wakeEndsTheWait()
{
    EdgeWait wait(m_valueFd, -1, m_wakeFd);
    QTest::qWait(100);
    QVERIFY(!wait.done());
    const uint64_t one = 1;
    QCOMPARE(::write(m_wakeFd, &one, sizeof one), ssize_t(sizeof one));
    QTRY_VERIFY_WITH_TIMEOUT(wait.done(), kAnswerBoundMs);
    QCOMPARE(wait.result(), 0);
}

// While nothing changes, the line's files are looked at once, not sampled.
void TestGpioBoard::idleWaitLeavesTheFilesAlone()
{
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // Each open is followed by its close: successive events differ, and none is merged.
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(valuePath()).constData(), IN_OPEN | IN_CLOSE_NOWRITE) >= 0);
    {
        EdgeWait wait(m_valueFd, 500, -1);
        QTRY_VERIFY_WITH_TIMEOUT(wait.done(), kAnswerBoundMs);
        QCOMPARE(wait.result(), 0);
    }
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    while ((length = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            opens += (event->mask & IN_OPEN) ? 1 : 0;
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    QVERIFY2(opens <= 1, qPrintable(QStringLiteral("the value file was opened %1 times").arg(opens)));
}

// Keys appended by another writer while the keypad takes the file: every
// word arrives once, in the order written.
void TestGpioBoard::keysWrittenInQuickSuccessionArriveInOrder()
{
    SimulatedKeypadController& chip = SimulatedKeypadController::instance();
    chip.reset();
    const QByteArray path = QFile::encodeName(BoardPaths::path(QString::fromLatin1(SimulatedKeypadController::kKeysFile)));
    const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kWords = 3000;
    QList<int> expected;
    for (int i = 0; i < kWords; ++i)
        expected << SimulatedKeypadController::keyNumberForName(QString(QChar(letters.at(i % letters.size()))));

    std::atomic<bool> written{false};
    std::atomic<bool> failed{false};
    std::thread writer([&] {
        for (int i = 0; i < kWords; ++i) {
            const char word[] = {letters.at(i % letters.size()), '\n'};
            const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, word, sizeof word) != ssize_t(sizeof word))
                failed = true;
            if (fd >= 0)
                ::close(fd);
        }
        written = true;
    });
    QList<int> presses;
    for (;;) {
        // Read after the writer's end is known, so the last words are in.
        const bool last = written;
        chip.takeKeys();
        for (int event = chip.readRegister(SimulatedKeypadController::kRegisterFifo1); event != 0;
             event = chip.readRegister(SimulatedKeypadController::kRegisterFifo1)) {
            if (event & 0x80)
                presses << (event & 0x7F);
        }
        if (last)
            break;
    }
    writer.join();
    QVERIFY(!failed);
    QCOMPARE(presses.size(), expected.size());
    QCOMPARE(presses, expected);
}

// One waiter waits again and again: its watches are made once and kept, not
// made anew for every wait, and a key that came between two waits is the
// next wait's edge.
void TestGpioBoard::watchesKeptBetweenWaits()
{
    const int before = inotifyDescriptors();
    {
        GpioBoard::EdgeWaiter edges(m_valueFd, kPin, m_wakeFd);
        QCOMPARE(edges.wait(10), 0);
        QCOMPARE(inotifyDescriptors(), before + 1);
        QCOMPARE(edges.wait(10), 0);
        QCOMPARE(edges.wait(10), 0);
        QCOMPARE(inotifyDescriptors(), before + 1);
        QFile keys(BoardPaths::path(QString::fromLatin1(SimulatedKeypadController::kKeysFile)));
        QVERIFY(keys.open(QIODevice::WriteOnly));
        QVERIFY(keys.write("Enter\n") > 0);
        keys.close();
        QCOMPARE(edges.wait(kLongWaitMs), 1);
    }
    QCOMPARE(inotifyDescriptors(), before);
}

QTEST_GUILESS_MAIN(TestGpioBoard)
#include "tst_gpioboard.moc"
