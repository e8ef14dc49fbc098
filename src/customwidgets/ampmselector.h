#pragma once

#include "customwidgets/customcombobox.h"

// The two-entry morning/afternoon choice placed beside a 12-hour time
// editor: index 0 AM, 1 PM.
class AmPmSelector : public CustomComboBox
{
    Q_OBJECT

public:
    explicit AmPmSelector(QWidget* parent);
};
