#pragma once

#include <QString>
#include <QtGlobal>

// What the live weight model answers for one moment: the weight's text and
// value, its stability and validity, the engine's message (a
// WeighScaleFacade::LiveWeightMessage) and the counts and weighing time that
// go into a record.
struct LiveWeightReading
{
    // WeighScaleFacade::ZeroPending, the message before the first report.
    static constexpr int kMessageBeforeFirstReport = 0;

    QString text;
    double value = 0;
    bool stable = false;
    bool valid = false;
    int message = kMessageBeforeFirstReport;
    qint32 grossAtoDCounts = 0;
    quint64 weighingTime = 0;

    bool operator==(const LiveWeightReading& other) const
    {
        return text == other.text && value == other.value && stable == other.stable && valid == other.valid
            && message == other.message && grossAtoDCounts == other.grossAtoDCounts
            && weighingTime == other.weighingTime;
    }
    bool operator!=(const LiveWeightReading& other) const { return !(*this == other); }
};
