/*
 * Builds a DraftCondition through chained calls: the setters write into one held working condition
 * and return the factory itself, and build() hands back a copy. The working condition outlives
 * build(), so its settings carry over into the next condition until newCondition() replaces it.
 */
#include "drafting/draftconditionfactory.h"

#include "drafting/abstracttypeoperator.h"

DraftConditionFactory::DraftConditionFactory(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
    , m_condition(fieldManager)
{
}

DraftConditionFactory& DraftConditionFactory::newCondition()
{
    // Replaces the whole object, so field, operator and value are all unset again.
    m_condition = DraftCondition(m_fieldManager);
    return *this;
}

DraftConditionFactory& DraftConditionFactory::field(FieldPtr field)
{
    m_condition.setField(field);
    return *this;
}

DraftConditionFactory& DraftConditionFactory::lessThan()
{
    m_condition.setOperatorText(AbstractTypeOperator::kLessThanOperatorString());
    return *this;
}

DraftConditionFactory& DraftConditionFactory::greaterThan()
{
    m_condition.setOperatorText(AbstractTypeOperator::kGreaterThanOperatorString());
    return *this;
}

DraftConditionFactory& DraftConditionFactory::equalTo()
{
    m_condition.setOperatorText(AbstractTypeOperator::kEqualsOperatorString());
    return *this;
}

DraftConditionFactory& DraftConditionFactory::notEqualTo()
{
    m_condition.setOperatorText(AbstractTypeOperator::kNotEqualsOperatorString());
    return *this;
}

DraftConditionFactory& DraftConditionFactory::blank()
{
    // Sets the value only. Chain an operator call as well, since DraftCondition does not look at
    // the value when the operator is empty.
    return value(AbstractTypeOperator::kBlankDataString());
}

DraftConditionFactory& DraftConditionFactory::notBlank()
{
    return value(AbstractTypeOperator::kNotBlankDataString());
}

DraftConditionFactory& DraftConditionFactory::today()
{
    return value(AbstractTypeOperator::kTodayDateString());
}

DraftConditionFactory& DraftConditionFactory::value(const QString& value)
{
    m_condition.setValue(QVariant(value));
    return *this;
}

DraftCondition DraftConditionFactory::build() const
{
    return m_condition;
}
