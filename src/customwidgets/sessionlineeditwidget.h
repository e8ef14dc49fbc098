#pragma once

#include "customwidgets/customlineedit.h"

// The editor of a session's name: the field font, the session name's
// display format, the line edit's own length and no validator.
class SessionLineEditWidget : public CustomLineEditWithFormatter
{
    Q_OBJECT

public:
    explicit SessionLineEditWidget(QWidget* parent);
};
