/*
 * Compares values as numbers. Both equality tests handle the two blank markers first and then let
 * the inherited checkForNumericString() parse both texts, while ordering stays with the base
 * class.
 */
#include "drafting/numerictypeoperator.h"

#include <QDebug>

NumericTypeOperator::NumericTypeOperator(QObject* parent)
    : GeneralTypeOperator(parent)
{
}

QList<AbstractTypeOperator::OperatorType> NumericTypeOperator::possibleOperatorList() const
{
    return {LessThan, GreaterThan, NotEqualsTo, EqualsTo};
}

bool NumericTypeOperator::isThisArgValid(const QString& value) const
{
    return isNumeric(value);
}

bool NumericTypeOperator::isEqualTo(const QString& value, const QString& criterion) const
{
    if (criterion == kBlankDataString())
        return value.isEmpty();
    if (criterion == kNotBlankDataString())
        return isNumeric(value);
    // The numbers count only when both texts parse, so the zeros here are never compared.
    double x = 0;
    double y = 0;
    return checkForNumericString(value, criterion, &x, &y) && x == y;
}

bool NumericTypeOperator::isNotEqualTo(const QString& value, const QString& criterion) const
{
    if (criterion == kBlankDataString())
        return !value.isEmpty();
    if (criterion == kNotBlankDataString())
        return value.isEmpty();
    double x = 0;
    double y = 0;
    // Text that is no number is not unequal either: "abc" against 5 gives false here and in
    // isEqualTo().
    return checkForNumericString(value, criterion, &x, &y) && x != y;
}

bool NumericTypeOperator::isContaining(const QString&, const QString&) const
{
    qDebug() << "NumericTypeOperator::isContaining - does not allow this operation";
    return false;
}
