#pragma once

#include <QString>

// What the span calibration presenter asks of its page.
class ISpanCalView
{
public:
    virtual ~ISpanCalView() = default;

    virtual void setCellCode(int code) = 0;
    virtual QString getCapacity() const = 0;
    virtual void setCapacity(const QString& text) = 0;
    // The index of the resolution, 0 ("0.001") to 13 ("20").
    virtual int getResolution() const = 0;
    virtual void setResolution(int index) = 0;
    virtual QString getTestWeight() const = 0;
    virtual void setTestWeight(const QString& text) = 0;
    virtual bool isLiveTestWeight() const = 0;
    virtual void setLiveTestWeight(bool live) = 0;
    virtual void setLoadCellmeasurement(double mVpV) = 0;
    virtual void setMessage(const QString& text) = 0;
    // Keeps the trade-protected editors quiet while the model's values are shown.
    virtual void blockAllWnMSignals(bool block) = 0;
};
