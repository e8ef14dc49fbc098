#include "weighscale/weighscaleprivate/dampingtimeanalyser.h"

namespace WeighScalePortPrivate {

namespace {
constexpr double kAnalyserNanosecondsPerMillisecond = 1000000.0;
} // namespace

DampingTimeAnalyser* DampingTimeAnalyser::m_instance = nullptr;

DampingTimeAnalyser* DampingTimeAnalyser::instance()
{
    if (!m_instance)
        m_instance = new DampingTimeAnalyser();
    return m_instance;
}

void DampingTimeAnalyser::reset()
{
    m_text.clear();
    m_counts.clear();
    m_totals.clear();
    m_maximum.clear();
    m_list.clear();
    m_runStages.clear();
}

void DampingTimeAnalyser::start()
{
    m_timer.start();
    m_reference = 0;
    m_runStages.clear();
}

void DampingTimeAnalyser::addElapsedTime(const QString& stage)
{
    if (!m_timer.isValid())
        m_timer.start();
    const double ms = double(m_timer.nsecsElapsed() - m_reference) / kAnalyserNanosecondsPerMillisecond;
    addUnit(stage, float(ms));
    m_runStages.append(stage);
    // Taken after the bookkeeping, which is not charged to the next stage.
    m_reference = m_timer.nsecsElapsed();
}

void DampingTimeAnalyser::addUnit(const QString& stage, float milliseconds)
{
    auto count = m_counts.find(stage);
    if (count == m_counts.end()) {
        m_counts.insert(stage, 1);
        m_totals.insert(stage, milliseconds);
        m_maximum.insert(stage, milliseconds);
        return;
    }
    ++count.value();
    m_totals[stage] += milliseconds;
    float& maximum = m_maximum[stage];
    if (milliseconds > maximum)
        maximum = milliseconds;
}

float DampingTimeAnalyser::getAverage(const QString& stage) const
{
    const int count = m_counts.value(stage);
    return count == 0 ? 0.0f : m_totals.value(stage) / float(count);
}

void DampingTimeAnalyser::outputAll(FILE* file) const
{
    FILE* out = file ? file : stderr;
    std::fprintf(out, "\tname,count,mean time,max time\n");
    for (auto it = m_counts.constBegin(); it != m_counts.constEnd(); ++it) {
        std::fprintf(out, "\t%s,%d,%f,%f\n", it.key().toLatin1().constData(), it.value(),
                     double(m_totals.value(it.key()) / float(it.value())), double(m_maximum.value(it.key())));
    }
}

} // namespace WeighScalePortPrivate
