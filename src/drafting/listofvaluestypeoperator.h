/*
 * Overrides only what has to be narrowed or refused; isEqualTo(), isNotEqualTo() and
 * isThisArgValid() are inherited, so they behave as for text fields.
 */
#pragma once

#include "drafting/generaltypeoperator.h"

// Fields with a list of values: only equality and inequality.
class ListOfValuesTypeOperator : public GeneralTypeOperator
{
public:
    explicit ListOfValuesTypeOperator(QObject* parent = nullptr);

    QList<OperatorType> possibleOperatorList() const override;
    bool isLessThan(const QString& value, const QString& criterion) const override;
    bool isGreaterThanOrEqualTo(const QString& value, const QString& criterion) const override;
    bool isContaining(const QString& value, const QString& criterion) const override;
};
