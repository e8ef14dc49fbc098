/*
 * Narrows the inherited text comparison to equality and inequality. The operator list offers just
 * those two, and the ordering and containment overrides log and answer false whatever the
 * arguments.
 */
#include "drafting/listofvaluestypeoperator.h"

#include <QDebug>

ListOfValuesTypeOperator::ListOfValuesTypeOperator(QObject* parent)
    : GeneralTypeOperator(parent)
{
}

QList<AbstractTypeOperator::OperatorType> ListOfValuesTypeOperator::possibleOperatorList() const
{
    return {EqualsTo, NotEqualsTo};
}

bool ListOfValuesTypeOperator::isLessThan(const QString&, const QString&) const
{
    qDebug() << "ListOfValuesTypeOperator::isLessThan - does not allow this operation.";
    // False even for texts that are numbers, such as 3 against 5.
    return false;
}

bool ListOfValuesTypeOperator::isGreaterThanOrEqualTo(const QString&, const QString&) const
{
    qDebug() << "ListOfValuesTypeOperator::isGreaterThan - does not allow this operation.";
    return false;
}

bool ListOfValuesTypeOperator::isContaining(const QString&, const QString&) const
{
    qDebug() << "ListOfValuesTypeOperator::isContaining - does not allow this operation.";
    return false;
}
