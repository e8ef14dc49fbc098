#pragma once

#include "weighscale/weighscalefacade.h"

#include <QString>

// What the load-cell setup presenter asks of its page.
class ILoadCellSetupView
{
public:
    virtual ~ILoadCellSetupView() = default;

    virtual void setCellCode(int code) = 0;
    virtual QString getCapacity() const = 0;
    virtual void setCapacity(const QString& text) = 0;
    virtual QString getPlatformAllowance() const = 0;
    virtual void setPlatformAllowance(const QString& text) = 0;
    // The index of the cell resolution, 0 ("0.001") to 13 ("20").
    virtual int getResolution() const = 0;
    virtual void setResolution(int index) = 0;
    virtual QString getSensitivity() const = 0;
    virtual void setSensitivity(const QString& text) = 0;
    virtual bool isAutoResolution() const = 0;
    virtual void setAutoResolution(bool on) = 0;
    virtual bool isFineModeValid() const = 0;
    virtual void setFineModeValid(bool on) = 0;
    virtual void setLoadCellmeasurement(double mVpV) = 0;
    virtual void setDivisions(int divisions) = 0;
    virtual void setSpanCalibrated(bool on) = 0;
    virtual void setModified(bool on) = 0;
    virtual void setMicroVoltPerDivision(double microVolts) = 0;
    virtual void setAdcPerDivision(double counts) = 0;
    virtual void setWeight(double weight) = 0;
    virtual void setLiveWeightMessage(WeighScaleFacade::LiveWeightMessage message) = 0;
    virtual void setMessage(const QString& text) = 0;
    // Keeps the trade-protected editors quiet while the models' values are shown.
    virtual void blockAllWnMSignals(bool block) = 0;
    // The two resolution switches, which a trade mode leaves as they are.
    virtual void setWnMWidgetsDisabled(bool disabled) = 0;
};
