/*
 * Compares a value with a rule's criterion, both given as text. Order is decided on numbers, while
 * equality and containment work on the text without regard to case. Two special criteria ask only
 * whether the value is blank.
 */
#include "drafting/generaltypeoperator.h"

GeneralTypeOperator::GeneralTypeOperator(QObject* parent)
    : AbstractTypeOperator(parent)
{
}

QList<AbstractTypeOperator::OperatorType> GeneralTypeOperator::possibleOperatorList() const
{
    return {LessThan, GreaterThan, EqualsTo, NotEqualsTo, Contains};
}

bool GeneralTypeOperator::isThisArgValid(const QString& value) const
{
    return !value.isEmpty();
}

bool GeneralTypeOperator::isLessThan(const QString& value, const QString& criterion) const
{
    double x = 0;
    double y = 0;
    // "9" is less than "10" here, as numbers are compared. If either side is not a number, both
    // this and isGreaterThanOrEqualTo() are false, so one is not the opposite of the other.
    return checkForNumericString(value, criterion, &x, &y) && x < y;
}

bool GeneralTypeOperator::isGreaterThanOrEqualTo(const QString& value, const QString& criterion) const
{
    double x = 0;
    double y = 0;
    return checkForNumericString(value, criterion, &x, &y) && x >= y;
}

bool GeneralTypeOperator::isEqualTo(const QString& value, const QString& criterion) const
{
    // The blank markers are tested before the texts are compared, or a blank value could never
    // match one.
    if (criterion == kBlankDataString())
        return value.isEmpty();
    if (criterion == kNotBlankDataString())
        return !value.isEmpty();
    // Compared as text, "12" and "12.0" differ.
    return !value.isEmpty() && !criterion.isEmpty() && value.compare(criterion, Qt::CaseInsensitive) == 0;
}

bool GeneralTypeOperator::isNotEqualTo(const QString& value, const QString& criterion) const
{
    if (criterion == kBlankDataString())
        return !value.isEmpty();
    if (criterion == kNotBlankDataString())
        return value.isEmpty();
    if (value.isEmpty())
        return !criterion.isEmpty();
    if (criterion.isEmpty())
        return true;
    return value.compare(criterion, Qt::CaseInsensitive) != 0;
}

bool GeneralTypeOperator::isContaining(const QString& value, const QString& criterion) const
{
    // An empty criterion has to be ruled out, since contains() finds an empty string in any text.
    return !value.isEmpty() && !criterion.isEmpty() && value.contains(criterion, Qt::CaseInsensitive);
}

bool GeneralTypeOperator::checkForNumericString(const QString& first, const QString& second, double* firstNumber,
                                                double* secondNumber) const
{
    double x = 0;
    double y = 0;
    // The outputs are written only when both texts are numbers.
    if (!isNumeric(first, &x) || !isNumeric(second, &y))
        return false;
    if (firstNumber)
        *firstNumber = x;
    if (secondNumber)
        *secondNumber = y;
    return true;
}

bool GeneralTypeOperator::isNumeric(const QString& text, double* number)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && number)
        *number = value;
    return ok;
}
