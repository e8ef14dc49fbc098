/*
 * Forwards timing calls to the TimeProfiler the registry keeps for a key, so profilers with equal
 * keys add to and read the same samples. The timer is looked up once, in the constructor, and used
 * without a check afterwards.
 */
#include "timeprofiler/profiler.h"

#include "logging/debuglogger.h"
#include "timeprofiler/timeprofiler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int kRoundMs = 100;
constexpr int kSleepMs = 10;
} // namespace

const QString Profiler::kApplication = QStringLiteral("application");
const QString Profiler::kWeighScreen = QStringLiteral("weighscreen");
const QString Profiler::kAnimalScreens = QStringLiteral("animalscreen");
const QString Profiler::kSessionScreens = QStringLiteral("sessionscreen");
const QString Profiler::kFavourites = QStringLiteral("favouritesscreen");
const QString Profiler::kSettings = QStringLiteral("settingsscreen");
const QString Profiler::kRESTServer = QStringLiteral("restinterface");
const QString Profiler::kWiFi = QStringLiteral("wifi");

Profiler::Profiler(const QString& key)
    : QObject(nullptr)
    , m_key(key)
    , m_profiler(TimeProfiler::getProfiler(key))
{
}

Profiler::Profiler(const Profiler& other)
    : QObject(nullptr)
    , m_profiler(other.m_profiler)
{
}

int Profiler::min() const { return m_profiler->min(); }
int Profiler::max() const { return m_profiler->max(); }
int Profiler::average() const { return m_profiler->average(); }
int Profiler::samples() const { return m_profiler->samples(); }
void Profiler::reset() { m_profiler->reset(); }
void Profiler::start() { m_profiler->startTiming(); }
void Profiler::stop() { m_profiler->finishTiming(); }

bool Profiler::waitForNSamples(int count, int timeoutMs)
{
    QV_ASSERT(QCoreApplication::instance());
    // Whole rounds, rounded down: 250 ms gives 2 rounds, 50 ms still gives 1.
    int rounds = timeoutMs < kRoundMs ? 1 : timeoutMs / kRoundMs;
    while (m_profiler->samples() < count && rounds > 0) {
        QElapsedTimer round;
        round.start();
        do {
            // This returns early once no events are pending, so the inner loop repeats it until
            // the round has lasted 100 ms; the sleep keeps that from using the whole processor.
            QCoreApplication::processEvents(QEventLoop::AllEvents, kRoundMs);
            QThread::msleep(kSleepMs);
        } while (round.elapsed() < kRoundMs);
        --rounds;
    }
    // Counted again, because the last round may have brought the missing sample.
    return m_profiler->samples() >= count;
}
