#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QSharedPointer>

class ChangeScreenLayoutContextAction;
class ILayoutStrategyChangeableWindow;
class IViewWithTable;

// "Modify ... settings..." of a focused table's current column: opens the
// column's field setup screen (treatment columns get none).
class ChangeScreenToFieldSetupFromTableContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ChangeScreenToFieldSetupFromTableContextAction(IViewWithTable* view, ILayoutStrategyChangeableWindow* window);

    ActionObject* actionImpl() const override;

private:
    IViewWithTable* m_view;
    QSharedPointer<ChangeScreenLayoutContextAction> m_inner;
};
