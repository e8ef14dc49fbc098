#pragma once

#include "customwidgets/customlineedit.h"
#include "weighingscreen/iviewwithfields.h"
#include "windowwidgets/ishowbubble.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class Field;

// What the animal details presenter drives: a form of the animal's own
// fields, addressed by column name.
class IAnimalDetailsView : public IViewWithFields, public IShowBubble
{
public:
    virtual void createFormItemList(const QList<QSharedPointer<Field>>& fields) = 0;
    virtual void setFieldValueInForm(const QString& column, const QString& value) = 0;
    virtual void addFormFieldMsg(const QString& text) = 0;
    virtual void setInitialFocus() = 0;
    virtual bool isEditingForFormWidget(const QString& column) = 0;
    virtual void clearFieldUndoBufferForFormWidget(const QString& column) = 0;
    virtual void setIDStateForFormWidget(const QString& column, CustomLineEdit::IDState state) = 0;
};
