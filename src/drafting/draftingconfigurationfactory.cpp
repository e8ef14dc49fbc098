/*
 * Builds a rule list through calls that return the factory itself, so they can be chained.
 * newConfiguration() goes first, then addRule() in the wanted order, then build(), which returns
 * the list by value.
 */
#include "drafting/draftingconfigurationfactory.h"

DraftingConfigurationFactory::DraftingConfigurationFactory(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
    , m_rules(fieldManager)
{
}

DraftingConfigurationFactory& DraftingConfigurationFactory::newConfiguration()
{
    m_rules = DraftingRules(m_fieldManager);
    // A fresh list brings blank rules, which would otherwise precede the added ones.
    m_rules.rules().clear();
    return *this;
}

DraftingConfigurationFactory& DraftingConfigurationFactory::addRule(const DraftRule& rule)
{
    m_rules.rules() << rule;
    return *this;
}

DraftRuleFactory DraftingConfigurationFactory::draftRuleFactory() const
{
    return DraftRuleFactory(m_fieldManager);
}

DraftConditionFactory DraftingConfigurationFactory::draftConditionFactory() const
{
    return DraftConditionFactory(m_fieldManager);
}

DraftingRules DraftingConfigurationFactory::build() const
{
    return m_rules;
}
