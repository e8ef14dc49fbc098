#pragma once

// What the carcass weight setup presenter needs of its page.
class IFieldCarcassSetupView
{
public:
    virtual ~IFieldCarcassSetupView() = default;
    // The editor's text as a number; 0 when it is not one.
    virtual double getCarcassWeightPercent() const = 0;
    virtual void setCarcassWeightPercent(double percent) = 0;
};
