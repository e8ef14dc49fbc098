#pragma once

#include <QDate>

// What the prediction setup presenter needs of its page; a page shows either
// the target weight or the target date.
class IPredictionFieldSetupView
{
public:
    virtual ~IPredictionFieldSetupView() = default;
    // 0 without a weight editor or for a text that is no whole number.
    virtual int getTargetWeight() = 0;
    virtual void setTargetWeight(int weight) = 0;
    // The null date without a date editor.
    virtual QDate getTargetDate() = 0;
    virtual void setTargetDate(const QDate& date) = 0;
};
