/*
 * Collects a rule's parts in m_rule through calls that can be chained, starting with newRule().
 */
#include "drafting/draftrulefactory.h"

DraftRuleFactory::DraftRuleFactory(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
    , m_rule(fieldManager)
{
}

DraftRuleFactory& DraftRuleFactory::newRule()
{
    m_rule = DraftRule(m_fieldManager);
    m_rule.conditions().clear();
    return *this;
}

DraftRuleFactory& DraftRuleFactory::direction(const QString& direction)
{
    m_rule.setDirection(direction);
    return *this;
}

DraftRuleFactory& DraftRuleFactory::label(const QString& label)
{
    m_rule.setLabel(label);
    return *this;
}

DraftRuleFactory& DraftRuleFactory::addCondition(const DraftCondition& condition)
{
    m_rule.conditions() << condition;
    return *this;
}

DraftRule DraftRuleFactory::build() const
{
    // Returns a copy, so the factory can go on to change its own rule without touching one already
    // built.
    return m_rule;
}
