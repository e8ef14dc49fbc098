#pragma once

#include "customwidgets/customlineedit.h"

// The one-line editor of an animal's notes: the notes field's length and
// validator (128 characters without the field), the notes font, expanding.
class NotesLineEditWidget : public CustomLineEdit
{
    Q_OBJECT

public:
    explicit NotesLineEditWidget(QWidget* parent);
};
