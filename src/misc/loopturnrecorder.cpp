#include "misc/loopturnrecorder.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <ctime>

#include <unistd.h>

namespace {
// Enough to tell a turn apart; more would cost each turn a longer string.
constexpr int kLoopTurnDescribedEvents = 4;

// The object that stands for the work: a socket notifier or a single-shot
// timer of Qt's own says nothing, its owner does.
const QObject* loopTurnOwner(const QObject* object)
{
    const QObject* owner = object;
    while (owner && owner->parent()
           && (owner->inherits("QSocketNotifier") || qstrcmp(owner->metaObject()->className(), "QSingleShotTimer") == 0))
        owner = owner->parent();
    return owner;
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
    , m_thresholdUs(thresholdUs)
    , m_log(log)
    , m_cpuAtMarkUs(threadCpuUs())
    , m_wallAtMarkUs(wallUs())
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QV_ASSERT(dispatcher);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &LoopTurnRecorder::mark, Qt::DirectConnection);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &LoopTurnRecorder::mark, Qt::DirectConnection);
    QCoreApplication::instance()->installEventFilter(this);
}

LoopTurnRecorder::~LoopTurnRecorder()
{
    mark();
    delete m_log;
}

bool LoopTurnRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (m_deliveredCount < kLoopTurnDescribedEvents) {
        const QObject* owner = loopTurnOwner(watched);
        if (m_deliveredCount > 0)
            m_delivered += ", ";
        m_delivered += owner->metaObject()->className();
        if (!owner->objectName().isEmpty())
            m_delivered += '(' + owner->objectName().toUtf8() + ')';
        m_delivered += '/' + QByteArray::number(int(event->type()));
        ++m_deliveredCount;
    }
    return false;
}

void LoopTurnRecorder::mark()
{
    const qint64 cpu = threadCpuUs();
    const qint64 wall = wallUs();
    if (cpu - m_cpuAtMarkUs >= m_thresholdUs) {
        const QByteArray line = QByteArray::number((cpu - m_cpuAtMarkUs) / 1000) + '\t'
                                + QByteArray::number((wall - m_wallAtMarkUs) / 1000) + '\t'
                                + (m_delivered.isEmpty() ? QByteArray("nothing delivered") : m_delivered) + '\n';
        m_log->write(line);
        m_log->flush();
    }
    m_delivered.clear();
    m_deliveredCount = 0;
    // The line above is the recorder's own cost, not the next turn's.
    m_cpuAtMarkUs = threadCpuUs();
    m_wallAtMarkUs = wallUs();
}

qint64 LoopTurnRecorder::threadCpuUs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

qint64 LoopTurnRecorder::wallUs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}
