#pragma once

#include "drafting/draftcondition.h"

// Assembles a draft condition step by step.
class DraftConditionFactory
{
public:
    explicit DraftConditionFactory(IFieldManager* fieldManager);

    DraftConditionFactory& newCondition();
    DraftConditionFactory& field(FieldPtr field);
    DraftConditionFactory& lessThan();
    DraftConditionFactory& greaterThan();
    DraftConditionFactory& equalTo();
    DraftConditionFactory& notEqualTo();
    // The keyword values "(Blank)", "(Not blank)" and "(Today)".
    DraftConditionFactory& blank();
    DraftConditionFactory& notBlank();
    DraftConditionFactory& today();
    DraftConditionFactory& value(const QString& value);
    DraftCondition build() const;

private:
    IFieldManager* m_fieldManager;
    DraftCondition m_condition;
};
