#pragma once

#include "customwidgets/customrowselectabletableview.h"

// The rule list on the keypad: Return or Enter opens the rule editor on the
// current rule; typed text never jumps to a row.
class RuleTableView : public CustomRowSelectableTableView
{
    Q_OBJECT

public:
    RuleTableView(QWidget* parent, bool formatAsField);

    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
