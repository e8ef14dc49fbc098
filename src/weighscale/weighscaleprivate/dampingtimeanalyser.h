#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>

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
    int count(const QString& stage) const { return m_counts.value(stage); }
    float maximum(const QString& stage) const { return m_maximum.value(stage); }
    // The stages recorded since the last start, in order.
    QStringList stagesOfRun() const { return m_runStages; }
    // The table to file, or to the standard error stream when file is null.
    void outputAll(FILE* file) const;

private:
    static DampingTimeAnalyser* m_instance;

    QString m_text;
    QMap<QString, int> m_counts;
    QMap<QString, float> m_totals;
    QMap<QString, float> m_maximum;
    QElapsedTimer m_timer;
    qint64 m_reference = 0;
    QStringList m_list;
    QStringList m_runStages;
};

} // namespace WeighScalePortPrivate
