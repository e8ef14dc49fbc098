#pragma once

#include <QString>

class DraftRuleTableModel;

// The rule editor screen as its presenter sees it.
class IEditDraftingRuleView
{
public:
    virtual ~IEditDraftingRuleView() = default;

    // Selects the entry holding the direction code in both choosers.
    virtual void setDraftDirection(const QString& code) = 0;
    // The code of the visible chooser's entry; empty when none is chosen.
    virtual QString draftDirection() const = 0;
    virtual void setDraftLabel(const QString& label) = 0;
    virtual QString draftLabel() const = 0;
    virtual void setUsesArrows(bool arrows) = 0;
    // The row of the current condition, -1 for none.
    virtual int currentCondition() const = 0;
    virtual void setTableModel(DraftRuleTableModel* model) = 0;
    // Makes the field cell of a condition current.
    virtual void focusRule(int row) = 0;
};
