#pragma once

#include <QString>

// What the factory calibration presenter asks of its page.
class IFactoryCalibrationView
{
public:
    virtual ~IFactoryCalibrationView() = default;

    virtual void setCalibrationStatusMessage(const QString& text) = 0;
    virtual void setZeroCalResult(const QString& text) = 0;
    virtual void setTwoCalResult(const QString& text) = 0;
};
