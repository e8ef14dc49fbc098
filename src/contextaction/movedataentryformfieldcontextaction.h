#pragma once

#include "contextaction/abstractcontextaction.h"
#include "field/field.h"

class IDataEntryPresenterFacadeForFocusInfo;

// "Move ... up/down" of a focused data-entry field: exchanges it with its
// neighbour on the forms (within its group) in the stored entry-form
// layout; a drug's three fields move as one block. Saved at once.
class MoveDataEntryFormFieldContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    MoveDataEntryFormFieldContextAction(bool up, IDataEntryPresenterFacadeForFocusInfo* focusInfo);

    ActionObject* actionImpl() const override;
    QString fieldNameOptionCategoryStr() const override { return m_heading; }

private slots:
    void eh_moveFieldTriggered();

private:
    FieldPtr _field() const;
    FieldPtr _targetField() const;
    QString textFor(const FieldPtr& field) const;

    bool m_up;
    IDataEntryPresenterFacadeForFocusInfo* m_focusInfo;
    ActionObject* m_action;
    mutable QString m_heading;
};
