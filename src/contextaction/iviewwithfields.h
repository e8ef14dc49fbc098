#pragma once

#include "field/field.h"

// A view with a column of field editors (the data-entry and animal forms).
class IViewWithFields
{
public:
    virtual ~IViewWithFields() = default;
    // The field of the focused editor, or null; found tells whether the view
    // has a focused field editor.
    virtual FieldPtr fieldOfCurrFocusField(bool* found) const = 0;
    virtual void setFocusOnTopField() = 0;
};
