#pragma once

#include "customwidgets/customlineedit.h"
#include "weighingscreen/iviewwithfields.h"
#include "windowwidgets/ishowbubble.h"

#include <QFont>
#include <QSharedPointer>
#include <QString>

class Field;
class QColor;

// What the data-entry presenter asks of its form. "Field name" is the name of
// a field, which the form finds by its database column.
class IDataEntryView : public IViewWithFields, public IShowBubble
{
public:
    virtual void setFieldText(const QString& fieldName, const QString& text) = 0;
    virtual QString fieldText(const QString& fieldName) const = 0;
    virtual bool hasField(const QString& fieldName) const = 0;
    virtual void setRhsIconColour(const QString& fieldName, const QColor& colour) = 0;
    virtual void clearFieldUndoBuffer(const QString& fieldName) = 0;
    virtual void addField(QSharedPointer<Field> field) = 0;
    virtual void clearAllFields() = 0;
    virtual bool isEditing(QSharedPointer<Field> field) const = 0;
    virtual void changeFocusToTheFirstField() = 0;
    virtual void changeFocusToFirstIdFieldIfPossible() = 0;
    virtual void setFieldFocus(QSharedPointer<Field> field, bool* done) = 0;
    virtual QFont fieldFont() const = 0;
    virtual int fieldLeftMargin() const = 0;
    virtual bool isViewMainForm() const = 0;
    virtual void setFieldIDState(const QString& fieldName, CustomLineEdit::IDState state) = 0;
    virtual void setFieldPlaceholderText(const QString& fieldName, const QString& text) = 0;
    virtual bool setFocusToFirstBlankFieldInEnterKeyJumpRegion() = 0;
    virtual void setSeparateMDOText(int index, const QString& text) = 0;
    // Every row back to how it was built, before any value was written into it: nothing typed, no edit open,
    // no ID state, first entry of a list, no marks, scrolled to the top.
    virtual void resetFieldsToBuilt() = 0;
};
