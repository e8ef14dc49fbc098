#pragma once

#include "drafting/generaltypeoperator.h"

class QDate;

// Date fields: values are ISO dates ("yyyy-MM-dd"), Unix times in seconds (as
// the database stores dates: local midnight) or "(Today)"; they compare by
// local calendar day. "(Greater than)" is strictly later.
class DateTypeOperator : public GeneralTypeOperator
{
public:
    explicit DateTypeOperator(QObject* parent = nullptr);

    QList<OperatorType> possibleOperatorList() const override;
    bool isThisArgValid(const QString& value) const override;
    bool isLessThan(const QString& value, const QString& criterion) const override;
    bool isGreaterThanOrEqualTo(const QString& value, const QString& criterion) const override;
    bool isEqualTo(const QString& value, const QString& criterion) const override;
    bool isNotEqualTo(const QString& value, const QString& criterion) const override;

    // True, with the date, when the text reads as a date; the date is left
    // untouched otherwise.
    bool checkForDateString(const QString& text, QDate* date) const;

private:
    bool bothDates(const QString& value, const QString& criterion, QDate* first, QDate* second) const;
};
