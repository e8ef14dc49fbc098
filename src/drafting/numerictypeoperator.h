/*
 * Replaces the text operator's equality, argument check and operator list with numeric ones and
 * refuses containment, while the inherited ordering is kept because it already requires numbers.
 */
#pragma once

#include "drafting/generaltypeoperator.h"

// Numeric fields: equality is numeric (5 equals 5.0); no containment.
class NumericTypeOperator : public GeneralTypeOperator
{
public:
    explicit NumericTypeOperator(QObject* parent = nullptr);

    QList<OperatorType> possibleOperatorList() const override;
    bool isThisArgValid(const QString& value) const override;
    bool isEqualTo(const QString& value, const QString& criterion) const override;
    bool isNotEqualTo(const QString& value, const QString& criterion) const override;
    bool isContaining(const QString& value, const QString& criterion) const override;
};
