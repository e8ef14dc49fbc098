#pragma once

#include <QObject>
#include <QString>

class TimeProfiler;

// Handle on the registry's timer of one key; does not own it. Profilers made
// before TimeProfiler::resetProfilingResults() must not be used after it.
class Profiler : public QObject
{
    Q_OBJECT
public:
    static const QString kApplication;
    static const QString kWeighScreen;
    static const QString kAnimalScreens;
    static const QString kSessionScreens;
    static const QString kFavourites;
    static const QString kSettings;
    static const QString kRESTServer;
    static const QString kWiFi;

    explicit Profiler(const QString& key);
    // Shares the other's timer, with an empty key.
    Profiler(const Profiler& other);
    Profiler& operator=(const Profiler&) = delete;

    int min() const;
    int max() const;
    int average() const;
    int samples() const;
    void reset();
    QString key() const { return m_key; }

    // True once the timer has at least count samples; runs the event loop
    // while waiting, in rounds of about 100 ms (at least one round).
    bool waitForNSamples(int count, int timeoutMs);

public slots:
    void start();
    void stop();

private:
    QString m_key;
    TimeProfiler* m_profiler;
};
