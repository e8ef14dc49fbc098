#pragma once

#include "customwidgets/customtableview.h"

// The conditions of a draft rule on the keypad: Enter opens the current
// cell's editor with the keyword values offered, a digit picks a value of
// the field's list without opening an editor.
class ConditionTableView : public CustomTableView
{
    Q_OBJECT

public:
    explicit ConditionTableView(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
