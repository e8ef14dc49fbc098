#pragma once

#include "field/field.h"

#include <QString>

class AbstractTypeOperator;
class IFieldManager;
class QObject;

// Chooses the type operator of a data field from the field's type.
class AbstractTypeOperatorFactory
{
public:
    // A new operator (owned by the caller, through parent when given), or null
    // when there is no such field or its type has no operator (time fields).
    // Historic and relational fields compare as their base field.
    static AbstractTypeOperator* createAbstractTypeOperator(IFieldManager* fieldManager, const QString& fieldName,
                                                            QObject* parent);

private:
    // The operator of a derived field's base field, made without a parent.
    static AbstractTypeOperator* operatorOfBaseField(IFieldManager* fieldManager, const FieldPtr& field);
};
