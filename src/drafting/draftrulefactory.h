#pragma once

#include "drafting/draftrule.h"

// Assembles a draft rule step by step. Before newRule() it holds a new rule
// (one blank condition).
class DraftRuleFactory
{
public:
    explicit DraftRuleFactory(IFieldManager* fieldManager);

    // Starts a rule without conditions.
    DraftRuleFactory& newRule();
    DraftRuleFactory& direction(const QString& direction);
    DraftRuleFactory& label(const QString& label);
    DraftRuleFactory& addCondition(const DraftCondition& condition);
    DraftRule build() const;

private:
    IFieldManager* m_fieldManager;
    DraftRule m_rule;
};
