#pragma once

#include "field/field.h"

#include <QList>

// The two data-entry forms as the form layout commands see them.
class IDataEntryPresenterFacadeForFocusInfo
{
public:
    virtual ~IDataEntryPresenterFacadeForFocusInfo() = default;
    // The fields of the first and of the second form, in display order; a
    // null list is skipped.
    virtual void fieldLists(QList<FieldPtr>* first, QList<FieldPtr>* second) const = 0;
    // The field whose editor has the focus on either form; found tells
    // whether a form reported a focused editor.
    virtual FieldPtr fieldOfCurrFocusEditor(bool* found) const = 0;
    virtual void setFocusToField(FieldPtr field) = 0;
};
