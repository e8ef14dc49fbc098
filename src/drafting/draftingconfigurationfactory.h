#pragma once

#include "drafting/draftconditionfactory.h"
#include "drafting/draftingrules.h"
#include "drafting/draftrulefactory.h"

// Assembles a rule list step by step. Before newConfiguration() it holds a
// new rule list (three blank rules).
class DraftingConfigurationFactory
{
public:
    explicit DraftingConfigurationFactory(IFieldManager* fieldManager);

    // Starts an empty rule list.
    DraftingConfigurationFactory& newConfiguration();
    DraftingConfigurationFactory& addRule(const DraftRule& rule);
    // New builders on the same field manager.
    DraftRuleFactory draftRuleFactory() const;
    DraftConditionFactory draftConditionFactory() const;
    DraftingRules build() const;

private:
    IFieldManager* m_fieldManager;
    DraftingRules m_rules;
};
