// A key pressed on the running program the moment a screen records that it
// loaded. The screen records it while the change to it still runs, and the
// end of the change drops the keys pressed meanwhile, as on the unit: the
// tests' weigh key is pressed again when the keypad says it dropped it. The
// program is stopped as its telemetry records the home screen and goes on
// once the weigh key is written, so that the key comes before the end of the
// change on any machine, however busy.

#include "session_program.h"

#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>

namespace {

const QByteArray kChangeKeysHome = "home screen loaded";
const QByteArray kChangeKeysDropped = "KeyPad::flushWaitingKeys - events of keys pressed during a change of screen";
// Rounds home and back before the test gives up on ever stopping the program
// before its change of screen ended.
constexpr int kChangeKeysRounds = 6;

// Stops the program at the write of its telemetry that records the text once
// more: a thread waits on the writes to the telemetry directory and stops the
// program at each one until it finds the text counted.
class ChangeKeysStopAtRecord
{
public:
    ChangeKeysStopAtRecord(const SessionProgram& app, const QString& directory, const QByteArray& text)
        : m_app(app)
        , m_text(text)
        , m_before(app.telemetryCount(text))
        , m_fd(::inotify_init1(IN_CLOEXEC))
    {
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(directory).constData(), IN_MODIFY) >= 0)
            m_thread = std::thread([this] { watch(); });
    }
    ~ChangeKeysStopAtRecord()
    {
        m_end = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ChangeKeysStopAtRecord(const ChangeKeysStopAtRecord&) = delete;
    ChangeKeysStopAtRecord& operator=(const ChangeKeysStopAtRecord&) = delete;

    bool waitStopped(int timeoutMs)
    {
        return m_thread.joinable() && QTest::qWaitFor([this] { return m_stopped.load(); }, timeoutMs);
    }

private:
    void watch()
    {
        const auto pid = static_cast<pid_t>(m_app.processId());
        while (!m_end) {
            pollfd ready{m_fd, POLLIN, 0};
            char events[4096];
            if (::poll(&ready, 1, 50) <= 0 || ::read(m_fd, events, sizeof events) <= 0)
                continue;
            ::kill(pid, SIGSTOP);
            if (m_app.telemetryCount(m_text) > m_before) {
                m_stopped = true;
                return;
            }
            ::kill(pid, SIGCONT);
        }
    }

    const SessionProgram& m_app;
    const QByteArray m_text;
    const int m_before;
    const int m_fd;
    std::atomic<bool> m_end{false};
    std::atomic<bool> m_stopped{false};
    std::thread m_thread;
};

} // namespace

class TestScreenChangeKeys : public QObject
{
    Q_OBJECT

private slots:
    void weighKeyAsTheHomeScreenRecordsItself();
};

void TestScreenChangeKeys::weighKeyAsTheHomeScreenRecordsItself()
{
    TestBoard board;
    QVERIFY(sessionProgramSetUpBoard(board) != 0);
    SessionProgram app(board);
    QVERIFY(app.exists());
    QVERIFY(app.start());
    QVERIFY(app.openWeighingScreen());
    const auto pid = static_cast<pid_t>(app.processId());
    int caught = 0;
    for (int round = 0; round < kChangeKeysRounds && caught < 2; ++round) {
        // Home, the program stopped as the home screen records itself.
        ChangeKeysStopAtRecord stop(app, board.path(QString::fromLatin1(TelemetryLogger::kTelemetryDirectory)),
                                    kChangeKeysHome);
        QVERIFY(app.pressKeys("F9"));
        QVERIFY(stop.waitStopped(kSessionProgramScreenMs));
        const int droppedBefore = app.countInRunLog(kChangeKeysDropped);
        // On again once the weigh key is written.
        QTimer goOn;
        QObject::connect(&goOn, &QTimer::timeout, [&] {
            if (QFileInfo(board.path(QStringLiteral("/sim/keys"))).size() > 0) {
                ::kill(pid, SIGCONT);
                goOn.stop();
            }
        });
        goOn.start(1);
        const bool opened = app.openWeighingScreen();
        goOn.stop();
        ::kill(pid, SIGCONT);
        QVERIFY(opened);
        if (app.countInRunLog(kChangeKeysDropped) > droppedBefore)
            ++caught;
    }
    fprintf(stderr, "weigh key dropped at the end of the change of screen in %d rounds\n", caught);
    QVERIFY2(caught > 0, "the program ended every change of screen before it could be stopped");
}

QTEST_GUILESS_MAIN(TestScreenChangeKeys)
#include "tst_screenchangekeys.moc"
