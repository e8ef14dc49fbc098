#pragma once

#include <QList>
#include <QSharedPointer>

class Field;

// What the field-moving and field-removing commands ask of the data-entry
// forms: which fields each form shows, where the focus is, and to focus a field.
class IDataEntryPresenterFacadeForFocusInfo
{
public:
    virtual ~IDataEntryPresenterFacadeForFocusInfo() = default;

    // Copies the first and second form's field lists; a null pointer is skipped.
    virtual void fieldLists(QList<QSharedPointer<Field> >* first, QList<QSharedPointer<Field> >* second) const = 0;
    // The field whose editor has the keyboard focus on either form (null when
    // none); *found tells whether one was found (found may be null).
    virtual QSharedPointer<Field> fieldOfCurrFocusEditor(bool* found) const = 0;
    // Moves the keyboard focus to that field's editor on the form showing it.
    virtual void setFocusToField(QSharedPointer<Field> field) = 0;
};
