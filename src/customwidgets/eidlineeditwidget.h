#pragma once

#include "customwidgets/customlineedit.h"

// The editor of an animal's EID bound to its field: the field's length,
// validator and width, the title font, and every letter typed in capitals
// (Shift switches to normal case for the rest of the visit).
class EIDLineEditWidget : public CustomLineEditWithFormatter
{
    Q_OBJECT

public:
    explicit EIDLineEditWidget(QWidget* parent);
};
