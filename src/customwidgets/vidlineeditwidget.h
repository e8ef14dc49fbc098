#pragma once

#include "customwidgets/customlineedit.h"

// The editor of an animal's VID bound to its field: the field's length,
// validator and width, the title font, and every letter typed in capitals
// (Shift switches to normal case for the rest of the visit).
class VIDLineEditWidget : public CustomLineEditWithFormatter
{
    Q_OBJECT

public:
    explicit VIDLineEditWidget(QWidget* parent);
};
