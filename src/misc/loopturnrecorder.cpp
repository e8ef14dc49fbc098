#include "misc/loopturnrecorder.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <csignal>
#include <ctime>

#include <pthread.h>
#include <unistd.h>

namespace {
// Enough to tell a turn apart; more would cost each turn a longer string.
constexpr int kLoopTurnDescribedEvents = 4;

// What the GUI thread and the CPU timer's notifications share. The timer
// notifies on a thread of its own, which may still run while the recorder
// goes: the state lives as long as the process.
struct LoopTurnState
{
    QMutex mutex;
    QFile* log = nullptr;
    qint64 thresholdUs = 0;
    clockid_t cpuClock = CLOCK_THREAD_CPUTIME_ID;
    quint64 turn = 0;
    qint64 cpuAtMarkUs = 0;
    qint64 wallAtStartUs = 0;
    bool delivering = false;
    // The receivers and event types the turn delivered first, a few of them.
    QByteArray delivered;
    int deliveredCount = 0;
};

LoopTurnState& loopTurnState()
{
    static LoopTurnState* state = new LoopTurnState;
    return *state;
}

qint64 loopTurnClockUs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The object that stands for the work: a socket notifier or a single-shot
// timer of Qt's own says nothing, its owner does. A single-shot timer's
// parent is the event dispatcher, which says less than the timer.
const QObject* loopTurnOwner(const QObject* object)
{
    const QObject* owner = object;
    while (owner && owner->parent() && !qobject_cast<const QAbstractEventDispatcher*>(owner->parent())
           && (owner->inherits("QSocketNotifier") || qstrcmp(owner->metaObject()->className(), "QSingleShotTimer") == 0))
        owner = owner->parent();
    return owner;
}

// Writes the turn's line; state.mutex held.
void loopTurnWrite(LoopTurnState& state, qint64 cpuUs, bool running)
{
    const qint64 wallUs = loopTurnClockUs(CLOCK_MONOTONIC) - state.wallAtStartUs;
    const QByteArray what = state.delivered.isEmpty() ? QByteArray("nothing delivered") : state.delivered;
    state.log->write(QByteArray::number(cpuUs / 1000) + '\t' + QByteArray::number(wallUs / 1000) + '\t'
                     + (running ? QByteArray(LoopTurnRecorder::kStillRunning) : QByteArray()) + what + '\t'
                     + QByteArray::number(state.turn) + '\n');
    state.log->flush();
}

// The CPU timer of the GUI thread: the turn has taken the threshold once more.
void loopTurnStillRunning(union sigval)
{
    LoopTurnState& state = loopTurnState();
    const QMutexLocker lock(&state.mutex);
    const qint64 cpuUs = loopTurnClockUs(state.cpuClock) - state.cpuAtMarkUs;
    // A notification of the turn before, overtaken by its end.
    if (!state.log || cpuUs < state.thresholdUs)
        return;
    loopTurnWrite(state, cpuUs, true);
}
} // namespace

LoopTurnRecorder* LoopTurnRecorder::startFromEnvironment(QObject* parent)
{
    bool ok = false;
    const int thresholdMs = qEnvironmentVariableIntValue(kThresholdVariable, &ok);
    if (!ok || thresholdMs < 0)
        return nullptr;
    auto* log = new QFile(BoardPaths::path(QString::fromLatin1(kLogPath)));
    if (!log->open(QIODevice::WriteOnly | QIODevice::Append)) {
        QLOG(Log::Error | Log::Sys) << "LoopTurnRecorder::startFromEnvironment - cannot write" << log->fileName();
        delete log;
        return nullptr;
    }
    log->write("start " + QByteArray::number(qint64(::getpid())) + '\n');
    log->flush();
    return new LoopTurnRecorder(qint64(thresholdMs) * 1000, log, parent);
}

LoopTurnRecorder::LoopTurnRecorder(qint64 thresholdUs, QFile* log, QObject* parent)
    : QObject(parent)
{
    LoopTurnState& state = loopTurnState();
    {
        const QMutexLocker lock(&state.mutex);
        QV_ASSERT(!state.log);
        state.log = log;
        state.thresholdUs = thresholdUs;
        if (pthread_getcpuclockid(pthread_self(), &state.cpuClock) != 0)
            state.cpuClock = CLOCK_THREAD_CPUTIME_ID;
        state.cpuAtMarkUs = loopTurnClockUs(state.cpuClock);
        state.wallAtStartUs = loopTurnClockUs(CLOCK_MONOTONIC);
    }
    // Notified on a thread of its own, so it must name the GUI thread's
    // clock, not the calling thread's.
    if (state.cpuClock != CLOCK_THREAD_CPUTIME_ID && thresholdUs > 0) {
        sigevent notify {};
        notify.sigev_notify = SIGEV_THREAD;
        notify.sigev_notify_function = &loopTurnStillRunning;
        m_hasCpuTimer = timer_create(state.cpuClock, &notify, &m_cpuTimer) == 0;
    }
    if (!m_hasCpuTimer)
        QLOG(Log::Warning | Log::Sys) << "LoopTurnRecorder - no CPU timer: a turn still running is not noted";
    armCpuTimer();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QV_ASSERT(dispatcher);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &LoopTurnRecorder::mark, Qt::DirectConnection);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &LoopTurnRecorder::mark, Qt::DirectConnection);
    QCoreApplication::instance()->installEventFilter(this);
}

LoopTurnRecorder::~LoopTurnRecorder()
{
    mark();
    if (m_hasCpuTimer)
        timer_delete(m_cpuTimer);
    LoopTurnState& state = loopTurnState();
    const QMutexLocker lock(&state.mutex);
    delete state.log;
    state.log = nullptr;
}

bool LoopTurnRecorder::eventFilter(QObject* watched, QEvent* event)
{
    LoopTurnState& state = loopTurnState();
    const QMutexLocker lock(&state.mutex);
    if (!state.delivering) {
        // The wait for the turn's first event is no part of it.
        state.wallAtStartUs = loopTurnClockUs(CLOCK_MONOTONIC);
        state.delivering = true;
    }
    if (state.deliveredCount < kLoopTurnDescribedEvents) {
        const QObject* owner = loopTurnOwner(watched);
        if (state.deliveredCount > 0)
            state.delivered += ", ";
        state.delivered += owner->metaObject()->className();
        if (!owner->objectName().isEmpty())
            state.delivered += '(' + owner->objectName().toUtf8() + ')';
        state.delivered += '/' + QByteArray::number(int(event->type()));
        ++state.deliveredCount;
    }
    return false;
}

void LoopTurnRecorder::mark()
{
    LoopTurnState& state = loopTurnState();
    {
        const QMutexLocker lock(&state.mutex);
        const qint64 cpu = loopTurnClockUs(state.cpuClock);
        if (cpu - state.cpuAtMarkUs >= state.thresholdUs)
            loopTurnWrite(state, cpu - state.cpuAtMarkUs, false);
        ++state.turn;
        state.delivered.clear();
        state.deliveredCount = 0;
        state.delivering = false;
        // The line above is the recorder's own cost, not the next turn's.
        state.cpuAtMarkUs = loopTurnClockUs(state.cpuClock);
        state.wallAtStartUs = loopTurnClockUs(CLOCK_MONOTONIC);
    }
    armCpuTimer();
}

void LoopTurnRecorder::armCpuTimer()
{
    if (!m_hasCpuTimer)
        return;
    LoopTurnState& state = loopTurnState();
    itimerspec every {};
    every.it_value.tv_sec = time_t(state.thresholdUs / 1000000);
    every.it_value.tv_nsec = long(state.thresholdUs % 1000000) * 1000;
    every.it_interval = every.it_value;
    timer_settime(m_cpuTimer, 0, &every, nullptr);
}
