#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QSharedPointer>

class ChangeScreenLayoutContextAction;
class ILayoutStrategyChangeableWindow;
class IViewWithFields;

// "Modify ... settings..." of the focused form field: opens the field's
// setup screen, or its drug's treatment setup screen.
class ChangeScreenToFieldSetupFromFieldContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ChangeScreenToFieldSetupFromFieldContextAction(IViewWithFields* view, ILayoutStrategyChangeableWindow* window);

    ActionObject* actionImpl() const override;
    QString fieldNameOptionCategoryStr() const override { return m_heading; }

private:
    IViewWithFields* m_view;
    QSharedPointer<ChangeScreenLayoutContextAction> m_inner;
    mutable QString m_heading;
};
