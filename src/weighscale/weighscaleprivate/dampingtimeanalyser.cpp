/*
 * Measures how long the named stages of a run take and keeps count, total and maximum for each. A
 * run begins with start, and each addElapsedTime then charges the time since the previous mark to
 * a stage and sets a new mark. The figures add up over many runs until reset, while the list of
 * stages belongs to the latest run only.
 */
#include "weighscale/weighscaleprivate/dampingtimeanalyser.h"

#include <algorithm>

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

// Both lists have to go together, because m_runStages holds positions in m_stages that would
// otherwise point past its end.
void DampingTimeAnalyser::reset()
{
    m_stages.clear();
    m_runStages.clear();
}

// Restarts the clock and the order of stages but keeps the accumulated figures.
void DampingTimeAnalyser::start()
{
    m_timer.start();
    m_reference = 0;
    m_runStages.clear();
}

// Copies of a QString share their data, so the first pass usually finds a known stage by comparing
// pointers. The second pass compares text and catches an equal name held in another buffer, which
// would otherwise get a duplicate entry. New stages go at the end, so positions already stored in
// m_runStages stay valid.
int DampingTimeAnalyser::stageIndex(const QString& stage)
{
    for (size_t i = 0; i < m_stages.size(); ++i) {
        if (m_stages[i].name.constData() == stage.constData())
            return int(i);
    }
    for (size_t i = 0; i < m_stages.size(); ++i) {
        if (m_stages[i].name == stage)
            return int(i);
    }
    Stage added;
    added.name = stage;
    m_stages.push_back(added);
    return int(m_stages.size() - 1);
}

const DampingTimeAnalyser::Stage* DampingTimeAnalyser::findStage(const QString& stage) const
{
    for (const Stage& entry : m_stages) {
        if (entry.name == stage)
            return &entry;
    }
    return nullptr;
}

void DampingTimeAnalyser::addElapsedTime(const QString& stage)
{
    // Without an earlier start the clock begins here, so the first stage gets a time close to
    // zero.
    if (!m_timer.isValid())
        m_timer.start();
    // With the clock at 5,500,000 ns and the last mark at 4,000,000 ns, the stage is charged 1.5
    // ms.
    const double ms = double(m_timer.nsecsElapsed() - m_reference) / kAnalyserNanosecondsPerMillisecond;
    const int index = stageIndex(stage);
    Stage& entry = m_stages[size_t(index)];
    const float milliseconds = float(ms);
    // The first sample is taken as it is, whatever its value. Samples of 2 ms and 3 ms give a
    // maximum of 3, a total of 5 and an average of 2.5.
    if (entry.count == 0 || milliseconds > entry.maximum)
        entry.maximum = milliseconds;
    entry.total = entry.count == 0 ? milliseconds : entry.total + milliseconds;
    ++entry.count;
    m_runStages.push_back(index);
    // Taken after the bookkeeping, which is not charged to the next stage.
    m_reference = m_timer.nsecsElapsed();
}

// Adds a time measured elsewhere. It leaves the clock alone and does not enter the stage in the
// run, so stagesOfRun does not list it.
void DampingTimeAnalyser::addUnit(const QString& stage, float milliseconds)
{
    Stage& entry = m_stages[size_t(stageIndex(stage))];
    if (entry.count == 0 || milliseconds > entry.maximum)
        entry.maximum = milliseconds;
    entry.total = entry.count == 0 ? milliseconds : entry.total + milliseconds;
    ++entry.count;
}

int DampingTimeAnalyser::count(const QString& stage) const
{
    const Stage* entry = findStage(stage);
    return entry ? entry->count : 0;
}

float DampingTimeAnalyser::maximum(const QString& stage) const
{
    const Stage* entry = findStage(stage);
    return entry ? entry->maximum : 0.0f;
}

// A stage recorded twice in a run appears twice.
QStringList DampingTimeAnalyser::stagesOfRun() const
{
    QStringList stages;
    stages.reserve(int(m_runStages.size()));
    for (const int index : m_runStages)
        stages.append(m_stages[size_t(index)].name);
    return stages;
}

// An unknown stage gives 0, the same as one whose samples were all zero; count tells them apart.
float DampingTimeAnalyser::getAverage(const QString& stage) const
{
    const Stage* entry = findStage(stage);
    return !entry || entry->count == 0 ? 0.0f : entry->total / float(entry->count);
}

void DampingTimeAnalyser::outputAll(FILE* file) const
{
    FILE* out = file ? file : stderr;
    // By name, as a table a developer compares run with run.
    std::vector<const Stage*> sorted;
    // Sorts pointers and not the entries themselves, since moving the entries would break the
    // positions kept in m_runStages.
    for (const Stage& entry : m_stages)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](const Stage* a, const Stage* b) { return a->name < b->name; });
    std::fprintf(out, "\tname,count,mean time,max time\n");
    // The division needs no test for zero, because both methods that create an entry count a
    // sample in it at once.
    for (const Stage* entry : sorted) {
        std::fprintf(out, "\t%s,%d,%f,%f\n", entry->name.toLatin1().constData(), entry->count,
                     double(entry->total / float(entry->count)), double(entry->maximum));
    }
}

} // namespace WeighScalePortPrivate
