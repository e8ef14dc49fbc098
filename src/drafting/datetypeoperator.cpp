/*
 * Reads the value and the criterion into calendar days and compares those, so two times within one
 * local day are equal. The comparisons go through bothDates(), which fails when either side is no
 * date; the equality tests deal with the blank keywords first, since these do not read as dates.
 */
#include "drafting/datetypeoperator.h"

#include "platform/systemclock.h"

#include <QDate>
#include <QDateTime>

#include <limits>

DateTypeOperator::DateTypeOperator(QObject* parent)
    : GeneralTypeOperator(parent)
{
}

QList<AbstractTypeOperator::OperatorType> DateTypeOperator::possibleOperatorList() const
{
    return {LessThan, GreaterThan, EqualsTo, NotEqualsTo, Contains};
}

bool DateTypeOperator::isThisArgValid(const QString& value) const
{
    QDate date;
    return checkForDateString(value, &date);
}

bool DateTypeOperator::isLessThan(const QString& value, const QString& criterion) const
{
    QDate a;
    QDate b;
    return bothDates(value, criterion, &a, &b) && a < b;
}

bool DateTypeOperator::isGreaterThanOrEqualTo(const QString& value, const QString& criterion) const
{
    // Strictly later: the same day is not "greater" for dates.
    QDate a;
    QDate b;
    return bothDates(value, criterion, &a, &b) && a > b;
}

bool DateTypeOperator::isEqualTo(const QString& value, const QString& criterion) const
{
    // The two keywords are not opposites: "(Blank)" wants empty text and "(Not blank)" a readable
    // date, so "abc" equals neither.
    if (criterion == kBlankDataString())
        return value.isEmpty();
    if (criterion == kNotBlankDataString())
        return isThisArgValid(value);
    QDate a;
    QDate b;
    return bothDates(value, criterion, &a, &b) && a == b;
}

bool DateTypeOperator::isNotEqualTo(const QString& value, const QString& criterion) const
{
    if (criterion == kBlankDataString())
        return !value.isEmpty();
    if (criterion == kNotBlankDataString())
        return !isThisArgValid(value);
    QDate a;
    QDate b;
    // Not the negation of isEqualTo(): "abc" against a real date is false in both.
    return bothDates(value, criterion, &a, &b) && a != b;
}

bool DateTypeOperator::checkForDateString(const QString& text, QDate* date) const
{
    // "(Today)" is resolved at every call, so a stored criterion moves on with the clock.
    const QString value = text == kTodayDateString() ? SystemClock::now().date().toString(Qt::ISODate) : text;
    const QDate iso = QDate::fromString(value, Qt::ISODate);
    if (iso.isValid()) {
        *date = iso;
        return true;
    }
    // Plain digits lack the ISO separators and so arrive here. The unsigned reading refuses a
    // minus sign.
    bool isNumber = false;
    const qulonglong seconds = value.toULongLong(&isNumber, 10);
    // Without this bound a larger number would not fit the signed type it is cast to.
    if (!isNumber || seconds > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
        return false;
    // Stored dates are the Unix times of local midnight: their day is the
    // local calendar day.
    *date = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds), Qt::LocalTime).date();
    return date->isValid();
}

bool DateTypeOperator::bothDates(const QString& value, const QString& criterion, QDate* first, QDate* second) const
{
    // The first date may be set although the second fails, so callers use the dates only after
    // true.
    return checkForDateString(value, first) && checkForDateString(criterion, second);
}
