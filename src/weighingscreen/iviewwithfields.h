#pragma once

#include <QSharedPointer>

class Field;

// A view that shows a column of field editors.
class IViewWithFields
{
public:
    virtual ~IViewWithFields() = default;
    // The field whose editor has the focus (null when none); *found tells
    // whether there is one (found may be null).
    virtual QSharedPointer<Field> fieldOfCurrFocusField(bool* found) const = 0;
    // Focuses the first editor; by default nothing.
    virtual void setFocusOnTopField() {}
};
