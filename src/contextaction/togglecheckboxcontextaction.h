#pragma once

#include "contextaction/abstractcontextaction.h"

class IViewWithCheckBox;

// A soft key that ticks or unticks the check box of the page's current row.
class ToggleCheckBoxContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ToggleCheckBoxContextAction(IViewWithCheckBox* view, const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    IViewWithCheckBox* m_view;
    ActionObject* m_action;
};
