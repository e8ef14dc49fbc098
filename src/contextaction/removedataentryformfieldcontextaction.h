#pragma once

#include "contextaction/abstractcontextaction.h"
#include "field/field.h"

class IDataEntryPresenterFacadeForFocusInfo;

// "Remove ... from screen" of a focused data-entry field (never the
// weight): hides it on the forms, and in the session table when its column
// is empty; a drug's three fields go together. Saved at once.
class RemoveDataEntryFormFieldContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit RemoveDataEntryFormFieldContextAction(IDataEntryPresenterFacadeForFocusInfo* focusInfo);

    ActionObject* actionImpl() const override;
    QString fieldNameOptionCategoryStr() const override { return m_heading; }

private slots:
    void eh_removeFieldTriggered();

private:
    FieldPtr _field() const;
    bool _showRemoveFromScreenAction(const FieldPtr& field) const;
    FieldPtr _nextField(const FieldPtr& field) const;

    IDataEntryPresenterFacadeForFocusInfo* m_focusInfo;
    ActionObject* m_action;
    mutable QString m_heading;
};
