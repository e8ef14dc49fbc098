#pragma once

// A page whose table has a check box in the current row that a soft key can
// toggle.
class IViewWithCheckBox
{
public:
    virtual ~IViewWithCheckBox() = default;
    virtual void toggleCurrentCheckBox() = 0;
};
