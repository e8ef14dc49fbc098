#pragma once

#include <QString>

// What the live-weight presenter drives: the weighing screen's big panel or
// the weight field of the data-entry form.
class ILiveWeightView
{
public:
    virtual ~ILiveWeightView() = default;
    virtual void setWeight(const QString& text) = 0;
    // The weight shown is reported again unchanged: marks that follow the
    // engine's state are read again. Nothing for a view without such marks.
    virtual void refreshWeightMarks() {}
    virtual void setWeightUnits(const QString& text) = 0;
    virtual void setLoggingMessage(const QString& text) = 0;
    virtual void setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(int digits, bool withDecimalPlace) = 0;
    virtual void setBackgroundToRecordedStatus(bool recorded) = 0;
    virtual void reset() = 0;
};
