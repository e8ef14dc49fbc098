#pragma once

#include "customwidgets/customfocusablelabel.h"

// The label of a form field: draws as much of its text as fits its width,
// without an ellipsis, and keeps a trailing colon (the text before it is
// shortened instead). Layouts may give it any width up to its maximum.
class CustomFormFieldLabel : public CustomFocusableLabel
{
    Q_OBJECT

public:
    using CustomFocusableLabel::CustomFocusableLabel;

    // The standard size hint with the maximum width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Fixes the size to the text's width and the font's line height.
    void setFixedSizeForText();

    // The name of the data field the label stands for (for its owner).
    QString fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name) { m_fieldName = name; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fieldName;
};
