/*
 * Looks a field up by name and turns its type into a new comparison operator. A relational field
 * has no operator of its own: the lookup starts again with the name of its base field, so the two
 * methods call each other along a chain of base fields.
 */
#include "drafting/abstracttypeoperatorfactory.h"

#include "drafting/datetypeoperator.h"
#include "drafting/generaltypeoperator.h"
#include "drafting/listofvaluestypeoperator.h"
#include "drafting/numerictypeoperator.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "logging/debuglogger.h"

AbstractTypeOperator* AbstractTypeOperatorFactory::createAbstractTypeOperator(IFieldManager* fieldManager,
                                                                              const QString& fieldName,
                                                                              QObject* parent)
{
    QV_ASSERT(fieldManager);
    if (!fieldManager)
        return nullptr;
    const FieldPtr field = fieldManager->getField(fieldName, true);
    if (!field)
        return nullptr;
    switch (field->type()) {
    case FieldType::General:
        return new GeneralTypeOperator(parent);
    // Both numeric types get the same operator, so a criterion is compared alike for either.
    case FieldType::Numeric:
    case FieldType::NumericPositive:
        return new NumericTypeOperator(parent);
    case FieldType::List:
        return new ListOfValuesTypeOperator(parent);
    case FieldType::Date:
        return new DateTypeOperator(parent);
    case FieldType::Relational:
        return operatorOfBaseField(fieldManager, field);
    default:
        // Time fields have no operator; historic fields compare as their base
        // field once they carry one.
        return nullptr;
    }
}

AbstractTypeOperator* AbstractTypeOperatorFactory::operatorOfBaseField(IFieldManager* fieldManager,
                                                                       const FieldPtr& field)
{
    // The cast gives null when the object is no RelationalField, whatever its type() says; base
    // then stays empty and the result is null.
    const auto* relational = dynamic_cast<const RelationalField*>(field.data());
    const FieldPtr base = relational ? relational->baseField() : FieldPtr();
    // A base field of the same name would lead back here.
    if (!base || base->name() == field->name())
        return nullptr;
    // The base field is looked up afresh by name, so the same field manager must know it;
    // otherwise the result is null.
    return createAbstractTypeOperator(fieldManager, base->name(), nullptr);
}
