#pragma once

#include "drafting/abstracttypeoperator.h"

// Text fields: equality and containment ignore letter case; "less" and
// "greater" hold only when both sides are numbers ("(Greater than)" includes
// equality).
class GeneralTypeOperator : public AbstractTypeOperator
{
public:
    explicit GeneralTypeOperator(QObject* parent = nullptr);

    QList<OperatorType> possibleOperatorList() const override;
    bool isThisArgValid(const QString& value) const override;
    bool isLessThan(const QString& value, const QString& criterion) const override;
    bool isGreaterThanOrEqualTo(const QString& value, const QString& criterion) const override;
    bool isEqualTo(const QString& value, const QString& criterion) const override;
    bool isNotEqualTo(const QString& value, const QString& criterion) const override;
    bool isContaining(const QString& value, const QString& criterion) const override;

    // True when both texts are numbers (C locale, whole text); then gives them.
    bool checkForNumericString(const QString& first, const QString& second, double* firstNumber,
                               double* secondNumber) const;

protected:
    static bool isNumeric(const QString& text, double* number = nullptr);
};
