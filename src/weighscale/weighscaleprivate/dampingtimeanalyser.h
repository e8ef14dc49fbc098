#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace WeighScalePortPrivate {

// Execution-time figures of the damping tasks, per named stage: count, total
// and maximum in milliseconds. The tasks feed it on every run; a developer
// reads it with outputAll.
class DampingTimeAnalyser
{
public:
    static DampingTimeAnalyser* instance();

    void reset();
    // Starts a run: the next stage is timed from now.
    void start();
    // Records the time since the previous stage (or the start) under stage.
    void addElapsedTime(const QString& stage);
    void addUnit(const QString& stage, float milliseconds);
    float getAverage(const QString& stage) const;
    int count(const QString& stage) const;
    float maximum(const QString& stage) const;
    // The stages recorded since the last start, in order.
    QStringList stagesOfRun() const;
    // The table to file, or to the standard error stream when file is null.
    void outputAll(FILE* file) const;

private:
    struct Stage {
        QString name;
        int count = 0;
        float total = 0.0f;
        float maximum = 0.0f;
    };
    // The stage's entry, made when it is new. The tasks name their stages
    // with the same few string constants on every reading, so the search
    // compares the strings' data first and seldom their text.
    int stageIndex(const QString& stage);
    const Stage* findStage(const QString& stage) const;

    static DampingTimeAnalyser* m_instance;

    std::vector<Stage> m_stages;
    QElapsedTimer m_timer;
    qint64 m_reference = 0;
    std::vector<int> m_runStages; // indices into m_stages
};

} // namespace WeighScalePortPrivate
