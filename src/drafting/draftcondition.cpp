#include "drafting/draftcondition.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/ifieldvaluemodel.h"
#include "database/weighttablemodel.h"
#include "drafting/abstracttypeoperator.h"
#include "drafting/abstracttypeoperatorfactory.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "namingservice/inamingservice.h"
#include "statemachine/isessionstatemachine.h"

#include <QDebug>

#include <memory>

namespace {

const QString kConditionVersion = QStringLiteral("version");
const QString kField = QStringLiteral("field");
const QString kOperator = QStringLiteral("operator");
const QString kValue = QStringLiteral("value");
const QString kUnknownIDStateName = QStringLiteral("UnknownID");
constexpr long long kNoRecord = -1;

// Whether the session state machine is handling an ID that matches no
// animal, whose values it buffers. No machine: no such state.
bool isHandlingUnknownID()
{
    if (!INamingService::isActive())
        return false;
    QObject* object = INamingService::instance()->resolve(SM::ISessionStateMachine::Name());
    const auto* machine = dynamic_cast<SM::ISessionStateMachine*>(object);
    return machine && machine->isInState(kUnknownIDStateName);
}

} // namespace

DraftCondition::DraftCondition(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
{
}

QString DraftCondition::rootNode() const
{
    return kRootNode;
}

void DraftCondition::setField(FieldPtr field)
{
    m_field = field;
}

void DraftCondition::setField(const QString& fieldName)
{
    QV_ASSERT(m_fieldManager);
    m_field = m_fieldManager ? m_fieldManager->getField(fieldName, true) : FieldPtr();
}

bool DraftCondition::requiresID() const
{
    return m_field && m_field->location() == FieldLocation::AnimalTable;
}

QString DraftCondition::currentValue(IFieldValueModel* fieldValues, long long animalId, long long weightId,
                                     long long sessionId) const
{
    QV_ASSERT(fieldValues);
    if (!fieldValues)
        return QString();
    return fieldValues->getFieldValue(m_field->name(), animalId, weightId, sessionId);
}

bool DraftCondition::conditionSatisfied(IFieldValueModel* fieldValues, ILiveWeightModel* liveWeight,
                                        AbstractFeature* dailyGain, long long animalId, long long weightId,
                                        long long sessionId) const
{
    if (!m_field)
        return true;
    // Before an animal record exists only the values buffered for an unknown
    // ID can be tested.
    if (m_field->location() == FieldLocation::AnimalTable && animalId == kNoRecord && !isHandlingUnknownID())
        return false;

    QString current = currentValue(fieldValues, animalId, weightId, sessionId);
    if (m_field->name() == WeightTableModel::kDailyWeightGainColumnName && liveWeight && dailyGain) {
        if (!liveWeight->isStable())
            return false;
        current = dailyGain->isValueValid() ? dailyGain->getValue() : QString();
        if (current.isEmpty())
            return false;
    }
    if (m_operator.isEmpty())
        return true;

    const std::unique_ptr<AbstractTypeOperator> typeOperator(
        AbstractTypeOperatorFactory::createAbstractTypeOperator(m_fieldManager, m_field->name(), nullptr));
    if (!typeOperator) {
        qDebug() << QStringLiteral("DraftCondition::conditionSatisfied - NULL type operator for %1").arg(m_field->name());
        return false;
    }
    if (m_value.isNull())
        return true;
    const QString criterion = m_value.toString();
    const AbstractTypeOperator::OperatorType type = AbstractTypeOperator::mapStringToOperatorType(m_operator);
    if (typeOperator->isThisArgValid(current))
        return typeOperator->evaluate(type, current, criterion);
    // A value the field's type cannot compare (empty, or no number in a
    // numeric field) can still be tested for being blank, with the operator
    // asked: "(Not equals to)" "(Blank)" does not hold for an empty value.
    if (criterion == AbstractTypeOperator::kBlankDataString() || criterion == AbstractTypeOperator::kNotBlankDataString())
        return typeOperator->evaluate(type, current, criterion);
    return false;
}

bool DraftCondition::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement element = document.createElement(rootNode());
    element.setAttribute(kConditionVersion, QStringLiteral("0"));
    QString fieldText;
    QString operatorText;
    QString valueText;
    if (m_field) {
        // Favourites travel to other units, where a user field may have
        // another column name: they name it by its label.
        fieldText = isFavourite && m_field->isUserDefined() ? m_field->shortLabel() : m_field->name();
        operatorText = m_operator;
        valueText = m_value.toString();
    }
    // Escaped as the reader unescapes it: labels may hold "^", "&" or ",".
    element.setAttribute(kField, escape(fieldText));
    element.setAttribute(kOperator, operatorText);
    element.setAttribute(kValue, valueText);
    parent.appendChild(element);
    return true;
}

bool DraftCondition::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // Every version so far reads as version 0.
    return load_v0(container, node, isFavourite);
}

bool DraftCondition::load_v0(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    QString fieldText = element.attribute(kField);
    unescape(fieldText);
    m_field.clear();
    if (m_fieldManager) {
        m_field = m_fieldManager->getField(fieldText, false);
        if (!m_field && isFavourite)
            m_field = m_fieldManager->getFieldByLabel(fieldText);
    }
    m_operator = element.attribute(kOperator);
    const QString valueText = element.attribute(kValue);
    m_value = valueText.isEmpty() ? QVariant() : QVariant(valueText);
    return true;
}
